/*
 * Builds the worksheet dialog's form (kind, number of points, range, sheet number) with print,
 * preview and cancel buttons, and reads the choice back as an Arbeitsblattwahl. The first range
 * entry stands for the range last passed to setzeBereich; the entries after it follow
 * Standardbereiche in order, and wahl maps the selected index back onto them. Both print and
 * preview accept the dialog, and the button used is kept in m_vorschau for the caller to read once
 * exec has returned.
 */
#include "auxiliary/fenster/arbeitsblattdialog.h"

#include "base/bereiche.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TArbeitsblattDialog::TArbeitsblattDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Arbeitsblatt"));
    setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    setModal(true);

    m_art = new QComboBox(this);
    m_art->setObjectName(QStringLiteral("Blattart"));
    // Each kind keeps its enum value as item data, so wahl reads it through currentData and does
    // not depend on the visible text or the entries' order.
    m_art->addItem(QStringLiteral("Punkte eintragen"), int(Arbeitsblattart::Punkte_eintragen));
    m_art->addItem(QStringLiteral("Koordinaten ablesen"), int(Arbeitsblattart::Koordinaten_ablesen));
    m_art->setToolTip(QStringLiteral("Punkte eintragen: eine Liste benannter Punkte wird in ein leeres "
                                     "Koordinatensystem gezeichnet. Koordinaten ablesen: zu gezeichneten Punkten "
                                     "werden die Koordinaten in eine Tabelle geschrieben."));

    m_anzahl = new QSpinBox(this);
    m_anzahl->setObjectName(QStringLiteral("Punktanzahl"));
    m_anzahl->setRange(Arbeitsblatt_Mindestpunkte, Arbeitsblatt_Hoechstpunkte);
    m_anzahl->setValue(Arbeitsblatt_Punkte_Standard);

    m_bereich = new QComboBox(this);
    m_bereich->setObjectName(QStringLiteral("Blattbereich"));
    // Entry 0 starts empty and gets its text from setzeBereich; list index i from 1 on stands for
    // Standardbereiche[i - 1].
    m_bereich->addItem(QString());
    for (const Standardbereich &b : Standardbereiche)
        m_bereich->addItem(QStringLiteral("%1 bis %2").arg(b.begin).arg(b.ende));

    m_nummer = new QSpinBox(this);
    m_nummer->setObjectName(QStringLiteral("Blattnummer"));
    m_nummer->setRange(1, Arbeitsblatt_Hoechstnummer);
    m_nummer->setToolTip(QStringLiteral("Dieselbe Nummer ergibt mit derselben Art, Anzahl und demselben Bereich "
                                        "wieder dasselbe Blatt."));

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("&Art des Blatts:"), m_art);
    formular->addRow(QStringLiteral("&Anzahl der Punkte:"), m_anzahl);
    formular->addRow(QStringLiteral("&Bereich:"), m_bereich);
    formular->addRow(QStringLiteral("Blatt&nummer:"), m_nummer);

    auto *knoepfe = new QDialogButtonBox(this);
    QPushButton *drucken = knoepfe->addButton(QStringLiteral("&Drucken…"), QDialogButtonBox::AcceptRole);
    QPushButton *vorschau = knoepfe->addButton(QStringLiteral("&Vorschau…"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    drucken->setObjectName(QStringLiteral("Drucken"));
    vorschau->setObjectName(QStringLiteral("Vorschau"));
    drucken->setDefault(true);
    // Set while the click is handled, before exec returns, so vorschauGewaehlt tells which of the
    // two accepting buttons closed the dialog last.
    connect(drucken, &QPushButton::clicked, this, [this] { m_vorschau = false; });
    connect(vorschau, &QPushButton::clicked, this, [this] { m_vorschau = true; });
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *hinweis = new QLabel(QStringLiteral("Das Blatt hat zwei Seiten: die Aufgabe und die Lösungen."), this);
    hinweis->setWordWrap(true);
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(hinweis);
    spalte->addWidget(knoepfe);

    // Gives entry 0 its text, matching the default 0 to 9 already held in m_aktuell.
    setzeBereich(0, 9, 0, 9);
}

void TArbeitsblattDialog::setzeBereich(int xBegin, int xEnde, int yBegin, int yEnde)
{
    m_aktuell[0] = xBegin;
    m_aktuell[1] = xEnde;
    m_aktuell[2] = yBegin;
    m_aktuell[3] = yEnde;
    // One range for both axes gives the short form, e.g. (0, 9, 0, 9) shows "eingestellter
    // Bereich: 0 bis 9"; (-5, 5, 0, 10) shows the x and y ranges separately.
    const QString text = xBegin == yBegin && xEnde == yEnde
                             ? QStringLiteral("eingestellter Bereich: %1 bis %2").arg(xBegin).arg(xEnde)
                             : QStringLiteral("eingestellter Bereich: x %1 bis %2, y %3 bis %4")
                                   .arg(xBegin).arg(xEnde).arg(yBegin).arg(yEnde);
    m_bereich->setItemText(0, text);
}

Arbeitsblattwahl TArbeitsblattDialog::wahl() const
{
    Arbeitsblattwahl w;
    w.art = Arbeitsblattart(m_art->currentData().toInt());
    w.anzahl = m_anzahl->value();
    w.nummer = m_nummer->value();
    // Index 0, or -1 with nothing selected, falls to the else branch and uses the range stored in
    // m_aktuell.
    const int i = m_bereich->currentIndex();
    if (i >= 1 && i <= int(Standardbereiche.size())) {
        // A standard range applies to both axes alike.
        const Standardbereich b = Standardbereiche[std::size_t(i - 1)];
        w.xBegin = w.yBegin = b.begin;
        w.xEnde = w.yEnde = b.ende;
    } else {
        w.xBegin = m_aktuell[0];
        w.xEnde = m_aktuell[1];
        w.yBegin = m_aktuell[2];
        w.yEnde = m_aktuell[3];
    }
    return w;
}

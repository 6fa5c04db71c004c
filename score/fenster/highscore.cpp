#include "score/fenster/highscore.h"

#include "base/einstellungswerte.h"
#include "base/fenster/meldung.h"
#include "base/fenster/tastensperre.h"
#include "exercise/lauf.h"
#include "score/highscoredatei.h"
#include "score/highscorezustand.h"
#include "score/punkte.h"
#include "view/ansicht.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QString programmname()
{
    return QStringLiteral("Quadrimundo");
}

} // namespace

THighscore::THighscore(Lauf &lauf, const Ansicht &ansicht, const Einstellungswerte &werte, Highscorezustand &highscore,
                       QWidget *parent)
    : QDialog(parent), m_lauf(lauf), m_ansicht(ansicht), m_werte(werte), m_highscore(highscore)
{
    setObjectName(QStringLiteral("Highscore"));
    setWindowTitle(QStringLiteral("Highscore Auswertung"));
    // Fixed border, system menu only, and in front of the main window's tool windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    Label3 = new QLabel(QStringLiteral("!! Herzlichen Glückwunsch !!"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont gross = Label3->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.8);
    Label3->setFont(gross);
    Label3->setAlignment(Qt::AlignCenter);

    QFont fett = font();
    fett.setBold(true);
    Label1 = new QLabel(QStringLiteral("Sie haben eine Highscore erlangt. Sie werden in die"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fett);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("Ruhmeshalle der besten 3 in dieser Spielart eingetragen."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(fett);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);

    Label4 = new QLabel(QStringLiteral("Name:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Eingabe = new QLineEdit(QStringLiteral("Mein Name"), this);
    Eingabe->setObjectName(QStringLiteral("Eingabe"));
    Label4->setBuddy(Eingabe);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    Abbrechen->setAutoDefault(false);
    connect(OK, &QPushButton::clicked, this, &THighscore::OKClick);
    // Enter held from the last answer must not file the run unseen under the last name.
    new TTastensperre(this);
    connect(Abbrechen, &QPushButton::clicked, this, &THighscore::AbbrechenClick);

    auto *namenszeile = new QHBoxLayout;
    namenszeile->addWidget(Label4);
    namenszeile->addWidget(Eingabe, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OK);
    knoepfe->addWidget(Abbrechen);
    knoepfe->addStretch(1);

    auto *spalte = new QVBoxLayout(this);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->setContentsMargins(16, 12, 16, 12);
    spalte->addWidget(Label3);
    spalte->addSpacing(6);
    spalte->addWidget(Label1);
    spalte->addWidget(Label2);
    spalte->addSpacing(10);
    spalte->addLayout(namenszeile);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);
}

void THighscore::mittigStellen()
{
    if (QScreen *bildschirm = screen())
        move(bildschirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void THighscore::setVisible(bool visible)
{
    // Measured when the dialog is about to show, before its layout fixes its size, and not
    // at start-up: the bold font is loaded then and not before.
    if (visible)
        Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(Label2->text()) + 4);
    QDialog::setVisible(visible);
}

void THighscore::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    mittigStellen();
    // The last name stays; selected, so the next pupil just types over it.
    Eingabe->selectAll();
    Eingabe->setFocus();
}

QWidget *THighscore::meldungsbesitzer()
{
    return isVisible() ? static_cast<QWidget *>(this) : parentWidget();
}

int THighscore::Punkte_berechnen()
{
    return punkteBerechnen(m_lauf, m_werte.MaxVersuche);
}

void THighscore::Highscore_auswerten(Spielart art)
{
    // No more answers until the next run.
    m_lauf.Spiel_aktiv = false;
    emit laufBeendet();

    // An unusable file is renewed, and this run goes unscored.
    const Highscoredatei datei(m_highscore);
    if (const auto fehler = datei.lesen(m_highscore.HighscoreDaten)) {
        meldungZeigen(meldungsbesitzer(), QMessageBox::NoIcon, programmname(), fehler->zeile());
        loeschen();
        emit auswertungBeendet(Keine_Punkte);
        return;
    }

    // The run's class (kind, help, range) and its score.
    m_highscore.NeuerEintrag = HighscoreEintrag::blank();
    m_highscore.Platzindex =
        Platzindex_berechnen(spielartNummer(art), m_lauf.Hilfe_benutzt,
                             Bereichsblock(m_ansicht.X_Begin, m_ansicht.X_Ende, m_ansicht.Y_Begin, m_ansicht.Y_Ende));
    const int punkte = Punkte_berechnen();
    m_highscore.NeuerEintrag.Punkte = punkteFeld(punkte);

    // The place it reaches in the file as read now.
    m_highscore.Platz = platzFinden(m_highscore.HighscoreDaten, m_highscore.Platzindex, punkte);

    // A place among the best three asks for the name; otherwise the score is told.
    bool neuesSpiel = false;
    if (m_highscore.Platz <= 3) {
        // OKClick may find, in the file as it is now, that another pupil got there first.
        if (exec() == QDialog::Accepted && m_highscore.Platz > 3)
            neuesSpiel = glueckwunschZeigen(punkte);
    } else {
        neuesSpiel = glueckwunschZeigen(punkte);
    }
    // The result is shown before a new run, which would replace it, starts.
    emit auswertungBeendet(punkte);
    if (neuesSpiel)
        emit neuesSpielGewuenscht();
}

bool THighscore::glueckwunschZeigen(int punkte)
{
    // The box is centred on its owner, so even the hidden dialog must stand mid-screen.
    if (!isVisible()) {
        adjustSize();
        mittigStellen();
    }
    Meldung m;
    m.besitzer = this;
    m.titel = QStringLiteral("Information");
    m.text = QStringLiteral("Hezlichen Glückwunsch !! Sie haben ") + QString::number(punkte)
             + QStringLiteral(" Punkte!") + QStringLiteral("\r\r") + QStringLiteral("Wollen Sie ein neues Spiel starten?");
    m.knoepfe = QMessageBox::Yes | QMessageBox::No;
    return meldungZeigen(m) == QMessageBox::Yes;
}

void THighscore::OKClick()
{
    m_highscore.NeuerEintrag.Name = namensfeld(Eingabe->text());

    Highscoredatei datei(m_highscore);
    // A file gone or damaged since the evaluation is written anew from the entries read then.
    const Dateiergebnis r = datei.eintragen(m_highscore.Platzindex, m_highscore.NeuerEintrag,
                                            punkteAusFeld(m_highscore.NeuerEintrag.Punkte), m_highscore.HighscoreDaten);
    m_highscore.HighscoreDaten = r.daten;
    if (r.status == Dateiergebnis::Gesperrt) {
        // The dialog stays open: a moment later "OK" may succeed.
        dateifehlerMelden(r);
        return;
    }
    if (!r.ok()) {
        dateifehlerMelden(r);
        reject();
        return;
    }
    m_highscore.Platz = r.Platz;
    accept();
}

void THighscore::AbbrechenClick()
{
    reject();
}

void THighscore::clearh()
{
    const Dateiergebnis r = Highscoredatei(m_highscore).leeren();
    m_highscore.HighscoreDaten = r.daten;
    dateifehlerMelden(r);
}

void THighscore::loeschen()
{
    meldungZeigen(meldungsbesitzer(), QMessageBox::NoIcon, programmname(), Text_Highscores_unbrauchbar());
    const Dateiergebnis r =
        Highscoredatei(m_highscore).erneuernWennUnbrauchbar();
    m_highscore.HighscoreDaten = r.daten;
    dateifehlerMelden(r);
}

void THighscore::dateifehlerMelden(const Dateiergebnis &r)
{
    if (!r.ok())
        meldungZeigen(meldungsbesitzer(), QMessageBox::Warning, programmname(), r.meldung());
}

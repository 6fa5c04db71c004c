/*
 * A non-modal dialog for entering a custom coordinate range in four spin boxes limited to -99..99.
 * `bereichSetzen` stores the range in force, and each `showEvent` loads it into the fields and
 * centres the dialog on the screen. OK requires begin < end on both axes, closes the dialog and
 * emits `bereichGewaehlt`. The Abbrechen button, Escape and the close button all pass through
 * `reject` to `AbbrechenClick`, which emits `abgebrochen`.
 */
#include "view/fenster/bereich_waehlen.h"

#include "base/fenster/meldung.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

TBereich_waehlen::TBereich_waehlen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Bereich_waehlen"));
    setWindowTitle(QStringLiteral("Eingabe der Koordinatengrenze"));
    setModal(false);

    auto *raster = new QGridLayout;
    // From the '[' on, spaces become no-break spaces. For "bis   [ -99 ; 99 ]" the bracket is at
    // index 6, so "bis   " can still wrap but "[ -99 ; 99 ]" stays on one line.
    auto feld = [this, raster](const char *name, const QString &text, int zeile) {
        // The dialog keeps its size: a font wider than the one it was laid out for breaks the
        // text before the bracket, never inside it.
        const int klammer = int(text.indexOf(QLatin1Char('[')));
        auto *label = new QLabel(text.left(klammer) + text.mid(klammer).replace(QLatin1Char(' '), QChar(0x00A0)), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setWordWrap(true);
        auto *spin = new QSpinBox(this);
        spin->setObjectName(QString::fromLatin1(name));
        // QSpinBox clamps typed or stepped values to this range.
        spin->setRange(-99, 99);
        // Three characters are enough for -99..99.
        if (QLineEdit *e = spin->findChild<QLineEdit *>())
            e->setMaxLength(3);
        label->setBuddy(spin);
        raster->addWidget(label, zeile, 0);
        raster->addWidget(spin, zeile, 1);
        return spin;
    };
    SpinEdit_X_Begin = feld("SpinEdit_X_Begin", QStringLiteral("x - Achse von   [ -99 ; 99 ]"), 0);
    SpinEdit_X_Ende = feld("SpinEdit_X_Ende", QStringLiteral("bis   [ -99 ; 99 ]"), 1);
    SpinEdit_Y_Begin = feld("SpinEdit_Y_Begin", QStringLiteral("y - Achse von    [ -99 ; 99 ]"), 2);
    SpinEdit_Y_Ende = feld("SpinEdit_Y_Ende", QStringLiteral("bis    [ -99 ; 99 ]"), 3);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Enter triggers OK. Abbrechen is not an auto-default button, so Enter does not cancel even
    // while it has the focus.
    OKButton->setDefault(true);
    Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    Abbrechen->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &TBereich_waehlen::OKButtonClick);
    // Goes through the overridden `reject`, so this button emits `abgebrochen` just as Escape
    // does.
    connect(Abbrechen, &QPushButton::clicked, this, &TBereich_waehlen::reject);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(Abbrechen);

    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(raster);
    spalte->addSpacing(8);
    spalte->addLayout(knoepfe);
    spalte->setContentsMargins(8, 8, 8, 8);
    raster->setHorizontalSpacing(4);
    raster->setColumnStretch(0, 1);
    setFixedSize(208, 198); // a dialog border, no resizing
}

void TBereich_waehlen::showEvent(QShowEvent *event)
{
    // Reloads the stored range each time the dialog is shown, so edits left from an earlier
    // cancelled opening do not carry over.
    FormShow();
    if (const QScreen *bildschirm = parentWidget() ? parentWidget()->screen() : screen())
        move(bildschirm->geometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
}

void TBereich_waehlen::bereichSetzen(int xBegin, int xEnde, int yBegin, int yEnde)
{
    m_bereich[0] = xBegin;
    m_bereich[1] = xEnde;
    m_bereich[2] = yBegin;
    m_bereich[3] = yEnde;
}

void TBereich_waehlen::FormShow()
{
    SpinEdit_X_Begin->setValue(m_bereich[0]);
    SpinEdit_X_Ende->setValue(m_bereich[1]);
    SpinEdit_Y_Begin->setValue(m_bereich[2]);
    SpinEdit_Y_Ende->setValue(m_bereich[3]);
}

void TBereich_waehlen::OKButtonClick()
{
    // Text typed but not yet confirmed in a field counts too.
    for (QSpinBox *s : {SpinEdit_X_Begin, SpinEdit_X_Ende, SpinEdit_Y_Begin, SpinEdit_Y_Ende})
        s->interpretText();
    auto warnen = [this](const QString &text, QSpinBox *feld) {
        meldungZeigen(this, QMessageBox::Warning, QStringLiteral("Warnung"), text);
        feld->setFocus();
        feld->selectAll();
    };
    // Begin must be strictly below end. For example, x from 5 to 5 is refused, the focus moves to
    // the x end field and the dialog stays open.
    if (SpinEdit_X_Begin->value() >= SpinEdit_X_Ende->value()) {
        warnen(QStringLiteral("das Ende der x-Achse muß größer sein, als der Beginn"), SpinEdit_X_Ende);
        return;
    }
    if (SpinEdit_Y_Begin->value() >= SpinEdit_Y_Ende->value()) {
        warnen(QStringLiteral("das Ende der y-Achse muß größer sein, als der Beginn"), SpinEdit_Y_Ende);
        return;
    }
    bereichSetzen(SpinEdit_X_Begin->value(), SpinEdit_X_Ende->value(), SpinEdit_Y_Begin->value(),
                  SpinEdit_Y_Ende->value());
    // The dialog is closed before the signal, so receivers see it hidden.
    QDialog::accept();
    emit bereichGewaehlt(m_bereich[0], m_bereich[1], m_bereich[2], m_bereich[3]);
}

void TBereich_waehlen::AbbrechenClick()
{
    // The dialog closes first, then `abgebrochen` is emitted.
    QDialog::reject();
    emit abgebrochen();
}

void TBereich_waehlen::reject()
{
    // Escape and the close button arrive here as well.
    AbbrechenClick();
}

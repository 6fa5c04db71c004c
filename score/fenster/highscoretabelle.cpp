/*
 * Shows the hall of fame as a dialog of ten pages: page n covers exercise kind (n+1)/2, odd pages
 * without help and even pages with it. The constructor builds seven group boxes, each with three
 * name and score label pairs kept in m_namen and m_punkte, then writes the captions (Spiel) and
 * fills the labels (lesen, then Felder). Each showing and each page turn rereads the file into the
 * dialog's own copy m_daten before filling, so entries saved in the meantime appear. A failed read
 * reports the fault, renews the file through the shared Highscorezustand and leaves the labels as
 * they were. Showing and turning emit ansageGewuenscht with the page in words.
 */
#include "score/fenster/highscoretabelle.h"

#include "base/fenster/meldung.h"
#include "score/highscoredatei.h"
#include "score/punkte.h"
#include "base/farbe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// One range block: the group box caption, the letter used in the object names of the box and its
// labels, and the caption colour.
struct Blockart
{
    const char *titel;
    char buchstabe;
    Farbe farbe;
};

// The array index is the block number that Felder hands to Platzindex_berechnen, so the order of
// these entries decides which records each box shows.
const Blockart Blockarten[THighscoreTabelle::Bloecke] = {
    {"Bereich von 0 bis 9", 'a', Farbe::bgr(0x800000)}, // navy
    {"Bereich von 0 bis 49", 'b', Farbe::bgr(0x00005B)},
    {"Bereich von 0 bis 99", 'c', Farbe::system(Farbe::WindowText)},
    {"Bereich von -9 bis 9", 'd', Farbe::bgr(0x4D0468)},
    {"Bereich von -19 bis 19", 'e', Farbe::bgr(0x004646)},
    {"Bereich von -49 bis 49", 'f', Farbe::bgr(0x781247)},
    {"Bereich Individuell", 'g', Farbe::bgr(0x006A00)},
};

// Indexed by (m_seite - 1) / 2 in Spiel: pages 1 and 2 give entry 0, and pages 9 and 10 give entry
// 4.
const char *const Spielnamen[5] = {
    "Punkt anklicken", "Koordinaten eingeben", "Punkt suchen (Winkel)", "Punkt suchen (Entfernung)",
    "Punkt suchen (Sektor)",
};

// Fixed pixel width of every name label, so a box keeps its width whatever names a page holds.
constexpr int Namensbreite = 161;

} // namespace

THighscoreTabelle::THighscoreTabelle(Highscorezustand &highscore, QWidget *parent)
    : QDialog(parent), m_highscore(highscore)
{
    setObjectName(QStringLiteral("HighscoreTabelle"));
    setWindowTitle(QStringLiteral("Highscore Tabelle"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    Titel = new QLabel(QStringLiteral("Willkommen in der Ruhmeshalle von Quadrimundo"), this);
    QFont titelschrift = Titel->font();
    titelschrift.setBold(true);
    titelschrift.setPointSizeF(titelschrift.pointSizeF() * 1.6);
    Titel->setFont(titelschrift);
    Titel->setAlignment(Qt::AlignCenter);

    QPalette gruen = palette();
    gruen.setColor(QPalette::WindowText, Farbe::bgr(0x008000).aufloesen());
    SpielLabel = new QLabel(this);
    SpielLabel->setObjectName(QStringLiteral("SpielLabel"));
    QFont spielschrift = font();
    spielschrift.setBold(true);
    spielschrift.setPointSizeF(spielschrift.pointSizeF() * 1.4);
    SpielLabel->setFont(spielschrift);
    SpielLabel->setPalette(gruen);
    SpielLabel->setAlignment(Qt::AlignCenter);
    mitohne = new QLabel(this);
    mitohne->setObjectName(QStringLiteral("mitohne"));
    QFont fett = font();
    fett.setBold(true);
    mitohne->setFont(fett);
    mitohne->setPalette(gruen);
    mitohne->setAlignment(Qt::AlignCenter);

    Button1 = new QPushButton(QStringLiteral("<<< Zurück"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Weiter = new QPushButton(QStringLiteral("Weiter >>>"), this);
    Weiter->setObjectName(QStringLiteral("Weiter"));
    Button2 = new QPushButton(QStringLiteral("Ok"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setDefault(true);
    // Enter on a paging button turns the page, and the focus stays there for the next one;
    // elsewhere Enter is "Ok".
    Button1->setAutoDefault(true);
    Weiter->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &THighscoreTabelle::Button1Click);
    connect(Weiter, &QPushButton::clicked, this, &THighscoreTabelle::WeiterClick);
    connect(Button2, &QPushButton::clicked, this, &THighscoreTabelle::Button2Click);

    auto *kopf = new QGridLayout;
    kopf->addWidget(Button1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    kopf->addWidget(SpielLabel, 0, 1);
    kopf->addWidget(mitohne, 1, 1);
    kopf->addWidget(Weiter, 0, 2, Qt::AlignRight | Qt::AlignTop);
    kopf->setColumnStretch(1, 1);

    auto *bloecke = new QGridLayout;
    bloecke->setHorizontalSpacing(12);
    bloecke->setVerticalSpacing(8);
    for (int b = 0; b < Bloecke; ++b) {
        const Blockart &art = Blockarten[b];
        auto *rahmen = new QGroupBox(QString::fromUtf8(art.titel), this);
        // The box is named Block_a to Block_g. Name labels are the letter plus the place (a1..a3),
        // and score labels are the letter plus 10 plus the place (a11..a13).
        rahmen->setObjectName(QStringLiteral("Block_%1").arg(QLatin1Char(art.buchstabe)));
        QPalette farbe = rahmen->palette();
        farbe.setColor(QPalette::WindowText, art.farbe.aufloesen());
        rahmen->setPalette(farbe);
        auto *raster = new QGridLayout(rahmen);
        raster->setHorizontalSpacing(8);
        raster->setVerticalSpacing(2);
        for (int p = 1; p <= 3; ++p) {
            auto *name = new QLabel(rahmen);
            name->setObjectName(QStringLiteral("%1%2").arg(QLatin1Char(art.buchstabe)).arg(p));
            name->setFixedWidth(Namensbreite);
            auto *punkte = new QLabel(rahmen);
            punkte->setObjectName(QStringLiteral("%1%2").arg(QLatin1Char(art.buchstabe)).arg(10 + p));
            // Sized for the text "9999", so the right-aligned score column keeps one width from
            // page to page.
            punkte->setMinimumWidth(punkte->fontMetrics().horizontalAdvance(QStringLiteral("9999")));
            punkte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            raster->addWidget(new QLabel(QStringLiteral("%1. Platz:").arg(p), rahmen), p - 1, 0);
            raster->addWidget(name, p - 1, 1);
            raster->addWidget(new QLabel(QStringLiteral("Punkte:"), rahmen), p - 1, 2);
            raster->addWidget(punkte, p - 1, 3);
            // Stored by block and by place minus one; Felder, namenslabel and punktelabel reach
            // the labels only through these arrays.
            m_namen[b][p - 1] = name;
            m_punkte[b][p - 1] = punkte;
        }
        // Left column 0..2, right column 3..5, the user-defined range below the left one.
        if (b < 3)
            bloecke->addWidget(rahmen, b, 0);
        else if (b < 6)
            bloecke->addWidget(rahmen, b - 3, 1);
        else
            bloecke->addWidget(rahmen, 3, 0);
    }
    // "Ok" takes the free cell to the right of block g, below the right column.
    bloecke->addWidget(Button2, 3, 1, Qt::AlignCenter);

    auto *spalte = new QVBoxLayout(this);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addWidget(Titel);
    spalte->addLayout(kopf);
    spalte->addLayout(bloecke);

    // FormCreate
    m_seite = 1;
    // Spiel and Felder both derive the page from m_seite. Reading here, before the dialog is ever
    // shown, means a bad file is reported with the parent as owner.
    Spiel();
    if (lesen())
        Felder();
}

void THighscoreTabelle::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the available area of its screen once the base class has shown it; the layout's
    // fixed size sets width and height.
    if (QScreen *bildschirm = screen())
        move(bildschirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // Reread on every showing, so entries saved since the last opening appear.
    if (lesen())
        Felder();
    // Focus on "Ok", so Enter closes the dialog unless the pupil moves to a paging button.
    Button2->setFocus(Qt::OtherFocusReason);
    emit ansageGewuenscht(seitentext());
}

QString THighscoreTabelle::seitentext() const
{
    return SpielLabel->text() + QStringLiteral(", ") + mitohne->text();
}

void THighscoreTabelle::Spiel()
{
    // For page 4: (4 - 1) / 2 = 1 picks "Koordinaten eingeben", and 4 % 2 == 0 gives "mit Hilfe".
    SpielLabel->setText(QString::fromUtf8(Spielnamen[(m_seite - 1) / 2]));
    mitohne->setText((m_seite % 2 == 1 ? QStringLiteral("ohne") : QStringLiteral("mit")) + QStringLiteral(" Hilfe"));
}

void THighscoreTabelle::Felder()
{
    // For page 5: kind (5 + 1) / 2 = 3 and no help, matching the captions Spiel writes for the
    // same page.
    const int spielart = (m_seite + 1) / 2;
    const bool hilfe = m_seite % 2 == 0;
    for (int b = 0; b < Bloecke; ++b) {
        const std::array<int, 3> index = Platzindex_berechnen(spielart, hilfe, b);
        for (int p = 1; p <= 3; ++p) {
            // The indices are record numbers counted from 1, so one is subtracted to reach
            // m_daten.
            const HighscoreEintrag &e = m_daten[std::size_t(index[std::size_t(p - 1)] - 1)];
            m_namen[b][p - 1]->setText(nameAusFeld(e));
            m_punkte[b][p - 1]->setText(punkteTextAusFeld(e));
        }
    }
}

void THighscoreTabelle::seiteZeigen()
{
    Spiel();
    if (lesen())
        Felder();
    // A screen reader reads the button that keeps the focus, not the labels that changed.
    emit ansageGewuenscht(seitentext());
}

void THighscoreTabelle::WeiterClick()
{
    // Turning past page 10 wraps to 1, so the page always stays within 1..10.
    m_seite = m_seite == Seitenzahl ? 1 : m_seite + 1;
    seiteZeigen();
}

void THighscoreTabelle::Button1Click()
{
    m_seite = m_seite == 1 ? Seitenzahl : m_seite - 1;
    seiteZeigen();
}

void THighscoreTabelle::Button2Click()
{
    accept();
}

bool THighscoreTabelle::lesen()
{
    // An empty result means the records were read into m_daten; otherwise it holds the fault to
    // show.
    const auto fehler = Highscoredatei(m_highscore).lesen(m_daten);
    if (!fehler)
        return true;
    // The message belongs to the dialog while it is visible and to its parent otherwise, so it
    // sits over the window the pupil sees.
    meldungZeigen(isVisible() ? this : parentWidget(), QMessageBox::NoIcon, QStringLiteral("Quadrimundo"),
                  fehler->zeile());
    // After a failed read the file is renewed and false is returned, so the caller skips Felder
    // and the labels keep their old text.
    loeschen();
    return false;
}

void THighscoreTabelle::clearhi()
{
    // Only the shared copy changes; this dialog shows the empty entries on its next reading.
    const Dateiergebnis r = Highscoredatei(m_highscore).leeren();
    // The shared copy takes whatever data the file result carries, and the fault, if any, is then
    // reported.
    m_highscore.HighscoreDaten = r.daten;
    dateifehlerMelden(r);
}

void THighscoreTabelle::loeschen()
{
    meldungZeigen(isVisible() ? this : parentWidget(), QMessageBox::NoIcon, QStringLiteral("Quadrimundo"),
                  Text_Highscores_unbrauchbar());
    const Dateiergebnis r =
        Highscoredatei(m_highscore).erneuernWennUnbrauchbar();
    // The renewed entries go to the shared state; m_daten is refilled only on the next read.
    m_highscore.HighscoreDaten = r.daten;
    dateifehlerMelden(r);
}

void THighscoreTabelle::dateifehlerMelden(const Dateiergebnis &r)
{
    // Only a failed result produces a warning; a successful one passes silently.
    if (!r.ok())
        meldungZeigen(isVisible() ? static_cast<QWidget *>(this) : parentWidget(), QMessageBox::Warning,
                      QStringLiteral("Quadrimundo"), r.meldung());
}

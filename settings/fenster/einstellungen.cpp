/*
 * Builds the modal settings dialog and moves values between its controls, the caller's
 * Einstellungswerte and the settings store. FormCreate reads the store and the password files into
 * m_werte, m_highscoredatei and m_passwort, reports problems, and emits einstellungenUebernommen.
 * showEvent fills the controls from those fields; OK checks the colours against the background,
 * writes the controls' values and runs FormCreate again, so what is applied is what the store now
 * holds. Each action that changes something first passes aenderbar, and deleting highscores or
 * changing the password is only requested through signals.
 */
#include "settings/fenster/einstellungen.h"

#include "base/fenster/meldung.h"
#include "settings/farbkontrast.h"
#include "score/highscorezustand.h"
#include "settings/einstellungsspeicher.h"
#include "settings/einstellungstabelle.h"
#include "settings/fenster/farbfeld.h"
#include "settings/farbtext.h"
#include "settings/passwortspeicher.h"
#include "settings/pfadanzeige.h"
#include "settings/systemordner.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Put before the decoded path in the highscore label.
const QString Praefix = QStringLiteral("Highscoredatei : ");

QFrame *rahmen(QWidget *parent)
{
    auto *r = new QFrame(parent);
    // A sunken panel frames each section of the dialog.
    r->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return r;
}

} // namespace

TEinstellungen::TEinstellungen(Einstellungswerte &werte, Highscorezustand &highscore, const QString &systemordner,
                               QWidget *parent)
    : QDialog(parent), m_werte(werte), m_highscore(highscore), m_systemordner(systemordner)
{
    setObjectName(QStringLiteral("Einstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    steuerelementeAnlegen();
}

void TEinstellungen::steuerelementeAnlegen()
{
    auto *spalte = new QVBoxLayout(this);

    // Colours: two columns of three, each swatch right of its caption.
    auto *farben = rahmen(this);
    auto *raster = new QGridLayout(farben);
    raster->setHorizontalSpacing(10);
    // The empty column 2 between the two caption and swatch pairs takes the spare width, pushing
    // the right pair outward.
    raster->setColumnStretch(2, 1);
    struct Feld
    {
        TFarbfeld **feld;
        const char *name;
        const char *beschriftung;
        const char *einstellung; ///< what a screen reader calls it
        // The slot the swatch's doppelklick signal is connected to.
        void (TEinstellungen::*handler)();
        int zeile, spalte;
    };
    // In reading order, row by row: the order Tab visits them.
    const Feld felder[] = {
        {&Image1, "Image1", "Hilfslinienfarbe", "Hilfslinienfarbe", &TEinstellungen::Image1DblClick, 0, 0},
        {&Image4, "Image4", "Achsenfarbe", "Achsenfarbe", &TEinstellungen::Image4DblClick, 0, 3},
        {&Image2, "Image2", "Hintergrundfarbe", "Hintergrundfarbe", &TEinstellungen::Image2DblClick, 1, 0},
        {&Image5, "Image5", "Beschriftungsfarbe", "Achsenbeschriftungsfarbe", &TEinstellungen::Image5DblClick, 1, 3},
        {&Image3, "Image3", "Markierungsfarbe", "Markierungsfarbe", &TEinstellungen::Image3DblClick, 2, 0},
        {&Image6, "Image6", "Gitterpunktfarbe", "Gitterpunktfarbe", &TEinstellungen::Image6DblClick, 2, 3},
    };
    // Each swatch is stored through f.feld into its member, so later code reaches it as Image1 to
    // Image6; the caption is set as its buddy.
    for (const Feld &f : felder) {
        auto *feld = new TFarbfeld(QString::fromLatin1(f.name), farben);
        *f.feld = feld;
        feld->setToolTip(QStringLiteral("Doppelklick, Leertaste oder Eingabe wählt die Farbe"));
        feld->setAccessibleName(QString::fromLatin1(f.einstellung));
        feld->setAccessibleDescription(QStringLiteral("Leertaste oder Eingabe wählt die Farbe"));
        auto *beschriftung = new QLabel(QString::fromUtf8(f.beschriftung), farben);
        beschriftung->setBuddy(feld);
        raster->addWidget(beschriftung, f.zeile, f.spalte);
        // The swatch sits one column right of its caption.
        raster->addWidget(feld, f.zeile, f.spalte + 1);
        connect(feld, &TFarbfeld::doppelklick, this, f.handler);
    }
    spalte->addWidget(farben);

    // Run: tasks per run, default kind, grid and scaling.
    auto *lauf = rahmen(this);
    auto *laufRaster = new QGridLayout(lauf);
    maxDurchgaenge = new QSpinBox(lauf);
    maxDurchgaenge->setObjectName(QStringLiteral("maxDurchgaenge"));
    // The same range 2..50 that einstellungenLaden clamps the stored value to.
    maxDurchgaenge->setRange(2, 50);
    auto *maxLabel = new QLabel(QStringLiteral("max. Durchgänge"), lauf);
    maxLabel->setBuddy(maxDurchgaenge);
    laufRaster->addWidget(maxLabel, 0, 0);
    laufRaster->addWidget(maxDurchgaenge, 0, 1, Qt::AlignLeft);
    Standartspiel = new QComboBox(lauf);
    Standartspiel->setObjectName(QStringLiteral("Standartspiel"));
    // The item index is the stored Standartspiel value 0..4, in this order.
    Standartspiel->addItems({QStringLiteral("Punkt anklicken"), QStringLiteral("Koordinaten eingeben"),
                             QStringLiteral("Punkt suchen Winkel"), QStringLiteral("Punkt suchen Entfernung"),
                             QStringLiteral("Punkt suchen Sektor")});
    auto *spielLabel = new QLabel(QStringLiteral("Standartspielart :"), lauf);
    spielLabel->setBuddy(Standartspiel);
    laufRaster->addWidget(spielLabel, 1, 0);
    laufRaster->addWidget(Standartspiel, 1, 1);
    Gitteranzeige = new QCheckBox(QStringLiteral("Gitter anzeigen"), lauf);
    Gitteranzeige->setObjectName(QStringLiteral("Gitteranzeige"));
    Achsenskalierung = new QCheckBox(QStringLiteral("Achsenskalierung"), lauf);
    Achsenskalierung->setObjectName(QStringLiteral("Achsenskalierung"));
    laufRaster->addWidget(Gitteranzeige, 2, 0);
    laufRaster->addWidget(Achsenskalierung, 2, 1);
    laufRaster->setColumnStretch(1, 1);
    spalte->addWidget(lauf);

    // Highscore file.
    auto *hs = rahmen(this);
    auto *hsSpalte = new QVBoxLayout(hs);
    Highscoredatei = new QLabel(hs);
    Highscoredatei->setObjectName(QStringLiteral("Highscoredatei"));
    Highscoredatei->setAlignment(Qt::AlignCenter);
    Highscoredatei->setWordWrap(true);
    Highscoredatei->setMinimumWidth(260);
    hsSpalte->addWidget(Highscoredatei);
    auto *hsKnoepfe = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("Highscoredatei"), hs);
    Button3->setObjectName(QStringLiteral("Button3"));
    HighLoeschen = new QPushButton(QStringLiteral("Löschen"), hs);
    HighLoeschen->setObjectName(QStringLiteral("HighLoeschen"));
    hsKnoepfe->addStretch();
    hsKnoepfe->addWidget(Button3);
    hsKnoepfe->addWidget(HighLoeschen);
    hsKnoepfe->addStretch();
    hsSpalte->addLayout(hsKnoepfe);
    spalte->addWidget(hs);

    auto *knoepfe = new QHBoxLayout;
    PassButton = new QPushButton(QStringLiteral("Passwort"), this);
    PassButton->setObjectName(QStringLiteral("PassButton"));
    Standart = new QPushButton(QStringLiteral("Standart"), this);
    Standart->setObjectName(QStringLiteral("Standart"));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter anywhere in the dialog triggers OK.
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    knoepfe->addWidget(PassButton);
    knoepfe->addWidget(Standart);
    knoepfe->addStretch();
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    spalte->addLayout(knoepfe);

    // Without this a focused button would become the default and take Enter away from OK.
    for (QPushButton *k : {Button3, HighLoeschen, PassButton, Standart, Button2})
        k->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TEinstellungen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TEinstellungen::Button2Click);
    connect(Standart, &QPushButton::clicked, this, &TEinstellungen::StandartClick);
    connect(Button3, &QPushButton::clicked, this, &TEinstellungen::Button3Click);
    connect(HighLoeschen, &QPushButton::clicked, this, &TEinstellungen::HighLoeschenClick);
    connect(PassButton, &QPushButton::clicked, this, &TEinstellungen::PassButtonClick);
    // The dialog takes exactly the size its layout needs and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *TEinstellungen::besitzer()
{
    // Messages hang on the dialog while it is shown, else on a visible parent, else on no window.
    if (isVisible())
        return this;
    if (parentWidget() && parentWidget()->isVisible())
        return parentWidget();
    return nullptr;
}

bool TEinstellungen::aenderbar()
{
    // Allowed when this user may change the system folder; otherwise a warning names the group
    // requirement and false is returned.
    if (systemordnerAenderbar(m_systemordner))
        return true;
    meldungZeigen(besitzer(), QMessageBox::Warning, QStringLiteral("Warnung"), Text_nur_Gruppe_quadrimundo());
    return false;
}

void TEinstellungen::dateifehlerMelden(const QStringList &fehler)
{
    if (fehler.isEmpty())
        return;
    // Several reasons go into one message, separated by carriage returns.
    meldungZeigen(besitzer(), QMessageBox::Warning, QStringLiteral("Fehler"), fehler.join(QChar(13)));
}

void TEinstellungen::FormCreate()
{
    QStringList dateifehler;

    {
        // The store lives only in this block, so it is released before any signal is emitted.
        Einstellungsspeicher reg(m_systemordner);
        if (!reg.lesefehler().isEmpty())
            dateifehler << reg.lesefehler();

        Einstellungswerte bisher = m_werte;
        // The path fallback is m_highscoredatei rather than m_werte, so a file already chosen in
        // this dialog stays when the store holds none.
        bisher.Highscoredatei = m_highscoredatei;
        const Einstellungsladung ladung = einstellungenLaden(reg, bisher);
        m_werte = ladung.werte;
        m_highscoredatei = ladung.werte.Highscoredatei;
        // Values that are there but cannot be read have kept their setting.
        const QStringList &unlesbar = ladung.unlesbar;

        // A repair is written only by a user who may change the settings.
        const bool aenderbar = systemordnerAenderbar(m_systemordner);
        Passwortdateien orte(m_systemordner, !aenderbar);
        const Passwortladung passwort = LoadPass(orte);
        if (orte.altlast() && aenderbar)
            orte.altlastEntfernen();
        m_passwort = passwort.passwort;
        // Loading goes on after the warning; m_passwort was already set from whatever LoadPass
        // returned.
        if (passwort.manipuliert)
            meldungZeigen(besitzer(), QMessageBox::NoIcon, QStringLiteral("Warnung!"),
                          QStringLiteral("Es hat jemand versucht am Passwort zu manipulieren!"));
        // Password-file errors join the store's errors, each reason only once.
        for (const QString &f : std::as_const(orte.fehler)) {
            if (!dateifehler.contains(f))
                dateifehler << f;
        }

        if (!unlesbar.isEmpty()) {
            // Example: two names give "\"Achsenfarbe\", \"MaxVersuche\"" in the plural sentence.
            const QString liste = QStringLiteral("\"") + unlesbar.join(QStringLiteral("\", \"")) + QStringLiteral("\"");
            meldungZeigen(besitzer(), QMessageBox::Warning, QStringLiteral("Warnung"),
                          (unlesbar.size() == 1
                               ? QStringLiteral("Der gespeicherte Wert %1 ist ungültig und wird durch einen gültigen Wert ersetzt.")
                               : QStringLiteral("Die gespeicherten Werte %1 sind ungültig und werden durch gültige Werte ersetzt."))
                              .arg(liste));
        }
        // All file errors come in one message, after the other warnings.
        dateifehlerMelden(dateifehler);
    }

    // An empty stored path keeps the highscore file in use.
    if (!m_highscoredatei.isEmpty())
        m_highscore.Highscorepfad = m_highscoredatei;

    // A run of the default kind starts; a number outside the list starts none.
    const int standartspiel = m_werte.Standartspiel;
    // Maps the stored 0..4 to kind numbers 1..5; e.g. 2 becomes 3, while -1 or 7 become 0.
    m_standartspielart = standartspiel >= 0 && standartspiel <= 4 ? standartspiel + 1 : 0;
    // Emitted on every FormCreate, including the one after OK.
    emit einstellungenUebernommen(spielartAusNummer(m_standartspielart));
}

int TEinstellungen::exec()
{
    // Nothing a user who may not change the settings could type would let him save: he is
    // told so at once, before any password is asked for.
    if (!aenderbar())
        return QDialog::Rejected;
    return QDialog::exec();
}

void TEinstellungen::showEvent(QShowEvent *event)
{
    // Controls are filled before the base class shows the dialog, so it never appears with old
    // values.
    FormShow();
    QDialog::showEvent(event);
}

void TEinstellungen::FormShow()
{
    Einstellungswerte w = m_werte;
    // Undoes the +1 of FormCreate; an unknown kind (0) becomes index -1, leaving the combo box
    // without a selection.
    w.Standartspiel = m_standartspielart - 1;
    steuerelementeSetzen(w);
    highscoredateiAnzeigen(m_highscore.Highscorepfad);
}

void TEinstellungen::steuerelementeSetzen(const Einstellungswerte &w)
{
    Image1->malen(w.Hilfslinienfarbe.aufloesen());
    Image2->malen(w.Hintergrundfarbe.aufloesen());
    Image3->malen(w.Markierungsfarbe.aufloesen());
    Image4->malen(w.Achsenfarbe.aufloesen());
    Image5->malen(w.Achsenbeschriftungsfarbe.aufloesen());
    Image6->malen(w.Gitterpunktfarbe.aufloesen());
    maxDurchgaenge->setValue(w.MaxVersuche);
    Standartspiel->setCurrentIndex(w.Standartspiel);
    Gitteranzeige->setChecked(w.Gitter);
    Achsenskalierung->setChecked(w.Achsenskalierung);
}

Einstellungswerte TEinstellungen::werteDerSteuerelemente() const
{
    // Starts from defaults and overwrites every table field; the path comes from m_highscoredatei,
    // not from a control.
    Einstellungswerte w;
    w.Hilfslinienfarbe = Farbe::ausQColor(Image1->farbe());
    w.Hintergrundfarbe = Farbe::ausQColor(Image2->farbe());
    w.Markierungsfarbe = Farbe::ausQColor(Image3->farbe());
    w.Achsenfarbe = Farbe::ausQColor(Image4->farbe());
    w.Achsenbeschriftungsfarbe = Farbe::ausQColor(Image5->farbe());
    w.Gitterpunktfarbe = Farbe::ausQColor(Image6->farbe());
    w.MaxVersuche = maxDurchgaenge->value();
    w.Standartspiel = Standartspiel->currentIndex();
    w.Gitter = Gitteranzeige->isChecked();
    w.Achsenskalierung = Achsenskalierung->isChecked();
    w.Highscoredatei = m_highscoredatei;
    return w;
}

void TEinstellungen::highscoredateiAnzeigen(const QString &pfad)
{
    Highscoredatei->setText(zeilenumbruecheFuerQt(Praefix + Highscoredatei_decode(pfad)));
}

void TEinstellungen::farbeWaehlen(TFarbfeld *feld)
{
    QColorDialog dialog(feld->farbe(), this);
    // Cancelling the colour dialog keeps the swatch's colour.
    if (dialog.exec() == QDialog::Accepted)
        feld->malen(dialog.selectedColor());
}

void TEinstellungen::Image1DblClick() { farbeWaehlen(Image1); }
void TEinstellungen::Image2DblClick() { farbeWaehlen(Image2); }
void TEinstellungen::Image3DblClick() { farbeWaehlen(Image3); }
void TEinstellungen::Image4DblClick() { farbeWaehlen(Image4); }
void TEinstellungen::Image5DblClick() { farbeWaehlen(Image5); }
void TEinstellungen::Image6DblClick() { farbeWaehlen(Image6); }

namespace {

/// Asks before colours that would hide the markers or the help lines on the background.
/// True when the choice is to be kept.
bool farbenSichtbarOderGewollt(QWidget *besitzer, const Einstellungswerte &w)
{
    // Only the marker and help-line colours are checked against the background; the axis and
    // grid-point colours are not.
    const QColor hintergrund = w.Hintergrundfarbe.aufloesen();
    QStringList kaum;
    if (kaumUnterscheidbar(w.Markierungsfarbe.aufloesen(), hintergrund))
        kaum << QStringLiteral("Markierungsfarbe");
    if (kaumUnterscheidbar(w.Hilfslinienfarbe.aufloesen(), hintergrund))
        kaum << QStringLiteral("Hilfslinienfarbe");
    if (kaum.isEmpty())
        return true;
    Meldung frage;
    frage.besitzer = besitzer;
    frage.symbol = QMessageBox::Warning;
    frage.titel = QStringLiteral("Warnung");
    // One name gets the singular sentence, two the plural; "\r" breaks the line as in the
    // file-error messages.
    frage.text = kaum.size() == 1
                     ? QStringLiteral("Die %1 ist vom Hintergrund kaum zu unterscheiden.\rSoll sie trotzdem verwendet werden?")
                           .arg(kaum.first())
                     : QStringLiteral("Die Markierungsfarbe und die Hilfslinienfarbe sind vom Hintergrund kaum zu "
                                      "unterscheiden.\rSollen sie trotzdem verwendet werden?");
    frage.knoepfe = QMessageBox::Yes | QMessageBox::No;
    // Any answer other than Yes, closing the box included, counts as No.
    return meldungZeigen(frage) == QMessageBox::Yes;
}

} // namespace

void TEinstellungen::Button1Click()
{
    // Permission is checked again on OK, before anything is written.
    if (!aenderbar())
        return;
    // The check uses the controls' values, not m_werte, so it judges exactly what is about to be
    // written.
    if (!farbenSichtbarOderGewollt(this, werteDerSteuerelemente()))
        return; // the dialog stays open for another colour
    {
        // A fresh store is opened here, so schliessen merges with values written by others since
        // FormCreate.
        Einstellungsspeicher reg(m_systemordner);
        einstellungenSchreiben(reg, werteDerSteuerelemente());
        QString fehler;
        // A failed write is reported, yet the dialog still reloads and closes, so the settings
        // from the store stay in force.
        if (!reg.schliessen(&fehler))
            dateifehlerMelden({fehler, QStringLiteral("Die Einstellungen wurden nicht gespeichert.")});
    }
    // Reloading applies what was stored, clamping and fallbacks included, and emits
    // einstellungenUebernommen.
    FormCreate();
    accept();
}

void TEinstellungen::Button2Click()
{
    // Nothing is written; m_werte and the store keep their values.
    reject();
}

void TEinstellungen::StandartClick()
{
    // Starting from the controls keeps the entries Standart does not reset, such as the scaling
    // box, as the user left them.
    Einstellungswerte w = werteDerSteuerelemente();
    standartwerteEinsetzen(w);
    steuerelementeSetzen(w);
}

void TEinstellungen::Button3Click()
{
    QFileDialog dialog(this, QStringLiteral("Öffnen"));
    dialog.setObjectName(QStringLiteral("Highscoredateiwahl"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The file may not exist yet: the first result creates it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Quadrimundo Highscoredatei (highscore.dat)"),
                           QStringLiteral("Alle Dateien (*)")});
    // Opens in the folder of the file chosen in this dialog, or of the one in use when none was
    // chosen.
    const QFileInfo bisher(m_highscoredatei.isEmpty() ? m_highscore.Highscorepfad : m_highscoredatei);
    dialog.setDirectory(bisher.absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The choice is only remembered here; it reaches the store on OK.
    m_highscoredatei = dialog.selectedFiles().constFirst();
    highscoredateiAnzeigen(m_highscoredatei);
}

void TEinstellungen::HighLoeschenClick()
{
    Meldung frage;
    frage.symbol = QMessageBox::Warning;
    frage.titel = QStringLiteral("Warnung");
    frage.text = QStringLiteral("Sollen die Highscores wirklich gelöscht werden?");
    frage.knoepfe = QMessageBox::Yes | QMessageBox::No;
    frage.standard = QMessageBox::No; // Enter alone must not wipe the hall of fame
    // Permission is checked before asking, so a user who may not change the settings only gets the
    // warning; the deletion happens wherever the signal is connected.
    if (aenderbar() && meldungZeigen(frage) == QMessageBox::Yes)
        emit highscoresLoeschenGewuenscht();
}

void TEinstellungen::PassButtonClick()
{
    // Only a signal is emitted; the change itself happens wherever it is connected.
    if (aenderbar())
        emit passwortAendernGewuenscht();
}

bool TEinstellungen::SavePass(const QString &p)
{
    // A user who may not change the folder is warned and nothing is written.
    if (!aenderbar())
        return false;
    Passwortdateien orte(m_systemordner);
    // Errors the password files collected are reported whether or not saving succeeded.
    const bool ok = ::SavePass(orte, p);
    dateifehlerMelden(orte.fehler);
    return ok;
}

// Run set-up and answers by click and by typing.
#include "exercise/fenster/uebungssteuerung.h"

#include "base/bereiche.h"
#include "base/einstellungswerte.h"
#include "base/fenster/aktionen.h"
#include "base/fenster/ansage.h"
#include "base/fenster/meldung.h"
#include "base/fenster/seitenleiste.h"
#include "base/fenster/statusleiste.h"
#include "exercise/ablaufzustand.h"
#include "exercise/eingabe.h"
#include "exercise/hinweistexte.h"
#include "view/ansicht.h"
#include "view/fenster/anzeige.h"
#include "view/fenster/tafel.h"
#include "view/tafelzustand.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <utility>

namespace {

/// Monotonic milliseconds; 64 bits, so a run can never see the counter wrap.
int64_t tickMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

/// Puts the focus into a coordinate field with its text selected, so the next key
/// replaces an old value (such as the initial "0") instead of adding to it.
void fokusAuf(QLineEdit *feld)
{
    feld->setFocus();
    feld->selectAll();
}

} // namespace

TUebungssteuerung::TUebungssteuerung(TTafel &tafel, const TSeitenleiste &seite, const TStatusleiste &status,
                                     const TAktionen &aktionen, TAnsage &ansage, Ansicht &ansicht, Lauf &lauf,
                                     const Einstellungswerte &werte, Tafelzustand &bilder, Ablaufzustand &ablauf,
                                     QObject *parent)
    : QObject(parent), m_tafel(tafel), m_seite(seite), m_status(status), m_aktionen(aktionen), m_ansage(ansage),
      m_ansicht(ansicht), m_lauf(lauf), m_werte(werte), m_bilder(bilder), m_ablauf(ablauf)
{
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TUebungssteuerung::Timer2Timer);
    m_rueckmeldungsUhr = new QTimer(this);
    m_rueckmeldungsUhr->setSingleShot(true);
    connect(m_rueckmeldungsUhr, &QTimer::timeout, this, &TUebungssteuerung::rueckmeldungLoeschen);
    connect(m_status.Timer1, &QTimer::timeout, this, &TUebungssteuerung::Timer1Timer);

    connect(m_aktionen.Neu, &QAction::triggered, this, &TUebungssteuerung::NeuClick);
    connect(m_aktionen.Punkt_anklicken_Menue, &QAction::triggered, this, &TUebungssteuerung::Punkt_anklicken_MenueClick);
    connect(m_aktionen.Koordinaten_eingeben_Menue, &QAction::triggered, this,
            &TUebungssteuerung::Koordinaten_eingeben_MenueClick);
    connect(m_aktionen.Punkt_suchen_Winkel_Menue, &QAction::triggered, this,
            &TUebungssteuerung::Punkt_suchen_Winkel_MenueClick);
    connect(m_aktionen.Punkt_suchen_Entfernung_Menue, &QAction::triggered, this,
            &TUebungssteuerung::Punkt_suchen_Entfernung_MenueClick);
    connect(m_aktionen.Punkt_suchen_Sektor_Menue, &QAction::triggered, this,
            &TUebungssteuerung::Punkt_suchen_Sektor_MenueClick);
    connect(m_aktionen.Hilfslinien_zeigen, &QAction::triggered, this, &TUebungssteuerung::Hilfslinien_zeigenClick);
    connect(m_aktionen.Menge_schraffieren, &QAction::toggled, this, &TUebungssteuerung::schraffurZeigen);

    TAnzeige &anzeige = m_tafel.anzeige();
    connect(&anzeige, &TAnzeige::mausGedrueckt, this, &TUebungssteuerung::anzeigeGedrueckt);
    connect(&anzeige, &TAnzeige::tasteGedrueckt, this, &TUebungssteuerung::anzeigeTaste);
    connect(&m_tafel, &TTafel::hilfsfigurenGesucht, this, &TUebungssteuerung::Hilfslinien_zeichnen);
    connect(&m_tafel, &TTafel::ueberlagern, this, &TUebungssteuerung::ueberlagern);
    // The controller is a child of the window and outlives its drawing area.
    anzeige.beschreibungSetzen([this]() { return beschreibung(); });
    m_seite.x_Koordinate->installEventFilter(this);
    m_seite.Y_Koordinate->installEventFilter(this);
}

bool TUebungssteuerung::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_seite.x_Koordinate || watched == m_seite.Y_Koordinate)) {
        auto *taste = static_cast<QKeyEvent *>(event);
        QChar zeichen;
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
            zeichen = QChar(13);
        else if (!taste->text().isEmpty() && taste->text().at(0).isPrint())
            zeichen = taste->text().at(0).toUpper();
        // Deleting keys clean the field as well, and then delete as usual.
        const bool loeschtaste = taste->key() == Qt::Key_Backspace || taste->key() == Qt::Key_Delete;
        if (loeschtaste)
            zeichen = QChar(taste->key() == Qt::Key_Backspace ? 8 : 127);
        if (!zeichen.isNull()) {
            if (watched == m_seite.x_Koordinate)
                x_KoordinateKeyPress(zeichen);
            else
                Y_KoordinateKeyPress(zeichen);
            if (zeichen == QChar(13))
                return true;
            if (loeschtaste)
                return QObject::eventFilter(watched, event);
            // The field inserts the character itself, in capitals.
            auto *feld = static_cast<QLineEdit *>(watched);
            if (feld->isEnabled() && feld->isVisible() && !feld->isReadOnly())
                feld->insert(QString(zeichen));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TUebungssteuerung::anzeigeGedrueckt(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y)
{
    if (button == Qt::LeftButton)
        fokusAufPixel(X, Y); // the keys go on from the clicked point
    AnzeigeMouseDown(button, shift, X, Y);
}

void TUebungssteuerung::anzeigeTaste(QKeyEvent *taste)
{
    if (AnzeigeKeyDown(taste->key(), taste->modifiers()))
        taste->accept();
}

QString TUebungssteuerung::aufgabe(bool mitTitel) const
{
    QStringList teile;
    for (const QLabel *l : {m_seite.Titel, m_seite.Anweisung, m_seite.Punkt, m_seite.Anweisung2})
        // The blank point of the typing kinds is nothing to read out.
        if (l && (mitTitel || l != m_seite.Titel) && !l->text().simplified().isEmpty()
            && l->text() != leererPunkttext())
            teile << l->text().simplified();
    return teile.join(QLatin1Char(' '));
}

QString TUebungssteuerung::beschreibung() const
{
    // The point comes first, as it is what changes with every arrow key. In kind 2 its
    // coordinates would give the answer away: the cross tells its steps instead, and when it
    // has reached the marked point.
    const QString aufgabe = this->aufgabe();
    QString punkt;
    if (m_ansicht.bereichGesetzt()) {
        const QPoint p = Fokuspunkt();
        if (m_lauf.Spielart == Spielart::Koordinaten_eingeben)
            punkt = blindpunkttext(m_fokusschritt, p, m_ansicht.Punkte(p.x(), p.y()).Markiert);
        else
            punkt = fokusText(p);
    }
    return aufgabe.isEmpty() ? punkt : punkt + QStringLiteral(". ") + aufgabe;
}

void TUebungssteuerung::NeuClick()
{
    Spiel_initalisieren(Spielart{});
}

void TUebungssteuerung::einstellungenAnwenden(Spielart standartspielart)
{
    switch (standartspielart) {
    case Spielart::Punkt_anklicken: Punkt_anklicken_MenueClick(); break;
    case Spielart::Koordinaten_eingeben: Koordinaten_eingeben_MenueClick(); break;
    case Spielart::Punkt_suchen_Winkel: Punkt_suchen_Winkel_MenueClick(); break;
    case Spielart::Punkt_suchen_Entfernung: Punkt_suchen_Entfernung_MenueClick(); break;
    case Spielart::Punkt_suchen_Sektor: Punkt_suchen_Sektor_MenueClick(); break;
    default:
        // No run to set up, which would draw anew: the repaint shows the new colours (and
        // gives the drawing area the background colour).
        m_tafel.Koordinatensystem_zeichnen();
        m_tafel.AnzeigePaint();
        break;
    }
}

// ---- Set-up -----------------------------------------------------------------------

void TUebungssteuerung::zielZiehen()
{
    // Seeded anew for every target; nanoseconds, so two targets drawn in quick succession
    // still differ.
    const auto saat = static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    m_lauf.zielZiehen(m_ansicht.X_Begin, m_ansicht.X_Ende, m_ansicht.Y_Begin, m_ansicht.Y_Ende, saat);
}

void TUebungssteuerung::textfeldSetzen(const QStringList &zeilen)
{
    m_lauf.Zeilen = zeilen;
    textfeldZeigen();
}

void TUebungssteuerung::textfeldZeigen()
{
    m_seite.Textfeld->setPlainText(m_lauf.Zeilen.join(QLatin1Char('\n')));
    QTextCursor cursor(m_seite.Textfeld->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(mitte);
}

void TUebungssteuerung::textfeldZeileErsetzen(int index, const QString &zeile)
{
    m_lauf.zeileErsetzen(index, zeile);
    textfeldZeigen();
}

void TUebungssteuerung::Spiel_initalisieren(Spielart Art)
{
    ++m_laufnummer;
    emit laufEingerichtet();
    rueckmeldungLoeschen();

    // The first run after start-up finds no range yet.
    if (m_ansicht.X_Ende == m_ansicht.X_Begin) {
        // Only mapped here: the whole range is drawn below anyway.
        const Standardbereich erster = Standardbereiche[0];
        m_aktionen.Bereich[0]->setChecked(true);
        m_ansicht.abbilden(erster.begin, erster.ende, erster.begin, erster.ende, m_tafel.anzeige().width(), m_tafel.anzeige().height(),
                     m_werte.Achsenskalierung);
    }
    // Markers and marked guesses of the previous run go.
    m_ansicht.Punkte.markierungenLoeschen(m_ansicht.X_Begin, m_ansicht.X_Ende, m_ansicht.Y_Begin, m_ansicht.Y_Ende);
    zielZiehen();
    m_lauf.zuruecksetzen();
    m_aktionen.Hilfslinien_zeigen->setEnabled(true);

    const Spielart art = Art != Spielart{} ? Art : m_lauf.Spielart;
    const Spielarttexte texte = spielarttexte(art);
    auto beschriften = [&]() {
        m_seite.Titel->setText(zeilenumbruecheFuerQt(texte.titel));
        m_seite.Anweisung->setText(zeilenumbruecheFuerQt(texte.anweisung));
        m_seite.Anweisung2->setText(zeilenumbruecheFuerQt(texte.anweisung2));
    };
    // Arrow for clicked answers, no-entry where clicks are no answers, also in zoom mode;
    // switching zoom mode on again brings its own cursor.
    auto zeiger = [&](Qt::CursorShape form) { m_tafel.anzeige().setCursor(form); };
    switch (art) {
    case Spielart::Punkt_anklicken:
        m_seite.x_Koordinate->hide();
        m_seite.Y_Koordinate->hide();
        beschriften();
        m_aktionen.Punkt_anklicken_Menue->setChecked(true);
        m_lauf.Spielart = Spielart::Punkt_anklicken;
        zeiger(Qt::ArrowCursor);
        m_seite.TextTitel->clear();
        textfeldSetzen(aufgabenzaehler(m_lauf.Versuche, m_werte.MaxVersuche));
        m_seite.Punkt->setText(punkttext(m_lauf.Ziel_X, m_lauf.Ziel_Y));
        break;
    case Spielart::Koordinaten_eingeben:
        beschriften();
        m_seite.Punkt->setText(leererPunkttext());
        m_aktionen.Koordinaten_eingeben_Menue->setChecked(true);
        m_lauf.Spielart = Spielart::Koordinaten_eingeben;
        m_seite.x_Koordinate->show();
        m_seite.Y_Koordinate->show();
        m_seite.x_Koordinate->setEnabled(true);
        m_seite.Y_Koordinate->setEnabled(true);
        // An answer left from the last run would be judged as typed anew, or grow by the
        // next key.
        m_seite.x_Koordinate->clear();
        m_seite.Y_Koordinate->clear();
        m_seite.TextTitel->clear();
        textfeldSetzen(aufgabenzaehler(m_lauf.Versuche, m_werte.MaxVersuche));
        zeiger(Qt::ForbiddenCursor);
        m_lauf.Spiel_aktiv = false;
        Markierung_anzeigen(m_lauf.Ziel_X, m_lauf.Ziel_Y, m_werte.Markierungsfarbe, -1);
        if (!m_ablauf.Programmstart)
            fokusAuf(m_seite.x_Koordinate);
        break;
    case Spielart::Punkt_suchen_Winkel:
    case Spielart::Punkt_suchen_Entfernung:
    case Spielart::Punkt_suchen_Sektor: {
        beschriften();
        m_seite.Punkt->setText(leererPunkttext());
        QAction *menue = art == Spielart::Punkt_suchen_Winkel        ? m_aktionen.Punkt_suchen_Winkel_Menue
                         : art == Spielart::Punkt_suchen_Entfernung ? m_aktionen.Punkt_suchen_Entfernung_Menue
                                                                    : m_aktionen.Punkt_suchen_Sektor_Menue;
        menue->setChecked(true);
        zeiger(Qt::ArrowCursor);
        // Enabled as well: the end of the last run disabled them, and typed guesses count in
        // these kinds too.
        m_seite.x_Koordinate->show();
        m_seite.Y_Koordinate->show();
        m_seite.x_Koordinate->setEnabled(true);
        m_seite.Y_Koordinate->setEnabled(true);
        m_seite.TextTitel->setText(texte.textTitel);
        textfeldSetzen(texte.zeilen);
        m_lauf.Spielart = art;
        break;
    }
    default:
        break;
    }

    // A new run always shows the whole range.
    emit zoomenGewuenscht(m_ansicht.X_Begin, m_ansicht.Y_Begin, m_ansicht.X_Ende, m_ansicht.Y_Ende);
    m_lauf.Startzeit = tickMs();
    m_seite.Panel3->setText(treffertext(0));
    // The focus goes where the pupil answers next (kind 2 has just done so above); the window
    // is not shown yet at start-up, where the start-up sets the focus itself once it is.
    if (m_ablauf.Programmstart || m_lauf.Spielart == Spielart::Koordinaten_eingeben)
        fokuspunktSetzen(fokusMitte(m_ansicht));
    else
        eingabefokusSetzen();
    if (art != Spielart{}) {
        ansagen(aufgabe());
        // The search kinds explain their hint in the log's place; a reader hears it too.
        ansagen(erklaerungsansage(art));
    }
    m_tafel.AnzeigePaint();
}

void TUebungssteuerung::spielartBefehl(Spielart art, QAction *menuepunkt)
{
    Spiel_initalisieren(art);
    // The kind's tool button is pressed; being grouped, the others are released.
    menuepunkt->setChecked(true);
    m_lauf.Versuche = 0;
    m_lauf.Treffer = 0;
}

void TUebungssteuerung::Punkt_anklicken_MenueClick()
{
    spielartBefehl(Spielart::Punkt_anklicken, m_aktionen.Punkt_anklicken_Menue);
}

void TUebungssteuerung::Koordinaten_eingeben_MenueClick()
{
    spielartBefehl(Spielart::Koordinaten_eingeben, m_aktionen.Koordinaten_eingeben_Menue);
}

void TUebungssteuerung::Punkt_suchen_Winkel_MenueClick()
{
    spielartBefehl(Spielart::Punkt_suchen_Winkel, m_aktionen.Punkt_suchen_Winkel_Menue);
}

void TUebungssteuerung::Punkt_suchen_Entfernung_MenueClick()
{
    spielartBefehl(Spielart::Punkt_suchen_Entfernung, m_aktionen.Punkt_suchen_Entfernung_Menue);
}

void TUebungssteuerung::Punkt_suchen_Sektor_MenueClick()
{
    spielartBefehl(Spielart::Punkt_suchen_Sektor, m_aktionen.Punkt_suchen_Sektor_Menue);
}

// ---- Helpers of a running answer ------------------------------------------------------

bool TUebungssteuerung::pauseImLauf(uint32_t ms)
{
    // `Delay` keeps clicks refused while the answer is being judged; a command during the
    // pause may have started a new run, and the old answer then ends here.
    const quint64 lauf = m_laufnummer;
    Delay(ms);
    return lauf == m_laufnummer;
}

void TUebungssteuerung::protokollEintragen(int x, int y)
{
    // The first wrong guess replaces the explanation by the log, under its column heading.
    if (m_lauf.Versuche == 1)
        m_seite.TextTitel->setText(spaltenkopf(m_lauf.Spielart));
    m_lauf.protokollEintragen(protokollzeile(m_lauf.Spielart, m_lauf.Versuche, x, y, m_lauf.Ziel_X, m_lauf.Ziel_Y));
    textfeldZeigen();
    // The log's columns and abbreviations read badly aloud: the hint in words instead.
    ansagen(hinweisansage(m_lauf.Spielart, m_lauf.Versuche, x, y, m_lauf.Ziel_X, m_lauf.Ziel_Y));
}

void TUebungssteuerung::urteilZeigen(bool richtig)
{
    const QString urteil = richtig ? QStringLiteral("Richtig") : QStringLiteral("Falsch");
    m_seite.Panel3->setText(urteil);
    ansagen(urteil);
}

void TUebungssteuerung::laufBeenden(bool zeitGenommen)
{
    if (!zeitGenommen)
        m_lauf.zeitNehmen(tickMs());
    if (isSignalConnected(QMetaMethod::fromSignal(&TUebungssteuerung::auswertungGewuenscht)))
        emit auswertungGewuenscht(m_lauf.Spielart);
    else
        laufAbschliessen(); // without the evaluation (a window built alone) the run still ends
}

void TUebungssteuerung::laufAbschliessen()
{
    m_lauf.Spiel_aktiv = false;
    m_seite.x_Koordinate->setEnabled(false);
    m_seite.Y_Koordinate->setEnabled(false);
}

// ---- Answers by click ------------------------------------------------------------

void TUebungssteuerung::AnzeigeMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    // In zoom mode a press starts the rubber band instead of answering.
    if (m_aktionen.Ausschnittzoomen1->isChecked()) {
        m_bilder.Gummiband = {X, Y, X, Y};
        m_bilder.Gummiband_aktiv = true;
        if (Button == Qt::LeftButton)
            m_bilder.Zoomrichtung = 1;
        else if (Button == Qt::RightButton)
            m_bilder.Zoomrichtung = -1;
    }
    // A refused press leaves `Beschaeftigt` alone: it belongs to the answer or pause
    // that is running, and clearing it would let the next press be judged inside it.
    if (Button != Qt::LeftButton || m_ablauf.Beschaeftigt || m_bilder.Gummiband_aktiv || !m_lauf.Spiel_aktiv) {
        m_tafel.AnzeigePaint();
        return;
    }
    m_ablauf.Beschaeftigt = true;
    int x = Kein_Punkt, y = Kein_Punkt;
    m_tafel.Koordinate_angeklickt(X, Y, x, y);
    if (m_ansicht.imBereich(x, y)) {
        switch (m_lauf.Spielart) {
        case Spielart::Punkt_anklicken:
            antwortAnklicken(x, y);
            break;
        case Spielart::Punkt_suchen_Winkel:
            antwortWinkel(x, y);
            break;
        case Spielart::Punkt_suchen_Entfernung:
            antwortEntfernung(x, y);
            break;
        case Spielart::Punkt_suchen_Sektor:
            antwortSektor(x, y);
            break;
        default:
            break;
        }
    }
    m_tafel.AnzeigePaint();
    m_ablauf.Beschaeftigt = false;
}

void TUebungssteuerung::antwortAnklicken(int x, int y)
{
    const Farbe &farbe = m_werte.Markierungsfarbe;
    const Urteil urteil = m_lauf.antworten(x, y, m_werte.MaxVersuche, m_antwortweg);
    if (urteil.treffer) {
        urteilZeigen(true);
        rueckmeldungZeigen(Rueckmeldung::Haken, x, y, 500);
        if (m_lauf.Hilfe_an) {
            // The target carries its lasting help marker; it goes now.
            m_ansicht.Punkte(m_lauf.Ziel_X, m_lauf.Ziel_Y).Markiert = false;
            Markierung_anzeigen(m_lauf.Ziel_X, m_lauf.Ziel_Y, m_werte.Markierungsfarbe, 0);
            m_tafel.AnzeigePaint();
        } else {
            // The found point flashes.
            Markierung_anzeigen(m_lauf.Ziel_X, m_lauf.Ziel_Y, farbe, -1);
            m_tafel.AnzeigePaint();
            if (!pauseImLauf(500))
                return;
            rueckmeldungLoeschen();
            Markierung_anzeigen(m_lauf.Ziel_X, m_lauf.Ziel_Y, m_werte.Markierungsfarbe, 0);
            m_ansicht.Punkte(m_lauf.Ziel_X, m_lauf.Ziel_Y).Markiert = false;
            m_tafel.AnzeigePaint();
        }
        if (!urteil.ende) {
            zielZiehen();
            m_seite.Punkt->setText(punkttext(m_lauf.Ziel_X, m_lauf.Ziel_Y));
            m_seite.Panel3->setText(treffertext(m_lauf.Treffer));
            if (m_lauf.Hilfe_an)
                Markierung_anzeigen(m_lauf.Ziel_X, m_lauf.Ziel_Y, farbe, -1);
            m_tafel.AnzeigePaint();
            ansagen(aufgabe(false));
        }
    } else {
        urteilZeigen(false);
        rueckmeldungZeigen(Rueckmeldung::Kreuz, x, y, 500);
        if (!pauseImLauf(500))
            return;
        rueckmeldungLoeschen();
        m_seite.Panel3->setText(treffertext(m_lauf.Treffer));
    }

    if (urteil.ende) {
        // The last target is shown for a moment before the evaluation.
        m_ansicht.Punkte(m_lauf.Ziel_X, m_lauf.Ziel_Y).Markiert = true;
        m_tafel.AnzeigePaint();
        if (!pauseImLauf(1000))
            return;
        laufBeenden();
    } else {
        textfeldZeileErsetzen(1, aufgabenzeile(m_lauf.Versuche));
    }
}

void TUebungssteuerung::versteckterPunktGefunden()
{
    urteilZeigen(true);
    // The tick stays while the evaluation speaks to the pupil.
    rueckmeldungZeigen(Rueckmeldung::Haken, m_lauf.Ziel_X, m_lauf.Ziel_Y, -1);
    Markierung_anzeigen(m_lauf.Ziel_X, m_lauf.Ziel_Y, m_werte.Markierungsfarbe, -1);
    m_tafel.AnzeigePaint();
    const quint64 lauf = m_laufnummer;
    laufBeenden();
    if (lauf == m_laufnummer)
        rueckmeldungLoeschen();
}

std::optional<Urteil> TUebungssteuerung::suchversuch(int x, int y)
{
    const Urteil urteil = m_lauf.antworten(x, y, m_werte.MaxVersuche, m_antwortweg);
    if (urteil.treffer) {
        versteckterPunktGefunden();
        return std::nullopt;
    }
    urteilZeigen(false);
    rueckmeldungZeigen(Rueckmeldung::Kreuz, x, y, 500);
    Markierung_anzeigen(x, y, m_werte.Markierungsfarbe, -1);
    return urteil;
}

void TUebungssteuerung::antwortWinkel(int x, int y)
{
    const std::optional<Urteil> fehlversuch = suchversuch(x, y);
    if (!fehlversuch)
        return;
    const Urteil &urteil = *fehlversuch;
    m_tafel.AnzeigePaint();
    m_seite.Panel3->setText(versuchstext(m_lauf.Versuche));
    m_tafel.AnzeigePaint();
    protokollEintragen(x, y);

    if (urteil.ende) {
        // The time is taken before the hidden point is revealed.
        m_lauf.zeitNehmen(tickMs());
        Markierung_anzeigen(m_lauf.Ziel_X, m_lauf.Ziel_Y, m_werte.Markierungsfarbe, -1);
        m_tafel.AnzeigePaint();
        if (!pauseImLauf(1000))
            return;
        laufBeenden(true);
    }
}

void TUebungssteuerung::antwortEntfernung(int x, int y)
{
    const std::optional<Urteil> fehlversuch = suchversuch(x, y);
    if (!fehlversuch)
        return;
    const Urteil &urteil = *fehlversuch;
    m_tafel.AnzeigePaint();
    m_seite.Panel3->setText(versuchstext(m_lauf.Versuche));
    protokollEintragen(x, y);
    m_tafel.AnzeigePaint();
    if (urteil.ende)
        laufBeenden();
}

void TUebungssteuerung::antwortSektor(int x, int y)
{
    const std::optional<Urteil> fehlversuch = suchversuch(x, y);
    if (!fehlversuch)
        return;
    const Urteil &urteil = *fehlversuch;
    m_seite.Panel3->setText(versuchstext(m_lauf.Versuche));
    m_tafel.AnzeigePaint();
    protokollEintragen(x, y);
    if (urteil.ende)
        laufBeenden();
}

// ---- Answers by typing ------------------------------------------------------------

void TUebungssteuerung::x_KoordinateKeyPress(QChar Key)
{
    if (Key == QChar(13)) {
        fokusAuf(m_seite.Y_Koordinate);
        return;
    }
    const Bereinigung b = eingabeBereinigen(m_seite.x_Koordinate->text(), m_ansicht.X_Begin, m_ansicht.X_Ende);
    if (b.text != m_seite.x_Koordinate->text())
        m_seite.x_Koordinate->setText(b.text);
    if (b.fokusWeiter)
        fokusAuf(m_seite.Y_Koordinate);
}

void TUebungssteuerung::Y_KoordinateKeyPress(QChar Key)
{
    if (m_ablauf.Eingabe_laeuft)
        return;
    m_ablauf.Eingabe_laeuft = true;
    struct Freigabe
    {
        bool &flag;
        ~Freigabe() { flag = false; }
    } freigabe{m_ablauf.Eingabe_laeuft};

    if (Key != QChar(13)) {
        const Bereinigung b = eingabeBereinigen(m_seite.Y_Koordinate->text(), m_ansicht.Y_Begin, m_ansicht.Y_Ende);
        if (b.text != m_seite.Y_Koordinate->text())
            m_seite.Y_Koordinate->setText(b.text);
        return;
    }

    // In kind 2 every answer is judged against the target, whatever it reads.
    if (m_lauf.Spielart == Spielart::Koordinaten_eingeben) {
        antwortEingegeben();
        return;
    }
    const int x = feldwert(m_seite.x_Koordinate->text(), 0);
    const int y = feldwert(m_seite.Y_Koordinate->text(), 0);
    // The last character typed is cleaned only by the next key, so a value may still lie
    // outside the point table, where a guess has no pixel to click. Such a guess is refused
    // as a whole: nothing is counted and the pupil can correct the fields.
    if (!Punkttabelle::enthaelt(x, y))
        return;
    // A typed guess outside the range has no grid cell; judging it as a click would
    // credit some other point. It is refused like a value beyond the table.
    if (istSuchspiel(m_lauf.Spielart) && !m_ansicht.imBereich(x, y))
        return;
    fokusAuf(m_seite.x_Koordinate);
    // In zoom mode a press opens a rubber band, and a typed guess has no release to close
    // it: the band would stay open, refuse every later answer and zoom at the next release.
    // The guess is refused like a click in zoom mode.
    if (m_aktionen.Ausschnittzoomen1->isChecked())
        return;
    const Punktinfo &p = m_ansicht.Punkte(x, y);
    antwortAlsKlick(Antwortweg::Eingegeben, Qt::NoModifier, p.Pixel_X, p.Pixel_Y);
}

void TUebungssteuerung::antwortAlsKlick(Antwortweg weg, Qt::KeyboardModifiers shift, int X, int Y)
{
    // Kept for the review; a press refused meanwhile records nothing.
    const Antwortweg vorher = std::exchange(m_antwortweg, weg);
    AnzeigeMouseDown(Qt::LeftButton, shift, X, Y);
    m_antwortweg = vorher;
}

void TUebungssteuerung::antwortEingegeben()
{
    const int x = feldwert(m_seite.x_Koordinate->text(), 0);
    const int y = feldwert(m_seite.Y_Koordinate->text(), 0);
    const Urteil urteil = m_lauf.antworten(x, y, m_werte.MaxVersuche, Antwortweg::Eingegeben);
    if (urteil.treffer) {
        // The repaint comes before the flag goes, so the found point stays marked until the
        // next repaint: through the evaluation after the last answer.
        Markierung_anzeigen(m_lauf.Ziel_X, m_lauf.Ziel_Y, m_werte.Markierungsfarbe, 0);
        // The tick stays as long as "Richtig" does.
        rueckmeldungZeigen(Rueckmeldung::Haken, m_lauf.Ziel_X, m_lauf.Ziel_Y, Timer2->interval());
        m_tafel.AnzeigePaint();
        m_ansicht.Punkte(m_lauf.Ziel_X, m_lauf.Ziel_Y).Markiert = false;
        urteilZeigen(true);
        Timer2->start();
        // The next target must be visible: back to the whole range after any zoom.
        if (m_ansicht.Ansicht_X_Begin != m_ansicht.X_Begin || m_ansicht.Ansicht_X_Ende != m_ansicht.X_Ende
            || m_ansicht.Ansicht_Y_Begin != m_ansicht.Y_Begin || m_ansicht.Ansicht_Y_Ende != m_ansicht.Y_Ende)
            emit zoomenGewuenscht(m_ansicht.X_Begin, m_ansicht.Y_Begin, m_ansicht.X_Ende, m_ansicht.Y_Ende);
        m_seite.x_Koordinate->clear();
        m_seite.Y_Koordinate->clear();
        if (urteil.ende) {
            laufBeenden();
            return;
        }
        zielZiehen();
        fokusAuf(m_seite.x_Koordinate);
        textfeldZeileErsetzen(1, aufgabenzeile(m_lauf.Versuche));
        m_ansicht.Punkte(m_lauf.Ziel_X, m_lauf.Ziel_Y).Markiert = true;
        if (m_lauf.Hilfe_an)
            m_tafel.AnzeigePaint();
        Markierung_zeichnen(m_lauf.Ziel_X, m_lauf.Ziel_Y, m_werte.Markierungsfarbe);
        m_tafel.AnzeigePaint();
        ansagen(aufgabenzeile(m_lauf.Versuche) + QStringLiteral(": ") + aufgabe(false));
        return;
    }

    urteilZeigen(false);
    rueckmeldungZeigen(Rueckmeldung::Kreuz, x, y, 1000);
    if (!pauseImLauf(1000))
        return;
    rueckmeldungLoeschen();
    m_seite.Panel3->setText(treffertext(m_lauf.Treffer));
    m_seite.x_Koordinate->clear();
    m_seite.Y_Koordinate->clear();
    fokusAuf(m_seite.x_Koordinate);
    if (urteil.ende)
        laufBeenden();
    else
        textfeldZeileErsetzen(1, aufgabenzeile(m_lauf.Versuche));
}

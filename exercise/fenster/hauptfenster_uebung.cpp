// Run set-up and answers by click and by typing of the main window.
#include "app/hauptfenster.h"

#include "app/anzeige.h"
#include "base/bereiche.h"
#include "base/fenster/meldung.h"
#include "exercise/eingabe.h"
#include "exercise/hinweistexte.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cmath>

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

// ---- Set-up -----------------------------------------------------------------------

void THauptfenster::zielZiehen()
{
    // Seeded anew for every target; nanoseconds, so two targets drawn in quick succession
    // still differ.
    const auto saat = static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    m_z.zielZiehen(m_z.X_Begin, m_z.X_Ende, m_z.Y_Begin, m_z.Y_Ende, saat);
}

void THauptfenster::textfeldSetzen(const QStringList &zeilen)
{
    m_z.Zeilen = zeilen;
    textfeldZeigen();
}

void THauptfenster::textfeldZeigen()
{
    Textfeld->setPlainText(m_z.Zeilen.join(QLatin1Char('\n')));
    QTextCursor cursor(Textfeld->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(mitte);
}

void THauptfenster::textfeldZeileErsetzen(int index, const QString &zeile)
{
    m_z.zeileErsetzen(index, zeile);
    textfeldZeigen();
}

void THauptfenster::Spiel_initalisieren(Spielart Art)
{
    ++m_laufnummer;
    rueckmeldungLoeschen();

    // The first run after start-up finds no range yet.
    if (m_z.X_Ende == m_z.X_Begin) {
        // Only mapped here: the whole range is drawn below anyway.
        const Standardbereich erster = Standardbereiche[0];
        m_bereichAktion[0]->setChecked(true);
        m_z.abbilden(erster.begin, erster.ende, erster.begin, erster.ende, Anzeige->width(), Anzeige->height(),
                     m_z.Achsenskalierung);
    }
    // Markers and marked guesses of the previous run go.
    m_z.Punkte.markierungenLoeschen(m_z.X_Begin, m_z.X_Ende, m_z.Y_Begin, m_z.Y_Ende);
    zielZiehen();
    m_z.zuruecksetzen();
    Hilfslinien_zeigen->setEnabled(true);

    const Spielart art = Art != Spielart{} ? Art : m_z.Spielart;
    const Spielarttexte texte = spielarttexte(art);
    auto beschriften = [&]() {
        Titel->setText(zeilenumbruecheFuerQt(texte.titel));
        Anweisung->setText(zeilenumbruecheFuerQt(texte.anweisung));
        Anweisung2->setText(zeilenumbruecheFuerQt(texte.anweisung2));
    };
    // Arrow for clicked answers, no-entry where clicks are no answers, also in zoom mode;
    // switching zoom mode on again brings its own cursor.
    auto zeiger = [&](Qt::CursorShape form) { Anzeige->setCursor(form); };
    switch (art) {
    case Spielart::Punkt_anklicken:
        x_Koordinate->hide();
        Y_Koordinate->hide();
        beschriften();
        Punkt_anklicken_Menue->setChecked(true);
        m_z.Spielart = Spielart::Punkt_anklicken;
        zeiger(Qt::ArrowCursor);
        TextTitel->clear();
        textfeldSetzen(aufgabenzaehler(m_z.Versuche, m_z.MaxVersuche));
        Punkt->setText(punkttext(m_z.Ziel_X, m_z.Ziel_Y));
        break;
    case Spielart::Koordinaten_eingeben:
        beschriften();
        Punkt->setText(leererPunkttext());
        Koordinaten_eingeben_Menue->setChecked(true);
        m_z.Spielart = Spielart::Koordinaten_eingeben;
        x_Koordinate->show();
        Y_Koordinate->show();
        x_Koordinate->setEnabled(true);
        Y_Koordinate->setEnabled(true);
        // An answer left from the last run would be judged as typed anew, or grow by the
        // next key.
        x_Koordinate->clear();
        Y_Koordinate->clear();
        TextTitel->clear();
        textfeldSetzen(aufgabenzaehler(m_z.Versuche, m_z.MaxVersuche));
        zeiger(Qt::ForbiddenCursor);
        m_z.Spiel_aktiv = false;
        Markierung_anzeigen(m_z.Ziel_X, m_z.Ziel_Y, m_z.Markierungsfarbe, -1);
        if (!m_z.Programmstart)
            fokusAuf(x_Koordinate);
        break;
    case Spielart::Punkt_suchen_Winkel:
    case Spielart::Punkt_suchen_Entfernung:
    case Spielart::Punkt_suchen_Sektor: {
        beschriften();
        Punkt->setText(leererPunkttext());
        QAction *menue = art == Spielart::Punkt_suchen_Winkel ? Punkt_suchen_Winkel_Menue
                         : art == Spielart::Punkt_suchen_Entfernung ? Punkt_suchen_Entfernung_Menue
                                                                    : Punkt_suchen_Sektor_Menue;
        menue->setChecked(true);
        zeiger(Qt::ArrowCursor);
        // Shown, but their enabled state stays: after an evaluated run they wait for a run
        // of "Koordinaten eingeben" to enable them again.
        x_Koordinate->show();
        Y_Koordinate->show();
        TextTitel->setText(texte.textTitel);
        textfeldSetzen(texte.zeilen);
        m_z.Spielart = art;
        break;
    }
    default:
        break;
    }

    // A new run always shows the whole range.
    Zoomen(m_z.X_Begin, m_z.Y_Begin, m_z.X_Ende, m_z.Y_Ende);
    m_z.Startzeit = tickMs();
    Panel3->setText(treffertext(0));
    // The focus goes where the pupil answers next (kind 2 has just done so above); the window
    // is not shown yet at start-up, where the start-up sets the focus itself once it is.
    if (m_z.Programmstart || m_z.Spielart == Spielart::Koordinaten_eingeben)
        fokuspunktSetzen(fokusMitte(m_z));
    else
        eingabefokusSetzen();
    if (art != Spielart{})
        ansagen(Anzeige->aufgabe());
    AnzeigePaint();
}

void THauptfenster::spielartBefehl(Spielart art, QAction *menuepunkt)
{
    Spiel_initalisieren(art);
    // The kind's tool button is pressed; being grouped, the others are released.
    menuepunkt->setChecked(true);
    m_z.Versuche = 0;
    m_z.Treffer = 0;
}

void THauptfenster::Punkt_anklicken_MenueClick()
{
    spielartBefehl(Spielart::Punkt_anklicken, Punkt_anklicken_Menue);
}

void THauptfenster::Koordinaten_eingeben_MenueClick()
{
    spielartBefehl(Spielart::Koordinaten_eingeben, Koordinaten_eingeben_Menue);
}

void THauptfenster::Punkt_suchen_Winkel_MenueClick()
{
    spielartBefehl(Spielart::Punkt_suchen_Winkel, Punkt_suchen_Winkel_Menue);
}

void THauptfenster::Punkt_suchen_Entfernung_MenueClick()
{
    spielartBefehl(Spielart::Punkt_suchen_Entfernung, Punkt_suchen_Entfernung_Menue);
}

void THauptfenster::Punkt_suchen_Sektor_MenueClick()
{
    spielartBefehl(Spielart::Punkt_suchen_Sektor, Punkt_suchen_Sektor_Menue);
}

// ---- Helpers of a running answer ------------------------------------------------------

bool THauptfenster::pauseImLauf(uint32_t ms)
{
    // `Delay` keeps clicks refused while the answer is being judged; a command during the
    // pause may have started a new run, and the old answer then ends here.
    const quint64 lauf = m_laufnummer;
    Delay(ms);
    return lauf == m_laufnummer;
}

void THauptfenster::protokollEintragen(const QString &zeile)
{
    // The first wrong guess replaces the explanation by the log, under its column heading.
    if (m_z.Versuche == 1)
        TextTitel->setText(spaltenkopf(m_z.Spielart));
    m_z.protokollEintragen(zeile);
    textfeldZeigen();
    ansagen(zeile);
}

void THauptfenster::urteilZeigen(bool richtig)
{
    const QString urteil = richtig ? QStringLiteral("Richtig") : QStringLiteral("Falsch");
    Panel3->setText(urteil);
    ansagen(urteil);
}

void THauptfenster::laufBeenden(bool zeitGenommen)
{
    if (!zeitGenommen)
        m_z.zeitNehmen(tickMs());
    if (isSignalConnected(QMetaMethod::fromSignal(&THauptfenster::auswertungGewuenscht)))
        emit auswertungGewuenscht(m_z.Spielart);
    else
        laufAbschliessen(); // without the evaluation (a window built alone) the run still ends
}

void THauptfenster::laufAbschliessen()
{
    m_z.Spiel_aktiv = false;
    x_Koordinate->setEnabled(false);
    Y_Koordinate->setEnabled(false);
}

// ---- Answers by click ------------------------------------------------------------

void THauptfenster::AnzeigeMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    // In zoom mode a press starts the rubber band instead of answering.
    if (Ausschnittzoomen1->isChecked()) {
        m_z.Gummiband = {X, Y, X, Y};
        m_z.Gummiband_aktiv = true;
        if (Button == Qt::LeftButton)
            m_z.Zoomrichtung = 1;
        else if (Button == Qt::RightButton)
            m_z.Zoomrichtung = -1;
    }
    // A refused press leaves `Beschaeftigt` alone: it belongs to the answer or pause
    // that is running, and clearing it would let the next press be judged inside it.
    if (Button != Qt::LeftButton || m_z.Beschaeftigt || m_z.Gummiband_aktiv || !m_z.Spiel_aktiv) {
        AnzeigePaint();
        return;
    }
    m_z.Beschaeftigt = true;
    int x = Kein_Punkt, y = Kein_Punkt;
    Koordinate_angeklickt(X, Y, x, y);
    if (m_z.imBereich(x, y)) {
        switch (m_z.Spielart) {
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
    AnzeigePaint();
    m_z.Beschaeftigt = false;
}

void THauptfenster::antwortAnklicken(int x, int y)
{
    const Farbe &farbe = m_z.Markierungsfarbe;
    const Urteil urteil = m_z.antworten(x, y, m_z.MaxVersuche);
    if (urteil.treffer) {
        urteilZeigen(true);
        rueckmeldungZeigen(Rueckmeldung::Haken, x, y, 500);
        if (m_z.Hilfe_an) {
            // The target carries its lasting help marker; it goes now.
            m_z.Punkte(m_z.Ziel_X, m_z.Ziel_Y).Markiert = false;
            Markierung_anzeigen(m_z.Ziel_X, m_z.Ziel_Y, m_z.Markierungsfarbe, 0);
            AnzeigePaint();
        } else {
            // The found point flashes.
            Markierung_anzeigen(m_z.Ziel_X, m_z.Ziel_Y, farbe, -1);
            AnzeigePaint();
            if (!pauseImLauf(500))
                return;
            rueckmeldungLoeschen();
            Markierung_anzeigen(m_z.Ziel_X, m_z.Ziel_Y, m_z.Markierungsfarbe, 0);
            m_z.Punkte(m_z.Ziel_X, m_z.Ziel_Y).Markiert = false;
            AnzeigePaint();
        }
        if (!urteil.ende) {
            zielZiehen();
            Punkt->setText(punkttext(m_z.Ziel_X, m_z.Ziel_Y));
            Panel3->setText(treffertext(m_z.Treffer));
            if (m_z.Hilfe_an)
                Markierung_anzeigen(m_z.Ziel_X, m_z.Ziel_Y, farbe, -1);
            AnzeigePaint();
            ansagen(Anzeige->aufgabe(false));
        }
    } else {
        urteilZeigen(false);
        rueckmeldungZeigen(Rueckmeldung::Kreuz, x, y, 500);
        if (!pauseImLauf(500))
            return;
        rueckmeldungLoeschen();
        Panel3->setText(treffertext(m_z.Treffer));
    }

    if (urteil.ende) {
        // The last target is shown for a moment before the evaluation.
        m_z.Punkte(m_z.Ziel_X, m_z.Ziel_Y).Markiert = true;
        AnzeigePaint();
        if (!pauseImLauf(1000))
            return;
        laufBeenden();
    } else {
        textfeldZeileErsetzen(1, aufgabenzeile(m_z.Versuche));
    }
}

void THauptfenster::versteckterPunktGefunden()
{
    urteilZeigen(true);
    // The tick stays while the evaluation speaks to the pupil.
    rueckmeldungZeigen(Rueckmeldung::Haken, m_z.Ziel_X, m_z.Ziel_Y, -1);
    Markierung_anzeigen(m_z.Ziel_X, m_z.Ziel_Y, m_z.Markierungsfarbe, -1);
    AnzeigePaint();
    const quint64 lauf = m_laufnummer;
    laufBeenden();
    if (lauf == m_laufnummer)
        rueckmeldungLoeschen();
}

std::optional<Urteil> THauptfenster::suchversuch(int x, int y)
{
    const Urteil urteil = m_z.antworten(x, y, m_z.MaxVersuche);
    if (urteil.treffer) {
        versteckterPunktGefunden();
        return std::nullopt;
    }
    urteilZeigen(false);
    rueckmeldungZeigen(Rueckmeldung::Kreuz, x, y, 500);
    Markierung_anzeigen(x, y, m_z.Markierungsfarbe, -1);
    return urteil;
}

void THauptfenster::antwortWinkel(int x, int y)
{
    const std::optional<Urteil> fehlversuch = suchversuch(x, y);
    if (!fehlversuch)
        return;
    const Urteil &urteil = *fehlversuch;
    AnzeigePaint();
    Panel3->setText(versuchstext(m_z.Versuche));
    const QString zeile = protokollzeile(Spielart::Punkt_suchen_Winkel, m_z.Versuche, x, y, m_z.Ziel_X, m_z.Ziel_Y);
    if (m_z.Hilfe_an)
        Hilfslinienzeichnen_Winkel(x, y);
    AnzeigePaint();
    protokollEintragen(zeile);

    if (urteil.ende) {
        // The time is taken before the hidden point is revealed.
        m_z.zeitNehmen(tickMs());
        Markierung_anzeigen(m_z.Ziel_X, m_z.Ziel_Y, m_z.Markierungsfarbe, -1);
        AnzeigePaint();
        if (!pauseImLauf(1000))
            return;
        laufBeenden(true);
    }
}

void THauptfenster::antwortEntfernung(int x, int y)
{
    const std::optional<Urteil> fehlversuch = suchversuch(x, y);
    if (!fehlversuch)
        return;
    const Urteil &urteil = *fehlversuch;
    AnzeigePaint();
    Panel3->setText(versuchstext(m_z.Versuche));
    protokollEintragen(protokollzeile(Spielart::Punkt_suchen_Entfernung, m_z.Versuche, x, y, m_z.Ziel_X, m_z.Ziel_Y));
    if (m_z.Hilfe_an)
        Hilfslinienzeichnen_Entfernung(x, y);
    AnzeigePaint();
    if (urteil.ende)
        laufBeenden();
}

void THauptfenster::antwortSektor(int x, int y)
{
    const std::optional<Urteil> fehlversuch = suchversuch(x, y);
    if (!fehlversuch)
        return;
    const Urteil &urteil = *fehlversuch;
    Panel3->setText(versuchstext(m_z.Versuche));
    if (m_z.Hilfe_an)
        Hilfslinienzeichnen_Sektor(x, y);
    AnzeigePaint();
    protokollEintragen(protokollzeile(Spielart::Punkt_suchen_Sektor, m_z.Versuche, x, y, m_z.Ziel_X, m_z.Ziel_Y));
    if (urteil.ende)
        laufBeenden();
}

// ---- Answers by typing ------------------------------------------------------------

void THauptfenster::x_KoordinateKeyPress(QChar Key)
{
    if (Key == QChar(13)) {
        fokusAuf(Y_Koordinate);
        return;
    }
    const Bereinigung b = eingabeBereinigen(x_Koordinate->text(), m_z.X_Begin, m_z.X_Ende);
    if (b.text != x_Koordinate->text())
        x_Koordinate->setText(b.text);
    if (b.fokusWeiter)
        fokusAuf(Y_Koordinate);
}

void THauptfenster::Y_KoordinateKeyPress(QChar Key)
{
    if (m_z.Eingabe_laeuft)
        return;
    m_z.Eingabe_laeuft = true;
    struct Freigabe
    {
        bool &flag;
        ~Freigabe() { flag = false; }
    } freigabe{m_z.Eingabe_laeuft};

    if (Key != QChar(13)) {
        const Bereinigung b = eingabeBereinigen(Y_Koordinate->text(), m_z.Y_Begin, m_z.Y_Ende);
        if (b.text != Y_Koordinate->text())
            Y_Koordinate->setText(b.text);
        return;
    }

    // In kind 2 every answer is judged against the target, whatever it reads.
    if (m_z.Spielart == Spielart::Koordinaten_eingeben) {
        antwortEingegeben();
        return;
    }
    const int x = feldwert(x_Koordinate->text(), 0);
    const int y = feldwert(Y_Koordinate->text(), 0);
    // The last character typed is cleaned only by the next key, so a value may still lie
    // outside the point table, where a guess has no pixel to click. Such a guess is refused
    // as a whole: nothing is counted and the pupil can correct the fields.
    if (!Punkttabelle::enthaelt(x, y))
        return;
    // A typed guess outside the range has no grid cell; judging it as a click would
    // credit some other point. It is refused like a value beyond the table.
    if (istSuchspiel(m_z.Spielart) && !m_z.imBereich(x, y))
        return;
    fokusAuf(x_Koordinate);
    // In zoom mode a press opens a rubber band, and a typed guess has no release to close
    // it: the band would stay open, refuse every later answer and zoom at the next release.
    // The guess is refused like a click in zoom mode.
    if (Ausschnittzoomen1->isChecked())
        return;
    const Punktinfo &p = m_z.Punkte(x, y);
    AnzeigeMouseDown(Qt::LeftButton, Qt::NoModifier, p.Pixel_X, p.Pixel_Y);
}

void THauptfenster::antwortEingegeben()
{
    const int x = feldwert(x_Koordinate->text(), 0);
    const int y = feldwert(Y_Koordinate->text(), 0);
    const Urteil urteil = m_z.antworten(x, y, m_z.MaxVersuche);
    if (urteil.treffer) {
        // The repaint comes before the flag goes, so the found point stays marked until the
        // next repaint: through the evaluation after the last answer.
        Markierung_anzeigen(m_z.Ziel_X, m_z.Ziel_Y, m_z.Markierungsfarbe, 0);
        // The tick stays as long as "Richtig" does.
        rueckmeldungZeigen(Rueckmeldung::Haken, m_z.Ziel_X, m_z.Ziel_Y, Timer2->interval());
        AnzeigePaint();
        m_z.Punkte(m_z.Ziel_X, m_z.Ziel_Y).Markiert = false;
        urteilZeigen(true);
        Timer2->start();
        // The next target must be visible: back to the whole range after any zoom.
        if (m_z.Ansicht_X_Begin != m_z.X_Begin || m_z.Ansicht_X_Ende != m_z.X_Ende
            || m_z.Ansicht_Y_Begin != m_z.Y_Begin || m_z.Ansicht_Y_Ende != m_z.Y_Ende)
            Zoomen(m_z.X_Begin, m_z.Y_Begin, m_z.X_Ende, m_z.Y_Ende);
        x_Koordinate->clear();
        Y_Koordinate->clear();
        if (urteil.ende) {
            laufBeenden();
            return;
        }
        zielZiehen();
        fokusAuf(x_Koordinate);
        textfeldZeileErsetzen(1, aufgabenzeile(m_z.Versuche));
        m_z.Punkte(m_z.Ziel_X, m_z.Ziel_Y).Markiert = true;
        if (m_z.Hilfe_an)
            AnzeigePaint();
        Markierung_zeichnen(m_z.Ziel_X, m_z.Ziel_Y, m_z.Markierungsfarbe);
        AnzeigePaint();
        ansagen(aufgabenzeile(m_z.Versuche) + QStringLiteral(": ") + Anzeige->aufgabe(false));
        return;
    }

    urteilZeigen(false);
    rueckmeldungZeigen(Rueckmeldung::Kreuz, x, y, 1000);
    if (!pauseImLauf(1000))
        return;
    rueckmeldungLoeschen();
    Panel3->setText(treffertext(m_z.Treffer));
    x_Koordinate->clear();
    Y_Koordinate->clear();
    fokusAuf(x_Koordinate);
    if (urteil.ende)
        laufBeenden();
    else
        textfeldZeileErsetzen(1, aufgabenzeile(m_z.Versuche));
}

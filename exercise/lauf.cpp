/*
 * Implements the changes a run goes through: it is reset, gets a seeded target, has each answer
 * judged by its kind, keeps the side panel's log lines and stops its clock. `antworten` counts a
 * wrong guess in `Versuche` before `protokollEintragen` reads that count for the guess's log line.
 * `zeitNehmen` replaces the start time with seconds, so it may run only once per run.
 */
#include "exercise/lauf.h"

#include "base/runden.h"

#include <algorithm>
#include <random>

void Lauf::zuruecksetzen()
{
    Hilfe_benutzt = false;
    Hilfe_an = false;
    Versuche = 0;
    Treffer = 0;
    Verlauf.clear();
    Laufzeit_s = -1;
    Spiel_aktiv = true;
}

void Lauf::zielZiehen(int xBegin, int xEnde, int yBegin, int yEnde, uint32_t saat)
{
    std::mt19937 zufall(saat);
    // With `xEnde` below `xBegin` the range shrinks to 0..0, so the target sits at `xBegin`; the
    // same seed always gives the same target.
    std::uniform_int_distribution<int> xWahl(0, std::max(0, xEnde - xBegin));
    Ziel_X = xBegin + xWahl(zufall);
    std::uniform_int_distribution<int> yWahl(0, std::max(0, yEnde - yBegin));
    Ziel_Y = yBegin + yWahl(zufall);
}

Urteil Lauf::antworten(int x, int y, int maxVersuche, Antwortweg weg)
{
    const bool getroffen = x == Ziel_X && y == Ziel_Y;
    // Kept before a hit draws the next target, so each try keeps the target it was given.
    if (Spielart != ::Spielart{})
        Verlauf.append({QPoint(Ziel_X, Ziel_Y), QPoint(x, y), weg, getroffen});
    switch (Spielart) {
    case Spielart::Punkt_anklicken:
    case Spielart::Koordinaten_eingeben:
        Versuche += 1;
        if (getroffen)
            Treffer += 1;
        return {getroffen, Versuche >= maxVersuche};
    case Spielart::Punkt_suchen_Winkel:
        Versuche += 1;
        return {getroffen, getroffen || Versuche >= maxVersuche};
    case Spielart::Punkt_suchen_Entfernung:
    case Spielart::Punkt_suchen_Sektor:
        // The hit is not a guess: only wrong guesses are counted and kept.
        if (getroffen)
            return {true, true};
        Versuche += 1;
        if (Spielart == Spielart::Punkt_suchen_Sektor)
            Versuchspunkte.setzen(Versuche, {x, y});
        return {false, Versuche >= maxVersuche};
    }
    // Only for a kind the switch names no case for: no hit, no end.
    return {};
}

void Lauf::protokollEintragen(const QString &zeile)
{
    // The first wrong guess clears the explanation lines.
    if (Versuche == 1)
        Zeilen.clear();
    Zeilen.append(zeile);
    // From guess 10 on, the oldest line goes, so 9 lines remain.
    if (Versuche >= 10)
        Zeilen.removeFirst();
}

void Lauf::zeileErsetzen(int index, const QString &zeile)
{
    while (Zeilen.size() <= index)
        Zeilen.append(QString());
    Zeilen[index] = zeile;
}

void Lauf::zeitNehmen(int64_t jetztMs)
{
    // For example, 2500 ms gives 2 s and 3500 ms gives 4 s.
    Startzeit = static_cast<int64_t>(runden(static_cast<long double>(jetztMs - Startzeit) / 1000.0L));
    Laufzeit_s = Startzeit;
}

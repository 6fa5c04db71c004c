/*
 * Computes a run's score from its kind, hits, tries and elapsed seconds. It also maps a run's
 * kind, help flag and axis range to the three record numbers of its class in the highscore file.
 * platzFinden compares a score with those three records, and eintragen shifts them to insert an
 * entry. Scores end up in 0..999, and any invalid record number makes both return without a place
 * or a change.
 */
#include "score/punkte.h"

#include "base/bereiche.h"
#include "base/runden.h"
#include "exercise/lauf.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Extended = long double;

// π to the full precision of the extended type.
constexpr Extended Pi = 3.14159265358979323846264338327950288L;

bool gueltigerIndex(int k)
{
    // Record numbers are 1-based, so number k maps to array index k − 1.
    return k >= 1 && k <= Highscore_Anzahl;
}

} // namespace

int punkteBerechnen(Lauf &lauf, int maxVersuche)
{
    // The time field is an unsigned 32-bit count of seconds.
    const int64_t sekunden = lauf.Startzeit < 0 ? 0 : lauf.Startzeit;
    Extended T = Extended(sekunden > int64_t(UINT32_MAX) ? int64_t(UINT32_MAX) : sekunden);
    Extended ergebnis = 0;

    switch (lauf.Spielart) {
    case Spielart::Punkt_anklicken: {
        // m is the number of tasks not hit plus one; e.g. 10 tasks and 7 hits give m = 4 and a =
        // 249.75.
        const int m = maxVersuche - int(lauf.Treffer) + 1;
        double a = double(Extended(999) / m);
        if (T == 0)
            T = 1;
        a = double(a / Pi * 3);
        ergebnis = runden(a / (T / 8));
        break;
    }
    case Spielart::Koordinaten_eingeben: {
        const int m = maxVersuche - int(lauf.Treffer) + 1;
        const double a = double(Extended(999) / m);
        if (T == 0)
            T = 1;
        // For example, 10 of 10 hits in 20 s gives a = 999 and T/2 = 10, so 99.9 before rounding.
        ergebnis = runden(a / (T / 2));
        break;
    }
    case Spielart::Punkt_suchen_Winkel:
    case Spielart::Punkt_suchen_Entfernung: {
        if (lauf.Versuche == 0)
            lauf.Versuche = 1;
        const double a = double(Extended(999) / lauf.Versuche);
        if (lauf.Spielart == Spielart::Punkt_suchen_Entfernung)
            T = runden(T / 100 / 60 / 60);
        if (T == 0)
            T = 1;
        ergebnis = runden(a / (T / 3));
        break;
    }
    case Spielart::Punkt_suchen_Sektor: {
        // Incremented before use, so a count of 0 becomes 1 and cannot divide by zero. For
        // example, 3 tries become 4, giving a = 499.5, and 9 s become 10, giving 99.9 before
        // rounding.
        lauf.Versuche = uint16_t(lauf.Versuche + 1);
        const double a = double(Extended(999) / (Extended(lauf.Versuche) / 2));
        T = T + 1;
        ergebnis = runden(a / (T / 2));
        break;
    }
    default:
        break;
    }

    // The adjusted time is not kept: the time field is cleared below anyway.
    lauf.Treffer = 0;
    lauf.Startzeit = 0;

    // A division by zero (more hits than tries after the setting was lowered mid-run, a
    // wrapped try counter) gives infinity or a negative value; keep the score in 0..999.
    if (std::isnan(ergebnis) || ergebnis < 0)
        return 0;
    if (ergebnis > Punkte_Max)
        return Punkte_Max;
    return int(ergebnis);
}

int Bereichsblock(int xBegin, int xEnde, int yBegin, int yEnde)
{
    const int index = standardbereichIndex(xBegin, xEnde, yBegin, yEnde);
    // Any range that is not one of the six standard ones goes to block 6.
    return index < 0 ? 6 : index;
}

std::array<int, 3> Platzindex_berechnen(int spielart, bool hilfeBenutzt, int block)
{
    if (spielart < 1 || spielart > 5 || block < 0 || block > 6)
        return {{0, 0, 0}};
    // Each block holds 30 records, six per kind, and the last three of each six are for runs with
    // help. Kind 2 with help in block 1 gives basis 39 and records 40..42; kind 5 with help in
    // block 6 gives 208..210, the end of the file.
    const int basis = 30 * block + 6 * (spielart - 1) + (hilfeBenutzt ? 3 : 0);
    return {{basis + 1, basis + 2, basis + 3}};
}

int platzFinden(const Highscoreeintraege &daten, const std::array<int, 3> &platzindex, int punkte)
{
    // Any record number outside 1..210 means no place, which also covers {0, 0, 0}.
    for (int k : platzindex)
        if (!gueltigerIndex(k))
            return 4;
    auto feld = [&](int platz) { return punkteAusFeld(daten[std::size_t(platzindex[std::size_t(platz - 1)] - 1)].Punkte); };
    // A score must strictly beat a place: against 50, 30, 10, a score of 30 gets place 3, 50 gets
    // place 2 and 51 gets place 1.
    if (punkte <= feld(3))
        return 4;
    if (punkte <= feld(2))
        return 3;
    return punkte > feld(1) ? 1 : 2;
}

void eintragen(Highscoreeintraege &daten, const std::array<int, 3> &platzindex, int platz,
               const HighscoreEintrag &eintrag)
{
    if (platz < 1 || platz > 3)
        return;
    for (int k : platzindex)
        if (!gueltigerIndex(k))
            return;
    auto eintragVon = [&](int p) -> HighscoreEintrag & { return daten[std::size_t(platzindex[std::size_t(p - 1)] - 1)]; };
    // Copies run from the bottom up, so no record is overwritten before it has moved. For place 1,
    // third takes second, second takes first, then first takes the entry.
    if (platz < 3)
        eintragVon(3) = eintragVon(2);
    if (platz < 2)
        eintragVon(2) = eintragVon(1);
    eintragVon(platz) = eintrag;
}

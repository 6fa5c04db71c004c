/*
 * Parses a score field by hand: leading spaces, one sign and then only digits are accepted, and
 * anything else yields 0.
 */
#include "score/highscorezustand.h"

int punkteAusFeld(const std::array<char, HighscoreEintrag::Punktelaenge> &feld)
{
    std::size_t i = 0;
    while (i < feld.size() && feld[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < feld.size() && (feld[i] == '-' || feld[i] == '+'))
        negativ = feld[i++] == '-';
    // A field of only spaces, or of spaces and a sign such as "  -", yields 0.
    if (i == feld.size())
        return 0;
    int wert = 0;
    for (; i < feld.size(); ++i) {
        if (feld[i] < '0' || feld[i] > '9')
            return 0;
        wert = wert * 10 + (feld[i] - '0');
    }
    return negativ ? -wert : wert;
}

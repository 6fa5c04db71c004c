#pragma once

#include <array>

/// A range of the axes in grid units, the same on both axes.
struct Standardbereich
{
    int begin;
    int ende;
};

/// The six standard ranges of the "Bereich" menu, in menu order. The index is also the
/// range block of the highscore classes (6 = any other range).
constexpr std::array<Standardbereich, 6> Standardbereiche{{{0, 9}, {0, 49}, {0, 99}, {-9, 9}, {-19, 19}, {-49, 49}}};

/// Index 0..5 of the standard range that x and y both span exactly; -1 for any other range.
constexpr int standardbereichIndex(int xBegin, int xEnde, int yBegin, int yEnde)
{
    for (int i = 0; i < int(Standardbereiche.size()); ++i) {
        const Standardbereich b = Standardbereiche[std::size_t(i)];
        if (xBegin == b.begin && xEnde == b.ende && yBegin == b.begin && yEnde == b.ende)
            return i;
    }
    return -1;
}

#pragma once

#include "score/highscorezustand.h"

#include <array>

struct Lauf;

/// Highest score a run can get.
constexpr int Punkte_Max = 999;

/// Score of the run that has just ended, 0..999, with `maxVersuche` tasks per run.
/// Reads `Spielart`, `Treffer`, `Versuche` and `Startzeit` (elapsed whole seconds of the run). A try count of 0 becomes 1 in kinds 3 and 4, kind 5 counts one try
/// more; these stay in `Versuche`. Afterwards `Treffer` and `Startzeit` are 0.
int punkteBerechnen(Lauf &lauf, int maxVersuche);

/// Range block 0..6 of a range of the axes (grid units): 0 = 0..9, 1 = 0..49, 2 = 0..99,
/// 3 = −9..9, 4 = −19..19, 5 = −49..49 on both axes, 6 = any other range.
int Bereichsblock(int xBegin, int xEnde, int yBegin, int yEnde);

/// Record numbers (1..210) of places 1, 2, 3 of the class of exercise kind `spielart`
/// (1..5), with or without help, in range block `block` (0..6). {0, 0, 0} for a kind or
/// block outside those ranges: such a class has no places.
std::array<int, 3> Platzindex_berechnen(int spielart, bool hilfeBenutzt, int block);

/// Place (1..3) that `punkte` reaches among the records `platzindex`, or 4 for none.
/// Only a strictly greater score displaces a record.
int platzFinden(const Highscoreeintraege &daten, const std::array<int, 3> &platzindex, int punkte);

/// Puts `eintrag` at place `platz` (1..3) of the records `platzindex`, moving the places
/// below it down by one; the old third place drops out. Place 4 changes nothing.
void eintragen(Highscoreeintraege &daten, const std::array<int, 3> &platzindex, int platz,
               const HighscoreEintrag &eintrag);

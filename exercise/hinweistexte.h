#pragma once

#include "base/spielart.h"

#include <QString>
#include <QStringList>

/// The side panel's texts of one exercise kind. Line breaks in labels are "\r" as the
/// program's texts have them; put them on a label through `zeilenumbruecheFuerQt()`.
struct Spielarttexte
{
    QString titel;      ///< `Titel`
    QString anweisung;  ///< `Anweisung`
    QString anweisung2; ///< `Anweisung2`
    QString textTitel;  ///< `TextTitel` (search kinds only)
    QStringList zeilen; ///< the explanation in `Textfeld` (search kinds only)
};

/// Texts of a kind; an empty set for none.
Spielarttexte spielarttexte(Spielart spielart);

/// `Punkt` while the coordinates are typed or hidden: "(          /          )".
QString leererPunkttext();

/// `Punkt` showing a target in grid units: "( 3 / -4 )".
QString punkttext(int x, int y);

/// The six lines of the task counter of kinds 1 and 2, for task number `versuche` + 1.
QStringList aufgabenzaehler(int versuche, int maxVersuche);

/// Line 1 of the task counter: "4. Versuch" for `versuche` = 3.
QString aufgabenzeile(int versuche);

/// `Panel3` after a wrong guess: "1 Versuch", "2 Versuche", ...
QString versuchstext(int versuche);

/// `Panel3` between answers: "3 Treffer".
QString treffertext(int treffer);

/// Column heading of the attempt log of a search kind; empty for the others.
QString spaltenkopf(Spielart spielart);

/// Angle field of kind 3, 4 characters: direction from a guess to the hidden point,
/// counter-clockwise from the positive x axis in whole degrees. `dx`, `dy` are
/// target minus guess in grid units (not both 0).
QString winkelfeld(int dx, int dy);

/// Smallest whole radius (grid units) of a circle around the guess that contains the
/// hidden point: the distance rounded up. `dx`, `dy` are target minus guess.
int radius(int dx, int dy);

/// Radius field of kind 4: `radius()` right-aligned to 3 characters.
QString radiusfeld(int dx, int dy);

/// Sector field of kind 5, 7 characters: where the hidden point lies seen from the
/// guess ("re"/"li", "ob"/"un"). `dx`, `dy` are target minus guess (not both 0).
QString sektorfeld(int dx, int dy);

/// The explanation of a search kind's hint (`TextTitel` and the lines of `Textfeld`) as one
/// sentence for a screen reader, the words split at line ends joined again. Empty for the
/// other kinds.
QString erklaerungsansage(Spielart spielart);

/// The hint of a wrong guess in words, for a screen reader: guess number `n` at grid point
/// (`x`, `y`) with the hint of the search kind `spielart` towards the hidden point
/// (`zielX`, `zielY`), e.g. "Versuch 3 bei ( 4 / -2 ): Radius 5". Empty for the other kinds and for a hit.
QString hinweisansage(Spielart spielart, int n, int x, int y, int zielX, int zielY);

/// One line of the attempt log: wrong guess number `n` at grid point (`x`, `y`) with the
/// hint of the search kind `spielart` towards the hidden point (`zielX`, `zielY`).
QString protokollzeile(Spielart spielart, int n, int x, int y, int zielX, int zielY);

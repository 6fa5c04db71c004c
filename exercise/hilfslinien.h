#pragma once

#include "base/farbe.h"

#include <QColor>
#include <QImage>
#include <QPoint>

/// A grid point of a help figure: its grid coordinates and its pixel in `Anzeigebild`
/// (y down).
struct Hilfspunkt
{
    int x = 0;
    int y = 0;
    QPoint pixel;
};

/// Number of colour/hatch pairs the sector figures cycle through.
constexpr int Sektormusteranzahl = 4;
/// Pen and brush colour of sector figure `k` (0..3): blue, red, green, aqua.
Farbe sektorfarbe(int k);
/// Hatch of sector figure `k` (0..3): rising and falling diagonals, horizontals, verticals.
Qt::BrushStyle sektorschraffur(int k);

// All figures: positions in logical pixels of `bild`; one-pixel lines at the board's scale
// f = 1 on a picture of device pixel ratio 1, otherwise lines f wide, smoothed, at the
// picture's device resolution.

/// Ray from the guess `g` through the target `t` to the left or right edge (or, on the
/// same column, to the top or bottom edge) of `bild`. Nothing when `g` equals `t`.
void winkelstrahlZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe, double f = 1.0);

/// Two ellipses around the guess `g` (radius r and r − 1, r = the distance to `t` rounded
/// up, in grid units scaled by `skalaX`, `skalaY` pixels per unit), between which `t` lies.
/// Nothing when `g` equals `t`.
void entfernungskreiseZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, double skalaX, double skalaY,
                               const QColor &farbe, double f = 1.0);

/// Half-lines from the guess `g` towards `t` and, unless they share a row or column, the
/// quadrant on the target's side up to the corner of `bild`, outlined and hatched
/// (transparent between the hatch lines). Returns false (nothing drawn) when `g` equals `t`.
bool sektorZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe,
                    Qt::BrushStyle schraffur, double f = 1.0);

/// Dashed lines through `pixel` parallel to both axes across the whole of `bild`: dashes of
/// 10 pixels every 20 pixels, starting at the left and top edges.
void eingabelinienZeichnen(QImage &bild, QPoint pixel, const QColor &farbe, double f = 1.0);

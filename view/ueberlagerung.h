#pragma once
// What the drawing area shows over `Anzeigebild` without drawing into it: the verdict on an
// answer and the keyboard's focus cross. Neither reaches the pictures, so printing and the
// repaint of markers never see them.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
struct Ansicht;

// Sizes are logical pixels of the drawing area at the board's scale `faktor` (f, see
// `tafelmassstab`), so both grow with the markers.

/// The verdict drawn at an answered point while "Richtig" or "Falsch" is shown.
enum class Rueckmeldung { Keine, Haken, Kreuz };

/// Draws a tick (`Haken`) or a cross (`Kreuz`) centred on pixel `mitte` of the drawing area,
/// about three times a marker's size at factor 1, in a bright colour with an outline that
/// contrasts with `hintergrund`. The shape, not the colour, tells the two apart.
void rueckmeldungZeichnen(QPainter &maler, QPoint mitte, Rueckmeldung art, double faktor,
                          const QColor &hintergrund);

/// Draws the focus cross of the keyboard around pixel `mitte`: a two-tone frame with four
/// crosshair ticks, open in the middle so the marker and the grid point stay visible.
void fokuskreuzZeichnen(QPainter &maler, QPoint mitte, double faktor);

/// The pixel box the focus cross or a verdict may cover around `mitte`, for partial repaints.
QRect ueberlagerungsfeld(QPoint mitte, double faktor);

/// The grid point nearest the centre of the current view (grid units).
QPoint fokusMitte(const Ansicht &z);

/// Grid point `p` moved by (dx, dy) grid units and kept inside the current view.
QPoint fokusVerschoben(const Ansicht &z, QPoint p, int dx, int dy);

/// How a screen reader names grid point `p`: "Punkt ( 3 / 4 )".
QString fokusText(QPoint p);

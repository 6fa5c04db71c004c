#pragma once

#include <QFont>
#include <QImage>

struct Ansicht;
struct Einstellungswerte;

/// Tick and label distance of one axis, grid units.
struct Schritte
{
    int strich = 1;
    int beschriftung = 1;
};

/// The steps for a view whose extent on that axis is `ausdehnung` grid units (end − begin).
Schritte schritte(int ausdehnung);

/// Flood fill: the 4-connected area around pixel (x, y) that has that pixel's colour becomes
/// `farbe`. Works on 32-bit pictures; a start outside the picture changes nothing.
void fuellen(QImage &bild, int x, int y, QRgb farbe);

/// A one-pixel line from (x0, y0) to (x1, y1), pixels; the end pixel is left out, so lines
/// traced one after the other meet without painting a corner twice. Clipped to the picture.
void linie(QImage &bild, int x0, int y0, int x1, int y1, QRgb farbe);

/// The font of the axis labels: small, without smoothing, so digits stay sharp on any
/// background and the picture is the same on every machine.
QFont beschriftungsschrift();

/// Draws the coordinate system of the current view of `ansicht` (background, axes with arrow
/// heads, ticks, labels, grid points) in the colours of `werte` into `bild` (32-bit), using only
/// the pixel positions stored in `ansicht.Punkte`. `hoehe` is the height of the drawing area in
/// logical pixels; the vertical axis starts 35 pixels above its bottom edge.
///
/// `f` is the board's scale (`tafelmassstab`). At f = 1 on a picture of device pixel ratio 1
/// every pixel is as at design size: one-pixel lines, small labels without smoothing. Otherwise
/// label font, ticks, arrow heads, grid points and line widths grow by f, the labels are
/// smoothed and sized to fit their margins without touching a tick, a grid point or each
/// other, and everything is drawn at the picture's device resolution; positions stay those
/// of `ansicht.Punkte`, in logical pixels. Every label of the view is drawn: one that does not
/// fit is set smaller on its own, and where no size clears the grid points, they lie on it as
/// on the design-size board.
void koordinatensystemZeichnen(QImage &bild, const Ansicht &ansicht, const Einstellungswerte &werte, int hoehe,
                               double f = 1.0);

/// Rebuilds the composition picture: `koordinatenbild` copied into `anzeigebild` from (0, 0)
/// (the rest, if any, in the background colour), then a marker in `Markierungsfarbe` on every
/// marked point of the range, sized for the board's scale `f`. Both pictures have the same
/// device pixel ratio.
void anzeigebildZusammensetzen(QImage &anzeigebild, const QImage &koordinatenbild, const Ansicht &ansicht,
                                const Einstellungswerte &werte, double f = 1.0);

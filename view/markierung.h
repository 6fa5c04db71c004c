#pragma once

#include <QColor>
#include <QRect>

class QDateTime;
class QImage;
class QPainter;
class QString;

/// The square a marker at pixel (px, py) may cover: px − 8 .. px + 7, py − 8 .. py + 7 at the
/// board's scale f = 1; at a larger f the marker's larger square, lines included.
QRect markierungsquadrat(int px, int py, double f = 1.0);

/// Draws the marker of the grid point at pixel (px, py): a circle through the box
/// px − 5 .. px + 4 × py − 5 .. py + 4 and a cross of two lines px − 8 .. px + 7 and
/// py − 8 .. py + 7, all in `farbe`. The painter keeps its pen apart from the colour.
/// At a scale f > 1, or on a picture of a higher device pixel ratio, circle, cross and line
/// width grow by f around the same centre, and the circle is smoothed.
void markierungZeichnen(QPainter &maler, int px, int py, const QColor &farbe, double f = 1.0);
void markierungZeichnen(QImage &bild, int px, int py, const QColor &farbe, double f = 1.0);

/// The status bar's clock: "12.12.2026  18:51:32", German like the whole interface,
/// whatever the system's locale, and without a time zone.
QString datumUndUhrzeit(const QDateTime &zeitpunkt);

/// Copies the rectangle `r` (logical pixels) from `quelle` to the same place in `ziel`,
/// clipped to both; the two pictures have the same device pixel ratio.
void rechteckKopieren(QImage &ziel, const QImage &quelle, const QRect &r);

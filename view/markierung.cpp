/*
 * Draws the marker of a grid point, gives the square it may cover, formats the status bar's clock
 * and copies logical rectangles between pictures of the same device pixel ratio. The marker has
 * two paths: at f = 1 on a ratio-1 picture, one-pixel outlines and fills; otherwise widths scaled
 * by f and snapped to device pixels, with a smoothed circle. `markierungsquadrat` must enclose
 * what `markierungZeichnen` paints, so a caller can restore or redraw exactly that square.
 */
#include "view/markierung.h"

#include "base/datum.h"
#include "view/massstab.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

QString datumUndUhrzeit(const QDateTime &zeitpunkt)
{
    // Fixed formats: the system's locale may be anything but German.
    return datumText(zeitpunkt.date()) + QStringLiteral("  ") + zeitpunkt.toString(QStringLiteral("HH:mm:ss"));
}

QRect markierungsquadrat(int px, int py, double f)
{
    if (f <= 1.0)
        return QRect(px - 8, py - 8, 16, 16);
    // Cross arm 8 f plus the line width f, plus one pixel: at f = 2, ceil(18) + 1 = 19, a square
    // 39 pixels wide.
    const int halb = int(std::ceil(8 * f + f)) + 1; // the cross and the circle's line
    return QRect(px - halb, py - halb, 2 * halb + 1, 2 * halb + 1);
}

void markierungZeichnen(QPainter &maler, int px, int py, const QColor &farbe, double f)
{
    // A painter without a device is taken as ratio 1.
    const qreal dpr = maler.device() ? maler.device()->devicePixelRatio() : 1.0;
    if (f > 1.0 || dpr != 1.0) {
        // A high-ratio picture at f < 1 is drawn at design size.
        f = std::max(1.0, f);
        maler.save();
        // The line width is a whole number of device pixels, at least one: f = 1.5, dpr = 2 gives
        // 3 device pixels, 1.5 logical.
        const double linie = std::max(1.0, std::round(f * dpr)) / dpr;
        const QPointF mitte(px + 0.5, py + 0.5);
        maler.fillRect(geraster(QRectF(mitte.x() - 8 * f, mitte.y() - linie / 2, 16 * f, linie), dpr), farbe);
        maler.fillRect(geraster(QRectF(mitte.x() - linie / 2, mitte.y() - 8 * f, linie, 16 * f), dpr), farbe);
        maler.setRenderHint(QPainter::Antialiasing, glaetten(dpr));
        maler.setBrush(Qt::NoBrush);
        maler.setPen(QPen(farbe, linie));
        maler.drawEllipse(mitte - QPointF(0.5, 0.5), 4.5 * f, 4.5 * f);
        maler.restore();
        return;
    }
    const QPen alt = maler.pen();
    QPen stift = alt;
    stift.setColor(farbe);
    maler.setPen(stift);
    // An outlined box of w × h covers w + 1 × h + 1 pixels.
    maler.drawEllipse(QRect(px - 5, py - 5, 9, 9));
    // Fills rather than lines, so each arm covers exactly 16 pixels.
    maler.fillRect(QRect(px - 8, py, 16, 1), farbe);
    maler.fillRect(QRect(px, py - 8, 1, 16), farbe);
    maler.setPen(alt);
}

void markierungZeichnen(QImage &bild, int px, int py, const QColor &farbe, double f)
{
    QPainter maler(&bild);
    markierungZeichnen(maler, px, py, farbe, f);
}

void rechteckKopieren(QImage &ziel, const QImage &quelle, const QRect &logisch)
{
    // In device pixels: the logical rectangle, widened to whole device pixels.
    const qreal dpr = ziel.devicePixelRatio();
    // Example: dpr 1.5, logical columns 3..4 give floor(4.5) = 4 .. ceil(7.5) − 1 = 7 in device
    // pixels.
    const QRect r = dpr == 1.0 ? logisch
                               : QRect(QPoint(int(std::floor(logisch.left() * dpr)), int(std::floor(logisch.top() * dpr))),
                                       QPoint(int(std::ceil((logisch.right() + 1) * dpr)) - 1,
                                              int(std::ceil((logisch.bottom() + 1) * dpr)) - 1));
    if (ziel.format() != quelle.format()) {
        QPainter maler(&ziel);
        // Source mode replaces the target's pixels instead of blending over them.
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(logisch, quelle, r);
        return;
    }
    const QRect teil = r & ziel.rect() & quelle.rect();
    if (teil.isEmpty())
        return;
    // Same format, hence same depth: rows are copied byte for byte.
    const int bytesProPixel = ziel.depth() / 8;
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        std::memcpy(ziel.scanLine(y) + teil.left() * bytesProPixel, quelle.constScanLine(y) + teil.left() * bytesProPixel,
                    std::size_t(teil.width() * bytesProPixel));
}

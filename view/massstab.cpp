/*
 * Derives the board's scale from the client size, scales design lengths, and converts between
 * logical and device pixels for pictures and fills.
 */
#include "view/massstab.h"

#include <QImage>
#include <QRectF>

#include <algorithm>
#include <cmath>

double tafelmassstab(int breite, int hoehe)
{
    // An empty client keeps design size.
    if (breite <= 0 || hoehe <= 0)
        return 1.0;
    // Example: 1264 × 651 gives min(1.5, 2) = 1.5.
    return std::max(1.0, std::min(double(hoehe) / Entwurfshoehe, double(breite) / Entwurfsbreite));
}

int skaliert(int laenge, double f)
{
    // Example: laenge 3 at f = 1.5 is lround(4.5) = 5.
    return std::max(laenge, int(std::lround(laenge * std::max(1.0, f))));
}

QSize logischeGroesse(const QImage &bild)
{
    const double dpr = bild.devicePixelRatio();
    return QSize(int(std::lround(bild.width() / dpr)), int(std::lround(bild.height() / dpr)));
}

QImage tafelbildAnlegen(const QSize &logisch, double dpr)
{
    // Ratios below 1 count as 1, and each side has at least one device pixel, so the picture is
    // never null.
    dpr = std::max(1.0, dpr);
    const QSize geraete(std::max(1, int(std::lround(logisch.width() * dpr))),
                        std::max(1, int(std::lround(logisch.height() * dpr))));
    QImage bild(geraete, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    return bild;
}

QRectF geraster(const QRectF &r, double dpr)
{
    const double links = std::round(r.left() * dpr), oben = std::round(r.top() * dpr);
    // Each edge kept at least one device pixel past the opposite one, so a thin fill never
    // vanishes.
    const double rechts = std::max(links + 1, std::round(r.right() * dpr));
    const double unten = std::max(oben + 1, std::round(r.bottom() * dpr));
    return QRectF(links / dpr, oben / dpr, (rechts - links) / dpr, (unten - oben) / dpr);
}

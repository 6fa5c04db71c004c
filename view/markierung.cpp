#include "view/markierung.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstring>

QString datumUndUhrzeit(const QDateTime &zeitpunkt)
{
    // Fixed formats: the system's locale may be anything but German.
    return zeitpunkt.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  ")
           + zeitpunkt.toString(QStringLiteral("HH:mm:ss"));
}

QRect markierungsquadrat(int px, int py)
{
    return QRect(px - 8, py - 8, 16, 16);
}

void markierungZeichnen(QPainter &maler, int px, int py, const QColor &farbe)
{
    const QPen alt = maler.pen();
    QPen stift = alt;
    stift.setColor(farbe);
    maler.setPen(stift);
    // An outlined box of w × h covers w + 1 × h + 1 pixels.
    maler.drawEllipse(QRect(px - 5, py - 5, 9, 9));
    maler.fillRect(QRect(px - 8, py, 16, 1), farbe);
    maler.fillRect(QRect(px, py - 8, 1, 16), farbe);
    maler.setPen(alt);
}

void markierungZeichnen(QImage &bild, int px, int py, const QColor &farbe)
{
    QPainter maler(&bild);
    markierungZeichnen(maler, px, py, farbe);
}

void rechteckKopieren(QImage &ziel, const QImage &quelle, const QRect &r)
{
    if (ziel.format() != quelle.format()) {
        QPainter maler(&ziel);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(r, quelle, r);
        return;
    }
    const QRect teil = r & ziel.rect() & quelle.rect();
    if (teil.isEmpty())
        return;
    const int bytesProPixel = ziel.depth() / 8;
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        std::memcpy(ziel.scanLine(y) + teil.left() * bytesProPixel, quelle.constScanLine(y) + teil.left() * bytesProPixel,
                    std::size_t(teil.width() * bytesProPixel));
}

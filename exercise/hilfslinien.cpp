#include "exercise/hilfslinien.h"

#include "base/runden.h"
#include "exercise/hinweistexte.h"
#include "view/massstab.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

/// A painter on `bild` with a solid one-pixel pen whose lines leave out their end pixel,
/// so a line to the edge coordinate W or H stops at the last column or row.
class Stift
{
public:
    Stift(QImage &bild, const QColor &farbe, double f)
        : m_painter(&bild), m_flaeche(QPoint(0, 0), logischeGroesse(bild)),
          m_skaliert(f > 1.0 || bild.devicePixelRatio() != 1.0)
    {
        m_painter.setBrush(Qt::NoBrush);
        if (m_skaliert) {
            // Lines through the pixels' centres, a whole number of device pixels wide.
            const double dpr = bild.devicePixelRatio();
            m_painter.setRenderHint(QPainter::Antialiasing, glaetten(dpr));
            m_painter.setPen(QPen(farbe, std::max(1.0, std::round(std::max(1.0, f) * dpr)) / dpr, Qt::SolidLine,
                                  Qt::FlatCap, Qt::MiterJoin));
            m_painter.translate(0.5, 0.5);
            return;
        }
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setPen(QPen(farbe, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    QPainter &painter() { return m_painter; }
    bool skaliert() const { return m_skaliert; }
    QSize groesse() const { return m_flaeche.size(); }
    void linie(QPoint von, QPoint bis)
    {
        if (von == bis)
            return;
        if (m_skaliert) {
            m_painter.drawLine(von, bis);
            return;
        }
        // Qt leaves out the end that lies further right (or down), whichever way the line
        // runs; so both ends are drawn and the end pixel is clipped away. The clip is undone
        // by restore(): once switched off, a later clip would no longer take.
        m_painter.save();
        m_painter.setClipRegion(QRegion(m_flaeche).subtracted(QRegion(bis.x(), bis.y(), 1, 1)));
        m_painter.drawLine(von, bis);
        m_painter.restore();
    }

private:
    QPainter m_painter;
    QRect m_flaeche;
    bool m_skaliert;
};

/// An outline whose box runs from (links, oben) to (rechts, unten), right and bottom edge
/// excluded; Qt's outlined rectangle covers one pixel more in each direction.
QRect kastenOhneRechtsUnten(int links, int oben, int rechts, int unten)
{
    return QRect(links, oben, rechts - links - 1, unten - oben - 1);
}

/// Hatches the device pixels `flaeche` of `bild` in `farbe`: lines of `breite` device pixels
/// every `abstand` device pixels (along a row or column), anchored at the picture's corner so
/// the quadrants of all guesses share one grid; the pixels between stay as they are.
void schraffieren(QImage &bild, QRect flaeche, const QColor &farbe, Qt::BrushStyle schraffur, int breite, int abstand)
{
    flaeche &= bild.rect();
    if (flaeche.isEmpty() || abstand <= 0)
        return;
    breite = std::clamp(breite, 1, abstand);
    auto an = [&](int x, int y) {
        int wert = 0;
        switch (schraffur) {
        case Qt::BDiagPattern: // rising to the right: y down, so x + y is constant on a line
            wert = x + y;
            break;
        case Qt::FDiagPattern:
            wert = x - y;
            break;
        case Qt::HorPattern:
            wert = y;
            break;
        default:
            wert = x;
            break;
        }
        return ((wert % abstand) + abstand) % abstand < breite;
    };
    const QRgb rgb = farbe.rgb();
    const bool direkt = bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32
                        || bild.format() == QImage::Format_ARGB32_Premultiplied;
    QPainter maler;
    if (!direkt)
        maler.begin(&bild);
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y) {
        auto *zeile = direkt ? reinterpret_cast<QRgb *>(bild.scanLine(y)) : nullptr;
        for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
            if (!an(x, y))
                continue;
            if (zeile)
                zeile[x] = rgb;
            else
                maler.fillRect(QRect(x, y, 1, 1), farbe);
        }
    }
}

} // namespace

Farbe sektorfarbe(int k)
{
    static constexpr Farbe farben[Sektormusteranzahl] = {Farbe::bgr(0x00FF0000), Farbe::bgr(0x000000FF),
                                                         Farbe::bgr(0x00008000), Farbe::bgr(0x00FFFF00)};
    return farben[((k % Sektormusteranzahl) + Sektormusteranzahl) % Sektormusteranzahl];
}

Qt::BrushStyle sektorschraffur(int k)
{
    static constexpr Qt::BrushStyle schraffuren[Sektormusteranzahl] = {Qt::BDiagPattern, Qt::FDiagPattern,
                                                                       Qt::HorPattern, Qt::VerPattern};
    return schraffuren[((k % Sektormusteranzahl) + Sektormusteranzahl) % Sektormusteranzahl];
}

void winkelstrahlZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe, double f)
{
    if (g.x == t.x && g.y == t.y)
        return;
    Stift stift(bild, farbe, f);
    const int W = stift.groesse().width();
    const int H = stift.groesse().height();
    const int px = g.pixel.x(), py = g.pixel.y();
    const int qx = t.pixel.x(), qy = t.pixel.y();
    // Guess and target on one pixel column (only in a cramped view) would divide by zero;
    // the ray is then vertical.
    if (g.x != t.x && px != qx) {
        const long double steigung = static_cast<long double>(py - qy) / static_cast<long double>(px - qx);
        if (g.x < t.x)
            stift.linie({px, py}, {W, rundenInt(py + static_cast<long double>(W - px) * steigung)});
        else
            stift.linie({px, py}, {0, rundenInt(py + static_cast<long double>(-px) * steigung)});
    } else if (g.y < t.y) {
        stift.linie({px, py}, {px, 0});
    } else if (g.y > t.y) {
        stift.linie({px, py}, {px, H});
    }
}

void entfernungskreiseZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, double skalaX, double skalaY,
                               const QColor &farbe, double f)
{
    if (g.x == t.x && g.y == t.y)
        return;
    const int r = radius(t.x - g.x, t.y - g.y);
    const long double px = g.pixel.x(), py = g.pixel.y();
    Stift stift(bild, farbe, f);
    for (const int rr : {r, r - 1}) {
        const long double rx = rr * static_cast<long double>(skalaX);
        const long double ry = rr * static_cast<long double>(skalaY);
        const int links = rundenInt(px - rx), oben = rundenInt(py - ry);
        const int rechts = rundenInt(px + rx), unten = rundenInt(py + ry);
        // An empty box (radius 0) draws nothing.
        if (rechts > links && unten > oben) {
            if (stift.skaliert())
                stift.painter().drawEllipse(QRectF(links, oben, rechts - links, unten - oben));
            else
                stift.painter().drawEllipse(kastenOhneRechtsUnten(links, oben, rechts, unten));
        }
    }
}

bool sektorZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe,
                    Qt::BrushStyle schraffur, double f)
{
    if (g.x == t.x && g.y == t.y)
        return false;
    Stift stift(bild, farbe, f);
    const int W = stift.groesse().width();
    const int H = stift.groesse().height();
    const QPoint p = g.pixel;
    if (g.y > t.y)
        stift.linie(p, {p.x(), H});
    else if (g.y < t.y)
        stift.linie(p, {p.x(), 0});
    if (g.x < t.x)
        stift.linie(p, {W, p.y()});
    else if (g.x > t.x)
        stift.linie(p, {0, p.y()});
    if (g.x == t.x || g.y == t.y)
        return true;

    QRect kasten;
    if (g.x > t.x && g.y > t.y)
        kasten = kastenOhneRechtsUnten(0, p.y(), p.x(), H);
    else if (g.x > t.x)
        kasten = kastenOhneRechtsUnten(0, 0, p.x(), p.y());
    else if (g.y > t.y)
        kasten = kastenOhneRechtsUnten(p.x(), p.y(), W, H);
    else
        kasten = kastenOhneRechtsUnten(p.x(), 0, W, p.y());
    // Only the hatch lines are painted, so the quadrants of earlier guesses show through.
    // They are laid on whole device pixels: lines round(f) pixels wide every round(8 f), so
    // the gaps stay even at any scale (a scaled brush pattern would give uneven gaps and
    // doubled lines).
    const double dpr = bild.devicePixelRatio();
    const double k = std::max(1.0, f) * dpr;
    const QRect geraet(QPoint(int(std::lround(kasten.left() * dpr)), int(std::lround(kasten.top() * dpr))),
                       QPoint(int(std::lround((kasten.right() + 1) * dpr)) - 1,
                              int(std::lround((kasten.bottom() + 1) * dpr)) - 1));
    stift.painter().end();
    schraffieren(bild, geraet, farbe, schraffur, std::max(1, int(std::lround(k))), std::max(1, int(std::lround(8 * k))));
    Stift umriss(bild, farbe, f);
    if (kasten.width() >= 0 && kasten.height() >= 0)
        umriss.painter().drawRect(kasten);
    return true;
}

void eingabelinienZeichnen(QImage &bild, QPoint pixel, const QColor &farbe, double f)
{
    const QSize groesse = logischeGroesse(bild);
    const int W = groesse.width();
    const int H = groesse.height();
    const double dpr = bild.devicePixelRatio();
    // Each dash filled as a 10-pixel strip: lines leave out their end pixel only through a
    // clip, which the painter does not take up again once switched off between lines. At a
    // larger scale the strips are f wide, on whole device pixels.
    const double breite = (f > 1.0 || dpr != 1.0) ? std::max(1.0, std::round(std::max(1.0, f) * dpr)) / dpr : 1.0;
    const double mitteY = pixel.y() + 0.5, mitteX = pixel.x() + 0.5;
    QPainter painter(&bild);
    for (int i = 0; i <= W / 20; ++i)
        painter.fillRect(geraster(QRectF(20 * i, mitteY - breite / 2, 10, breite), dpr), farbe);
    for (int j = 0; j <= H / 20; ++j)
        painter.fillRect(geraster(QRectF(mitteX - breite / 2, 20 * j, breite, 10), dpr), farbe);
}

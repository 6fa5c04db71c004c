#include "view/koordinatensystem.h"

#include "base/einstellungswerte.h"
#include "view/ansicht.h"
#include "view/markierung.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

Schritte schritte(int d)
{
    if (d > 150)
        return {10, 20};
    if (d > 80)
        return {5, 10};
    if (d > 50)
        return {5, 5};
    if (d > 30)
        return {2, 4};
    if (d >= 20)
        return {1, 2};
    return {1, 1};
}

namespace {

bool hat32Bit(const QImage &bild)
{
    return bild.depth() == 32;
}

inline void punkt(QImage &bild, int x, int y, QRgb farbe)
{
    if (x >= 0 && y >= 0 && x < bild.width() && y < bild.height())
        reinterpret_cast<QRgb *>(bild.scanLine(y))[x] = farbe;
}

} // namespace

void fuellen(QImage &bild, int x, int y, QRgb farbe)
{
    if (!hat32Bit(bild) || x < 0 || y < 0 || x >= bild.width() || y >= bild.height())
        return;
    const int breite = bild.width(), hoehe = bild.height();
    const qsizetype zeilenlaenge = bild.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *basis = reinterpret_cast<QRgb *>(bild.bits());
    if (bild.format() == QImage::Format_RGB32)
        farbe |= 0xff000000u;
    const QRgb alt = basis[y * zeilenlaenge + x];
    if (alt == farbe)
        return;

    // Scanline fill: fill a whole run, then seed one point per run of the old colour above
    // and below it.
    std::vector<std::pair<int, int>> stapel;
    stapel.emplace_back(x, y);
    while (!stapel.empty()) {
        auto [sx, sy] = stapel.back();
        stapel.pop_back();
        QRgb *zeile = basis + sy * zeilenlaenge;
        if (zeile[sx] != alt)
            continue;
        int links = sx, rechts = sx;
        while (links > 0 && zeile[links - 1] == alt)
            --links;
        while (rechts < breite - 1 && zeile[rechts + 1] == alt)
            ++rechts;
        std::fill(zeile + links, zeile + rechts + 1, farbe);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= hoehe)
                continue;
            const QRgb *nachbar = basis + ny * zeilenlaenge;
            bool inLauf = false;
            for (int i = links; i <= rechts; ++i) {
                if (nachbar[i] == alt) {
                    if (!inLauf)
                        stapel.emplace_back(i, ny);
                    inLauf = true;
                } else {
                    inLauf = false;
                }
            }
        }
    }
}

void linie(QImage &bild, int x0, int y0, int x1, int y1, QRgb farbe)
{
    if (!hat32Bit(bild))
        return;
    if (bild.format() == QImage::Format_RGB32)
        farbe |= 0xff000000u;
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int fehler = dx + dy;
    while (x0 != x1 || y0 != y1) {
        punkt(bild, x0, y0, farbe);
        const int f2 = 2 * fehler;
        if (f2 >= dy) {
            fehler += dy;
            x0 += sx;
        }
        if (f2 <= dx) {
            fehler += dx;
            y0 += sy;
        }
    }
}

QFont beschriftungsschrift()
{
    QFont schrift = QGuiApplication::font();
    schrift.setPixelSize(10);
    schrift.setBold(false);
    schrift.setItalic(false);
    schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

void koordinatensystemZeichnen(QImage &bild, const Ansicht &ansicht, const Einstellungswerte &werte, int hoehe)
{
    if (bild.isNull())
        return;
    if (!hat32Bit(bild))
        bild = bild.convertToFormat(QImage::Format_RGB32);
    fuellen(bild, 0, 0, werte.Hintergrundfarbe.aufloesen().rgb());

    const int vxB = ansicht.Ansicht_X_Begin, vxE = ansicht.Ansicht_X_Ende, vyB = ansicht.Ansicht_Y_Begin, vyE = ansicht.Ansicht_Y_Ende;
    if (vxE == vxB || vyE == vyB)
        return;
    const Schritte sx = schritte(vxE - vxB), sy = schritte(vyE - vyB);
    const QRgb achse = werte.Achsenfarbe.aufloesen().rgb();
    auto P = [&ansicht](int x, int y) -> const Punktinfo & { return ansicht.Punkte(x, y); };

    QPainter maler(&bild);
    maler.setFont(beschriftungsschrift());
    maler.setPen(werte.Achsenbeschriftungsfarbe.aufloesen());
    const int oberlaenge = maler.fontMetrics().ascent();
    auto text = [&](int links, int oben, int wert) {
        maler.drawText(QPoint(links, oben + oberlaenge), QString::number(wert));
    };

    // Vertical axis: through 0, or 7 pixels left of the first column when 0 is not in view.
    const bool xNullSichtbar = vxB <= 0 && 0 <= vxE;
    const int spalte = xNullSichtbar ? 0 : vxB;
    const int a = xNullSichtbar ? P(0, vyB).Pixel_X : P(vxB, vyB).Pixel_X - 7;
    const int t = P(spalte, vyE).Pixel_Y;
    linie(bild, a, hoehe - Bildrand, a, t - 15, achse);
    linie(bild, a - 5, t - 5, a, t - 15, achse);
    linie(bild, a, t - 15, a + 5, t - 5, achse);
    for (int y = vyB; y <= vyE; ++y) {
        if (y % sy.strich != 0)
            continue;
        const int p = P(spalte, y).Pixel_Y;
        linie(bild, a + 5, p, a - 5, p, achse);
        if (y % sy.beschriftung != 0)
            continue;
        if (y == 0 && xNullSichtbar)
            text(a - 8, p + 2, 0); // the origin, below and left of it
        else
            text(a - (y <= -10 ? 24 : y < 0 ? 18 : y <= 9 ? 12 : 18), p - 6, y);
    }

    // Horizontal axis: through 0, or 7 pixels below the bottom row.
    const bool yNullSichtbar = vyB <= 0 && 0 <= vyE;
    const int b = yNullSichtbar ? P(vxB, 0).Pixel_Y : P(vxB, vyB).Pixel_Y + 7;
    const int r = P(vxE, yNullSichtbar ? 0 : vyB).Pixel_X;
    linie(bild, Bildrand, b, r + 15, b, achse);
    linie(bild, r + 5, b - 5, r + 15, b, achse);
    linie(bild, r + 15, b, r + 5, b + 5, achse);
    for (int x = vxB; x <= vxE; ++x) {
        if (x % sx.strich != 0)
            continue;
        const int q = P(x, vyB).Pixel_X;
        linie(bild, q, b - 5, q, b + 5, achse);
        if (x % sx.beschriftung != 0)
            continue;
        if (yNullSichtbar) {
            if (x == 0)
                continue; // the vertical axis writes the origin's "0"
            text(q - (x <= -10 ? 8 : x < 0 ? 6 : x <= 10 ? 3 : 6), b + 5, x);
        } else {
            text(q - (x <= -10 ? 9 : x < 0 ? 6 : x <= 9 ? 3 : 6), b + 5, x);
        }
    }
    maler.end();

    if (werte.Gitter && ansicht.Skala_X != 0.0 && ansicht.Skala_Y != 0.0) {
        QRgb gitter = werte.Gitterpunktfarbe.aufloesen().rgb();
        for (int x = vxB; x <= vxE; ++x) {
            if (x % sx.strich != 0)
                continue;
            for (int y = vyB; y <= vyE; ++y)
                if (y % sy.strich == 0)
                    punkt(bild, P(x, y).Pixel_X, P(x, y).Pixel_Y, gitter);
        }
    }
}

void anzeigebildZusammensetzen(QImage &anzeigebild, const QImage &koordinatenbild, const Ansicht &ansicht,
                                const Einstellungswerte &werte)
{
    if (anzeigebild.isNull())
        return;
    const bool gleichesFormat = koordinatenbild.format() == anzeigebild.format();
    const int breite = gleichesFormat ? std::min(anzeigebild.width(), koordinatenbild.width()) : 0;
    const int hoehe = gleichesFormat ? std::min(anzeigebild.height(), koordinatenbild.height()) : 0;
    if (breite < anzeigebild.width() || hoehe < anzeigebild.height())
        anzeigebild.fill(werte.Hintergrundfarbe.aufloesen());
    const std::size_t bytes = std::size_t(breite) * std::size_t(anzeigebild.depth() / 8);
    if (breite == anzeigebild.width() && anzeigebild.bytesPerLine() == koordinatenbild.bytesPerLine()) {
        // One block: large copies bypass the cache, row by row they would not.
        std::memcpy(anzeigebild.bits(), koordinatenbild.constBits(), std::size_t(anzeigebild.bytesPerLine()) * hoehe);
    } else {
        for (int y = 0; y < hoehe; ++y)
            std::memcpy(anzeigebild.scanLine(y), koordinatenbild.constScanLine(y), bytes);
    }

    bool gibtMarkierungen = false;
    for (int x = ansicht.X_Begin; x <= ansicht.X_Ende && !gibtMarkierungen; ++x)
        for (int y = ansicht.Y_Begin; y <= ansicht.Y_Ende; ++y)
            if (ansicht.Punkte(x, y).Markiert) {
                gibtMarkierungen = true;
                break;
            }
    if (!gibtMarkierungen)
        return;
    QPainter maler(&anzeigebild);
    const QColor farbe = werte.Markierungsfarbe.aufloesen();
    for (int x = ansicht.X_Begin; x <= ansicht.X_Ende; ++x)
        for (int y = ansicht.Y_Begin; y <= ansicht.Y_Ende; ++y) {
            const Punktinfo &p = ansicht.Punkte(x, y);
            if (p.Markiert)
                markierungZeichnen(maler, p.Pixel_X, p.Pixel_Y, farbe);
        }
}

#include "auxiliary/druckfarben.h"

#include "base/einstellungswerte.h"

#include <QImage>

#include <cmath>

namespace {

double linear(int kanal)
{
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

/// Grey of the grid points: plainly lighter than the axes, still 4.95:1 on white.
constexpr QRgb Gitter_Grau = qRgb(0x70, 0x70, 0x70);

} // namespace

double relativeLeuchtdichte(const QColor &farbe)
{
    const QColor c = farbe.toRgb();
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double kontrast(const QColor &a, const QColor &b)
{
    const double la = relativeLeuchtdichte(a), lb = relativeLeuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lesbarAufWeiss(const QColor &farbe)
{
    const QColor c = farbe.toRgb();
    const QColor weiss(Qt::white);
    if (kontrast(c, weiss) >= Mindestkontrast_auf_Weiss)
        return c;
    // All three channels scaled by one factor keep hue and saturation; the luminance falls
    // steadily with the factor, so halving the interval finds the largest one that is enough.
    auto skaliert = [&c](double k) {
        return QColor(int(std::floor(c.red() * k)), int(std::floor(c.green() * k)), int(std::floor(c.blue() * k)));
    };
    double zuDunkel = 0.0, zuHell = 1.0;
    for (int i = 0; i < 30; ++i) {
        const double k = (zuDunkel + zuHell) / 2;
        (kontrast(skaliert(k), weiss) >= Mindestkontrast_auf_Weiss ? zuDunkel : zuHell) = k;
    }
    return skaliert(zuDunkel);
}

Einstellungswerte schwarzAufWeiss(Einstellungswerte werte)
{
    werte.Hintergrundfarbe = Farbe::bgr(0xFFFFFF);
    werte.Achsenfarbe = Farbe::bgr(0x000000);
    werte.Achsenbeschriftungsfarbe = Farbe::bgr(0x000000);
    werte.Gitterpunktfarbe = Farbe::ausQColor(QColor(Gitter_Grau));
    werte.Markierungsfarbe = Farbe::ausQColor(lesbarAufWeiss(werte.Markierungsfarbe.aufloesen()));
    werte.Hilfslinienfarbe = Farbe::ausQColor(lesbarAufWeiss(werte.Hilfslinienfarbe.aufloesen()));
    return werte;
}

void aufWeissLesbarMachen(QImage &bild)
{
    if (bild.depth() != 32)
        bild = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb weiss = qRgb(255, 255, 255);
    // Pictures hold few colours in long runs: remember the last one.
    QRgb alt = weiss, neu = weiss;
    for (int y = 0; y < bild.height(); ++y) {
        QRgb *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = zeile[x] | 0xff000000u;
            if (p == weiss)
                continue;
            if (p != alt) {
                alt = p;
                neu = lesbarAufWeiss(QColor(p)).rgb();
            }
            zeile[x] = neu;
        }
    }
}

/*
 * Measures how far apart two colours look by converting each to CIELAB and taking the
 * straight-line distance between them; kaumUnterscheidbar compares that distance with a fixed
 * threshold.
 */
#include "settings/farbkontrast.h"

#include <array>
#include <cmath>

namespace {

std::array<double, 3> lab(const QColor &farbe)
{
    // Undoes the sRGB gamma, so the matrix below works on linear light.
    auto linear = [](double k) { return k <= 0.04045 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4); };
    const double r = linear(farbe.redF()), g = linear(farbe.greenF()), b = linear(farbe.blueF());
    // sRGB to XYZ, relative to the D65 white point.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

} // namespace

double farbabstand(const QColor &a, const QColor &b)
{
    const auto p = lab(a), q = lab(b);
    // Example: black against white gives L of 0 and 100 with a and b near 0, so a distance of
    // about 100.
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

bool kaumUnterscheidbar(const QColor &vordergrund, const QColor &hintergrund)
{
    return farbabstand(vordergrund, hintergrund) < 25.0;
}

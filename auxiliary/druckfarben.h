#pragma once

#include <QColor>

struct Einstellungswerte;
class QImage;

/// Relative luminance of `farbe` (sRGB, 0 = black .. 1 = white), as contrast guidelines for
/// text on screens and paper define it.
double relativeLeuchtdichte(const QColor &farbe);

/// Contrast ratio of two colours, 1 (equal) .. 21 (black on white).
double kontrast(const QColor &a, const QColor &b);

/// The least contrast a line or digit keeps against white paper in a black-on-white print.
constexpr double Mindestkontrast_auf_Weiss = 4.5;

/// `farbe` as it is printed on white: unchanged when it reaches `Mindestkontrast_auf_Weiss`,
/// otherwise darkened, hue and saturation kept, just enough to reach it.
QColor lesbarAufWeiss(const QColor &farbe);

/// The colours of a black-on-white print: white background, black axes and labels, grey grid
/// points, markers and help lines in their own colours, darkened where needed. Everything else
/// of `werte` stays.
Einstellungswerte schwarzAufWeiss(Einstellungswerte werte);

/// Darkens every pixel of `bild` that is not white and too pale for white paper, with
/// `lesbarAufWeiss`: the colours that come from no setting (the sector figures' fixed colours)
/// reach the same contrast as the rest.
void aufWeissLesbarMachen(QImage &bild);

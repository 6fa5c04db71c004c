#pragma once

#include <QColor>

/// The colour difference of `a` and `b` (CIE 1976 ΔE in CIELAB, sRGB, D65): about 2 is the
/// smallest difference an eye tells apart on a large area, 100 that of black and white.
double farbabstand(const QColor &a, const QColor &b);

/// Whether a line one or two pixels wide in `vordergrund` can hardly be seen on
/// `hintergrund`: their colour difference is below 25.
bool kaumUnterscheidbar(const QColor &vordergrund, const QColor &hintergrund);

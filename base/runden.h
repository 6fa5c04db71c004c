#pragma once

#include <cmath>

/// Round: the nearest whole number, halves to the even neighbour (`nearbyint` in the
/// default rounding mode). Stays in extended precision, so an infinite or huge value
/// survives for the caller to check.
inline long double runden(long double wert)
{
    return std::nearbyint(wert);
}

/// `runden` for a result known to fit an int: pixels, grid units, degrees.
inline int rundenInt(long double wert)
{
    return static_cast<int>(runden(wert));
}

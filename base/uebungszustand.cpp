/*
 * Bulk resets of the point table's pixel positions, and of its markers inside a rectangle.
 */
#include "base/uebungszustand.h"

void Punkttabelle::pixelLoeschen()
{
    for (Punktinfo &p : m_punkte) {
        p.Pixel_X = 0;
        p.Pixel_Y = 0;
    }
}

void Punkttabelle::markierungenLoeschen(int xBegin, int xEnde, int yBegin, int yEnde)
{
    // Bounds are clamped first, so -200..5 becomes -99..5; a begin above its end clears nothing.
    for (int x = klemmen(xBegin); x <= klemmen(xEnde); ++x)
        for (int y = klemmen(yBegin); y <= klemmen(yEnde); ++y)
            (*this)(x, y).Markiert = false;
}

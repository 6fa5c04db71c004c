#pragma once

#include <cstdint>

struct Uebungszustand;

/// Free margin around the coordinate system on each side of the drawing area, pixels.
constexpr int Bildrand = 35;

/// Sets range, view, scales and the pixel position of every grid point of the range for a
/// drawing area of `breite` × `hoehe` pixels. Bounds in grid units. The pixel fields of all
/// other points become 0; a scale whose extent is 0 keeps its old value.
void bereichAbbilden(Uebungszustand &z, int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde, int breite,
                     int hoehe);

/// Shows the view vxBegin..vxEnde × vyBegin..vyEnde (grid units, inside the range) on a picture of
/// `breite` × `hoehe` pixels: new scales, the pixel positions of every point of the whole range
/// (points outside the view land outside the margins) and the stored view.
void ansichtAbbilden(Uebungszustand &z, int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde, int breite,
                     int hoehe);

/// Inverse mapping: the grid point whose cell contains pixel (X, Y) of the drawing area (y down).
/// Cells reach Skala/2 + 1 pixels to each side of a point and overlap; the last hit in
/// x-, then y-ascending order wins; presses in a margin fall back to the view's edge.
/// A coordinate that nothing applies to is `Kein_Punkt`.
void koordinateAngeklickt(const Uebungszustand &z, int X, int Y, int &x, int &y);

#include "base/runden.h"
#include "view/ansicht.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr long double Zoomschritt = 0.11L; // share of the range's extent per click

/// One axis of a click zoom of the view `begin`..`ende` inside the range
/// `bereichBegin`..`bereichEnde`: `geklickt` is the clicked grid point, `anteil` its share of
/// the view from its begin.
void klickzoom(int &a1, int &a2, int begin, int ende, int geklickt, long double anteil, int bereichBegin,
               int bereichEnde, int richtung)
{
    const auto trennen = [&]() {
        if (a1 == a2) {
            if (a2 == ende)
                a1 -= 1;
            else
                a2 += 1;
        }
    };
    const int ausdehnung = bereichEnde - bereichBegin;
    a1 = begin + rundenInt((std::trunc(ausdehnung * Zoomschritt * anteil) + 1) * richtung);
    a2 = ende - rundenInt((std::trunc(ausdehnung * Zoomschritt * (1 - anteil)) + 1) * richtung);
    // A share outside 0..1 (see the y axis below) can turn one side's step around; a zoom
    // out never narrows the view and a zoom in never widens it.
    if (richtung < 0) {
        a1 = std::min(a1, begin);
        a2 = std::max(a2, ende);
    } else if (richtung > 0) {
        a1 = std::max(a1, begin);
        a2 = std::min(a2, ende);
    }
    trennen();
    if (richtung > 0 && a1 > a2) {
        // On a view narrower than the step the two sides cross. Ordered, they still give a
        // narrower view around the point unless the view is very narrow: then they would
        // widen it or leave the range, and the view closes in on the clicked point instead.
        const int unten = std::min(a1, a2), oben = std::max(a1, a2);
        if (oben - unten >= ende - begin || unten < bereichBegin || oben > bereichEnde) {
            a1 = std::min(a1, geklickt);
            a2 = std::max(a2, geklickt);
            trennen();
        }
    }
}

/// Puts a1 ≤ a2 inside begin..ende, keeping at least one unit between them.
void begrenzen(int &a1, int &a2, int begin, int ende)
{
    if (a1 > a2)
        std::swap(a1, a2);
    a1 = std::clamp(a1, begin, ende);
    a2 = std::clamp(a2, begin, ende);
    if (a1 == a2 && begin < ende) {
        if (a2 == ende)
            a1 = ende - 1;
        else
            a2 = a1 + 1;
    }
}

} // namespace

Zoomansicht Ansicht::zoomziel(int x1, int y1, int x2, int y2, int zoomrichtung) const
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const int vxB = Ansicht_X_Begin, vxE = Ansicht_X_Ende, vyB = Ansicht_Y_Begin, vyE = Ansicht_Y_Ende;

    if (x1 == x2) {
        const long double breite = Punkte(vxE, vyE).Pixel_X - Punkte(vxB, vyE).Pixel_X;
        const long double f = breite != 0 ? (Punkte(x1, y1).Pixel_X - Punkte(vxB, vyE).Pixel_X) / breite : 0.5L;
        klickzoom(x1, x2, vxB, vxE, x1, f, X_Begin, X_Ende, zoomrichtung);
    }
    if (y1 == y2) {
        // The row is read at x1 as the x zoom left it. Zooming out near the range's left
        // edge, x1 lies outside the range, where a point has no position (row 0): the share
        // then exceeds 1, the lower side takes more of the step and the upper one less or
        // none. That is how a click zoom has always behaved.
        const long double hoehe = Punkte(vxB, vyB).Pixel_Y - Punkte(vxB, vyE).Pixel_Y;
        const long double g = hoehe != 0 ? (Punkte(vxB, vyB).Pixel_Y - Punkte(x1, y1).Pixel_Y) / hoehe : 0.5L;
        klickzoom(y1, y2, vyB, vyE, y1, g, Y_Begin, Y_Ende, zoomrichtung);
    }
    // A click zoom out near the range's edge overshoots it, and a click just outside the
    // view can pull the view past the range's end: clamp after ordering so the view never
    // leaves the range nor collapses.
    begrenzen(x1, x2, X_Begin, X_Ende);
    begrenzen(y1, y2, Y_Begin, Y_Ende);
    return {x1, y1, x2, y2};
}

namespace {

/// Moves begin..ende (keeping its width where the range allows) so that it contains `p`.
void einschliessen(int32_t &begin, int32_t &ende, int p, int bereichBegin, int bereichEnde)
{
    if (p < begin) {
        ende -= begin - p;
        begin = p;
    } else if (p > ende) {
        begin += p - ende;
        ende = p;
    }
    begin = std::max(begin, int32_t(bereichBegin));
    ende = std::min(ende, int32_t(bereichEnde));
}

} // namespace

Zoomansicht Ansicht::zoomzielUm(int x, int y, int zoomrichtung) const
{
    Zoomansicht z = zoomziel(x, y, x, y, zoomrichtung);
    einschliessen(z.xBegin, z.xEnde, x, X_Begin, X_Ende);
    einschliessen(z.yBegin, z.yEnde, y, Y_Begin, Y_Ende);
    return z;
}

#pragma once

#include <cstdint>

struct Uebungszustand;

/// A view in grid units, in the order `Zoomen` takes it.
struct Zoomansicht
{
    int32_t xBegin = 0, yBegin = 0, xEnde = 0, yEnde = 0;
    bool operator==(const Zoomansicht &o) const
    {
        return xBegin == o.xBegin && yBegin == o.yBegin && xEnde == o.xEnde && yEnde == o.yEnde;
    }
};

/// The view the zoom rectangle leads to. (x1, y1) and (x2, y2) are the grid points of its two
/// corners (any order); `zoomrichtung` is +1 to zoom in, -1 out. An axis without extent is
/// zoomed around the clicked point: in by 11 % of the range's extent plus one unit, shared
/// between both sides in proportion to the point's place in the view, or out by as much.
/// Zooming in on a view so narrow that the sides would cross keeps their crossed result,
/// ordered, while it is narrower than the view and inside the range; otherwise the view
/// closes in on the clicked point.
/// The result lies inside the range and is at least one unit wide on each axis.
Zoomansicht zoomBerechnen(const Uebungszustand &z, int x1, int y1, int x2, int y2, int zoomrichtung);

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Smallest and largest grid coordinate on both axes.
constexpr int Koordinate_Min = -99;
constexpr int Koordinate_Max = 99;
/// "No grid point" as returned by the inverse mapping.
constexpr int Kein_Punkt = -10000;

/// One record per grid point.
struct Punktinfo
{
    int32_t Pixel_X = 0; ///< pixel column in the current view (may lie outside `Anzeige` when zoomed)
    int32_t Pixel_Y = 0; ///< pixel row, y down: a larger grid y gives a smaller row
    bool Markiert = false; ///< a lasting marker is drawn on every repaint
};

/// `Punkte`: the records of every grid point of -99..99 × -99..99, first index x.
/// Indices outside that square are clamped onto its edge, so no caller can leave the array.
class Punkttabelle
{
public:
    static constexpr int Seite = Koordinate_Max - Koordinate_Min + 1; // 199

    static constexpr bool enthaelt(int x, int y)
    {
        return x >= Koordinate_Min && x <= Koordinate_Max && y >= Koordinate_Min && y <= Koordinate_Max;
    }
    Punktinfo &operator()(int x, int y) { return m_punkte[index(x, y)]; }
    const Punktinfo &operator()(int x, int y) const { return m_punkte[index(x, y)]; }
    /// The records of column x (clamped onto the table), y = -99..99 in order, for fast passes
    /// over a range: element y − `Koordinate_Min` is point (x, y).
    const Punktinfo *spalte(int x) const { return &m_punkte[index(x, Koordinate_Min)]; }

    /// Sets the pixel fields of all 199 × 199 records to 0.
    void pixelLoeschen();
    /// Clears `Markiert` for every point of the rectangle (bounds clamped to the table).
    void markierungenLoeschen(int xBegin, int xEnde, int yBegin, int yEnde);

private:
    static constexpr int klemmen(int v)
    {
        return v < Koordinate_Min ? Koordinate_Min : (v > Koordinate_Max ? Koordinate_Max : v);
    }
    static constexpr std::size_t index(int x, int y)
    {
        return std::size_t(klemmen(x) - Koordinate_Min) * Seite + std::size_t(klemmen(y) - Koordinate_Min);
    }
    std::array<Punktinfo, Seite * Seite> m_punkte{};
};

/// Free margin around the coordinate system on each side of the drawing area, pixels.
constexpr int Bildrand = 35;

/// A grid point, grid units; `Kein_Punkt` in a coordinate that nothing applies to.
struct Gitterpunkt
{
    int x = Kein_Punkt;
    int y = Kein_Punkt;
    bool operator==(const Gitterpunkt &o) const { return x == o.x && y == o.y; }
};

/// A view in grid units, in the order `TAnsichtssteuerung::Zoomen` takes it.
struct Zoomansicht
{
    int32_t xBegin = 0, yBegin = 0, xEnde = 0, yEnde = 0;
    bool operator==(const Zoomansicht &o) const
    {
        return xBegin == o.xBegin && yBegin == o.yBegin && xEnde == o.xEnde && yEnde == o.yEnde;
    }
};

/// What the coordinate system shows and where: the range (grid units), the part of it in
/// view, the scales (pixels per grid unit) and the pixel of every grid point in the drawing
/// area. Grid y grows upwards, pixel rows grow downwards: a point's row is the bottom margin
/// line minus (y − first y in view) × `Skala_Y`.
struct Ansicht
{
    int32_t X_Begin = 0, X_Ende = 0, Y_Begin = 0, Y_Ende = 0;
    int32_t Ansicht_X_Begin = 0, Ansicht_X_Ende = 0, Ansicht_Y_Begin = 0, Ansicht_Y_Ende = 0;
    double Skala_X = 0.0, Skala_Y = 0.0;
    Punkttabelle Punkte;

    /// The range is set (`X_Begin` < `X_Ende`).
    bool bereichGesetzt() const { return X_Ende != X_Begin; }
    /// (x, y) lies in the range.
    bool imBereich(int x, int y) const { return x >= X_Begin && x <= X_Ende && y >= Y_Begin && y <= Y_Ende; }

    /// Range and view become xBegin..xEnde × yBegin..yEnde (grid units) on a drawing area of
    /// `breite` × `hoehe` pixels: new scales (equal on both axes with `gleicheSkalen`) and
    /// the pixel of every point of the range. The pixel fields of all other points become 0;
    /// a scale whose extent is 0 keeps its old value.
    void abbilden(int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde, int breite, int hoehe,
                  bool gleicheSkalen);

    /// The view becomes vxBegin..vxEnde × vyBegin..vyEnde (grid units, inside the range) on a
    /// picture of `breite` × `hoehe` pixels: new scales and the pixel of every point of the
    /// whole range (points outside the view land outside the margins).
    void zoomen(int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde, int breite, int hoehe,
                bool gleicheSkalen);

    /// Inverse mapping: the grid point whose cell contains pixel (X, Y) of the drawing area.
    /// Cells reach Skala/2 + 1 pixels to each side of a point and overlap; the last hit in
    /// x-, then y-ascending order wins; presses in a margin fall back to the view's edge.
    Gitterpunkt angeklickt(int X, int Y) const;

    /// The view the zoom rectangle leads to. (x1, y1) and (x2, y2) are the grid points of its
    /// two corners (any order); `zoomrichtung` is +1 to zoom in, -1 out. An axis without
    /// extent is zoomed around the clicked point: in by 11 % of the range's extent plus one
    /// unit, shared between both sides in proportion to the point's place in the view, or out
    /// by as much. Zooming in on a view so narrow that the sides would cross keeps their
    /// crossed result, ordered, while it is narrower than the view and inside the range;
    /// otherwise the view closes in on the clicked point.
    /// The result lies inside the range and is at least one unit wide on each axis.
    Zoomansicht zoomziel(int x1, int y1, int x2, int y2, int zoomrichtung) const;

    /// The view a click zoom at grid point (x, y) leads to, moved where needed so that it
    /// still contains (x, y): zooming by keys keeps the focus cross on its point. Near the
    /// range's edge the click rule alone can leave the point outside.
    Zoomansicht zoomzielUm(int x, int y, int zoomrichtung) const;
};

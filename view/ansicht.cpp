/*
 * Holds the grid-to-pixel mapping of an Ansicht. The point table clears pixel fields or markers.
 * abbilden sets a new range and view and places every point. zoomen narrows the view while still
 * placing the whole range. angeklickt maps a pixel back to a grid point using only the pixel
 * fields that abbilden or zoomen last wrote, so one of them must run first for the current range.
 */
#include "view/ansicht.h"

#include "base/runden.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void Punkttabelle::pixelLoeschen()
{
    // All 199 × 199 records are cleared, not just the range, so none keeps a position from an
    // earlier range.
    for (Punktinfo &p : m_punkte) {
        p.Pixel_X = 0;
        p.Pixel_Y = 0;
    }
}

void Punkttabelle::markierungenLoeschen(int xBegin, int xEnde, int yBegin, int yEnde)
{
    // Clamping both ends keeps the loop inside the table; a begin above its end clears nothing.
    for (int x = klemmen(xBegin); x <= klemmen(xEnde); ++x)
        for (int y = klemmen(yBegin); y <= klemmen(yEnde); ++y)
            (*this)(x, y).Markiert = false;
}

namespace {

// For 500 × 300 pixels with x 0..10 and y 0..5, Skala_X = 430/10 = 43 and Skala_Y = 230/5 = 46;
// gleicheSkalen makes both 43. An extent of 0 leaves that scale at its old value.
void skalenSetzen(Ansicht &z, int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde, int breite, int hoehe,
                  bool gleicheSkalen)
{
    if (yEnde != yBegin)
        z.Skala_Y = double(hoehe - 2 * Bildrand) / double(yEnde - yBegin);
    if (xEnde != xBegin)
        z.Skala_X = double(breite - 2 * Bildrand) / double(xEnde - xBegin);
    if (gleicheSkalen)
        z.Skala_X = z.Skala_Y = std::min(z.Skala_X, z.Skala_Y);
}

} // namespace

void Ansicht::abbilden(int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde, int breite, int hoehe,
                       bool gleicheSkalen)
{
    Punkte.pixelLoeschen();
    skalenSetzen(*this, xBegin, xEnde, yBegin, yEnde, breite, hoehe, gleicheSkalen);
    // A scale still at 0 would put every point on one pixel, so the positions then stay 0 from
    // pixelLoeschen.
    if (Skala_X != 0.0 && Skala_Y != 0.0) {
        const long double sx = Skala_X, sy = Skala_Y;
        for (int x = xBegin; x <= xEnde; ++x)
            for (int y = yBegin; y <= yEnde; ++y) {
                Punktinfo &p = Punkte(x, y);
                // With the example, x = 0 lands on column 35 and x = 10 on column 465, the right
                // margin line.
                p.Pixel_X = rundenInt((x - xBegin) * sx + Bildrand);
                // y flip: the bottom margin line is row hoehe − Bildrand, rows grow downwards.
                p.Pixel_Y = rundenInt((hoehe - Bildrand) - (y - yBegin) * sy);
            }
    }
    X_Begin = Ansicht_X_Begin = xBegin;
    X_Ende = Ansicht_X_Ende = xEnde;
    Y_Begin = Ansicht_Y_Begin = yBegin;
    Y_Ende = Ansicht_Y_Ende = yEnde;
}

void Ansicht::zoomen(int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde, int breite, int hoehe,
                     bool gleicheSkalen)
{
    skalenSetzen(*this, vxBegin, vxEnde, vyBegin, vyEnde, breite, hoehe, gleicheSkalen);
    if (Skala_X != 0.0 && Skala_Y != 0.0) {
        const long double sx = Skala_X, sy = Skala_Y;
        // Where the range's first point lands so that the view's first one sits on the margin.
        const int ox = rundenInt(Bildrand - std::abs(X_Begin - vxBegin) * sx);
        // In the same way vyBegin lands on the bottom margin row, and range rows below the view
        // get rows beyond it.
        const int oy = rundenInt(std::abs(Y_Begin - vyBegin) * sy + (hoehe - Bildrand));
        for (int x = X_Begin; x <= X_Ende; ++x)
            for (int y = Y_Begin; y <= Y_Ende; ++y) {
                Punktinfo &p = Punkte(x, y);
                p.Pixel_X = rundenInt((x - X_Begin) * sx + ox);
                p.Pixel_Y = rundenInt(oy - (y - Y_Begin) * sy);
            }
    }
    Ansicht_X_Begin = vxBegin;
    Ansicht_X_Ende = vxEnde;
    Ansicht_Y_Begin = vyBegin;
    Ansicht_Y_Ende = vyEnde;
}

Gitterpunkt Ansicht::angeklickt(int X, int Y) const
{
    int x = Kein_Punkt;
    int y = Kein_Punkt;
    // Bounds are strict, so at scale 43 a point catches only pixels less than 22.5 away.
    const long double halbX = Skala_X / 2.0L + 1, halbY = Skala_Y / 2.0L + 1;
    const long double px = X, py = Y;
    auto trifftX = [&](const Punktinfo &p) { return p.Pixel_X - halbX < px && px < p.Pixel_X + halbX; };
    auto trifftY = [&](const Punktinfo &p) { return p.Pixel_Y - halbY < py && py < p.Pixel_Y + halbY; };

    // Neighbouring cells overlap by two pixels; the later point wins there.
    for (int i = X_Begin; i <= X_Ende; ++i)
        for (int j = Y_Begin; j <= Y_Ende; ++j) {
            const Punktinfo &p = Punkte(i, j);
            if (trifftX(p) && trifftY(p)) {
                x = i;
                y = j;
            }
        }
    // One axis may hit while the other misses, as for a press beside the grid. Pixel_X depends
    // only on x, so row Y_Begin is enough to find the column, and column X_Begin likewise finds
    // the row.
    if (x == Kein_Punkt)
        for (int i = X_Begin; i <= X_Ende; ++i)
            if (trifftX(Punkte(i, Y_Begin)))
                x = i;
    if (y == Kein_Punkt)
        for (int j = Y_Begin; j <= Y_Ende; ++j)
            if (trifftY(Punkte(X_Begin, j)))
                y = j;

    // Presses in a margin belong to the nearest edge of the view.
    if (x == Kein_Punkt) {
        // The view's corners are used, not the range's, so a margin press maps to a visible edge.
        if (X < Punkte(Ansicht_X_Begin, Ansicht_Y_Begin).Pixel_X)
            x = Ansicht_X_Begin;
        else if (X > Punkte(Ansicht_X_Ende, Ansicht_Y_Begin).Pixel_X)
            x = Ansicht_X_Ende;
    }
    if (y == Kein_Punkt) {
        if (Y > Punkte(Ansicht_X_Begin, Ansicht_Y_Begin).Pixel_Y) // rows grow downwards
            y = Ansicht_Y_Begin;
        else if (Y < Punkte(Ansicht_X_Begin, Ansicht_Y_Ende).Pixel_Y)
            y = Ansicht_Y_Ende;
    }
    // A coordinate that no rule matched is still Kein_Punkt here.
    return {x, y};
}

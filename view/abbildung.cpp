/*
 * Maps grid coordinates of a Uebungszustand onto pixels of a drawing area and back.
 * bereichAbbilden sets range, view and scales and places every point of the range. ansichtAbbilden
 * rescales for a part of that range but still places the whole range. koordinateAngeklickt reads
 * back the pixel fields those two last wrote, so one of them must have run for the current range
 * first.
 */
#include "view/abbildung.h"

#include "base/runden.h"
#include "base/uebungszustand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Each scale is the usable side (minus both margins) over the extent. For 600 × 400 pixels with x
// -10..10 and y -5..5, Skala_X = 530/20 = 26.5 and Skala_Y = 330/10 = 33; with Achsenskalierung
// both become 26.5, so a grid unit has the same size on both axes.
void skalenSetzen(Uebungszustand &z, int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde, int breite,
                  int hoehe)
{
    if (yEnde != yBegin)
        z.Skala_Y = double(hoehe - 2 * Bildrand) / double(yEnde - yBegin);
    if (xEnde != xBegin)
        z.Skala_X = double(breite - 2 * Bildrand) / double(xEnde - xBegin);
    if (z.Achsenskalierung)
        z.Skala_X = z.Skala_Y = std::min(z.Skala_X, z.Skala_Y);
}

} // namespace

void bereichAbbilden(Uebungszustand &z, int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde, int breite,
                     int hoehe)
{
    // Zeroing first means points outside the new range keep no position from an earlier range.
    z.Punkte.pixelLoeschen();
    skalenSetzen(z, xBegin, xEnde, yBegin, yEnde, breite, hoehe);
    // With a scale of 0 every point would collapse onto one pixel, so the positions then stay 0.
    if (z.Skala_X != 0.0 && z.Skala_Y != 0.0) {
        const long double sx = z.Skala_X, sy = z.Skala_Y;
        for (int x = xBegin; x <= xEnde; ++x)
            for (int y = yBegin; y <= yEnde; ++y) {
                Punktinfo &p = z.Punkte(x, y);
                p.Pixel_X = rundenInt((x - xBegin) * sx + Bildrand);
                // With the example and unequal scales, y = -5 lands on row 365 and y = 5 on row
                // 35, the top margin line.
                p.Pixel_Y = rundenInt((hoehe - Bildrand) - (y - yBegin) * sy);
            }
    }
    z.X_Begin = z.Ansicht_X_Begin = xBegin;
    z.X_Ende = z.Ansicht_X_Ende = xEnde;
    z.Y_Begin = z.Ansicht_Y_Begin = yBegin;
    z.Y_Ende = z.Ansicht_Y_Ende = yEnde;
}

void ansichtAbbilden(Uebungszustand &z, int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde, int breite,
                     int hoehe)
{
    skalenSetzen(z, vxBegin, vxEnde, vyBegin, vyEnde, breite, hoehe);
    if (z.Skala_X != 0.0 && z.Skala_Y != 0.0) {
        const long double sx = z.Skala_X, sy = z.Skala_Y;
        // Where the range's first point lands so that the view's first one sits on the margin.
        const int ox = rundenInt(Bildrand - std::abs(z.X_Begin - vxBegin) * sx);
        const int oy = rundenInt(std::abs(z.Y_Begin - vyBegin) * sy + (hoehe - Bildrand));
        for (int x = z.X_Begin; x <= z.X_Ende; ++x)
            for (int y = z.Y_Begin; y <= z.Y_Ende; ++y) {
                Punktinfo &p = z.Punkte(x, y);
                p.Pixel_X = rundenInt((x - z.X_Begin) * sx + ox);
                p.Pixel_Y = rundenInt(oy - (y - z.Y_Begin) * sy);
            }
    }
    z.Ansicht_X_Begin = vxBegin;
    z.Ansicht_X_Ende = vxEnde;
    z.Ansicht_Y_Begin = vyBegin;
    z.Ansicht_Y_Ende = vyEnde;
}

void koordinateAngeklickt(const Uebungszustand &z, int X, int Y, int &x, int &y)
{
    x = Kein_Punkt;
    y = Kein_Punkt;
    // Bounds are strict, so at scale 26.5 a point catches only columns less than 14.25 pixels
    // away.
    const long double halbX = z.Skala_X / 2.0L + 1, halbY = z.Skala_Y / 2.0L + 1;
    const long double px = X, py = Y;
    auto trifftX = [&](const Punktinfo &p) { return p.Pixel_X - halbX < px && px < p.Pixel_X + halbX; };
    auto trifftY = [&](const Punktinfo &p) { return p.Pixel_Y - halbY < py && py < p.Pixel_Y + halbY; };

    // Neighbouring cells overlap by two pixels; the later point wins there.
    for (int i = z.X_Begin; i <= z.X_Ende; ++i)
        for (int j = z.Y_Begin; j <= z.Y_Ende; ++j) {
            const Punktinfo &p = z.Punkte(i, j);
            if (trifftX(p) && trifftY(p)) {
                x = i;
                y = j;
            }
        }
    // An axis can hit while the other misses, as for a press beside the grid. Pixel_X depends only
    // on x and Pixel_Y only on y, so one row or one column is enough to find that axis alone.
    if (x == Kein_Punkt)
        for (int i = z.X_Begin; i <= z.X_Ende; ++i)
            if (trifftX(z.Punkte(i, z.Y_Begin)))
                x = i;
    if (y == Kein_Punkt)
        for (int j = z.Y_Begin; j <= z.Y_Ende; ++j)
            if (trifftY(z.Punkte(z.X_Begin, j)))
                y = j;

    // Presses in a margin belong to the nearest edge of the view.
    if (x == Kein_Punkt) {
        // The view's corners are used, not the range's, so a margin press stays inside the visible
        // part.
        if (X < z.Punkte(z.Ansicht_X_Begin, z.Ansicht_Y_Begin).Pixel_X)
            x = z.Ansicht_X_Begin;
        else if (X > z.Punkte(z.Ansicht_X_Ende, z.Ansicht_Y_Begin).Pixel_X)
            x = z.Ansicht_X_Ende;
    }
    if (y == Kein_Punkt) {
        if (Y > z.Punkte(z.Ansicht_X_Begin, z.Ansicht_Y_Begin).Pixel_Y) // rows grow downwards
            y = z.Ansicht_Y_Begin;
        else if (Y < z.Punkte(z.Ansicht_X_Begin, z.Ansicht_Y_Ende).Pixel_Y)
            y = z.Ansicht_Y_Ende;
    }
}

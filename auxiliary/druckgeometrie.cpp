/*
 * Fits a picture onto a page: druckfaktor picks the largest scale that fits, and druckrechteck
 * centres the picture scaled by that factor, which the caller passes on.
 */
#include "auxiliary/druckgeometrie.h"

#include "base/runden.h"

#include <cmath>

double druckfaktor(int bildBreite, int bildHoehe, int seitenBreite, int seitenHoehe)
{
    if (bildBreite <= 0 || bildHoehe <= 0 || seitenBreite <= 0 || seitenHoehe <= 0)
        return 0.0;
    const long double rw = static_cast<long double>(seitenBreite) / bildBreite;
    const long double rh = static_cast<long double>(seitenHoehe) / bildHoehe;
    // The smaller ratio makes both sides fit. For a 100×50 picture on a 400×400 page, rw is 4 and
    // rh is 8, so 4 gives 400×200.
    return static_cast<double>(rw >= rh ? rh : rw);
}

Druckrechteck druckrechteck(int bildBreite, int bildHoehe, int seitenBreite, int seitenHoehe, double faktor)
{
    const long double halbeBreite = static_cast<long double>(bildBreite) * faktor / 2;
    const long double halbeHoehe = static_cast<long double>(bildHoehe) * faktor / 2;
    const long double mitteX = static_cast<long double>(seitenBreite) / 2;
    const long double mitteY = static_cast<long double>(seitenHoehe) / 2;
    Druckrechteck r;
    // Continuing that example, with factor 4: Left 0, Top 100, Right 400, Bottom 300.
    r.Left = rundenInt(mitteX - halbeBreite);
    r.Top = rundenInt(mitteY - halbeHoehe);
    r.Right = rundenInt(mitteX + halbeBreite);
    r.Bottom = rundenInt(mitteY + halbeHoehe);
    return r;
}

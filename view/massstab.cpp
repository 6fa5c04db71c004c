#include "view/massstab.h"

#include <algorithm>
#include <cmath>

double tafelmassstab(int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0)
        return 1.0;
    return std::max(1.0, std::min(double(hoehe) / Entwurfshoehe, double(breite) / Entwurfsbreite));
}

int skaliert(int laenge, double f)
{
    return std::max(laenge, int(std::lround(laenge * std::max(1.0, f))));
}

#pragma once

#include <QPoint>
#include <QString>

/// The focus cross's last move by key, as "Koordinaten eingeben" tells it.
struct Fokusschritt
{
    int dx = 0, dy = 0;     ///< grid steps made (right and up positive)
    bool amRand = false;    ///< the view's edge stopped it short of the steps asked for
    bool zumUrsprung = false; ///< Pos1: it went to the origin (or as near as the view allows)
    bool vonTaste = false;  ///< moved by a key at all (a click or a new run tells nothing)
};

/// What a screen reader hears of the focus cross at grid point `punkt` in kind 2, where its
/// coordinates would give the answer away: the steps ("rechts", "5 hoch", "2 links, Rand"),
/// "Ursprung" after Pos1 (at a point other than the origin its coordinates: the pupil counts
/// from there), and "markierter Punkt" on the point whose coordinates are asked.
QString blindpunkttext(const Fokusschritt &schritt, QPoint punkt, bool markiert);

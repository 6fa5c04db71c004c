#pragma once

/// Client size of the main window at design size, pixels: the drawing area and the side panel
/// are laid out from it, multiplied by the board's scale.
constexpr int Entwurfsbreite = 632;
constexpr int Entwurfshoehe = 434;

/// The board's scale f: how many times the design size fits into a client of
/// `breite` × `hoehe` pixels (the smaller of height and width ratio, so the scaled layout
/// always fits), never below 1. Fonts, the side panel, the axis labels, ticks, arrow heads,
/// markers and line widths grow by it; grid positions and margins do not.
double tafelmassstab(int breite, int hoehe);

/// A length of `laenge` pixels at design size, at scale `f`: rounded, never shorter than at
/// design size.
int skaliert(int laenge, double f);

class QImage;
class QRectF;
class QSize;

/// The size of `bild` in logical pixels (its pixel size divided by its device pixel ratio).
QSize logischeGroesse(const QImage &bild);

/// A picture for a drawing area of `logisch` pixels at `dpr` device pixels per logical pixel:
/// 32 bit, `logisch` × `dpr` pixels, marked with that ratio.
QImage tafelbildAnlegen(const QSize &logisch, double dpr);

/// `r` (logical pixels) with each edge moved to the nearest device pixel boundary at `dpr`, so
/// an axis-parallel fill never covers part of a device pixel and stays sharp.
QRectF geraster(const QRectF &r, double dpr);

/// Whether edges are smoothed at `dpr` device pixels per logical pixel: on screens, yes; at
/// print densities a hard edge is finer than the eye can see, and the page keeps exactly the
/// picture's own colours.
inline bool glaetten(double dpr)
{
    return dpr < 3.0;
}

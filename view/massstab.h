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

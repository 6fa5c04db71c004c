#pragma once

#include <QImage>

#include <cstdint>

/// The zoom rectangle: press point and last mouse position, pixels of `Anzeige`.
struct Gummibandrechteck
{
    int32_t StartX = 0, StartY = 0, EndeX = 0, EndeY = 0;
};

/// The board's pictures and the zoom rectangle being dragged over them.
struct Tafelzustand
{
    QImage Koordinatenbild; ///< background, axes, ticks, labels, grid points
    QImage Anzeigebild;     ///< composition buffer copied to `Anzeige`

    bool Gummiband_aktiv = false;
    Gummibandrechteck Gummiband;
    int32_t Zoomrichtung = 0; ///< +1 zoom in, -1 out, as the last left or right zoom press set it
};

#pragma once

#include "view/lauflaengenbild.h"
#include "view/tafelbild.h"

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
    Lauflaengenbild Koordinatenbild; ///< background, axes, ticks, labels, grid points
    QImage Anzeigebild;              ///< the composition shown in `Anzeige`
    /// Markers and help figures over `Koordinatenbild`, composed into `Anzeigebild` where they
    /// change.
    Tafelbild Schichten{Anzeigebild, Koordinatenbild};

    Tafelzustand() = default;
    /// A copy has the same pictures; its layers are drawn anew at its next update.
    Tafelzustand(const Tafelzustand &o)
        : Koordinatenbild(o.Koordinatenbild), Anzeigebild(o.Anzeigebild), Gummiband_aktiv(o.Gummiband_aktiv),
          Gummiband(o.Gummiband), Zoomrichtung(o.Zoomrichtung)
    {
        Schichten.vergessen();
    }
    Tafelzustand &operator=(const Tafelzustand &o)
    {
        Koordinatenbild = o.Koordinatenbild;
        Anzeigebild = o.Anzeigebild;
        Schichten.vergessen();
        Gummiband_aktiv = o.Gummiband_aktiv;
        Gummiband = o.Gummiband;
        Zoomrichtung = o.Zoomrichtung;
        return *this;
    }

    bool Gummiband_aktiv = false;
    Gummibandrechteck Gummiband;
    int32_t Zoomrichtung = 0; ///< +1 zoom in, -1 out, as the last left or right zoom press set it
};

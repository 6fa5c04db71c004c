#pragma once

#include "base/einstellungswerte.h"
#include "exercise/lauf.h"
#include "view/ansicht.h"

#include <QImage>

#include <cstdint>

/// The zoom rectangle: press point and last mouse position, pixels of `Anzeige`.
struct Gummibandrechteck
{
    int32_t StartX = 0, StartY = 0, EndeX = 0, EndeY = 0;
};

/// What the main window and its dialogs share: the view, the running exercise and the
/// settings in force (the three core values it is made of), plus the pictures and the
/// state of the pointer and of the answer being judged.
struct Uebungszustand : Ansicht, Lauf, Einstellungswerte
{
    // Pictures
    QImage Koordinatenbild; ///< background, axes, ticks, labels, grid points
    QImage Anzeigebild;     ///< composition buffer copied to `Anzeige`

    int32_t Letzte_Hoehe = 0;

    bool Beschaeftigt = false;
    bool Eingabe_laeuft = false;
    bool Gummiband_aktiv = false;
    Gummibandrechteck Gummiband;
    int32_t Zoomrichtung = 0; ///< +1 zoom in, -1 out, as the last left or right zoom press set it
    bool Programmstart = false;

    /// Colour/hatch pair index for the next sector figure.
    int32_t Sektormuster = 0;
};

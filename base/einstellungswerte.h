#pragma once

#include "base/farbe.h"

#include <QString>

#include <cstdint>

/// The teacher's settings, with the values that hold before the settings store is read
/// (and that "Standart" in the settings dialog brings back).
struct Einstellungswerte
{
    Farbe Hilfslinienfarbe = Farbe::system(Farbe::Highlight);
    Farbe Markierungsfarbe = Farbe::system(Farbe::CaptionText);
    Farbe Hintergrundfarbe = Farbe::system(Farbe::AppWorkSpace);
    Farbe Achsenfarbe = Farbe::system(Farbe::WindowText);
    Farbe Achsenbeschriftungsfarbe = Farbe::system(Farbe::WindowText);
    Farbe Gitterpunktfarbe = Farbe::system(Farbe::WindowText);
    /// Tasks or guesses per run, 2..50.
    int32_t MaxVersuche = 10;
    /// The kind started at program start and after OK, as its number − 1 (0..4); any other
    /// value starts none.
    int32_t Standartspiel = 0;
    bool Gitter = true;
    bool Achsenskalierung = false;
    /// The highscore file as stored; empty: "highscore.dat" in the working folder.
    QString Highscoredatei;
};

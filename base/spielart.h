#pragma once

#include <cstdint>

/// The five exercise kinds, numbered as the highscore classes and the stored setting
/// "Standartspiel" (+1) count them. `Spielart{}` (0) stands for "no kind chosen yet".
enum class Spielart : uint8_t {
    Punkt_anklicken = 1,
    Koordinaten_eingeben = 2,
    Punkt_suchen_Winkel = 3,
    Punkt_suchen_Entfernung = 4,
    Punkt_suchen_Sektor = 5,
};

/// Number 1..5 of a kind; 0 for none.
constexpr int spielartNummer(Spielart art)
{
    return int(art);
}

/// The kind numbered `nummer` (1..5); `Spielart{}` for any other number.
constexpr Spielart spielartAusNummer(int nummer)
{
    return nummer >= 1 && nummer <= 5 ? Spielart(nummer) : Spielart{};
}

/// The three kinds that hunt a hidden point; a guess there is judged like a click.
constexpr bool istSuchspiel(Spielart art)
{
    return art == Spielart::Punkt_suchen_Winkel || art == Spielart::Punkt_suchen_Entfernung
           || art == Spielart::Punkt_suchen_Sektor;
}

#pragma once

#include <cstdint>

/// How far the window has got with an answer: what refuses a second answer while one is being
/// judged or paced, and the colour pair of the next sector figure.
struct Ablaufzustand
{
    /// An answer or a pause is running: presses on the board are no answers.
    bool Beschaeftigt = false;
    /// A typed answer is being judged.
    bool Eingabe_laeuft = false;
    /// The program is starting: the window is not shown yet.
    bool Programmstart = false;
    /// Colour/hatch pair index for the next sector figure.
    int32_t Sektormuster = 0;
};

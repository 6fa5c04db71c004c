#pragma once

#include "base/einstellungswerte.h"
#include "exercise/ablaufzustand.h"
#include "exercise/lauf.h"
#include "view/ansicht.h"
#include "view/tafelzustand.h"

/// The whole state the program's windows share: the view, the running exercise, the settings
/// in force, the board's pictures and the pacing of an answer. Each controller receives only
/// the parts it uses.
struct Uebungszustand : Ansicht, Lauf, Einstellungswerte, Tafelzustand, Ablaufzustand
{
};

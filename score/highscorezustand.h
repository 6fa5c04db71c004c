#pragma once

#include <QString>

/// What the scoring keeps for the whole run of the program.
struct Highscorezustand
{
    /// Path of the highscore file; relative paths resolve against the working folder.
    QString Highscorepfad = QStringLiteral("highscore.dat");
};

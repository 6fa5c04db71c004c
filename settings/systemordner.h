#pragma once

#include <QString>

/// The folder of the settings store and the two initialisation files: the machine-wide
/// "/var/lib/quadrimundo" when it exists and this user may write there (the installed
/// package creates it for all users of a classroom PC), else the user's configuration folder.
QString systemordnerWaehlen();

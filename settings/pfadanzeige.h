#pragma once

#include <QString>

/// The highscore path broken into lines (CR, "\r") for the settings dialog's label: the first
/// line at most 30 characters, every further one at most 35, each broken after its last "\",
/// "/" or blank; a piece without one of these stays whole.
QString Highscoredatei_decode(const QString &pfad);

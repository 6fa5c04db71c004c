#pragma once

#include <QString>

/// Value of a coordinate field: a decimal integer with an optional leading "-";
/// `fehlwert` for an empty or malformed text.
int feldwert(const QString &text, int fehlwert);

/// Result of cleaning a coordinate field.
struct Bereinigung
{
    QString text;           ///< the cleaned text
    bool fokusWeiter = false; ///< a digit was examined while the text read 10 or more
};

/// Cleans the text of a coordinate field against the axis range `min`..`max` (grid units).
/// Positions are visited from the last to the first: a "-" survives only at the front and
/// only when `min` is negative; a digit is deleted while the whole text lies outside the
/// range; anything else is deleted.
Bereinigung eingabeBereinigen(const QString &text, int min, int max);

#pragma once

#include <QString>

/// The anchor a heading of the user guide is linked by from its table of contents: lower
/// case, letters (umlauts included), digits, "-" and "_" kept, blanks turned into "-",
/// everything else dropped ("Hilfen: Gitter und Hilfslinien" → "hilfen-gitter-und-hilfslinien").
QString ueberschriftsanker(const QString &ueberschrift);

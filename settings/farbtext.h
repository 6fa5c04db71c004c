#pragma once

#include "base/farbe.h"

#include <QString>

/// The text form of a colour in the settings store: one of the sixteen names ("clBlack" …
/// "clWhite") when the colour is exactly that one, else "$" + eight upper-case hex digits
/// 00BBGGRR. A symbolic colour is written by its name ("clHighlight").
QString farbeZuText(const Farbe &farbe);

/// Reads a colour text: the sixteen names, the names of the symbolic colours, decimal
/// numbers and "$" hex numbers (the 32-bit value 0x00BBGGRR, or 0x800000nn / 0xFF0000nn
/// for symbolic colour nn). Names compare ignoring the case of a to z.
/// False, with `ergebnis` untouched, when the text is none of these.
bool farbeAusText(const QString &text, Farbe &ergebnis);

#pragma once

#include <QByteArray>

/// The scrambling of the stored password and of the names it is stored under: short texts
/// of 8-bit character codes, a numeric key, and two check sums that reveal a changed text.
namespace Code {

/// Longest plain text `T` takes, in characters.
constexpr int MaxLaenge = 126;

/// Encodes `s` (8-bit codes) with key `k`: 2 characters per plain character plus 4 for the
/// check sums, every code 33 or more. Texts of about 20 characters or more may not decode
/// again (their check sum no longer fits a pair); `passwortSpeicherbar` guards against that.
QByteArray T(const QByteArray &s, int k);

/// Decodes a text made by `T` with the same key; empty when `s` is empty, shorter than a
/// pair of check sums, or when a check sum does not match.
QByteArray D(const QByteArray &s, int k);

} // namespace Code

#include "settings/code.h"

namespace Code {
namespace {

int schluesselReduzieren(int k)
{
    while (k > 1000)
        k -= 987;
    return k;
}

/// Folds a number into two characters of code 33 or more: the low part, then the number of
/// 256-steps taken (in tens) and 33-steps added (in ones), offset by 33.
void paarAnhaengen(QByteArray &ziel, int x)
{
    int hi = 0;
    while (x > 255) {
        x -= 256;
        hi += 10;
    }
    while (x < 33) {
        x += 33;
        hi += 1;
    }
    ziel.append(char(x));
    ziel.append(char((hi + 33) % 256));
}

int entfalten(unsigned char e, unsigned char f)
{
    const int g = int(f) - 33;
    const int q = g / 10;
    const int r = g % 10;
    int x = e;
    if (q > 0)
        x += 256 * q;
    if (r > 0)
        x -= 33 * r;
    return x;
}

} // namespace

QByteArray T(const QByteArray &s, int k)
{
    k = schluesselReduzieren(k);
    int a = 0;
    int b = 0;
    QByteArray ergebnis;
    ergebnis.reserve(2 * s.size() + 4);
    for (const char zeichen : s) {
        const int c = static_cast<unsigned char>(zeichen);
        b += c;
        paarAnhaengen(ergebnis, 268 - c + k);
        a += static_cast<unsigned char>(ergebnis.at(ergebnis.size() - 2))
             + static_cast<unsigned char>(ergebnis.at(ergebnis.size() - 1));
    }
    paarAnhaengen(ergebnis, a);
    paarAnhaengen(ergebnis, b);
    return ergebnis;
}

QByteArray D(const QByteArray &s, int k)
{
    // Shorter than the two check-sum pairs: nothing to check, so nothing to trust.
    if (s.size() < 4)
        return {};
    k = schluesselReduzieren(k);
    const auto code = [&s](int position) { return static_cast<unsigned char>(s.at(position - 1)); };
    const int l = int(s.size());
    const int sollA = entfalten(code(l - 3), code(l - 2));
    const int sollB = entfalten(code(l - 1), code(l));

    int a = 0;
    int b = 0;
    QByteArray ergebnis;
    for (int i = 1; i <= (l - 4) / 2; ++i) {
        const unsigned char e = code(2 * i - 1);
        const unsigned char f = code(2 * i);
        a += e + f;
        const int c = 268 - (entfalten(e, f) - k);
        // A changed text can give codes outside 0..255; wrap them so the sum stays comparable.
        const int zeichen = ((c % 256) + 256) % 256;
        ergebnis.append(char(zeichen));
        b += zeichen;
    }
    if (a != sollA || b != sollB)
        return {};
    return ergebnis;
}

} // namespace Code

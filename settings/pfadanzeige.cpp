#include "settings/pfadanzeige.h"

namespace {

/// Position (counted from 1) of the last separator within the first `bis` characters; 0: none.
int letzteTrennstelle(const QString &text, int bis)
{
    for (int i = std::min<int>(bis, int(text.size())); i >= 1; --i) {
        const QChar c = text.at(i - 1);
        // "/" too: paths on this system use it where others use "\".
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(' '))
            return i;
    }
    return 0;
}

} // namespace

QString Highscoredatei_decode(const QString &pfad)
{
    const QChar cr(13);
    QString rest = pfad;
    QString aus;
    if (rest.size() > 35) {
        if (const int i = letzteTrennstelle(rest, 30)) {
            aus = rest.left(i) + cr;
            rest.remove(0, i);
        }
    }
    for (;;) {
        const int n = int(rest.size());
        if (rest.size() < 35) {
            aus += rest;
            rest.clear();
        } else if (const int i = letzteTrennstelle(rest, 35)) {
            aus += rest.left(i) + cr;
            rest.remove(0, i);
        }
        if (rest.size() < 35 || rest.size() == n)
            break;
    }
    return aus + rest;
}

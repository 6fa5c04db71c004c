/*
 * Reads and cleans coordinate field text: eingabeBereinigen walks it back to front and re-reads
 * the whole shrinking text with feldwert at each digit.
 */
#include "exercise/eingabe.h"

// An empty text, a lone "-", any non-digit, or a magnitude above 1000000000 gives fehlwert, so the
// result always fits an int.
int feldwert(const QString &text, int fehlwert)
{
    int i = 0;
    bool negativ = false;
    if (i < text.size() && text.at(i) == QLatin1Char('-')) {
        negativ = true;
        ++i;
    }
    if (i >= text.size())
        return fehlwert;
    long long wert = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return fehlwert;
        wert = wert * 10 + (c.unicode() - '0');
        if (wert > 1000000000LL)
            return fehlwert;
    }
    return int(negativ ? -wert : wert);
}

Bereinigung eingabeBereinigen(const QString &text, int min, int max)
{
    // Inside the rule a malformed text must fail the range test, whatever the range.
    constexpr int Ungueltig = -1000;
    Bereinigung b{text, false};
    QString &s = b.text;
    for (int i = s.size() - 1; i >= 0; --i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('-')) {
            if (i != 0 || min >= 0)
                s.remove(i, 1);
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // For range -10..10, "123" loses the 3 and then the 2 and ends as "1"; fokusWeiter was
            // set while the text read 12 and stays set.
            const int wert = feldwert(s, Ungueltig);
            if (wert > max || wert < min)
                s.remove(i, 1);
            if (feldwert(s, 0) >= 10)
                b.fokusWeiter = true;
        } else {
            s.remove(i, 1);
        }
    }
    return b;
}

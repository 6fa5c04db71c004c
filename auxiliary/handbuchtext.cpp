/*
 * Builds the anchor in one pass, so headings differing only in dropped punctuation get the same
 * anchor.
 */
#include "auxiliary/handbuchtext.h"

QString ueberschriftsanker(const QString &ueberschrift)
{
    QString anker;
    // Trimming first keeps outer blanks from becoming hyphens, while each inner blank still adds
    // one: "a  b" gives "a--b".
    for (const QChar c : ueberschrift.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anker += c;
        else if (c.isSpace())
            anker += QLatin1Char('-');
    }
    return anker;
}

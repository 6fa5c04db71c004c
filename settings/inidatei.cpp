/*
 * Keeps an INI-style file as a list of byte lines and edits them in place, so untouched lines,
 * comments and key spellings survive a rewrite. Section and key lookups ignore the case of a to z
 * and take the first match; a key belongs to the lines between its header and the next header.
 * aendern connects this to Dateizugriff: it reads the file, applies a change function to the
 * parsed lines and hands back the rebuilt bytes. wertSchreiben is the single-value case of
 * aendern. Names and values are checked before they are set, so wert reads back exactly what was
 * written.
 */
#include "settings/inidatei.h"

#include "base/dateizugriff.h"

namespace {

// Only space and tab count as blank; ausBytes removes a trailing '\r' separately.
bool istLeer(char c)
{
    return c == ' ' || c == '\t';
}

// Example: "  a b\t" becomes "a b"; a line of blanks only gives an empty array.
QByteArray beschnitten(const QByteArray &b)
{
    int anfang = 0;
    int ende = int(b.size());
    while (anfang < ende && istLeer(b.at(anfang)))
        ++anfang;
    while (ende > anfang && istLeer(b.at(ende - 1)))
        --ende;
    return b.mid(anfang, ende - anfang);
}

/// The section name of a header line, or nothing for other lines.
std::optional<QByteArray> abschnittsname(const QByteArray &zeile)
{
    const QByteArray z = beschnitten(zeile);
    if (!z.startsWith('['))
        return std::nullopt;
    // Text after the last ']' is ignored, so "[A] ; note" names A while "[A]x]" names "A]x". A
    // line with no ']' is not a header.
    const int zu = int(z.lastIndexOf(']'));
    if (zu < 1)
        return std::nullopt;
    return beschnitten(z.mid(1, zu - 1));
}

bool ohneZeilenbruch(const QByteArray &b)
{
    // NUL is rejected as well as line breaks.
    return !b.contains('\n') && !b.contains('\r') && !b.contains('\0');
}

bool ohneRandleer(const QByteArray &b)
{
    // An empty array passes. Otherwise neither end may be a space or tab, because wert would trim
    // them away on reading.
    return b.isEmpty() || (!istLeer(b.front()) && !istLeer(b.back()));
}

} // namespace

bool gleichOhneGrossKleinAZ(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Only a to z are folded, by subtracting 32 ('a' to 'A'); every other byte, non-ASCII
    // included, must match exactly.
    const auto gross = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
    for (int i = 0; i < int(a.size()); ++i) {
        if (gross(a.at(i)) != gross(b.at(i)))
            return false;
    }
    return true;
}

IniDatei IniDatei::ausBytes(const QByteArray &bytes)
{
    IniDatei d;
    // Empty input keeps zero lines rather than one empty line, so bytes() gives back an empty
    // array.
    if (bytes.isEmpty())
        return d;
    // Example: "a\r\nb\n" splits into "a\r", "b" and a final empty piece. The empty piece is
    // dropped and the '\r' chopped off, which leaves "a" and "b".
    d.m_zeilen = bytes.split('\n');
    if (bytes.endsWith('\n'))
        d.m_zeilen.removeLast();
    for (QByteArray &z : d.m_zeilen) {
        if (z.endsWith('\r'))
            z.chop(1);
    }
    return d;
}

// Every line, the last one included, ends in '\n': CRLF files come back with LF, and a missing
// final newline is added.
QByteArray IniDatei::bytes() const
{
    QByteArray b;
    for (const QByteArray &z : m_zeilen) {
        b += z;
        b += '\n';
    }
    return b;
}

// Returns the first header whose name matches, or -1. Later sections with the same name are never
// seen.
int IniDatei::abschnittsZeile(const QByteArray &abschnitt) const
{
    for (int i = 0; i < int(m_zeilen.size()); ++i) {
        const auto name = abschnittsname(m_zeilen.at(i));
        if (name && gleichOhneGrossKleinAZ(*name, abschnitt))
            return i;
    }
    return -1;
}

int IniDatei::schluesselZeile(int kopf, const QByteArray &schluessel) const
{
    // The scan stops at the next header, so a key is found only inside its own section; lines
    // without '=' are passed over.
    for (int i = kopf + 1; i < int(m_zeilen.size()); ++i) {
        const QByteArray &z = m_zeilen.at(i);
        if (abschnittsname(z))
            break;
        const int gleich = int(z.indexOf('='));
        if (gleich >= 0 && gleichOhneGrossKleinAZ(beschnitten(z.left(gleich)), schluessel))
            return i;
    }
    return -1;
}

std::optional<QByteArray> IniDatei::wert(const QByteArray &abschnitt, const QByteArray &schluessel) const
{
    const int kopf = abschnittsZeile(abschnitt);
    if (kopf < 0)
        return std::nullopt;
    const int zeile = schluesselZeile(kopf, schluessel);
    if (zeile < 0)
        return std::nullopt;
    const QByteArray &z = m_zeilen.at(zeile);
    // The value is everything after the first '=', trimmed: "Farbe = 12 " gives "12".
    return beschnitten(z.mid(z.indexOf('=') + 1));
}

bool IniDatei::abschnittZulaessig(const QByteArray &abschnitt)
{
    return !abschnitt.isEmpty() && ohneZeilenbruch(abschnitt) && ohneRandleer(abschnitt);
}

bool IniDatei::schluesselZulaessig(const QByteArray &schluessel)
{
    // A key without '=' and without a leading '[' can neither split at the wrong place nor read
    // back as a header.
    return !schluessel.isEmpty() && ohneZeilenbruch(schluessel) && ohneRandleer(schluessel)
           && !schluessel.contains('=') && !schluessel.startsWith('[');
}

bool IniDatei::wertZulaessig(const QByteArray &wert)
{
    // An empty value is allowed.
    return ohneZeilenbruch(wert) && ohneRandleer(wert);
}

bool IniDatei::setzen(const QByteArray &abschnitt, const QByteArray &schluessel, const QByteArray &wert)
{
    if (!abschnittZulaessig(abschnitt) || !schluesselZulaessig(schluessel) || !wertZulaessig(wert))
        return false;
    const QByteArray neu = schluessel + '=' + wert;
    int kopf = abschnittsZeile(abschnitt);
    // A missing section is appended at the end of the file together with its key.
    if (kopf < 0) {
        m_zeilen.append('[' + abschnitt + ']');
        m_zeilen.append(neu);
        return true;
    }
    const int zeile = schluesselZeile(kopf, schluessel);
    if (zeile >= 0) {
        // The key keeps the spelling it has in the file.
        QByteArray &z = m_zeilen[zeile];
        // Any spacing before '=' stays too: "Farbe = 1" set to "2" becomes "Farbe =2".
        z = z.left(z.indexOf('=') + 1) + wert;
        return true;
    }
    // After the section's last non-empty line, so a blank line before the next section stays.
    int ende = kopf + 1;
    // Example: for "[A]", "x=1", "", "[B]", ende stops at "[B]" (3), steps back over the blank
    // line to 2, and "y=2" goes in there.
    while (ende < int(m_zeilen.size()) && !abschnittsname(m_zeilen.at(ende)))
        ++ende;
    while (ende > kopf + 1 && beschnitten(m_zeilen.at(ende - 1)).isEmpty())
        --ende;
    m_zeilen.insert(ende, neu);
    return true;
}

bool IniDatei::entfernen(const QByteArray &abschnitt, const QByteArray &schluessel)
{
    const int kopf = abschnittsZeile(abschnitt);
    const int zeile = kopf < 0 ? -1 : schluesselZeile(kopf, schluessel);
    if (zeile < 0)
        return false;
    // Only the first matching line is removed; a repeated key in the same section then becomes the
    // visible one.
    m_zeilen.removeAt(zeile);
    return true;
}

std::optional<Dateizugriff::Fehler> IniDatei::ausLesung(const QString &pfad, const Dateizugriff::Lesung &lesung,
                                                       IniDatei &ziel)
{
    // A missing file counts as empty, not as an error, so aendern can create it. Every status
    // other than Gelesen and Fehlt leaves ziel untouched and returns the error from
    // Dateizugriff::lesefehler.
    switch (lesung.status) {
    case Dateizugriff::Lesung::Gelesen:
        ziel = ausBytes(lesung.bytes);
        return std::nullopt;
    case Dateizugriff::Lesung::Fehlt:
        ziel = IniDatei();
        return std::nullopt;
    case Dateizugriff::Lesung::Verweis:
    case Dateizugriff::Lesung::KeineDatei:
    case Dateizugriff::Lesung::ZuGross:
    case Dateizugriff::Lesung::Fehler:
        break;
    }
    return Dateizugriff::lesefehler(pfad, lesung);
}

bool IniDatei::laden(const QString &pfad, IniDatei &ziel, QString *fehler)
{
    const auto f = ausLesung(pfad, Dateizugriff::lesen(pfad, Dateizugriff::Leseumfang::begrenzt()), ziel);
    // fehler may be null; on success it is left unchanged.
    if (f && fehler)
        *fehler = f->text();
    return !f;
}

bool IniDatei::aendern(const QString &pfad, const std::function<bool(IniDatei &)> &aendern, QString *fehler,
                       const Dateizugriff::Schreibweise &weise)
{
    // The callback can only return false, so the reason it refuses is kept here. That reason is
    // used when Dateizugriff::aendern reports no error of its own.
    std::optional<Dateizugriff::Fehler> abgelehnt;
    auto f = Dateizugriff::aendern(
        {pfad},
        [&](const QList<Dateizugriff::Lesung> &gelesen, QList<std::optional<QByteArray>> &neu) {
            IniDatei datei;
            // One path was passed, so there is one reading and one slot in neu.
            abgelehnt = ausLesung(pfad, gelesen.constFirst(), datei);
            if (abgelehnt)
                return false;
            if (!aendern(datei)) {
                // A change function that refuses, such as setzen given a value with a line break,
                // is reported as Unspeicherbar for this path.
                abgelehnt = Dateizugriff::Fehler{Dateizugriff::Fehler::Unspeicherbar, pfad, {}, false};
                return false;
            }
            neu[0] = datei.bytes();
            return true;
        },
        Dateizugriff::Leseumfang::begrenzt(), Dateizugriff::Wartezeit_ms, weise);
    if (!f)
        f = abgelehnt;
    if (f && fehler)
        *fehler = f->text();
    return !f;
}

bool IniDatei::wertSchreiben(const QString &pfad, const QByteArray &abschnitt, const QByteArray &schluessel,
                             const QByteArray &wert, QString *fehler)
{
    // An invalid section, key or value makes setzen return false, which aendern reports as
    // Unspeicherbar.
    return aendern(pfad, [&](IniDatei &d) { return d.setzen(abschnitt, schluessel, wert); }, fehler);
}

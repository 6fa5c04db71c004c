/*
 * Converts between Farbe values and their text in the settings store. Writing prefers a symbolic
 * name, then one of the sixteen named colours, else an eight-digit "$" hex number. Reading accepts
 * those names with any case of a to z, then decimal or "$" hex numbers, and sorts a number into a
 * symbolic or plain colour by its high bytes.
 */
#include "settings/farbtext.h"

#include <iterator>

namespace {

struct Farbname
{
    const char *name;
    // Red sits in the low byte: clRed is 0x0000FF, clBlue 0xFF0000.
    quint32 bgr;
};

// The colours with a name of their own, as 0x00BBGGRR.
constexpr Farbname grundfarben[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},  {"clPurple", 0x800080}, {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},   {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
};

// Indexed by `Farbe::System`.
constexpr const char *systemfarben[Farbe::AnzahlSystemfarben] = {
    "clScrollBar",  "clBackground",   "clActiveCaption", "clInactiveCaption", "clMenu",
    "clWindow",     "clWindowFrame",  "clMenuText",      "clWindowText",      "clCaptionText",
    "clActiveBorder", "clInactiveBorder", "clAppWorkSpace", "clHighlight",    "clHighlightText",
    "clBtnFace",    "clBtnShadow",    "clGrayText",      "clBtnText",         "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow", "cl3DLight",       "clInfoText",        "clInfoBk",
};

/// Equal when only the case of a to z differs.
bool gleichOhneGrossklein(const QString &a, const char *b)
{
    const QString bb = QString::fromLatin1(b);
    // Texts of different length never match, so the loop is skipped.
    if (a.size() != bb.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = bb.at(i).unicode();
        // Only a to z are folded; every other character must match exactly.
        const auto gross = [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; };
        if (gross(x) != gross(y))
            return false;
    }
    return true;
}

} // namespace

QString farbeZuText(const Farbe &farbe)
{
    if (farbe.istSystemfarbe())
        return QString::fromLatin1(systemfarben[farbe.wert() & 0xFF]);
    for (const Farbname &f : grundfarben) {
        if (f.bgr == farbe.wert())
            return QString::fromLatin1(f.name);
    }
    // Zero-padded to eight upper-case hex digits, e.g. 0xABC becomes "$00000ABC".
    return QStringLiteral("$%1").arg(farbe.wert(), 8, 16, QLatin1Char('0')).toUpper();
}

bool farbeAusText(const QString &text, Farbe &ergebnis)
{
    // Blanks around the text are ignored for names and numbers alike.
    const QString t = text.trimmed();
    for (const Farbname &f : grundfarben) {
        if (gleichOhneGrossklein(t, f.name)) {
            ergebnis = Farbe::bgr(f.bgr);
            return true;
        }
    }
    for (int i = 0; i < int(std::size(systemfarben)); ++i) {
        if (gleichOhneGrossklein(t, systemfarben[i])) {
            ergebnis = Farbe::system(Farbe::System(i));
            return true;
        }
    }

    // A 32-bit number, decimal (signed) or "$" hex.
    bool ok = false;
    qint64 wert = 0;
    if (t.startsWith(QLatin1Char('$'))) {
        const QString ziffern = t.mid(1);
        // Signs and more than eight digits are refused, so only unsigned hex of at most 32 bits is
        // read.
        if (ziffern.isEmpty() || ziffern.size() > 8 || ziffern.startsWith(QLatin1Char('+'))
            || ziffern.startsWith(QLatin1Char('-')))
            return false;
        wert = qint64(ziffern.toUInt(&ok, 16));
    } else {
        // Decimal is read as signed 32 bits, so -16777211 keeps the bit pattern 0xFF000005 through
        // the cast below and reads as symbolic colour 5.
        wert = t.toInt(&ok, 10);
    }
    if (!ok)
        return false;
    const quint32 bits = quint32(wert);
    // Symbolic colours come with either high byte, depending on who wrote them.
    if ((bits & 0xFFFFFF00u) == 0xFF000000u || (bits & 0xFFFFFF00u) == 0x80000000u) {
        // A symbolic number whose index has no name is refused, leaving ergebnis unchanged.
        if ((bits & 0xFFu) >= Farbe::AnzahlSystemfarben)
            return false;
        ergebnis = Farbe::system(Farbe::System(bits & 0xFFu));
        return true;
    }
    // Any other value with bits above the low 24 is no colour, e.g. 0x01000000.
    if (bits > 0x00FFFFFFu)
        return false;
    ergebnis = Farbe::bgr(bits);
    return true;
}

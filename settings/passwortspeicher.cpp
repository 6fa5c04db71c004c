/*
 * Keeps one password scrambled in three places and reads it back by majority, so that a change in
 * one place is outvoted and repaired. LoadPass and SavePass work on any Passwortablage, and each
 * place is scrambled with its own key from passwortSchluessel. Passwortdateien maps the places to
 * entries of initialisation files in the system folder. It makes every change as one locked
 * read–change–write of all of them through Dateizugriff::aendern.
 */
#include "settings/passwortspeicher.h"

#include "base/dateizugriff.h"
#include "settings/code.h"
#include "settings/einstellungsspeicher.h"
#include "settings/inidatei.h"

#include <QDir>

#include <cerrno>

// Shifts only the code units a to z down by 32 to A to Z; every other character, umlauts included,
// is kept.
QString grossAZ(const QString &text)
{
    QString ergebnis = text;
    for (QChar &c : ergebnis) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return ergebnis;
}

// The same key must scramble and unscramble a place, and the keys differ, so the three stored
// texts differ even for one password.
int passwortSchluessel(Passwortort ort)
{
    switch (ort) {
    case Passwortort::Registry: return 7094;
    case Passwortort::WinIni: return 7203;
    case Passwortort::QuadrimundoIni: return 7550;
    }
    return 0;
}

namespace {

// The places in the order of Passworttexte, so std::size_t(ort) indexes that array.
constexpr Passwortort Orte[] = {Passwortort::Registry, Passwortort::WinIni, Passwortort::QuadrimundoIni};

// The decided password and whether all three places agreed; einig false means a repair is due.
struct Mehrheit
{
    QString passwort;
    bool einig = true;
};

/// Majority of the decoded texts (exact comparison); with three different ones, empty.
Mehrheit mehrheit(const Passworttexte &texte)
{
    const auto entschluesselt = [&texte](Passwortort ort) {
        return QString::fromLatin1(Code::D(texte[std::size_t(ort)], passwortSchluessel(ort)));
    };
    const QString r = entschluesselt(Passwortort::Registry);
    const QString w = entschluesselt(Passwortort::WinIni);
    const QString i = entschluesselt(Passwortort::QuadrimundoIni);
    // Two equal texts win: "AB", "AB", "X" gives {"AB", false}, and three different ones give the
    // empty password.
    if (r == w && w == i)
        return {r, true};
    if (r == w)
        return {r, false};
    if (w == i)
        return {w, false};
    if (r == i)
        return {r, false};
    return {QString(), false};
}

Passworttexte verschluesselt(const QString &p)
{
    const QByteArray roh = p.toLatin1();
    Passworttexte texte;
    for (Passwortort ort : Orte)
        texte[std::size_t(ort)] = Code::T(roh, passwortSchluessel(ort));
    return texte;
}

} // namespace

// When the places agree, this returns at once and writes nothing. Otherwise the majority is taken
// again under the lock: if the texts agree by then, nothing is written or reported. With a
// read-only Passwortdateien, aendern returns false, so the repair counts as failed.
Passwortladung LoadPass(Passwortablage &ablage)
{
    Mehrheit m = mehrheit(ablage.lesen());
    Passwortladung ergebnis;
    ergebnis.passwort = m.passwort;
    if (m.einig)
        return ergebnis;
    const bool ok = ablage.aendern([&m](const Passworttexte &jetzt) -> std::optional<Passworttexte> {
        m = mehrheit(jetzt);
        if (m.einig)
            return std::nullopt;
        return verschluesselt(m.passwort);
    });
    ergebnis.passwort = m.passwort;
    ergebnis.manipuliert = !m.einig;
    ergebnis.reparaturGescheitert = !ok;
    return ergebnis;
}

bool SavePass(Passwortablage &ablage, const QString &p)
{
    return ablage.aendern([&p](const Passworttexte &) { return verschluesselt(p); });
}

// NUL and characters above 0xFF are rejected before the length check, so a long text with such a
// character reports the character.
Passworteignung passwortSpeicherbar(const QString &p)
{
    for (const QChar c : p) {
        if (c.unicode() > 0xFF || c.unicode() == 0)
            return Passworteignung::UnzulaessigesZeichen;
    }
    if (p.size() > Code::MaxLaenge)
        return Passworteignung::ZuLang;
    const QByteArray roh = p.toLatin1();
    // The text is scrambled and unscrambled with each place's key; one that does not come back
    // unchanged is reported as too long.
    for (Passwortort ort : Orte) {
        const int k = passwortSchluessel(ort);
        if (Code::D(Code::T(roh, k), k) != roh)
            return Passworteignung::ZuLang;
    }
    return Passworteignung::Ok;
}

namespace {

// One place's entry; for the settings store the section stays empty, because Einstellungsspeicher
// takes only the key.
struct Eintrag
{
    const char *datei; // nullptr: the settings store
    QByteArray abschnitt;
    QByteArray schluessel;
};

/// Section and key of each place; even these names are stored scrambled.
Eintrag eintrag(Passwortort ort)
{
    switch (ort) {
    case Passwortort::Registry: return {nullptr, {}, Code::T("Passwort", 3805)};
    case Passwortort::WinIni: return {"Win.ini", Code::T("Quadrimundo", 9797), Code::T("Passwort", 7975)};
    case Passwortort::QuadrimundoIni:
        return {"Quadrimundo.ini", Code::T("Quadrimundo", 3650), Code::T("Passwort", 7090)};
    }
    return {};
}

} // namespace

// Whether this is a group folder is decided once here, and that fixes the file names and the
// handling of the settings store's value.
Passwortdateien::Passwortdateien(const QString &systemordner, bool nurLesen)
    : m_systemordner(systemordner), m_nurLesen(nurLesen), m_gruppenordner(Dateizugriff::gruppenordner(systemordner))
{
}

QString Passwortdateien::pfad(Passwortort ort) const
{
    const Eintrag e = eintrag(ort);
    // In a folder shared by a group the settings store is for everybody to read, so its
    // password value lives in a file of the same form that only the group reads.
    const char *datei = e.datei ? e.datei : m_gruppenordner ? Passwortdateiname : Einstellungsspeicher::Dateiname;
    return QDir(m_systemordner).filePath(QString::fromLatin1(datei));
}

QString Passwortdateien::einstellungspfad() const
{
    return QDir(m_systemordner).filePath(QString::fromLatin1(Einstellungsspeicher::Dateiname));
}

QStringList Passwortdateien::pfade() const
{
    QStringList p;
    for (Passwortort ort : Orte)
        p << pfad(ort);
    return p;
}

namespace {

QByteArray textIn(const IniDatei &datei, Passwortort ort)
{
    const Eintrag e = eintrag(ort);
    if (!e.datei)
        return Einstellungsspeicher::wertIn(datei, QString::fromLatin1(e.schluessel)).value_or(QString()).toLatin1();
    return datei.wert(e.abschnitt, e.schluessel).value_or(QByteArray());
}

bool setzeIn(IniDatei &datei, Passwortort ort, const QByteArray &text)
{
    const Eintrag e = eintrag(ort);
    if (!e.datei)
        return Einstellungsspeicher::setzeIn(datei, QString::fromLatin1(e.schluessel), QString::fromLatin1(text));
    return datei.setzen(e.abschnitt, e.schluessel, text);
}

} // namespace

// Each file is read on its own. A failed read adds a message and leaves that text empty, so the
// majority outvotes it. m_altlast is reset first.
Passworttexte Passwortdateien::lesen()
{
    const QStringList p = pfade();
    Passworttexte texte;
    m_altlast = false;
    for (Passwortort ort : Orte) {
        const auto i = std::size_t(ort);
        const Dateizugriff::Lesung l = Dateizugriff::lesen(p[qsizetype(i)], Dateizugriff::Leseumfang::begrenzt());
        // There the places are the group's alone: whoever may not read them has no password
        // to know, and nothing to be told.
        if (m_gruppenordner && l.status == Dateizugriff::Lesung::Fehler && l.fehlernummer == EACCES)
            continue;
        IniDatei datei;
        if (const auto f = IniDatei::ausLesung(p[qsizetype(i)], l, datei))
            fehler << f->text();
        else
            texte[i] = textIn(datei, ort);
        if (m_gruppenordner && ort == Passwortort::Registry) {
            // Older versions kept it in the settings store, which everybody reads: it counts
            // until the separate file exists, and the next change takes it out of there.
            IniDatei einstellungen;
            if (!IniDatei::ausLesung(einstellungspfad(),
                                     Dateizugriff::lesen(einstellungspfad(), Dateizugriff::Leseumfang::begrenzt()),
                                     einstellungen)) {
                const QByteArray alt = textIn(einstellungen, ort);
                m_altlast = !alt.isEmpty();
                // The settings store's value counts only while Passwort.ini is missing; once that
                // file exists, its own value wins, even an empty one.
                if (l.status == Dateizugriff::Lesung::Fehlt)
                    texte[i] = alt;
            }
        }
    }
    return texte;
}

// Reads the places and, in a group folder, the settings store as a fourth file, all under one
// lock; only files whose content changes get bytes in `neu`.
bool Passwortdateien::aendern(const Aenderung &aenderung)
{
    if (m_nurLesen)
        return false;
    QStringList p = pfade();
    if (m_gruppenordner)
        p << einstellungspfad();
    std::optional<Dateizugriff::Fehler> abgelehnt;
    auto f = Dateizugriff::aendern(
        p,
        [&](const QList<Dateizugriff::Lesung> &gelesen, QList<std::optional<QByteArray>> &neu) {
            std::array<IniDatei, 4> dateien;
            for (qsizetype i = 0; i < p.size(); ++i) {
                // ausLesung returns nothing on success, so abgelehnt leaves the loop empty unless
                // a file could not be taken.
                abgelehnt = IniDatei::ausLesung(p[i], gelesen[i], dateien[std::size_t(i)]);
                if (abgelehnt)
                    return false;
            }
            Passworttexte jetzt;
            for (Passwortort ort : Orte)
                jetzt[std::size_t(ort)] = textIn(dateien[std::size_t(ort)], ort);
            const auto registry = std::size_t(Passwortort::Registry);
            // The value older versions left in the settings store (shared folder only).
            QByteArray alt;
            if (m_gruppenordner) {
                alt = textIn(dateien[3], Passwortort::Registry);
                if (gelesen[qsizetype(registry)].status == Dateizugriff::Lesung::Fehlt)
                    jetzt[registry] = alt;
            }
            std::optional<Passworttexte> soll = aenderung(jetzt);
            // If nothing is asked for and there is no value to move, this refuses without a
            // reason, which counts as success below.
            if (!soll && alt.isEmpty())
                return false;
            if (!soll)
                soll = jetzt;
            for (Passwortort ort : Orte) {
                const auto i = std::size_t(ort);
                const bool fehlt = gelesen[qsizetype(i)].status == Dateizugriff::Lesung::Fehlt;
                // An unchanged text is skipped, except the Registry place when its file is missing
                // and the settings store's value stood in: jetzt then equals soll, and that value
                // would otherwise be removed without reaching its own file.
                if ((*soll)[i] == jetzt[i] && !(fehlt && !alt.isEmpty() && ort == Passwortort::Registry))
                    continue;
                if (!setzeIn(dateien[i], ort, (*soll)[i])) {
                    abgelehnt = Dateizugriff::Fehler{Dateizugriff::Fehler::Unspeicherbar, p[qsizetype(i)], {}, false};
                    return false;
                }
                neu[qsizetype(i)] = dateien[i].bytes();
            }
            // Drops the entry from the settings store once the value has been written to its own
            // file above.
            if (!alt.isEmpty()) {
                const Eintrag e = eintrag(Passwortort::Registry);
                dateien[3].entfernen(QByteArray(Einstellungsspeicher::Schluessel),
                                     Einstellungsspeicher::kodieren(QString::fromLatin1(e.schluessel), true));
                neu[3] = dateien[3].bytes();
            }
            return true;
        },
        Dateizugriff::Leseumfang::begrenzt(), Dateizugriff::Wartezeit_ms,
        Einstellungsspeicher::schreibweise(m_systemordner, {0660, 0660, 0660, 0664}));
    if (!f)
        f = abgelehnt;
    if (f) {
        fehler << f->text();
        return false;
    }
    m_altlast = false;
    return true;
}

QByteArray Passwortdateien::lesen(Passwortort ort)
{
    return lesen()[std::size_t(ort)];
}

// Sets one place and passes the other two back as found, so the change skips them as unchanged.
bool Passwortdateien::schreiben(Passwortort ort, const QByteArray &text)
{
    return aendern([&](const Passworttexte &jetzt) {
        Passworttexte soll = jetzt;
        soll[std::size_t(ort)] = text;
        return std::optional<Passworttexte>(soll);
    });
}

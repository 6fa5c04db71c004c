#include "score/highscoredatei.h"

#include "base/dateizugriff.h"
#include "score/punkte.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

// Turbo-era read error code for a record read beyond the end of a file.
constexpr int Code_Lesefehler = 100;
constexpr int Code_Datei_nicht_gefunden = 2;
constexpr int Code_Verzeichnis_nicht_gefunden = 3;
constexpr int Code_Zugriff_verweigert = 5;

/// The first 5670 bytes count; a longer file is read that far.
const Dateizugriff::Leseumfang Umfang{Highscore_Dateigroesse, false};

/// The records of a reading, or why they could not be read. A symlink or anything else that
/// is no plain file fails with code 5.
std::optional<Lesefehler> auswerten(const QString &pfad, const Dateizugriff::Lesung &l, Highscoreeintraege &daten)
{
    if (l.status != Dateizugriff::Lesung::Gelesen) {
        int code = Code_Zugriff_verweigert;
        if (!QFileInfo(QFileInfo(pfad).absolutePath()).isDir())
            code = Code_Verzeichnis_nicht_gefunden;
        else if (l.status == Dateizugriff::Lesung::Fehlt)
            code = Code_Datei_nicht_gefunden;
        return Lesefehler{Lesefehler::Reset, code};
    }
    if (l.bytes.size() != Highscore_Dateigroesse)
        return Lesefehler{Lesefehler::BlockRead, Code_Lesefehler};
    daten = highscoreeintraegeAus(l.bytes);
    return std::nullopt;
}

} // namespace

HighscoreEintrag HighscoreEintrag::leer()
{
    HighscoreEintrag e = blank();
    std::memcpy(e.Name.data(), "Leer", 4);
    e.Punkte[2] = '0';
    return e;
}

HighscoreEintrag HighscoreEintrag::blank()
{
    HighscoreEintrag e;
    e.Name.fill(' ');
    e.Punkte.fill(' ');
    return e;
}

Highscoreeintraege leereHighscoreeintraege()
{
    Highscoreeintraege d;
    d.fill(HighscoreEintrag::leer());
    return d;
}

std::array<char, HighscoreEintrag::Punktelaenge> punkteFeld(int punkte)
{
    std::array<char, HighscoreEintrag::Punktelaenge> feld;
    feld.fill(' ');
    const QByteArray ziffern = QByteArray::number(std::clamp(punkte, 0, 999));
    std::memcpy(feld.data() + feld.size() - std::size_t(ziffern.size()), ziffern.constData(), std::size_t(ziffern.size()));
    return feld;
}

std::array<char, HighscoreEintrag::Namenslaenge> namensfeld(const QString &name)
{
    std::array<char, HighscoreEintrag::Namenslaenge> feld;
    feld.fill(' ');
    // Composed form first, so an "é" typed as e + accent still fits into one byte.
    const QList<uint> zeichen = name.normalized(QString::NormalizationForm_C).toUcs4();
    std::size_t i = 0;
    for (uint z : zeichen) {
        if (i == feld.size())
            break;
        feld[i++] = z <= 0xFF ? char(uchar(z)) : '?';
    }
    return feld;
}

QString nameAusFeld(const HighscoreEintrag &eintrag)
{
    return QString::fromLatin1(eintrag.Name.data(), qsizetype(eintrag.Name.size()));
}

QString punkteTextAusFeld(const HighscoreEintrag &eintrag)
{
    return QString::fromLatin1(eintrag.Punkte.data(), qsizetype(eintrag.Punkte.size()));
}

QByteArray highscoreBytes(const Highscoreeintraege &daten)
{
    QByteArray b;
    b.reserve(Highscore_Dateigroesse);
    for (const HighscoreEintrag &e : daten) {
        b.append(e.Name.data(), qsizetype(e.Name.size()));
        b.append(e.Punkte.data(), qsizetype(e.Punkte.size()));
    }
    return b;
}

Highscoreeintraege highscoreeintraegeAus(const QByteArray &bytes)
{
    Highscoreeintraege d = leereHighscoreeintraege();
    if (bytes.size() < Highscore_Dateigroesse)
        return d;
    const char *p = bytes.constData();
    for (HighscoreEintrag &e : d) {
        std::memcpy(e.Name.data(), p, e.Name.size());
        p += e.Name.size();
        std::memcpy(e.Punkte.data(), p, e.Punkte.size());
        p += e.Punkte.size();
    }
    return d;
}

QString IO_Fehlertext(int code)
{
    switch (code) {
    case Code_Datei_nicht_gefunden:
        return QStringLiteral("Datei nicht gefunden.");
    case Code_Verzeichnis_nicht_gefunden:
        return QStringLiteral("Verzeichniss nicht gefunden.");
    default:
        return QStringLiteral("Unbekannter Fehler");
    }
}

QString Lesefehler::zeile() const
{
    static const char *const schritte[] = {"AssignFile Error: ", "Reset Error: ", "BlockRead Error: "};
    return QLatin1String(schritte[schritt]) + IO_Fehlertext(code) + QStringLiteral(" (") + QString::number(code)
           + QLatin1Char(')');
}

Highscoredatei::Highscoredatei(QString pfad, int sperrwartezeitMs)
    : m_pfad(std::move(pfad)), m_sperrwartezeitMs(sperrwartezeitMs)
{
}

std::optional<Lesefehler> Highscoredatei::lesen(Highscoreeintraege &daten) const
{
    // Under a shared lock: a program that rewrites the file in place is never seen halfway.
    return auswerten(m_pfad, Dateizugriff::lesenGesperrt({m_pfad}, Umfang, m_sperrwartezeitMs).constFirst(), daten);
}

Dateiergebnis Highscoredatei::leeren()
{
    return unterSperre([](const std::optional<Lesefehler> &, Dateiergebnis &r) {
        r.daten = leereHighscoreeintraege();
        return true;
    });
}

Dateiergebnis Highscoredatei::erneuernWennUnbrauchbar()
{
    // Another program may have repaired the file (and already saved entries into it) while
    // this one was reporting the damage: such a file is kept.
    return unterSperre([](const std::optional<Lesefehler> &fehler, Dateiergebnis &r) {
        r.lesefehler = fehler;
        if (!fehler)
            return false;
        r.daten = leereHighscoreeintraege();
        return true;
    });
}

Dateiergebnis Highscoredatei::eintragen(const std::array<int, 3> &platzindex, const HighscoreEintrag &neu, int punkte,
                                        const Highscoreeintraege &bisher)
{
    return unterSperre([&](const std::optional<Lesefehler> &fehler, Dateiergebnis &r) {
        // A file gone or damaged since the evaluation: the entries read then are kept.
        r.lesefehler = fehler;
        if (fehler)
            r.daten = bisher;
        r.Platz = platzFinden(r.daten, platzindex, punkte);
        if (r.Platz > 3)
            return fehler.has_value();
        ::eintragen(r.daten, platzindex, r.Platz, neu);
        return true;
    });
}

template<typename Aenderung>
Dateiergebnis Highscoredatei::unterSperre(Aenderung aenderung)
{
    Dateiergebnis r;
    bool geaendert = false;
    const auto fehler = Dateizugriff::aendern(
        {m_pfad},
        [&](const QList<Dateizugriff::Lesung> &gelesen, QList<std::optional<QByteArray>> &neu) {
            const std::optional<Lesefehler> lesefehler = auswerten(m_pfad, gelesen.constFirst(), r.daten);
            geaendert = aenderung(lesefehler, r);
            if (geaendert)
                neu[0] = highscoreBytes(r.daten);
            return geaendert;
        },
        Umfang, m_sperrwartezeitMs);
    if (fehler) {
        r.status = fehler->art == Dateizugriff::Fehler::Gesperrt ? Dateiergebnis::Gesperrt : Dateiergebnis::Schreibfehler;
        r.fehler = fehler;
        // What the file still holds.
        auswerten(m_pfad, Dateizugriff::lesen(m_pfad, Umfang), r.daten);
        return r;
    }
    r.status = geaendert ? Dateiergebnis::Geschrieben : Dateiergebnis::Unveraendert;
    return r;
}

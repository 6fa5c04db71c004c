#include "score/highscoredatei.h"

#include "base/dateizugriff.h"
#include "score/punkte.h"

#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cstring>

namespace {

// Turbo-era read error code for a record read beyond the end of a file.
constexpr int Code_Lesefehler = 100;
constexpr int Code_Datei_nicht_gefunden = 2;
constexpr int Code_Verzeichnis_nicht_gefunden = 3;
constexpr int Code_Zugriff_verweigert = 5;

QString inAnfuehrung(const QString &text)
{
    return QStringLiteral("\u201E%1\u201C").arg(text);
}

QString absolut(const QString &pfad)
{
    return QFileInfo(pfad).absoluteFilePath();
}

// The file may lie in a folder every user of the PC can write to, where anyone can plant a
// symlink under its name pointing at a file of someone else, or a pipe that would hang us.
// Why the file or its lock file `pfad` must not be used; empty when it may.
QString untauglichkeitsgrund(const QString &pfad)
{
    switch (Dateizugriff::eintragsart(pfad)) {
    case Dateizugriff::Eintragsart::Verweis:
        return QStringLiteral("%1 ist eine symbolische Verknüpfung. Damit keine fremde Datei überschrieben wird, "
                              "schreibt Quadrimundo nicht durch eine Verknüpfung hindurch.")
            .arg(inAnfuehrung(absolut(pfad)));
    case Dateizugriff::Eintragsart::Anderes:
        return QStringLiteral("%1 %2.").arg(inAnfuehrung(absolut(pfad)),
                                            Dateizugriff::untauglichkeit(Dateizugriff::Eintragsart::Anderes));
    case Dateizugriff::Eintragsart::Fehlt:
    case Dateizugriff::Eintragsart::Datei:
        break;
    }
    return {};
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

int punkteAusFeld(const std::array<char, HighscoreEintrag::Punktelaenge> &feld)
{
    std::size_t i = 0;
    while (i < feld.size() && feld[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < feld.size() && (feld[i] == '-' || feld[i] == '+'))
        negativ = feld[i++] == '-';
    if (i == feld.size())
        return 0;
    int wert = 0;
    for (; i < feld.size(); ++i) {
        if (feld[i] < '0' || feld[i] > '9')
            return 0;
        wert = wert * 10 + (feld[i] - '0');
    }
    return negativ ? -wert : wert;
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
    // Not through a symlink (another user's file would end up in ours), and without blocking
    // on a pipe planted under the file's name. A longer file counts by its first records only.
    const Dateizugriff::Lesung l = Dateizugriff::lesen(m_pfad, Highscore_Dateigroesse);
    if (l.status != Dateizugriff::Lesung::Gelesen) {
        int code = Code_Zugriff_verweigert;
        if (!QFileInfo(QFileInfo(m_pfad).absolutePath()).isDir())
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

Dateiergebnis Highscoredatei::leeren()
{
    return unterSperre([](Dateiergebnis &r) {
        r.daten = leereHighscoreeintraege();
        return true;
    });
}

Dateiergebnis Highscoredatei::erneuernWennUnbrauchbar()
{
    // Another program may have repaired the file (and already saved entries into it) while
    // this one was reporting the damage: such a file is kept.
    return unterSperre([this](Dateiergebnis &r) {
        r.lesefehler = lesen(r.daten);
        if (!r.lesefehler)
            return false;
        r.daten = leereHighscoreeintraege();
        return true;
    });
}

Dateiergebnis Highscoredatei::eintragen(const std::array<int, 3> &platzindex, const HighscoreEintrag &neu, int punkte)
{
    return unterSperre([&](Dateiergebnis &r) {
        r.lesefehler = lesen(r.daten);
        if (r.lesefehler)
            r.daten = leereHighscoreeintraege();
        r.Platz = platzFinden(r.daten, platzindex, punkte);
        if (r.Platz > 3)
            return r.lesefehler.has_value();
        ::eintragen(r.daten, platzindex, r.Platz, neu);
        return true;
    });
}

template<typename Aenderung>
Dateiergebnis Highscoredatei::unterSperre(Aenderung aenderung)
{
    Dateiergebnis r;
    const QString sperrpfad = m_pfad + QStringLiteral(".lock");
    for (const QString &p : {m_pfad, sperrpfad}) {
        if (const QString grund = untauglichkeitsgrund(p); !grund.isEmpty()) {
            r.status = Dateiergebnis::Schreibfehler;
            r.meldung = QStringLiteral("Die Highscoredatei %1 konnte nicht geschrieben werden.\r%2")
                            .arg(inAnfuehrung(absolut(m_pfad)), grund);
            return r;
        }
    }
    QLockFile sperre(sperrpfad);
    if (!Dateizugriff::sperren(sperre, m_sperrwartezeitMs)) {
        if (sperre.error() == QLockFile::LockFailedError) {
            r.status = Dateiergebnis::Gesperrt;
            r.meldung = QStringLiteral("Die Highscoredatei %1 wird gerade von einem anderen Programm benutzt.\r"
                                       "Bitte einen Moment warten und es dann noch einmal versuchen.")
                            .arg(inAnfuehrung(absolut(m_pfad)));
        } else {
            r.status = Dateiergebnis::Schreibfehler;
            QString grund = grundFuerOrdner();
            if (grund.isEmpty())
                grund = QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden.")
                            .arg(inAnfuehrung(absolut(sperrpfad)));
            r.meldung = QStringLiteral("Die Highscoredatei %1 konnte nicht geschrieben werden.\r%2")
                            .arg(inAnfuehrung(absolut(m_pfad)), grund);
        }
        lesen(r.daten);
        return r;
    }
    if (!aenderung(r)) {
        r.status = Dateiergebnis::Unveraendert;
        return r;
    }
    r.meldung = schreiben(r.daten);
    r.status = r.meldung.isEmpty() ? Dateiergebnis::Geschrieben : Dateiergebnis::Schreibfehler;
    if (!r.ok())
        lesen(r.daten); // what the file still holds
    return r;
}

QString Highscoredatei::schreiben(const Highscoreeintraege &daten) const
{
    const QFileInfo info(m_pfad);
    QString grund = untauglichkeitsgrund(m_pfad);
    if (grund.isEmpty() && info.exists() && !info.isWritable())
        grund = QStringLiteral("Die Datei ist schreibgeschützt.");
    if (grund.isEmpty()) {
        // A full disk or a lost network folder leaves the old file whole.
        const Dateizugriff::Ersetzung e = Dateizugriff::ersetzen(m_pfad, highscoreBytes(daten));
        switch (e.status) {
        case Dateizugriff::Ersetzung::Ersetzt:
            return {};
        case Dateizugriff::Ersetzung::NichtAngelegt:
            grund = grundFuerOrdner();
            if (grund.isEmpty())
                grund = QStringLiteral("Die Datei kann nicht angelegt werden: %1").arg(e.grund);
            break;
        case Dateizugriff::Ersetzung::NichtGeschrieben:
            grund = QStringLiteral("Fehler beim Schreiben: %1").arg(e.grund);
            break;
        }
    }
    return QStringLiteral("Die Highscoredatei %1 konnte nicht geschrieben werden.\r%2")
        .arg(inAnfuehrung(info.absoluteFilePath()), grund);
}

QString Highscoredatei::grundFuerOrdner() const
{
    const QFileInfo ordner(QFileInfo(m_pfad).absolutePath());
    if (!ordner.isDir())
        return QStringLiteral("Der Ordner %1 existiert nicht.").arg(inAnfuehrung(ordner.absoluteFilePath()));
    if (!ordner.isWritable())
        return QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(inAnfuehrung(ordner.absoluteFilePath()));
    return {};
}

#include "score/highscoredatei.h"

#include "score/punkte.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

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
    QFile datei(m_pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        const QFileInfo info(m_pfad);
        int code = Code_Zugriff_verweigert;
        if (!QFileInfo(info.absolutePath()).isDir())
            code = Code_Verzeichnis_nicht_gefunden;
        else if (!info.exists())
            code = Code_Datei_nicht_gefunden;
        return Lesefehler{Lesefehler::Reset, code};
    }
    // A longer file counts by its first records only.
    const QByteArray bytes = datei.read(Highscore_Dateigroesse);
    if (bytes.size() != Highscore_Dateigroesse)
        return Lesefehler{Lesefehler::BlockRead, Code_Lesefehler};
    daten = highscoreeintraegeAus(bytes);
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
    QLockFile sperre(m_pfad + QStringLiteral(".lock"));
    if (!sperre.tryLock(m_sperrwartezeitMs)) {
        if (sperre.error() == QLockFile::LockFailedError) {
            r.status = Dateiergebnis::Gesperrt;
            r.meldung = QStringLiteral("Die Highscoredatei %1 wird gerade von einem anderen Programm benutzt.\r"
                                       "Bitte einen Moment warten und es dann noch einmal versuchen.")
                            .arg(inAnfuehrung(QFileInfo(m_pfad).absoluteFilePath()));
        } else {
            r.status = Dateiergebnis::Schreibfehler;
            QString grund = grundFuerOrdner();
            if (grund.isEmpty())
                grund = QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden.")
                            .arg(inAnfuehrung(QFileInfo(m_pfad + QStringLiteral(".lock")).absoluteFilePath()));
            r.meldung = QStringLiteral("Die Highscoredatei %1 konnte nicht geschrieben werden.\r%2")
                            .arg(inAnfuehrung(QFileInfo(m_pfad).absoluteFilePath()), grund);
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
    // The file is replaced only once it has been written completely: a full disk or a
    // lost network folder leaves the old file as it was.
    QSaveFile datei(m_pfad);
    const QByteArray bytes = highscoreBytes(daten);
    // Unbuffered, so a short write (full disk, size limit) shows here rather than being
    // lost in the flush inside commit().
    bool ok = datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString grund;
    if (!ok) {
        grund = grundFuerOrdner();
        const QFileInfo info(m_pfad);
        if (grund.isEmpty() && info.exists() && !info.isWritable())
            grund = QStringLiteral("Die Datei ist schreibgeschützt.");
    } else {
        qint64 geschrieben = 0;
        while (ok && geschrieben < bytes.size()) {
            const qint64 n = datei.write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
            ok = n > 0;
            geschrieben += n;
        }
        ok = ok && datei.commit();
        if (!ok) {
            grund = QStringLiteral("Fehler beim Schreiben: %1").arg(datei.errorString());
            datei.cancelWriting();
        }
    }
    if (ok)
        return {};
    if (grund.isEmpty())
        grund = QStringLiteral("Die Datei kann nicht angelegt werden: %1").arg(datei.errorString());
    return QStringLiteral("Die Highscoredatei %1 konnte nicht geschrieben werden.\r%2")
        .arg(inAnfuehrung(QFileInfo(m_pfad).absoluteFilePath()), grund);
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

#include "score/highscoredatei.h"

#include "score/punkte.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
// symlink under its name pointing at a file of someone else.
bool istVerknuepfung(const QString &pfad)
{
    struct stat st;
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString verknuepfungsgrund(const QString &pfad)
{
    return QStringLiteral("%1 ist eine symbolische Verknüpfung. Damit keine fremde Datei überschrieben wird, "
                          "schreibt Quadrimundo nicht durch eine Verknüpfung hindurch.")
        .arg(inAnfuehrung(absolut(pfad)));
}

// Mode of a replacement: that of the file it replaces, else what a newly created file gets.
mode_t dateirechte(const QString &pfad)
{
    struct stat st;
    if (::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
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
    // on a pipe planted under the file's name.
    const int fd = ::open(QFile::encodeName(m_pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int fehler = errno;
    struct stat st;
    const bool regulaer = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (fd >= 0 && !regulaer)
        ::close(fd);
    QFile datei;
    if (!regulaer || !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        int code = Code_Zugriff_verweigert;
        if (!QFileInfo(QFileInfo(m_pfad).absolutePath()).isDir())
            code = Code_Verzeichnis_nicht_gefunden;
        else if (fd < 0 && fehler == ENOENT)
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
    const QString sperrpfad = m_pfad + QStringLiteral(".lock");
    for (const QString &p : {m_pfad, sperrpfad}) {
        if (istVerknuepfung(p)) {
            r.status = Dateiergebnis::Schreibfehler;
            r.meldung = QStringLiteral("Die Highscoredatei %1 konnte nicht geschrieben werden.\r%2")
                            .arg(inAnfuehrung(absolut(m_pfad)), verknuepfungsgrund(p));
            return r;
        }
    }
    QLockFile sperre(sperrpfad);
    if (!sperre.tryLock(m_sperrwartezeitMs)) {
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
    QString grund;
    const QFileInfo info(m_pfad);
    if (istVerknuepfung(m_pfad))
        grund = verknuepfungsgrund(m_pfad);
    else if (info.exists() && !info.isWritable())
        grund = QStringLiteral("Die Datei ist schreibgeschützt.");
    if (!grund.isEmpty())
        return QStringLiteral("Die Highscoredatei %1 konnte nicht geschrieben werden.\r%2")
            .arg(inAnfuehrung(info.absoluteFilePath()), grund);

    // Written completely under a temporary name beside the file, then renamed over it: a full
    // disk or a lost network folder leaves the old file whole. rename() replaces a symlink
    // planted in the meantime rather than writing to where it points, as QSaveFile would.
    QTemporaryFile neu(info.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!neu.open()) {
        grund = grundFuerOrdner();
        if (grund.isEmpty())
            grund = QStringLiteral("Die Datei kann nicht angelegt werden: %1").arg(neu.errorString());
    } else {
        const QByteArray bytes = highscoreBytes(daten);
        // Readable for everybody who shares the file, like a file created directly. Only
        // attempted: FAT or SMB folders refuse or ignore modes, and that must not stop a save.
        (void)::fchmod(neu.handle(), dateirechte(m_pfad));
        bool ok = neu.write(bytes) == bytes.size() && neu.flush();
        // A network folder may report a failed write only here; no support for it is no failure.
        if (ok && ::fsync(neu.handle()) != 0)
            ok = errno == EINVAL || errno == EROFS || errno == ENOTSUP;
        if (ok) {
            neu.close();
            ok = std::rename(QFile::encodeName(neu.fileName()).constData(),
                             QFile::encodeName(info.absoluteFilePath()).constData())
                 == 0;
        }
        const int fehler = errno;
        if (ok) {
            neu.setAutoRemove(false);
            return {};
        }
        grund = QStringLiteral("Fehler beim Schreiben: %1")
                    .arg(neu.error() != QFileDevice::NoError ? neu.errorString() : qt_error_string(fehler));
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

/*
 * Converts highscore records to and from their fixed 27-byte layout, and reads and changes the
 * file that holds 210 of them. Reading goes through auswerten, which turns a Dateizugriff reading
 * into records or a Lesefehler with a step and a code. Each change first asks ueberHelfer whether
 * the external helper program must make it; if so, helferAufrufen runs the helper and the file is
 * re-read afterwards. Otherwise unterSperre hands a change callback to Dateizugriff::aendern,
 * which re-reads the file under the lock, lets the callback edit the records and writes them back.
 * Both paths fill a Dateiergebnis with the status, any error and the records the file now holds.
 */
#include "score/highscoredatei.h"

#include "base/dateizugriff.h"
#include "score/punkte.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turbo-era read error code for a record read beyond the end of a file.
constexpr int Code_Lesefehler = 100;
// Codes 2, 3 and 5 give the reason a Reset step failed; IO_Fehlertext has its own text only for 2
// and 3.
constexpr int Code_Datei_nicht_gefunden = 2;
constexpr int Code_Verzeichnis_nicht_gefunden = 3;
constexpr int Code_Zugriff_verweigert = 5;

/// The first 5670 bytes count; a longer file is read that far.
const Dateizugriff::Leseumfang Umfang{Highscore_Dateigroesse, false};

/// The records of a reading, or why they could not be read. A symlink or anything else that
/// is no plain file fails with code 5.
std::optional<Lesefehler> auswerten(const QString &pfad, const Dateizugriff::Lesung &l, Highscoreeintraege &daten)
{
    // Any status other than Gelesen is a failed open. A missing parent folder takes precedence
    // (3), then a missing file (2), and every other failure, such as a path that is no regular
    // file, becomes 5.
    if (l.status != Dateizugriff::Lesung::Gelesen) {
        int code = Code_Zugriff_verweigert;
        if (!QFileInfo(QFileInfo(pfad).absolutePath()).isDir())
            code = Code_Verzeichnis_nicht_gefunden;
        else if (l.status == Dateizugriff::Lesung::Fehlt)
            code = Code_Datei_nicht_gefunden;
        return Lesefehler{Lesefehler::Reset, code};
    }
    // Umfang caps the read at 5670 bytes, so only a shorter file lands here; e.g. a 27-byte file
    // gives BlockRead 100. On every failure daten is left untouched.
    if (l.bytes.size() != Highscore_Dateigroesse)
        return Lesefehler{Lesefehler::BlockRead, Code_Lesefehler};
    daten = highscoreeintraegeAus(l.bytes);
    return std::nullopt;
}

} // namespace

HighscoreEintrag HighscoreEintrag::leer()
{
    HighscoreEintrag e = blank();
    // Only the first four name bytes change and the other 20 stay spaces from blank; the last
    // score byte makes the field "  0".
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
    // The clamp keeps at most three digits, so the right-aligned copy always fits. For example, 42
    // gives " 42", 1234 gives "999" and −7 gives "  0".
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
    // Counts code points, not bytes, and each becomes exactly one byte. "Zoë" fills three bytes (ë
    // is 0xEB) and the rest stays spaces; nothing is copied from the 25th code point on.
    for (uint z : zeichen) {
        if (i == feld.size())
            break;
        feld[i++] = z <= 0xFF ? char(uchar(z)) : '?';
    }
    return feld;
}

QString nameAusFeld(const HighscoreEintrag &eintrag)
{
    // Latin-1 maps each byte to the code point of the same value, so this returns what namensfeld
    // stored, byte for byte.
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
    // Records lie back to back in index order, name before score, so record k starts at byte
    // 27·(k−1).
    for (const HighscoreEintrag &e : daten) {
        b.append(e.Name.data(), qsizetype(e.Name.size()));
        b.append(e.Punkte.data(), qsizetype(e.Punkte.size()));
    }
    return b;
}

Highscoreeintraege highscoreeintraegeAus(const QByteArray &bytes)
{
    Highscoreeintraege d = leereHighscoreeintraege();
    // Input that is too short yields 210 empty records rather than a partial read; bytes past 5670
    // are ignored.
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
    // Codes 5 and 100 have no text of their own and fall to the default.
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
    // Indexed by Schritt, whose enumerators run 0, 1, 2 in this order. For example, BlockRead with
    // code 100 gives "BlockRead Error: Unbekannter Fehler (100)".
    static const char *const schritte[] = {"AssignFile Error: ", "Reset Error: ", "BlockRead Error: "};
    return QLatin1String(schritte[schritt]) + IO_Fehlertext(code) + QStringLiteral(" (") + QString::number(code)
           + QLatin1Char(')');
}

Highscoredatei::Highscoredatei(QString pfad, int sperrwartezeitMs, Schreibhelfer helfer)
    : m_pfad(std::move(pfad)), m_sperrwartezeitMs(sperrwartezeitMs), m_helfer(std::move(helfer))
{
}

// Path, wait and helper are taken by value, so later changes to the state do not reach this
// object.
Highscoredatei::Highscoredatei(const Highscorezustand &zustand)
    : Highscoredatei(zustand.Highscorepfad, zustand.Sperrwartezeit_ms, zustand.Helfer)
{
}

std::optional<Lesefehler> Highscoredatei::lesen(Highscoreeintraege &daten) const
{
    // Without a lock: nobody can hold up the start of the program. Writers replace the file
    // whole or rewrite it in place at its size, so a reading is never of another size.
    return auswerten(m_pfad, Dateizugriff::lesen(m_pfad, Umfang), daten);
}

bool Highscoredatei::ueberHelfer() const
{
    // An empty helper path means there is no shared file, so every change takes the locked path.
    if (m_helfer.datei.isEmpty())
        return false;
    const QString hier = QFileInfo(m_pfad).absoluteFilePath();
    const QByteArray name = QFile::encodeName(hier);
    // A match needs the same path after cleanup, or else the same device and inode, so another
    // name for the shared file still counts. A missing file can only match by path, because stat
    // fails for it.
    bool paketdatei = QDir::cleanPath(hier) == QDir::cleanPath(m_helfer.datei);
    if (!paketdatei) {
        struct stat a;
        struct stat b;
        paketdatei = ::stat(name.constData(), &a) == 0 && ::stat(QFile::encodeName(m_helfer.datei).constData(), &b) == 0
                     && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }
    // Also when it is missing: nobody but the package may create it.
    return paketdatei && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0;
}

Dateiergebnis Highscoredatei::helferAufrufen(const QStringList &argumente, QByteArray *ausgabe) const
{
    QString programm = m_helfer.programm;
    // Without a configured helper, the program of that name beside the running executable is used.
    if (programm.isEmpty())
        programm = QCoreApplication::applicationDirPath() + QStringLiteral("/quadrimundo-highscore");
    QProcess prozess;
    prozess.setProgram(programm);
    prozess.setArguments(argumente);
    // With a null standard input, the helper never waits for input from this program.
    prozess.setStandardInputFile(QProcess::nullDevice());
    prozess.start();
    // The window keeps painting while the helper waits for another one; its wait is bounded.
    if (QCoreApplication::instance() && prozess.state() != QProcess::NotRunning) {
        QEventLoop schleife;
        QObject::connect(&prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
        QObject::connect(&prozess, &QProcess::errorOccurred, &schleife, &QEventLoop::quit);
        // The loop ends when the helper finishes, fails to run, or runs past the lock wait plus
        // ten seconds. Keyboard and mouse input is not processed while the loop runs.
        QTimer::singleShot(m_sperrwartezeitMs + 10000, &schleife, &QEventLoop::quit);
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Collects the exit state in every case, including when no application object exists and the
    // loop was skipped.
    prozess.waitForFinished(-1);

    Dateiergebnis r;
    auto fehler = [&](Dateizugriff::Fehler::Art art, const QString &grund = {}) {
        // Gesperrt keeps its own status; every other error kind is reported as Schreibfehler.
        r.status = art == Dateizugriff::Fehler::Gesperrt ? Dateiergebnis::Gesperrt : Dateiergebnis::Schreibfehler;
        r.fehler = Dateizugriff::Fehler{art, m_pfad, grund, false};
    };
    // A helper that cannot be started is reported before any exit code is read.
    if (prozess.error() == QProcess::FailedToStart) {
        fehler(Dateizugriff::Fehler::Unlesbar,
               QStringLiteral("Das Schreibprogramm \u201E%1\u201C fehlt oder kann nicht gestartet werden.").arg(programm));
        return r;
    }
    // A crashed helper counts as exit code −1 and so lands in the default branch, reported with
    // that number.
    const int status = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    // Exit codes: 0 means done, 2 means no right, 3 means the file or its lock file is not set up
    // as expected, and 4 means locked.
    switch (status) {
    case 0:
        // The helper's standard output is handed over only after a successful run.
        if (ausgabe)
            *ausgabe = prozess.readAllStandardOutput();
        r.status = Dateiergebnis::Geschrieben;
        break;
    case 2:
        fehler(Dateizugriff::Fehler::KeinRecht);
        break;
    case 3:
        fehler(Dateizugriff::Fehler::Unlesbar,
               QStringLiteral("Sie oder ihre Sperrdatei fehlt oder ist nicht so eingerichtet, wie das Paket sie anlegt. "
                              "Ein Administrator richtet sie mit \u201Edpkg-reconfigure quadrimundo\u201C wieder ein."));
        break;
    case 4:
        fehler(Dateizugriff::Fehler::Gesperrt);
        break;
    default:
        fehler(Dateizugriff::Fehler::Unlesbar,
               QStringLiteral("Das Schreibprogramm \u201E%1\u201C meldet den Fehler %2.").arg(programm).arg(status));
        break;
    }
    return r;
}

Dateiergebnis Highscoredatei::leeren()
{
    if (ueberHelfer()) {
        // After a successful helper run the records are known without reading. After a failure
        // they are re-read, so daten shows what the file still holds, or stays all empty if that
        // read fails too.
        Dateiergebnis r = helferAufrufen({QStringLiteral("leeren")});
        if (r.ok())
            r.daten = leereHighscoreeintraege();
        else
            auswerten(m_pfad, Dateizugriff::lesen(m_pfad, Umfang), r.daten);
        return r;
    }
    // The read error is ignored, so the file is overwritten whether it was usable, damaged or
    // missing.
    return unterSperre([](const std::optional<Lesefehler> &, Dateiergebnis &r) {
        r.daten = leereHighscoreeintraege();
        return true;
    });
}

Dateiergebnis Highscoredatei::erneuernWennUnbrauchbar()
{
    if (ueberHelfer()) {
        QByteArray ausgabe;
        Dateiergebnis r = helferAufrufen({QStringLiteral("erneuern")}, &ausgabe);
        // The helper prints 1 when it renewed the file; any other output means it found the file
        // usable and left it alone.
        if (r.ok() && ausgabe.trimmed() != "1")
            r.status = Dateiergebnis::Unveraendert;
        // Re-read in every case, so daten reflects the file after the helper, even after a failed
        // run.
        auswerten(m_pfad, Dateizugriff::lesen(m_pfad, Umfang), r.daten);
        return r;
    }
    // Another program may have repaired the file (and already saved entries into it) while
    // this one was reporting the damage: such a file is kept.
    return unterSperre([](const std::optional<Lesefehler> &fehler, Dateiergebnis &r) {
        r.lesefehler = fehler;
        // A usable file is not written: returning false reports Unveraendert, with daten as just
        // read.
        if (!fehler)
            return false;
        r.daten = leereHighscoreeintraege();
        return true;
    });
}

Dateiergebnis Highscoredatei::eintragen(const std::array<int, 3> &platzindex, const HighscoreEintrag &neu, int punkte,
                                        const Highscoreeintraege &bisher)
{
    if (ueberHelfer()) {
        const int erster = platzindex[0];
        // The helper takes only the first record number. So only three consecutive numbers
        // starting at 1, 4, 7, … up to 208 are passed on, as Platzindex_berechnen produces; e.g.
        // {40, 41, 42} passes and {0, 0, 0} does not.
        const bool klasse = erster >= 1 && erster <= Highscore_Anzahl - 2 && (erster - 1) % 3 == 0
                            && platzindex[1] == erster + 1 && platzindex[2] == erster + 2;
        Dateiergebnis r;
        // For any other index the helper is not run, and r stays Unveraendert with Platz 4.
        if (klasse) {
            QByteArray name(neu.Name.data(), qsizetype(neu.Name.size()));
            name.replace('\0', '?'); // no character of a typed name
            QByteArray ausgabe;
            // The name goes hex-encoded, so every byte, spaces and non-ASCII ones included, passes
            // as plain hex digits. The score is clamped to 0..999 like its field.
            r = helferAufrufen({QStringLiteral("eintragen"), QString::number(erster), QString::fromLatin1(name.toHex()),
                                QString::number(std::clamp(punkte, 0, 999))},
                               &ausgabe);
            if (r.ok()) {
                // The helper prints the place reached; 4 means no place, and nothing was written.
                r.Platz = std::clamp(ausgabe.trimmed().toInt(), 1, 4);
                r.status = r.Platz <= 3 ? Dateiergebnis::Geschrieben : Dateiergebnis::Unveraendert;
            }
        }
        // What the file holds now.
        r.daten = bisher;
        // daten starts as bisher and is replaced only if this re-read succeeds.
        auswerten(m_pfad, Dateizugriff::lesen(m_pfad, Umfang), r.daten);
        return r;
    }
    return unterSperre([&](const std::optional<Lesefehler> &fehler, Dateiergebnis &r) {
        // A file gone or damaged since the evaluation: the entries read then are kept.
        r.lesefehler = fehler;
        // A failed read leaves r.daten at its empty default, so the records from the evaluation
        // stand in.
        if (fehler)
            r.daten = bisher;
        r.Platz = platzFinden(r.daten, platzindex, punkte);
        // With no place reached, a usable file is left alone. A damaged or missing one is still
        // rewritten from bisher; e.g. a 100-byte file gets bisher's 5670 bytes.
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
    // The single path gives a single reading and a single slot in neu; slot 0 is set only when the
    // change returns true.
    const auto fehler = Dateizugriff::aendern(
        {m_pfad},
        [&](const QList<Dateizugriff::Lesung> &gelesen, QList<std::optional<QByteArray>> &neu) {
            const std::optional<Lesefehler> lesefehler = auswerten(m_pfad, gelesen.constFirst(), r.daten);
            // geaendert is captured so the status below knows whether a write was asked for.
            geaendert = aenderung(lesefehler, r);
            if (geaendert)
                neu[0] = highscoreBytes(r.daten);
            return geaendert;
        },
        Umfang, m_sperrwartezeitMs);
    if (fehler) {
        // Locking, creating or writing failed, so the file is re-read to report what it still
        // holds.
        r.status = fehler->art == Dateizugriff::Fehler::Gesperrt ? Dateiergebnis::Gesperrt : Dateiergebnis::Schreibfehler;
        r.fehler = fehler;
        // What the file still holds.
        auswerten(m_pfad, Dateizugriff::lesen(m_pfad, Umfang), r.daten);
        return r;
    }
    // Without an error, the file was written exactly when the change asked for it.
    r.status = geaendert ? Dateiergebnis::Geschrieben : Dateiergebnis::Unveraendert;
    return r;
}

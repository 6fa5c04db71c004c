#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// Safe access to the files that several programs share: the settings, the password records
/// and the highscore file, in the machine-wide system folder of a classroom PC or on a network
/// folder. Nothing is read, written or locked through a symbolic link (it could point at
/// another user's file), and a named pipe under one of our names never makes the program hang.
///
/// Every change is one locked read–change–replace (`aendern`). The lock is a kernel record
/// lock: the kernel drops it when its holder dies, it reaches other PCs through network
/// folders that support locks, and it is never broken because of its age or a clock. It lies
/// on the data file itself (a class share, where a user may write a file but not its folder),
/// or on a lock file that only the writers can open (the machine-wide folder, so that nobody
/// who may only read can hold the writers up). Readers never lock and never wait: every change
/// replaces a complete file, or rewrites a fixed-size one in place.
namespace Dateizugriff {

/// How long a change waits for another program's lock, in milliseconds.
constexpr int Wartezeit_ms = 5000;
/// Settings and password files larger than this (bytes) are not read.
constexpr qint64 Hoechstgroesse = 1024 * 1024;

/// What a folder entry itself is (a symbolic link is not followed).
enum class Eintragsart {
    Fehlt,   ///< nothing under that name
    Datei,   ///< a plain file
    Verweis, ///< a symbolic link, wherever it points
    Anderes, ///< a folder, a pipe, a device or the like
};

/// The kind of the entry `pfad`.
Eintragsart eintragsart(const QString &pfad);

/// How much of a file is read.
struct Leseumfang
{
    /// At most this many bytes; all when negative.
    qint64 grenze = -1;
    /// A longer file is refused (`Lesung::ZuGross`) rather than read in part.
    bool laengerAblehnen = false;

    /// Settings and password files: up to `Hoechstgroesse`, a longer one not at all.
    static Leseumfang begrenzt() { return {Hoechstgroesse, true}; }
};

/// The outcome of reading a file.
struct Lesung
{
    enum Status {
        Gelesen,    ///< `bytes` holds the file (or its first `grenze` bytes)
        Fehlt,      ///< there is no such file (the folder exists or not)
        Verweis,    ///< the name is a symbolic link; it was not followed
        KeineDatei, ///< the name is a folder, a pipe or the like; it was not read
        ZuGross,    ///< longer than the limit; not read
        Fehler,     ///< the file exists but cannot be read; `grund` says why
    };
    Status status = Fehler;
    QByteArray bytes;
    /// The system's reason, for `Fehler`.
    QString grund;
    /// The system's error number, for `Fehler` (EACCES: this user may not read it).
    int fehlernummer = 0;
};

/// Why a file could not be read or changed, with the German message for the user.
struct Fehler
{
    enum Art {
        Gesperrt,      ///< another program held the lock for the whole wait
        KeinRecht,     ///< this user may not write the file or create it in its folder
        OrdnerFehlt,   ///< the folder does not exist
        Verweis,       ///< the name is a symbolic link
        KeineDatei,    ///< the name is a folder, a pipe or the like
        ZuGross,       ///< the file is longer than it may be
        Unlesbar,      ///< the file cannot be read (`grund`)
        Unspeicherbar, ///< the change cannot be stored in the file's format
        Schreibfehler, ///< creating, writing, syncing or renaming failed (`grund`)
    };
    Art art = Schreibfehler;
    /// The file concerned.
    QString pfad;
    /// The system's reason, for `Unlesbar` and `Schreibfehler`.
    QString grund;
    /// Whether reading (not writing) failed.
    bool beimLesen = false;

    /// The message: "Die Datei „…“ konnte nicht geschrieben werden." (or "… gelesen …"), a line
    /// break and the reason.
    QString text() const;
};

/// The `Fehler` of a reading that did not give the file (`Fehlt` included).
Fehler lesefehler(const QString &pfad, const Lesung &lesung);

/// Reads the file `pfad` without following a symbolic link and without waiting for a pipe's
/// writer. No lock: for files that are only ever replaced whole.
Lesung lesen(const QString &pfad, const Leseumfang &umfang = {});

/// How `aendern` keeps other writers out and what the files it writes look like.
struct Schreibweise
{
    /// Writers lock this file, created when missing, instead of the files themselves. Empty:
    /// each file is locked itself (and created empty to hold its lock when missing).
    QString sperrdatei;
    /// Access mode of each file written, in the order of `pfade`; 0 or missing: a replaced file
    /// keeps its mode, a new one gets the folder's.
    QList<int> modi;
};

/// The change of `aendern`: gets the files as read under the lock, in the order of `pfade`,
/// and sets `neu[i]` to the new content of the files it changes. False: nothing is written.
using Aenderung = std::function<bool(const QList<Lesung> &gelesen, QList<std::optional<QByteArray>> &neu)>;

/// Changes the files `pfade` together: takes the exclusive lock of `weise` (waiting at most
/// `wartezeitMs` in all; meanwhile the thread's events keep running, user input aside), reads
/// them, lets `aenderung` decide, writes the changed ones and releases the lock. Each changed
/// file is replaced by a complete new one renamed over it where the folder allows, else
/// rewritten whole in place and synced (a read-only folder, or one with the sticky bit where
/// the file is another user's). Its own temporary file goes on every failure, and those of
/// earlier saves of this user that were killed (older than an hour) go too. Nothing at all is
/// written when one of the files may not be written, is a link or no plain file, or the lock
/// is not had. Nothing when done (also when `aenderung` declined).
std::optional<Fehler> aendern(const QStringList &pfade, const Aenderung &aenderung, const Leseumfang &umfang = {},
                              int wartezeitMs = Wartezeit_ms, const Schreibweise &weise = {});

/// Whether `ordner` is shared by the members of its group: its files keep its group (setgid).
/// The machine-wide folder of a classroom PC is.
bool gruppenordner(const QString &ordner);

/// Waits `ms` milliseconds. On the thread of the application, its events (painting, timers)
/// keep running meanwhile, all but the user's input.
void warten(int ms);

/// Whether this user may create and replace files in the folder `ordner`.
bool ordnerBeschreibbar(const QString &ordner);

} // namespace Dateizugriff

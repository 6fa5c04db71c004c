#pragma once

#include <QByteArray>
#include <QString>

class QLockFile;

/// Safe access to files in a folder that every user of the PC may write (the machine-wide
/// system folder of a classroom PC). Anyone can put a symbolic link there under the name of
/// one of our files, pointing at another user's file, or a named pipe that would make the
/// program hang. Neither is ever read, written or locked through.
namespace Dateizugriff {

/// What a folder entry itself is (a symbolic link is not followed).
enum class Eintragsart {
    Fehlt,   ///< nothing under that name
    Datei,   ///< a plain file
    Verweis, ///< a symbolic link, wherever it points
    Anderes, ///< a folder, a pipe, a device or the like
};

/// The kind of the entry `pfad`.
Eintragsart eintragsart(const QString &pfad);

/// The rest of a German sentence about an entry of that kind that must not be used:
/// "ist ein symbolischer Verweis auf eine andere Datei" or "ist keine gewöhnliche Datei";
/// empty for a plain file or a missing one.
QString untauglichkeit(Eintragsart art);

/// `untauglichkeit` of the entry `pfad`: empty when it may be used.
QString untauglich(const QString &pfad);

/// The outcome of `lesen`.
struct Lesung
{
    enum Status {
        Gelesen,    ///< `bytes` holds the file
        Fehlt,      ///< there is no such file (the folder exists or not)
        Verweis,    ///< the name is a symbolic link; it was not followed
        KeineDatei, ///< the name is a folder, a pipe or the like; it was not opened or not read
        Fehler,     ///< the file exists but cannot be opened; `grund` says why
    };
    Status status = Fehler;
    QByteArray bytes;
    /// The system's reason, for `Fehler`.
    QString grund;
};

/// Reads the file `pfad`, at most `hoechstens` bytes (all when negative), without following a
/// symbolic link and without waiting for a pipe's writer.
Lesung lesen(const QString &pfad, qint64 hoechstens = -1);

/// The outcome of `ersetzen`.
struct Ersetzung
{
    enum Status {
        Ersetzt,          ///< the file holds the new content
        NichtAngelegt,    ///< the new file beside the old one could not be created
        NichtGeschrieben, ///< writing, syncing or renaming the new file failed
    };
    Status status = Ersetzt;
    /// The system's reason when not `Ersetzt`.
    QString grund;

    bool ok() const { return status == Ersetzt; }
};

/// Replaces the file `pfad` by `inhalt`: a complete new file beside it, synced, then renamed
/// over the old one, so a crash or a full disk leaves the old file whole, never a part of it,
/// and no temporary file behind. The new file keeps the old file's access mode (a new one gets
/// the usual mode for new files) and becomes writable for everybody when the folder is, so
/// the next user of a shared folder can save too. The caller checks `untauglich` first;
/// a link planted in the meantime is replaced by the rename, not written through.
Ersetzung ersetzen(const QString &pfad, const QByteArray &inhalt);

/// Takes `sperre`, waiting up to `wartezeitMs` milliseconds. A lock file older than the lock's
/// stale time is removed first, also when another user's crashed program left it behind
/// (which QLockFile itself may not remove): a lock is held for a moment only. The caller
/// checks `untauglich` of the lock file first. False when the lock is held by another program
/// (`sperre.error()` is then `LockFailedError`) or cannot be created.
bool sperren(QLockFile &sperre, int wartezeitMs);

} // namespace Dateizugriff

#include "base/dateizugriff.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <QDateTime>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace Dateizugriff {

namespace {

#ifdef Q_OS_UNIX
QByteArray nativ(const QString &pfad)
{
    return QFile::encodeName(pfad);
}

/// Access mode of the file replacing the one at `pfad`.
mode_t neuerModus(const QString &pfad)
{
    mode_t modus;
    struct stat alt;
    if (::lstat(nativ(pfad).constData(), &alt) == 0 && S_ISREG(alt.st_mode)) {
        modus = alt.st_mode & 0777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        modus = 0666 & ~maske;
    }
    // Anyone may replace a file in a folder everybody writes, so the next user may as well
    // write it: without this, a file saved by one pupil would be read-only for the next. A
    // sticky folder keeps others from replacing it, and then the file stays as private.
    struct stat ordner;
    if (::stat(nativ(QFileInfo(pfad).absolutePath()).constData(), &ordner) == 0 && (ordner.st_mode & S_IWOTH)
        && !(ordner.st_mode & S_ISVTX))
        modus |= 0666;
    return modus;
}
#endif

} // namespace

Eintragsart eintragsart(const QString &pfad)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(nativ(pfad).constData(), &st) != 0)
        return Eintragsart::Fehlt;
    if (S_ISLNK(st.st_mode))
        return Eintragsart::Verweis;
    return S_ISREG(st.st_mode) ? Eintragsart::Datei : Eintragsart::Anderes;
#else
    const QFileInfo info(pfad);
    if (info.isSymLink())
        return Eintragsart::Verweis;
    if (!info.exists())
        return Eintragsart::Fehlt;
    return info.isFile() ? Eintragsart::Datei : Eintragsart::Anderes;
#endif
}

QString untauglichkeit(Eintragsart art)
{
    switch (art) {
    case Eintragsart::Verweis:
        return QStringLiteral("ist ein symbolischer Verweis auf eine andere Datei");
    case Eintragsart::Anderes:
        return QStringLiteral("ist keine gewöhnliche Datei");
    case Eintragsart::Fehlt:
    case Eintragsart::Datei:
        break;
    }
    return {};
}

QString untauglich(const QString &pfad)
{
    return untauglichkeit(eintragsart(pfad));
}

Lesung lesen(const QString &pfad, qint64 hoechstens)
{
    Lesung l;
#ifdef Q_OS_UNIX
    // The link itself is refused by the open, not looked at before, so it cannot be swapped in
    // between; a pipe opened without blocking is refused by its kind before anything is read.
    const int fd = ::open(nativ(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        l.status = fehler == ENOENT ? Lesung::Fehlt : fehler == ELOOP ? Lesung::Verweis : Lesung::Fehler;
        if (l.status == Lesung::Fehler)
            l.grund = qt_error_string(fehler);
        return l;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        l.status = Lesung::KeineDatei;
        return l;
    }
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        l.grund = datei.errorString();
        return l;
    }
#else
    switch (eintragsart(pfad)) {
    case Eintragsart::Fehlt:
        l.status = Lesung::Fehlt;
        return l;
    case Eintragsart::Verweis:
        l.status = Lesung::Verweis;
        return l;
    case Eintragsart::Anderes:
        l.status = Lesung::KeineDatei;
        return l;
    case Eintragsart::Datei:
        break;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        l.status = datei.exists() ? Lesung::Fehler : Lesung::Fehlt;
        l.grund = datei.errorString();
        return l;
    }
#endif
    l.bytes = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    // A file read only in part must not pass for the whole (it may be written back).
    if (datei.error() != QFileDevice::NoError) {
        l.bytes.clear();
        l.grund = datei.errorString();
        return l;
    }
    l.status = Lesung::Gelesen;
    return l;
}

Ersetzung ersetzen(const QString &pfad, const QByteArray &inhalt)
{
#ifdef Q_OS_UNIX
    // Not QSaveFile: it would write to where a link planted in the meantime points, while
    // rename() replaces the link itself.
    const QFileInfo info(pfad);
    QTemporaryFile neu(info.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!neu.open())
        return {Ersetzung::NichtAngelegt, neu.errorString()};
    // Only attempted: FAT or SMB folders refuse or ignore modes, and that must not stop a save.
    (void)::fchmod(neu.handle(), neuerModus(pfad));
    if (neu.write(inhalt) != inhalt.size() || !neu.flush())
        return {Ersetzung::NichtGeschrieben, neu.errorString()};
    // A network folder may report a failed write only here; no support for it is no failure.
    if (::fsync(neu.handle()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        return {Ersetzung::NichtGeschrieben, qt_error_string(errno)};
    // Asking for the name gives a file that was created unnamed its name in the folder.
    const QByteArray neuerName = nativ(neu.fileName());
    neu.close();
    if (::rename(neuerName.constData(), nativ(info.absoluteFilePath()).constData()) != 0)
        return {Ersetzung::NichtGeschrieben, qt_error_string(errno)};
    neu.setAutoRemove(false);
    return {};
#else
    // Platforms without POSIX links and modes: QSaveFile writes a new file and renames it over
    // the old one, keeping the old file's permissions.
    QSaveFile neu(pfad);
    if (!neu.open(QIODevice::WriteOnly))
        return {Ersetzung::NichtAngelegt, neu.errorString()};
    if (neu.write(inhalt) != inhalt.size() || !neu.commit())
        return {Ersetzung::NichtGeschrieben, neu.errorString()};
    return {};
#endif
}

bool sperren(QLockFile &sperre, int wartezeitMs)
{
#ifdef Q_OS_UNIX
    // QLockFile removes a stale lock only when it may open it for writing, so a lock that
    // another user's crashed program left behind would block saving for good.
    const QByteArray name = nativ(sperre.fileName());
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        const qint64 alterMs = (QDateTime::currentSecsSinceEpoch() - qint64(st.st_mtime)) * 1000;
        if (qAbs(alterMs) > sperre.staleLockTime())
            ::unlink(name.constData());
    }
#endif
    return sperre.tryLock(wartezeitMs);
}

} // namespace Dateizugriff

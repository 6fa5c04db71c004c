#include "base/dateizugriff.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Dateizugriff {

namespace {

QByteArray nativ(const QString &pfad)
{
    return QFile::encodeName(QFileInfo(pfad).absoluteFilePath());
}

QString inAnfuehrung(const QString &text)
{
    return QStringLiteral("\u201E%1\u201C").arg(text);
}

QString ordnerVon(const QString &pfad)
{
    return QFileInfo(pfad).absolutePath();
}

/// An open file; closing it also releases its lock.
class Deskriptor
{
public:
    Deskriptor() = default;
    explicit Deskriptor(int fd) : m_fd(fd) {}
    Deskriptor(Deskriptor &&o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}
    Deskriptor &operator=(Deskriptor &&o) noexcept
    {
        if (this != &o)
            zuruecksetzen(std::exchange(o.m_fd, -1));
        return *this;
    }
    Deskriptor(const Deskriptor &) = delete;
    Deskriptor &operator=(const Deskriptor &) = delete;
    ~Deskriptor() { zuruecksetzen(); }

    int fd() const { return m_fd; }
    void zuruecksetzen(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

enum class Sperrstand { Erhalten, Besetzt };

/// Takes a lock of kind `art` (F_RDLCK, F_WRLCK) over the whole file, trying until `frist`.
Sperrstand sperren(int fd, short art, const QDeadlineTimer &frist)
{
    int pause = 2;
    for (;;) {
        struct flock f = {};
        f.l_type = art;
        f.l_whence = SEEK_SET;
        f.l_start = 0;
        f.l_len = 0;
#ifdef F_OFD_SETLK
        // Owned by the open file, not the process: closing another descriptor of the same file
        // elsewhere in the program does not drop it.
        const int ergebnis = ::fcntl(fd, F_OFD_SETLK, &f);
#else
        const int ergebnis = ::fcntl(fd, F_SETLK, &f);
#endif
        if (ergebnis == 0)
            return Sperrstand::Erhalten;
        // A file system without locks: saving unlocked beats never saving.
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            return Sperrstand::Erhalten;
        if (frist.hasExpired())
            return Sperrstand::Besetzt;
        warten(int(std::clamp<qint64>(frist.remainingTime(), 1, pause)));
        pause = std::min(pause * 2, 50);
    }
}

/// Whether the name still leads to the open file: a program that replaced or removed it while
/// we waited for the lock locked the old file, which no longer counts.
bool nochDieDatei(int fd, const QByteArray &name)
{
    struct stat offen;
    struct stat jetzt;
    return ::fstat(fd, &offen) == 0 && ::lstat(name.constData(), &jetzt) == 0 && offen.st_dev == jetzt.st_dev
           && offen.st_ino == jetzt.st_ino;
}

Lesung ausDeskriptor(int fd, const Leseumfang &umfang)
{
    Lesung l;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        l.grund = qt_error_string(errno);
        return l;
    }
    if (!S_ISREG(st.st_mode)) {
        l.status = Lesung::KeineDatei;
        return l;
    }
    // One byte more than allowed tells a longer file, also one that grows meanwhile.
    const qint64 hoechstens = umfang.grenze < 0 ? -1 : umfang.grenze + (umfang.laengerAblehnen ? 1 : 0);
    if (umfang.laengerAblehnen && umfang.grenze >= 0 && st.st_size > umfang.grenze) {
        l.status = Lesung::ZuGross;
        return l;
    }
    QByteArray bytes;
    char puffer[65536];
    for (;;) {
        qint64 wunsch = qint64(sizeof puffer);
        if (hoechstens >= 0)
            wunsch = std::min(wunsch, hoechstens - qint64(bytes.size()));
        if (wunsch <= 0)
            break;
        const ssize_t n = ::pread(fd, puffer, size_t(wunsch), off_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // A file read only in part must not pass for the whole (it may be written back).
            l.grund = qt_error_string(errno);
            return l;
        }
        if (n == 0)
            break;
        bytes.append(puffer, qsizetype(n));
    }
    if (umfang.laengerAblehnen && umfang.grenze >= 0 && bytes.size() > umfang.grenze) {
        l.status = Lesung::ZuGross;
        return l;
    }
    l.status = Lesung::Gelesen;
    l.bytes = bytes;
    return l;
}

/// Opens for reading: a link is refused by the open itself (so it cannot be swapped in after a
/// look), a pipe opens without waiting for a writer.
int zumLesenOeffnen(const QByteArray &name, Lesung &l)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        l.status = fehler == ENOENT ? Lesung::Fehlt : fehler == ELOOP ? Lesung::Verweis : Lesung::Fehler;
        if (l.status == Lesung::Fehler) {
            l.grund = qt_error_string(fehler);
            l.fehlernummer = fehler;
        }
    }
    return fd;
}

/// Access mode of a file created in `ordner`.
mode_t neuerModus(const QString &ordner)
{
    // A folder whose files keep its group (setgid) is shared by the group's members: each of
    // them may change what another one saved, everybody else may read.
    struct stat st;
    if (::stat(nativ(ordner).constData(), &st) == 0 && (st.st_mode & S_ISGID))
        return 0664;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

Fehler fehlerFuer(Fehler::Art art, const QString &pfad, const QString &grund = {})
{
    Fehler f;
    f.art = art;
    f.pfad = pfad;
    f.grund = grund;
    return f;
}

/// A file opened for a change, with its lock once taken.
struct Aenderungsdatei
{
    QString pfad;
    QByteArray name;
    /// The file as read; none when it is missing (under a lock file).
    Deskriptor fd;
    /// Open for writing too, so it can be rewritten in place.
    bool beschreibbar = false;
    /// Created empty by this change, only to hold the lock.
    bool angelegt = false;
    /// Mode of what is written; 0: the old file's, or the folder's for a new one.
    mode_t modus = 0;
};

Fehler oeffnungsfehler(int fehler, const QString &pfad)
{
    switch (fehler) {
    case ELOOP: return fehlerFuer(Fehler::Verweis, pfad);
    case EISDIR:
    case ENXIO: return fehlerFuer(Fehler::KeineDatei, pfad);
    case EACCES:
    case EPERM:
    case EROFS: return fehlerFuer(Fehler::KeinRecht, pfad);
    case ENOENT:
    case ENOTDIR: return fehlerFuer(Fehler::OrdnerFehlt, pfad);
    default: return fehlerFuer(Fehler::Schreibfehler, pfad, qt_error_string(fehler));
    }
}

/// Opens a file for a change under a lock file: for writing where allowed (so it can be
/// rewritten in place), else for reading; a missing file stays missing.
std::optional<Fehler> unterSperrdateiOeffnen(Aenderungsdatei &d)
{
    int fd = ::open(d.name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    d.beschreibbar = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(d.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        if (fehler == ENOENT && QFileInfo(ordnerVon(d.pfad)).isDir())
            return std::nullopt;
        return oeffnungsfehler(fehler, d.pfad);
    }
    d.fd.zuruecksetzen(fd);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        d.fd.zuruecksetzen();
        return fehlerFuer(Fehler::KeineDatei, d.pfad);
    }
    return std::nullopt;
}

/// Opens (or creates) the lock file of a change and takes its lock.
std::optional<Fehler> sperrdateiSperren(const QString &pfad, Deskriptor &sperre, const QDeadlineTimer &frist,
                                        const QString &fuer)
{
    const QByteArray name = nativ(pfad);
    int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Only the writers may open it: nobody else can lock it and so hold them up.
        const mode_t modus = neuerModus(ordnerVon(pfad)) & 0770;
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, modus);
        if (fd >= 0)
            (void)::fchmod(fd, modus);
    }
    if (fd < 0) {
        Fehler f = oeffnungsfehler(errno, pfad);
        if (f.art == Fehler::KeinRecht)
            f.pfad = fuer; // the user may not write what is to be saved
        return f;
    }
    sperre.zuruecksetzen(fd);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fehlerFuer(Fehler::KeineDatei, pfad);
    if (sperren(fd, F_WRLCK, frist) == Sperrstand::Besetzt)
        return fehlerFuer(Fehler::Gesperrt, fuer);
    return std::nullopt;
}

std::optional<Fehler> zumAendernOeffnen(Aenderungsdatei &d)
{
    for (int versuch = 0;; ++versuch) {
        d.angelegt = false;
        int fd = ::open(d.name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            d.fd.zuruecksetzen(fd);
            d.beschreibbar = true;
            struct stat st;
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                d.fd.zuruecksetzen();
                return fehlerFuer(Fehler::KeineDatei, d.pfad);
            }
            return std::nullopt;
        }
        int fehler = errno;
        switch (fehler) {
        case ELOOP: return fehlerFuer(Fehler::Verweis, d.pfad);
        case EISDIR:
        case ENXIO: return fehlerFuer(Fehler::KeineDatei, d.pfad);
        case EACCES:
        case EPERM:
        case EROFS: return fehlerFuer(Fehler::KeinRecht, d.pfad);
        case ENOTDIR: return fehlerFuer(Fehler::OrdnerFehlt, d.pfad);
        case ENOENT: break;
        default: return fehlerFuer(Fehler::Schreibfehler, d.pfad, qt_error_string(fehler));
        }
        const mode_t modus = neuerModus(ordnerVon(d.pfad));
        fd = ::open(d.name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
        if (fd >= 0) {
            d.fd.zuruecksetzen(fd);
            d.beschreibbar = true;
            d.angelegt = true;
            // The umask may have taken away what the shared folder's members need.
            (void)::fchmod(fd, modus);
            return std::nullopt;
        }
        fehler = errno;
        if (fehler == EEXIST && versuch < 20)
            continue; // another program created it just now
        switch (fehler) {
        case ENOENT:
        case ENOTDIR: return fehlerFuer(Fehler::OrdnerFehlt, d.pfad);
        case EACCES:
        case EPERM:
        case EROFS: return fehlerFuer(Fehler::KeinRecht, d.pfad);
        default: return fehlerFuer(Fehler::Schreibfehler, d.pfad, qt_error_string(fehler));
        }
    }
}

bool allesSchreiben(int fd, const QByteArray &inhalt, bool ab0)
{
    qint64 geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const char *von = inhalt.constData() + geschrieben;
        const size_t rest = size_t(inhalt.size() - geschrieben);
        const ssize_t n = ab0 ? ::pwrite(fd, von, rest, off_t(geschrieben)) : ::write(fd, von, rest);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

/// fsync; a file system that cannot sync is no failure, a network folder reporting a lost
/// write only here is.
bool synchronisieren(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

/// Removes this user's temporary files of `name` (its name, a dot and six letters or digits)
/// that a killed save left behind: those older than an hour, so no running save loses its own.
void veralteteEntfernen(const QByteArray &name)
{
    const int schnitt = int(name.lastIndexOf('/'));
    const QByteArray ordner = schnitt > 0 ? name.left(schnitt) : QByteArray("/");
    const QByteArray vorn = name.mid(schnitt + 1) + '.';
    DIR *verzeichnis = ::opendir(ordner.constData());
    if (!verzeichnis)
        return;
    const time_t grenze = ::time(nullptr) - 3600;
    while (const dirent *e = ::readdir(verzeichnis)) {
        const QByteArray n(e->d_name);
        if (n.size() != vorn.size() + 6 || !n.startsWith(vorn))
            continue;
        const QByteArray rest = n.mid(vorn.size());
        if (!std::all_of(rest.cbegin(), rest.cend(), [](char c) { return std::isalnum(uchar(c)); }))
            continue;
        struct stat st;
        if (::fstatat(::dirfd(verzeichnis), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid() && st.st_mtime < grenze)
            ::unlinkat(::dirfd(verzeichnis), e->d_name, 0);
    }
    ::closedir(verzeichnis);
}

/// Rewrites the open file whole, in place, and syncs it. Fixed-size records stay whole records
/// even if the write is torn.
std::optional<Fehler> anOrtUndStelle(const Aenderungsdatei &d, const QByteArray &inhalt)
{
    if (!d.beschreibbar)
        return fehlerFuer(Fehler::KeinRecht, d.pfad);
    if (!allesSchreiben(d.fd.fd(), inhalt, true) || ::ftruncate(d.fd.fd(), off_t(inhalt.size())) != 0
        || !synchronisieren(d.fd.fd()))
        return fehlerFuer(Fehler::Schreibfehler, d.pfad, qt_error_string(errno));
    return std::nullopt;
}

std::optional<Fehler> ersetzen(const Aenderungsdatei &d, const QByteArray &inhalt)
{
    veralteteEntfernen(d.name);
    // Where the folder may be written: a complete new file renamed over the old one, so a crash
    // or a full disk leaves the old file whole. It keeps the old file's mode and group.
    QByteArray vorlage = d.name + ".XXXXXX";
    const int neu = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (neu >= 0) {
        struct stat alt;
        const bool gibtAlt = d.fd.fd() >= 0 && ::fstat(d.fd.fd(), &alt) == 0;
        // Only attempted: FAT or SMB folders refuse or ignore modes and owners.
        if (gibtAlt && ::fchown(neu, uid_t(-1), alt.st_gid) != 0) {
            // keeps the group it was created with
        }
        const mode_t modus = d.modus ? d.modus : gibtAlt ? (alt.st_mode & 0777) : neuerModus(ordnerVon(d.pfad));
        (void)::fchmod(neu, modus);
        const bool ok = allesSchreiben(neu, inhalt, false) && synchronisieren(neu);
        int fehler = errno;
        ::close(neu);
        if (ok && ::rename(vorlage.constData(), d.name.constData()) == 0)
            return std::nullopt;
        if (ok)
            fehler = errno;
        ::unlink(vorlage.constData());
        // A folder with the sticky bit lets everybody create files but replace only their own:
        // another user's file that this one may write is rewritten in place.
        if (ok && (fehler == EACCES || fehler == EPERM) && d.beschreibbar)
            return anOrtUndStelle(d, inhalt);
        return fehlerFuer(Fehler::Schreibfehler, d.pfad, qt_error_string(fehler));
    }
    const int fehler = errno;
    if (fehler != EACCES && fehler != EPERM && fehler != EROFS)
        return fehlerFuer(Fehler::Schreibfehler, d.pfad, qt_error_string(fehler));
    // Only the file may be written (a shared highscore file in a read-only folder).
    return anOrtUndStelle(d, inhalt);
}

/// Removes the files created only for their locks, unless something was written to them.
void angelegteEntfernen(std::vector<Aenderungsdatei> &dateien)
{
    for (Aenderungsdatei &d : dateien) {
        struct stat st;
        if (d.angelegt && d.fd.fd() >= 0 && ::fstat(d.fd.fd(), &st) == 0 && st.st_size == 0
            && nochDieDatei(d.fd.fd(), d.name))
            ::unlink(d.name.constData());
    }
}

} // namespace

Eintragsart eintragsart(const QString &pfad)
{
    struct stat st;
    if (::lstat(nativ(pfad).constData(), &st) != 0)
        return Eintragsart::Fehlt;
    if (S_ISLNK(st.st_mode))
        return Eintragsart::Verweis;
    return S_ISREG(st.st_mode) ? Eintragsart::Datei : Eintragsart::Anderes;
}

QString Fehler::text() const
{
    const QString datei = inAnfuehrung(QFileInfo(pfad).absoluteFilePath());
    const QString ordner = inAnfuehrung(ordnerVon(pfad));
    const QString kopf = beimLesen ? QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(datei)
                                   : QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(datei);
    QString warum;
    switch (art) {
    case Gesperrt:
        warum = QStringLiteral("Sie wird gerade von einem anderen Programm benutzt. "
                               "Bitte einen Moment warten und es dann noch einmal versuchen.");
        break;
    case KeinRecht:
        warum = eintragsart(pfad) == Eintragsart::Fehlt ? QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(ordner)
                                                        : QStringLiteral("Sie ist schreibgeschützt.");
        break;
    case OrdnerFehlt:
        warum = QStringLiteral("Der Ordner %1 existiert nicht.").arg(ordner);
        break;
    case Verweis:
        warum = QStringLiteral("Sie ist eine symbolische Verknüpfung. Damit keine fremde Datei überschrieben wird, "
                               "geht Quadrimundo nicht durch eine Verknüpfung hindurch.");
        break;
    case KeineDatei:
        warum = QStringLiteral("Sie ist keine gewöhnliche Datei.");
        break;
    case ZuGross:
        warum = QStringLiteral("Sie ist größer als 1 MiB.");
        break;
    case Unlesbar:
        warum = grund;
        break;
    case Unspeicherbar:
        warum = QStringLiteral("Der Name oder der Wert ist nicht speicherbar.");
        break;
    case Schreibfehler:
        warum = QStringLiteral("Fehler beim Schreiben: %1").arg(grund);
        break;
    }
    return kopf + QChar(13) + warum;
}

Fehler lesefehler(const QString &pfad, const Lesung &lesung)
{
    Fehler f;
    f.pfad = pfad;
    f.beimLesen = true;
    switch (lesung.status) {
    case Lesung::Verweis: f.art = Fehler::Verweis; break;
    case Lesung::KeineDatei: f.art = Fehler::KeineDatei; break;
    case Lesung::ZuGross: f.art = Fehler::ZuGross; break;
    case Lesung::Fehlt:
        f.art = QFileInfo(ordnerVon(pfad)).isDir() ? Fehler::Unlesbar : Fehler::OrdnerFehlt;
        f.grund = QStringLiteral("Sie existiert nicht.");
        break;
    case Lesung::Gelesen:
    case Lesung::Fehler:
        f.art = Fehler::Unlesbar;
        f.grund = lesung.grund;
        break;
    }
    return f;
}

Lesung lesen(const QString &pfad, const Leseumfang &umfang)
{
    Lesung l;
    const Deskriptor fd(zumLesenOeffnen(nativ(pfad), l));
    if (fd.fd() < 0)
        return l;
    return ausDeskriptor(fd.fd(), umfang);
}

std::optional<Fehler> aendern(const QStringList &pfade, const Aenderung &aenderung, const Leseumfang &umfang,
                              int wartezeitMs, const Schreibweise &weise)
{
    std::vector<Aenderungsdatei> dateien(std::size_t(pfade.size()));
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        dateien[i].pfad = pfade[qsizetype(i)];
        dateien[i].name = nativ(dateien[i].pfad);
        if (qsizetype(i) < weise.modi.size())
            dateien[i].modus = mode_t(weise.modi[qsizetype(i)]) & 07777;
        // A planted link or pipe is refused at once, before any waiting for a lock.
        switch (eintragsart(dateien[i].pfad)) {
        case Eintragsart::Verweis: return fehlerFuer(Fehler::Verweis, dateien[i].pfad);
        case Eintragsart::Anderes: return fehlerFuer(Fehler::KeineDatei, dateien[i].pfad);
        case Eintragsart::Fehlt:
        case Eintragsart::Datei: break;
        }
    }

    const QDeadlineTimer frist(wartezeitMs);
    Deskriptor sperre;
    if (!weise.sperrdatei.isEmpty()) {
        if (auto f = sperrdateiSperren(weise.sperrdatei, sperre, frist, pfade.value(0)))
            return f;
        for (Aenderungsdatei &d : dateien) {
            if (auto f = unterSperrdateiOeffnen(d))
                return f;
        }
    } else {
        for (Aenderungsdatei &d : dateien) {
            for (;;) {
                if (auto f = zumAendernOeffnen(d)) {
                    angelegteEntfernen(dateien);
                    return f;
                }
                if (sperren(d.fd.fd(), F_WRLCK, frist) == Sperrstand::Besetzt) {
                    angelegteEntfernen(dateien);
                    return fehlerFuer(Fehler::Gesperrt, d.pfad);
                }
                if (nochDieDatei(d.fd.fd(), d.name))
                    break;
                d.fd.zuruecksetzen();
            }
        }
    }

    QList<Lesung> gelesen;
    for (const Aenderungsdatei &d : dateien) {
        Lesung l;
        if (d.angelegt || d.fd.fd() < 0)
            l.status = Lesung::Fehlt;
        else
            l = ausDeskriptor(d.fd.fd(), umfang);
        gelesen.append(l);
    }
    QList<std::optional<QByteArray>> neu(gelesen.size());
    if (!aenderung(gelesen, neu)) {
        angelegteEntfernen(dateien);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const std::optional<QByteArray> &inhalt = neu[qsizetype(i)];
        if (!inhalt)
            continue;
        if (auto f = ersetzen(dateien[i], *inhalt)) {
            angelegteEntfernen(dateien);
            return f;
        }
        dateien[i].angelegt = false;
    }
    angelegteEntfernen(dateien);
    return std::nullopt;
}

bool gruppenordner(const QString &ordner)
{
    struct stat st;
    return ::stat(nativ(ordner).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISGID);
}

void warten(int ms)
{
    const QCoreApplication *anwendung = QCoreApplication::instance();
    if (anwendung && QThread::currentThread() == anwendung->thread()) {
        QEventLoop schleife;
        QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QThread::msleep(ulong(std::max(ms, 0)));
}

bool ordnerBeschreibbar(const QString &ordner)
{
    return ::faccessat(AT_FDCWD, nativ(ordner).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace Dateizugriff

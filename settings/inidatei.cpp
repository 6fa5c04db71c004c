#include "settings/inidatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool istLeer(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray beschnitten(const QByteArray &b)
{
    int anfang = 0;
    int ende = int(b.size());
    while (anfang < ende && istLeer(b.at(anfang)))
        ++anfang;
    while (ende > anfang && istLeer(b.at(ende - 1)))
        --ende;
    return b.mid(anfang, ende - anfang);
}

/// The section name of a header line, or nothing for other lines.
std::optional<QByteArray> abschnittsname(const QByteArray &zeile)
{
    const QByteArray z = beschnitten(zeile);
    if (!z.startsWith('['))
        return std::nullopt;
    const int zu = int(z.lastIndexOf(']'));
    if (zu < 1)
        return std::nullopt;
    return beschnitten(z.mid(1, zu - 1));
}

bool ohneZeilenbruch(const QByteArray &b)
{
    return !b.contains('\n') && !b.contains('\r') && !b.contains('\0');
}

bool ohneRandleer(const QByteArray &b)
{
    return b.isEmpty() || (!istLeer(b.front()) && !istLeer(b.back()));
}

// The files live in a folder that every user of a classroom PC may write. A pupil could put
// a symbolic link there under the name of a file or of its lock file, pointing at another
// user's file, or a named pipe that makes the program hang. Neither is ever used.
const QString Verweis = QStringLiteral("ist ein symbolischer Verweis auf eine andere Datei");
const QString KeineDatei = QStringLiteral("ist keine gewöhnliche Datei");

QByteArray nativ(const QString &pfad)
{
    return QFile::encodeName(pfad);
}

/// Why the entry `pfad` itself (a link not followed) must not be used ("ist ..."); empty when
/// it is a plain file or missing.
QString untauglich(const QString &pfad)
{
    struct stat st;
    if (::lstat(nativ(pfad).constData(), &st) != 0)
        return {};
    if (S_ISLNK(st.st_mode))
        return Verweis;
    return S_ISREG(st.st_mode) ? QString() : KeineDatei;
}

/// Takes the lock. QLockFile removes a stale lock only when it may open it for writing, so a
/// lock that another user's crashed program left behind would block saving for good. Ours is
/// held for a moment only: one older than the stale time is a leftover and goes first.
bool sperren(QLockFile &sperre, const QString &sperrpfad)
{
    struct stat st;
    if (::lstat(nativ(sperrpfad).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        const qint64 alterMs = (QDateTime::currentSecsSinceEpoch() - qint64(st.st_mtime)) * 1000;
        if (qAbs(alterMs) > sperre.staleLockTime())
            ::unlink(nativ(sperrpfad).constData());
    }
    return sperre.tryLock(3000);
}

/// Replaces the file at `pfad` by `inhalt`: a new file beside it, written and synced, then
/// renamed over the old one. A crash leaves the old file or the new one, never a part, and a
/// rename replaces a link planted meanwhile instead of writing through it.
bool ersetzen(const QString &pfad, const QByteArray &inhalt, QString &grund)
{
    const QFileInfo info(pfad);
    struct stat alt;
    const bool gab = ::lstat(nativ(pfad).constData(), &alt) == 0;
    mode_t modus = gab ? (alt.st_mode & 0777) : 0644;
    // In a folder shared by every user of the machine, the next user must be able to write too.
    struct stat ordner;
    if (::stat(nativ(info.absolutePath()).constData(), &ordner) == 0 && (ordner.st_mode & S_IWOTH))
        modus |= 0666;

    QTemporaryFile neu(info.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!neu.open()) {
        grund = neu.errorString();
        return false;
    }
    // Only attempted: FAT or SMB folders refuse or ignore modes, and that must not stop a save.
    (void)::fchmod(neu.handle(), modus);
    if (neu.write(inhalt) != inhalt.size() || !neu.flush()) {
        grund = neu.errorString();
        return false;
    }
    // A network folder may report a failed write only here; no support for it is no failure.
    if (::fsync(neu.handle()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
        grund = qt_error_string(errno);
        return false;
    }
    // Asking for the name gives a file that was created unnamed its name in the folder.
    const QByteArray neuerName = nativ(neu.fileName());
    neu.close();
    if (::rename(neuerName.constData(), nativ(pfad).constData()) != 0) {
        grund = qt_error_string(errno);
        return false;
    }
    neu.setAutoRemove(false);
    return true;
}

} // namespace

bool gleichOhneGrossKleinAZ(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    const auto gross = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
    for (int i = 0; i < int(a.size()); ++i) {
        if (gross(a.at(i)) != gross(b.at(i)))
            return false;
    }
    return true;
}

IniDatei IniDatei::ausBytes(const QByteArray &bytes)
{
    IniDatei d;
    if (bytes.isEmpty())
        return d;
    d.m_zeilen = bytes.split('\n');
    if (bytes.endsWith('\n'))
        d.m_zeilen.removeLast();
    for (QByteArray &z : d.m_zeilen) {
        if (z.endsWith('\r'))
            z.chop(1);
    }
    return d;
}

QByteArray IniDatei::bytes() const
{
    QByteArray b;
    for (const QByteArray &z : m_zeilen) {
        b += z;
        b += '\n';
    }
    return b;
}

int IniDatei::abschnittsZeile(const QByteArray &abschnitt) const
{
    for (int i = 0; i < int(m_zeilen.size()); ++i) {
        const auto name = abschnittsname(m_zeilen.at(i));
        if (name && gleichOhneGrossKleinAZ(*name, abschnitt))
            return i;
    }
    return -1;
}

int IniDatei::schluesselZeile(int kopf, const QByteArray &schluessel) const
{
    for (int i = kopf + 1; i < int(m_zeilen.size()); ++i) {
        const QByteArray &z = m_zeilen.at(i);
        if (abschnittsname(z))
            break;
        const int gleich = int(z.indexOf('='));
        if (gleich >= 0 && gleichOhneGrossKleinAZ(beschnitten(z.left(gleich)), schluessel))
            return i;
    }
    return -1;
}

std::optional<QByteArray> IniDatei::wert(const QByteArray &abschnitt, const QByteArray &schluessel) const
{
    const int kopf = abschnittsZeile(abschnitt);
    if (kopf < 0)
        return std::nullopt;
    const int zeile = schluesselZeile(kopf, schluessel);
    if (zeile < 0)
        return std::nullopt;
    const QByteArray &z = m_zeilen.at(zeile);
    return beschnitten(z.mid(z.indexOf('=') + 1));
}

bool IniDatei::abschnittZulaessig(const QByteArray &abschnitt)
{
    return !abschnitt.isEmpty() && ohneZeilenbruch(abschnitt) && ohneRandleer(abschnitt);
}

bool IniDatei::schluesselZulaessig(const QByteArray &schluessel)
{
    return !schluessel.isEmpty() && ohneZeilenbruch(schluessel) && ohneRandleer(schluessel)
           && !schluessel.contains('=') && !schluessel.startsWith('[');
}

bool IniDatei::wertZulaessig(const QByteArray &wert)
{
    return ohneZeilenbruch(wert) && ohneRandleer(wert);
}

bool IniDatei::setzen(const QByteArray &abschnitt, const QByteArray &schluessel, const QByteArray &wert)
{
    if (!abschnittZulaessig(abschnitt) || !schluesselZulaessig(schluessel) || !wertZulaessig(wert))
        return false;
    const QByteArray neu = schluessel + '=' + wert;
    int kopf = abschnittsZeile(abschnitt);
    if (kopf < 0) {
        m_zeilen.append('[' + abschnitt + ']');
        m_zeilen.append(neu);
        return true;
    }
    const int zeile = schluesselZeile(kopf, schluessel);
    if (zeile >= 0) {
        // The key keeps the spelling it has in the file.
        QByteArray &z = m_zeilen[zeile];
        z = z.left(z.indexOf('=') + 1) + wert;
        return true;
    }
    // After the section's last non-empty line, so a blank line before the next section stays.
    int ende = kopf + 1;
    while (ende < int(m_zeilen.size()) && !abschnittsname(m_zeilen.at(ende)))
        ++ende;
    while (ende > kopf + 1 && beschnitten(m_zeilen.at(ende - 1)).isEmpty())
        --ende;
    m_zeilen.insert(ende, neu);
    return true;
}

bool IniDatei::rohLaden(const QString &pfad, IniDatei &ziel, QString &grund)
{
    // Without following a link and without waiting for a pipe's writer.
    const int fd = ::open(nativ(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            ziel = IniDatei();
            return true;
        }
        grund = errno == ELOOP ? QStringLiteral("Sie %1.").arg(Verweis) : qt_error_string(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        grund = QStringLiteral("Sie %1.").arg(KeineDatei);
        return false;
    }
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        grund = datei.errorString();
        return false;
    }
    ziel = ausBytes(datei.readAll());
    return true;
}

bool IniDatei::laden(const QString &pfad, IniDatei &ziel, QString *fehler)
{
    QString grund;
    if (rohLaden(pfad, ziel, grund))
        return true;
    if (fehler)
        *fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                      .arg(QDir::toNativeSeparators(pfad), grund);
    return false;
}

bool IniDatei::aendern(const QString &pfad, const std::function<bool(IniDatei &)> &aendern, QString *fehler)
{
    const auto gescheitert = [&](const QString &grund) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                          .arg(QDir::toNativeSeparators(pfad), grund);
        return false;
    };

    // Nothing is written through a link or into anything but a plain file, the lock included.
    if (const QString warum = untauglich(pfad); !warum.isEmpty())
        return gescheitert(QStringLiteral("Sie %1.").arg(warum));
    const QString sperrpfad = pfad + QStringLiteral(".lock");
    if (const QString warum = untauglich(sperrpfad); !warum.isEmpty())
        return gescheitert(QStringLiteral("Die Sperrdatei \"%1\" %2.").arg(QDir::toNativeSeparators(sperrpfad), warum));

    // Several programs (or several pupils' sessions) may write the same file.
    QLockFile sperre(sperrpfad);
    if (!sperren(sperre, sperrpfad))
        return gescheitert(sperre.error() == QLockFile::LockFailedError
                               ? QStringLiteral("Sie ist von einem anderen Programm gesperrt.")
                               : QStringLiteral("Die Sperrdatei kann nicht angelegt werden."));

    IniDatei datei;
    QString grund;
    if (!rohLaden(pfad, datei, grund))
        return gescheitert(grund);
    if (!aendern(datei))
        return gescheitert(QStringLiteral("Der Name oder der Wert ist nicht speicherbar."));
    if (!ersetzen(pfad, datei.bytes(), grund))
        return gescheitert(grund);
    return true;
}

bool IniDatei::wertSchreiben(const QString &pfad, const QByteArray &abschnitt, const QByteArray &schluessel,
                             const QByteArray &wert, QString *fehler)
{
    return aendern(pfad, [&](IniDatei &d) { return d.setzen(abschnitt, schluessel, wert); }, fehler);
}

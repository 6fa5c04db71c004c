#pragma once
// Another program's lock on a shared file, for tests of the saving code.

#include <QFile>
#include <QString>
#include <QtGlobal>

// Kernel record locks and user ids: the tests that use them skip off Unix.
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

/// Holds a kernel record lock on `pfad` through an open file of its own, as another program
/// would (locks of two open files conflict within one process too). Creates the file if missing.
/// `lesend`: a read lock through a file opened for reading, as anybody who may read it can.
class Fremdsperre
{
public:
    explicit Fremdsperre(const QString &pfad, bool lesend = false)
        : m_fd(lesend ? ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC)
                      : ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        struct flock f = {};
        f.l_type = lesend ? F_RDLCK : F_WRLCK;
        f.l_whence = SEEK_SET;
        m_gehalten = m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &f) == 0;
    }
    ~Fremdsperre()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fremdsperre(const Fremdsperre &) = delete;
    Fremdsperre &operator=(const Fremdsperre &) = delete;

    bool gehalten() const { return m_gehalten; }

private:
    int m_fd;
    bool m_gehalten = false;
};

/// While it lives, file access is checked as for an ordinary account ("nobody") when the tests
/// run as root, who may write everywhere; otherwise it changes nothing.
class AlsGewoehnlicherBenutzer
{
public:
    AlsGewoehnlicherBenutzer()
    {
        if (::geteuid() != 0)
            return;
        m_aktiv = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AlsGewoehnlicherBenutzer()
    {
        if (m_aktiv && ::seteuid(0) == 0) {
            if (::setegid(0) != 0) {
                // stays with the other group; the test process ends soon
            }
        }
    }
    AlsGewoehnlicherBenutzer(const AlsGewoehnlicherBenutzer &) = delete;
    AlsGewoehnlicherBenutzer &operator=(const AlsGewoehnlicherBenutzer &) = delete;

private:
    bool m_aktiv = false;
};

#endif // Q_OS_UNIX

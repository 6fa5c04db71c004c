// The only writer of the hall of fame that the package shares between all accounts of a PC.
// It runs with the rights of the group that owns the file (setgid), so pupils can save their
// entries without being able to write, empty or lock the file themselves. It also runs as a
// user of its own (setuid, not root), which it makes its real user at once: a pupil could
// otherwise stop it with a signal while it holds the lock and so hold up everybody's saves.
//
//   quadrimundo-highscore eintragen ERSTER NAME PUNKTE
//       places NAME (24 bytes of ISO 8859-1, none of them 0, given as 48 hexadecimal digits, so
//       that no locale can change them) with PUNKTE (0..999) among the entries
//       ERSTER, ERSTER+1, ERSTER+2 (ERSTER = 1, 4, 7, ... 208: the first place of a class) by
//       the usual rules, and prints the place reached (1..3, or 4 for none)
//   quadrimundo-highscore erneuern
//       writes 210 empty entries if the file is unusable (not 5670 bytes long); prints 1 when it
//       did, else 0
//   quadrimundo-highscore leeren
//       writes 210 empty entries; only for a member of the group owning the folder (teachers)
//
// Exit status: 0 done, 1 bad call, 2 not allowed, 3 file or lock missing or not as installed,
// 4 another helper held the lock too long, 5 reading or writing failed. Nothing is written
// unless the status is 0.
//
// Trust: nothing from the caller but the arguments, which are checked to the byte; no
// environment, fixed paths, no other program started. The file is written in place (it stays
// root's, and readers never see another size than 5670 bytes); the helpers exclude each other
// by a lock file that only the group can open, so no pupil can hold them up. Files are opened
// without following links and must be plain files of root and the helper's group with a
// single name, so a teacher who may rename entries of the folder cannot steer a write elsewhere.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef QUADRIMUNDO_HELFER_ORDNER
#define QUADRIMUNDO_HELFER_ORDNER "/var/lib/quadrimundo"
#endif

namespace {

constexpr const char *Ordner = QUADRIMUNDO_HELFER_ORDNER;
constexpr const char *Datei = QUADRIMUNDO_HELFER_ORDNER "/highscore.dat";
constexpr const char *Sperrdatei = QUADRIMUNDO_HELFER_ORDNER "/highscore.sperre";

constexpr int Namenslaenge = 24;
constexpr int Punktelaenge = 3;
constexpr int Eintragsgroesse = Namenslaenge + Punktelaenge;
constexpr int Anzahl = 210;
constexpr int Dateigroesse = Anzahl * Eintragsgroesse; // 5670
constexpr int Wartezeit_ms = 5000;

enum Status { Fertig = 0, Aufruffehler = 1, Verboten = 2, Dateifehlt = 3, Gesperrt = 4, Eafehler = 5 };

using Daten = std::array<char, Dateigroesse>;

[[noreturn]] void ende(Status status, const char *text)
{
    if (text)
        std::fprintf(stderr, "quadrimundo-highscore: %s\n", text);
    std::exit(status);
}

/// A decimal number of 1 to 3 digits without sign or leading zero, or -1.
int zahl(const char *text)
{
    const std::size_t n = std::strlen(text);
    if (n < 1 || n > 3 || (n > 1 && text[0] == '0'))
        return -1;
    int wert = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        wert = wert * 10 + (text[i] - '0');
    }
    return wert;
}

int hexziffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// 48 hexadecimal digits as the 24 bytes of a name field; false for anything else or a 0 byte.
bool namensfeld(const char *text, char *feld)
{
    if (std::strlen(text) != std::size_t(2 * Namenslaenge))
        return false;
    for (int i = 0; i < Namenslaenge; ++i) {
        const int hoch = hexziffer(text[2 * i]);
        const int tief = hexziffer(text[2 * i + 1]);
        if (hoch < 0 || tief < 0 || hoch * 16 + tief == 0)
            return false;
        feld[i] = char(hoch * 16 + tief);
    }
    return true;
}

/// A score field as the program reads it: leading spaces skipped, an optional sign, digits;
/// anything else counts as 0.
int punkteAusFeld(const char *feld)
{
    int i = 0;
    while (i < Punktelaenge && feld[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < Punktelaenge && (feld[i] == '-' || feld[i] == '+'))
        negativ = feld[i++] == '-';
    if (i == Punktelaenge)
        return 0;
    int wert = 0;
    for (; i < Punktelaenge; ++i) {
        if (feld[i] < '0' || feld[i] > '9')
            return 0;
        wert = wert * 10 + (feld[i] - '0');
    }
    return negativ ? -wert : wert;
}

void leer(Daten &d)
{
    for (int k = 0; k < Anzahl; ++k) {
        char *e = d.data() + k * Eintragsgroesse;
        std::memset(e, ' ', Eintragsgroesse);
        std::memcpy(e, "Leer", 4);
        e[Eintragsgroesse - 1] = '0';
    }
}

/// Opens a file of the folder for reading and writing: no link, a plain file of root and this
/// program's group with a single name.
int oeffnen(const char *pfad)
{
    const int fd = ::open(pfad, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        ende(Dateifehlt, std::strerror(errno));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != 0 || st.st_gid != ::getegid()
        || st.st_nlink != 1)
        ende(Dateifehlt, "Datei nicht wie eingerichtet");
    return fd;
}

/// Waits for the helpers' lock, at most `Wartezeit_ms`. It lives as long as the process.
void sperren(int fd)
{
    for (int gewartet = 0;; gewartet += 10) {
        struct flock f = {};
        f.l_type = F_WRLCK;
        f.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
        const int ergebnis = ::fcntl(fd, F_OFD_SETLK, &f);
#else
        const int ergebnis = ::fcntl(fd, F_SETLK, &f);
#endif
        if (ergebnis == 0)
            return;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            ende(Eafehler, std::strerror(errno));
        if (gewartet >= Wartezeit_ms)
            ende(Gesperrt, "gesperrt");
        const struct timespec pause = {0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

/// The records, or false when the file is shorter than 5670 bytes.
bool lesen(int fd, Daten &d)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        ende(Eafehler, std::strerror(errno));
    // Only the first 5670 bytes of a longer file count, as for the program.
    if (st.st_size < Dateigroesse)
        return false;
    std::size_t gelesen = 0;
    while (gelesen < d.size()) {
        const ssize_t n = ::pread(fd, d.data() + gelesen, d.size() - gelesen, off_t(gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ende(Eafehler, std::strerror(errno));
        if (n == 0)
            return false;
        gelesen += std::size_t(n);
    }
    return true;
}

/// Rewrites the file whole, in place.
void schreiben(int fd, const Daten &d)
{
    std::size_t geschrieben = 0;
    while (geschrieben < d.size()) {
        const ssize_t n = ::pwrite(fd, d.data() + geschrieben, d.size() - geschrieben, off_t(geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ende(Eafehler, std::strerror(errno));
        geschrieben += std::size_t(n);
    }
    if (::ftruncate(fd, Dateigroesse) != 0 || (::fsync(fd) != 0 && errno != EINVAL))
        ende(Eafehler, std::strerror(errno));
}

/// Whether the real user belongs to the group that owns the folder (the teachers). Only the
/// groups the kernel gave this process count: the caller cannot change them.
bool lehrkraft()
{
    struct stat st;
    if (::lstat(Ordner, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != 0)
        return false;
    if (::getgid() == st.st_gid)
        return true;
    const int anzahl = ::getgroups(0, nullptr);
    if (anzahl <= 0)
        return false;
    std::vector<gid_t> gruppen(std::size_t(anzahl), 0);
    const int n = ::getgroups(anzahl, gruppen.data());
    for (int i = 0; i < n; ++i) {
        if (gruppen[std::size_t(i)] == st.st_gid)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // The caller may not signal a process of another user: stopping it while it holds the
    // lock would hold up every other save. The groups stay, for the check of "leeren".
    const uid_t benutzer = ::geteuid();
    if (::setresuid(benutzer, benutzer, benutzer) != 0)
        return Eafehler;
    // A descriptor 0, 1 or 2 closed by the caller would otherwise be reused for the file,
    // and the place printed would land in it.
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) != fd)
            return Eafehler;
    }
    // Nothing of the caller's environment is needed, and nothing of it is kept.
    ::clearenv();
    ::umask(077);

    enum { Eintragen, Erneuern, Leeren } befehl;
    int erster = 0;
    int punkte = 0;
    char name[Namenslaenge] = {};
    if (argc == 5 && std::strcmp(argv[1], "eintragen") == 0) {
        befehl = Eintragen;
        erster = zahl(argv[2]);
        punkte = zahl(argv[4]);
        if (erster < 1 || erster > Anzahl - 2 || (erster - 1) % 3 != 0)
            ende(Aufruffehler, "ERSTER muss 1, 4, 7, ... 208 sein");
        if (!namensfeld(argv[3], name))
            ende(Aufruffehler, "NAME muss 24 Bytes sein, als 48 Hexadezimalziffern");
        if (punkte < 0)
            ende(Aufruffehler, "PUNKTE muss 0 bis 999 sein");
    } else if (argc == 2 && std::strcmp(argv[1], "erneuern") == 0) {
        befehl = Erneuern;
    } else if (argc == 2 && std::strcmp(argv[1], "leeren") == 0) {
        befehl = Leeren;
        if (!lehrkraft())
            ende(Verboten, "nur für Mitglieder der Gruppe des Ordners");
    } else {
        ende(Aufruffehler, "Aufruf: quadrimundo-highscore eintragen ERSTER NAME PUNKTE | erneuern | leeren");
    }

    const int sperre = oeffnen(Sperrdatei);
    sperren(sperre);
    const int fd = oeffnen(Datei);
    Daten d;
    const bool brauchbar = lesen(fd, d);

    switch (befehl) {
    case Eintragen: {
        // A file damaged since the caller read it starts over empty.
        if (!brauchbar)
            leer(d);
        char *e[3] = {};
        for (int p = 0; p < 3; ++p)
            e[p] = d.data() + (erster - 1 + p) * Eintragsgroesse;
        int platz = 4;
        if (punkte > punkteAusFeld(e[2] + Namenslaenge))
            platz = punkte <= punkteAusFeld(e[1] + Namenslaenge) ? 3 : punkte > punkteAusFeld(e[0] + Namenslaenge) ? 1 : 2;
        if (platz <= 3) {
            for (int p = 2; p >= platz; --p)
                std::memcpy(e[p], e[p - 1], Eintragsgroesse);
            std::memcpy(e[platz - 1], name, Namenslaenge);
            // Right-aligned, padded on the left with spaces.
            char *feld = e[platz - 1] + Namenslaenge;
            std::memset(feld, ' ', Punktelaenge);
            for (int i = Punktelaenge - 1, rest = punkte; i >= 0; --i, rest /= 10) {
                feld[i] = char('0' + rest % 10);
                if (rest < 10)
                    break;
            }
        }
        if (platz <= 3 || !brauchbar)
            schreiben(fd, d);
        std::printf("%d\n", platz);
        break;
    }
    case Erneuern:
        if (!brauchbar) {
            leer(d);
            schreiben(fd, d);
        }
        std::printf("%d\n", brauchbar ? 0 : 1);
        break;
    case Leeren:
        leer(d);
        schreiben(fd, d);
        break;
    }
    if (std::fflush(stdout) != 0)
        return Eafehler;
    return Fertig;
}

// Another program saving into shared files, for the tests of concurrent saving:
//   testschreiber highscore <file> <first> <count>   entries first..first+count-1, each into
//                                                     its own class (entries 3k+1..3k+3)
//   testschreiber passwort <system folder> <count>   the passwords P1..P<count>, one by one
//   testschreiber sperren lesen|schreiben <file>...   holds a read (or write) lock on each plain
//                                                     file it may open for that, prints
//                                                     "bereit N" (N locks held) and waits to be
//                                                     ended: a pupil, or another program
// Exit status 0 when every save succeeded.
#include "score/highscoredatei.h"
#include "score/punkte.h"
#include "settings/passwortspeicher.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a[1] == QLatin1String("highscore")) {
        const int erster = a[3].toInt();
        for (int k = erster; k < erster + a[4].toInt(); ++k) {
            HighscoreEintrag e;
            e.Name = namensfeld(QStringLiteral("Schreiber %1").arg(k));
            const int punkte = 1 + k % 999;
            e.Punkte = punkteFeld(punkte);
            const Dateiergebnis r = Highscoredatei(a[2], 60000).eintragen({{3 * k + 1, 3 * k + 2, 3 * k + 3}}, e, punkte);
            if (r.status != Dateiergebnis::Geschrieben) {
                std::fprintf(stderr, "%s\n", qPrintable(r.meldung()));
                return 1;
            }
        }
        return 0;
    }
    if (a.size() == 4 && a[1] == QLatin1String("passwort")) {
        for (int i = 1; i <= a[3].toInt(); ++i) {
            Passwortdateien orte(a[2]);
            if (!SavePass(orte, QStringLiteral("P%1").arg(i))) {
                std::fprintf(stderr, "%s\n", qPrintable(orte.fehler.join(QLatin1Char('\n'))));
                return 1;
            }
        }
        return 0;
    }
    if (a.size() >= 4 && a[1] == QLatin1String("sperren")) {
        const bool schreiben = a[2] == QLatin1String("schreiben");
        int gehalten = 0;
        for (qsizetype i = 3; i < a.size(); ++i) {
            const int fd = ::open(QFile::encodeName(a[i]).constData(), (schreiben ? O_RDWR : O_RDONLY) | O_NONBLOCK);
            struct stat st;
            if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
                continue;
            struct flock f = {};
            f.l_type = schreiben ? F_WRLCK : F_RDLCK;
            f.l_whence = SEEK_SET;
            if (::fcntl(fd, F_OFD_SETLK, &f) == 0)
                ++gehalten; // the descriptor stays open with its lock
        }
        std::printf("bereit %d\n", gehalten);
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    std::fprintf(stderr, "Aufruf: testschreiber highscore DATEI ERSTER ANZAHL | passwort ORDNER ANZAHL | sperren ...\n");
    return 2;
}

// Start-up of the whole program (all windows created, settings and highscore file read,
// main window shown) against a bare QApplication + QMainWindow shown.
//
// Both are measured as whole processes started from this program (entry, libraries, platform
// plugin, fonts and all), since a second start inside one process finds Qt warmed up and
// says little about what a pupil waits for. The same binary plays both parts:
//   bench_start --nur-leer                 bare QApplication + QMainWindow
//   bench_start --nur-programm ORDNER      Quadrimundo's start-up in a scratch folder
#include "app/anwendung.h"
#include "base/fenster/meldung.h"
#include "app/programm.h"
#include "app/hauptfenster.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

QString g_selbst;

int leerStarten(int argc, char **argv)
{
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.resize(632, 480);
    fenster.show();
    QCoreApplication::processEvents();
    return fenster.isVisible() ? 0 : 1;
}

int programmStarten(int argc, char **argv, const char *ordner)
{
    TAnwendung anwendung(argc, argv);
    QDir::setCurrent(QString::fromLocal8Bit(ordner));
    // A missing highscore file would stop start-up at its message; the caller prepares one.
    setzeMeldungsbeantworter([](const Meldung &) { return QMessageBox::Ok; });
    TProgramm programm(QDir(QString::fromLocal8Bit(ordner)).filePath(QStringLiteral("system")));
    programm.starten();
    QCoreApplication::processEvents();
    return programm.hauptfenster().isVisible() ? 0 : 1;
}

void prozessMessen(benchmark::State &state, const QStringList &argumente)
{
    for (auto _ : state) {
        QProcess prozess;
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess.start(g_selbst, argumente);
        if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0) {
            state.SkipWithError("start failed");
            return;
        }
    }
}

} // namespace

static void BM_LeeresHauptfenster_Prozess(benchmark::State &state)
{
    prozessMessen(state, {QStringLiteral("--nur-leer")});
}
BENCHMARK(BM_LeeresHauptfenster_Prozess)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_Programmstart_Prozess(benchmark::State &state)
{
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("system"));
    // One start beforehand creates the highscore file and the settings, as on a used PC.
    QProcess::execute(g_selbst, {QStringLiteral("--nur-programm"), ordner.path()});
    prozessMessen(state, {QStringLiteral("--nur-programm"), ordner.path()});
}
BENCHMARK(BM_Programmstart_Prozess)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::strcmp(argv[1], "--nur-leer") == 0)
        return leerStarten(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--nur-programm") == 0)
        return programmStarten(argc, argv, argv[2]);

    QCoreApplication anwendung(argc, argv);
    g_selbst = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

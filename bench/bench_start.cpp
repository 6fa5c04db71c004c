// Start-up of the whole program (all windows created, settings and highscore file read,
// main window shown) against a bare QApplication + QMainWindow shown.
//   BM_Programmstart_je_Leerstart  the whole process, start to end, of each;
//   BM_Programmstart_bis_gezeigt   from the process's start until its main window has been
//                                  painted on the screen, as the pupil sees it: for
//                                  Quadrimundo after its splash.
//
// Both are measured as whole processes started from this program (entry, libraries, platform
// plugin, fonts and all), since a second start inside one process finds Qt warmed up and
// says little about what a pupil waits for. The same binary plays both parts:
//   bench_start --nur-leer                 bare QApplication + QMainWindow
//   bench_start --nur-programm ORDNER      Quadrimundo's start-up in a scratch folder
// With --gezeigt after either, the process writes a line once its main window is painted.
#include "app/anwendung.h"
#include "base/fenster/meldung.h"
#include "app/programm.h"
#include "app/hauptfenster.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QString g_selbst;
bool g_gezeigtMelden = false;

/// Waits until `fenster` has been painted, then writes a line for the measuring parent.
class Malmelder : public QObject
{
public:
    explicit Malmelder(QWidget &fenster) : m_fenster(fenster) { fenster.installEventFilter(this); }
    bool gemalt() const { return m_gemalt; }
    void abwarten()
    {
        for (int i = 0; i < 1000 && !m_gemalt; ++i)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (g_gezeigtMelden && m_gemalt) {
            std::fputs("gezeigt\n", stdout);
            std::fflush(stdout);
        }
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == &m_fenster && e->type() == QEvent::Paint && !m_drin) {
            m_drin = true;
            static_cast<QObject &>(m_fenster).event(e);
            m_drin = false;
            m_gemalt = true;
            return true;
        }
        return false;
    }

private:
    QWidget &m_fenster;
    bool m_gemalt = false;
    bool m_drin = false;
};

int leerStarten(int argc, char **argv)
{
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    Malmelder melder(fenster);
    fenster.resize(632, 480);
    fenster.show();
    QCoreApplication::processEvents();
    melder.abwarten();
    return fenster.isVisible() && melder.gemalt() ? 0 : 1;
}

int programmStarten(int argc, char **argv, const char *ordner)
{
    TAnwendung anwendung(argc, argv);
    QDir::setCurrent(QString::fromLocal8Bit(ordner));
    // A missing highscore file would stop start-up at its message; the caller prepares one.
    setzeMeldungsbeantworter([](const Meldung &) { return QMessageBox::Ok; });
    TProgramm programm(QDir(QString::fromLocal8Bit(ordner)).filePath(QStringLiteral("system")));
    std::unique_ptr<Malmelder> melder;
    programm.starten([&](int schritt) {
        if (schritt == 2)
            melder = std::make_unique<Malmelder>(programm.hauptfenster());
    });
    QCoreApplication::processEvents();
    melder->abwarten();
    return programm.hauptfenster().isVisible() && melder->gemalt() ? 0 : 1;
}

/// Runs this program once with `argumente`; its wall time in ms, or -1 when it failed.
double prozessDauer(const QStringList &argumente)
{
    QElapsedTimer uhr;
    uhr.start();
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess.start(g_selbst, argumente);
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0)
        return -1;
    return uhr.nsecsElapsed() / 1e6;
}

/// A scratch folder after one start, which creates the highscore file and the settings, as
/// on a used PC.
QStringList programmArgumente(const QTemporaryDir &ordner)
{
    QDir(ordner.path()).mkpath(QStringLiteral("system"));
    const QStringList argumente{QStringLiteral("--nur-programm"), ordner.path()};
    QProcess::execute(g_selbst, argumente);
    return argumente;
}

/// Runs this program once with `argumente` and --gezeigt; ms until it reports its window
/// painted, or -1 when it failed.
double dauerBisGezeigt(QStringList argumente)
{
    argumente << QStringLiteral("--gezeigt");
    QElapsedTimer uhr;
    uhr.start();
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess.start(g_selbst, argumente);
    double ms = -1;
    while (prozess.waitForReadyRead(30000)) {
        if (prozess.canReadLine() && prozess.readLine().startsWith("gezeigt")) {
            ms = uhr.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0)
        return -1;
    return ms;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n == 0 ? 0 : (n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2);
}

} // namespace

// Both starts in turn, each iteration one of each, so a machine that speeds up or slows
// down during the run weighs on both alike (timed one after the other, their ratio swung by
// a quarter between runs on a shared build machine). The time shown is Quadrimundo's start;
// the counters give the bare window's median and the median ratio of the pairs, the figure
// to quote.
static void BM_Programmstart_je_Leerstart(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QStringList programm = programmArgumente(ordner);
    std::vector<double> leerZeiten, verhaeltnisse;
    for (auto _ : state) {
        const double leer = prozessDauer({QStringLiteral("--nur-leer")});
        const double voll = prozessDauer(programm);
        if (leer <= 0 || voll < 0) {
            state.SkipWithError("start failed");
            return;
        }
        state.SetIterationTime(voll / 1000);
        leerZeiten.push_back(leer);
        verhaeltnisse.push_back(voll / leer);
    }
    state.counters["Leer_ms"] = median(leerZeiten);
    state.counters["Verhaeltnis"] = median(verhaeltnisse);
}
BENCHMARK(BM_Programmstart_je_Leerstart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

// Until the main window is on the screen: the splash, the windows made before it, its first
// paint. Paired in the same way.
static void BM_Programmstart_bis_gezeigt(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QStringList programm = programmArgumente(ordner);
    std::vector<double> leerZeiten, verhaeltnisse;
    for (auto _ : state) {
        const double leer = dauerBisGezeigt({QStringLiteral("--nur-leer")});
        const double voll = dauerBisGezeigt(programm);
        if (leer <= 0 || voll <= 0) {
            state.SkipWithError("start failed");
            return;
        }
        state.SetIterationTime(voll / 1000);
        leerZeiten.push_back(leer);
        verhaeltnisse.push_back(voll / leer);
    }
    state.counters["Leer_ms"] = median(leerZeiten);
    state.counters["Verhaeltnis"] = median(verhaeltnisse);
}
BENCHMARK(BM_Programmstart_bis_gezeigt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_gezeigtMelden = std::strcmp(argv[argc - 1], "--gezeigt") == 0;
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

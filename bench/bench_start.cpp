// Start-up of the whole program (all windows created, settings and highscore file read,
// main window shown) against a bare QMainWindow shown in the same run.
#include "app/programm.h"
#include "app/hauptfenster.h"
#include "app/meldung.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_LeeresHauptfenster(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow fenster;
        fenster.resize(632, 480);
        fenster.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(fenster.isVisible());
    }
}
BENCHMARK(BM_LeeresHauptfenster)->Unit(benchmark::kMillisecond);

static void BM_Programmstart(benchmark::State &state)
{
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("system"));
    const QString alt = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    // The first start recreates the missing highscore file; answer its message once.
    setzeMeldungsbeantworter([](const Meldung &) { return QMessageBox::Ok; });
    {
        TProgramm vorlauf(ordner.filePath(QStringLiteral("system")));
        vorlauf.starten();
    }
    for (auto _ : state) {
        TProgramm programm(ordner.filePath(QStringLiteral("system")));
        programm.starten();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(programm.hauptfenster().isVisible());
    }
    setzeMeldungsbeantworter({});
    QDir::setCurrent(alt);
}
BENCHMARK(BM_Programmstart)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

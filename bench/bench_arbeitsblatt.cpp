// A worksheet job of 20 points, both pages, from the teacher's choice to the finished PDF (in
// memory, at the PDF writer's 1200 dots per inch), in the ranges -9..9 and -49..49.
#include "auxiliary/arbeitsblatt.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

void BM_Arbeitsblatt_20_Punkte(benchmark::State &state)
{
    const int ende = int(state.range(0));
    int nummer = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const Arbeitsblatt blatt = arbeitsblattErstellen(
            {Arbeitsblattart::Koordinaten_ablesen, 20, -ende, ende, -ende, ende, 1 + nummer++ % 9999});
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        arbeitsblattSeiteEinrichten(pdf, blatt);
        if (!arbeitsblattDrucken(pdf, blatt))
            state.SkipWithError("Druck misslungen");
        bytes = puffer.size();
    }
    state.counters["PDF_Bytes"] = double(bytes);
}
BENCHMARK(BM_Arbeitsblatt_20_Punkte)->Arg(9)->Arg(49)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv); // fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Drawing the coordinate system and the inverse mapping at 1920 × 1080, range −99..99 with the
// grid on. The board's scale is the argument in hundredths: 100 is design size, 232 a
// maximised window on a 1920 × 1080 screen. What a pupil waits for, the board's whole update,
// is measured by bench_tafel.
#include "app/uebungszustand.h"
#include "view/ansicht.h"
#include "view/koordinatensystem.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Breite = 1920, Hoehe = 1080;

std::unique_ptr<Uebungszustand> zustand()
{
    auto z = std::make_unique<Uebungszustand>();
    z->Gitter = true;
    z->abbilden(-99, 99, -99, 99, Breite, Hoehe, z->Achsenskalierung);
    return z;
}

} // namespace

// What the window does on every redraw: blank the picture, then draw.
static void BM_Koordinatensystem_zeichnen(benchmark::State &state)
{
    auto z = zustand();
    const double f = state.range(0) / 100.0;
    QImage bild(Breite, Hoehe, QImage::Format_RGB32);
    const QColor hintergrund = z->Hintergrundfarbe.aufloesen();
    for (auto _ : state) {
        bild.fill(hintergrund);
        koordinatensystemZeichnen(bild, *z, *z, Hoehe, f);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_Koordinatensystem_zeichnen)->Arg(100)->Arg(232)->Unit(benchmark::kMillisecond);

// The same on a picture of another colour, so the flood fill has to cover every pixel.
static void BM_Koordinatensystem_zeichnen_mitFuellung(benchmark::State &state)
{
    auto z = zustand();
    QImage bild(Breite, Hoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        bild.fill(Qt::white);
        koordinatensystemZeichnen(bild, *z, *z, Hoehe);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_Koordinatensystem_zeichnen_mitFuellung)->Unit(benchmark::kMillisecond);

static void BM_Koordinate_angeklickt(benchmark::State &state)
{
    auto z = zustand();
    for (auto _ : state) {
        Gitterpunkt p = z->angeklickt(1234, 567);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Koordinate_angeklickt)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv); // fonts and the palette's colours
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

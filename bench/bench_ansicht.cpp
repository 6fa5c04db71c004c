// Drawing the coordinate system, composing a repaint and the inverse mapping at 1920 × 1080,
// range −99..99 with the grid on, against a bare copy of a picture of that size. The board's
// scale is the second argument in hundredths: 100 is design size, 232 a maximised window on a
// 1920 × 1080 screen.
#include "app/uebungszustand.h"
#include "view/ansicht.h"
#include "view/koordinatensystem.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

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

static void BM_Bildkopie(benchmark::State &state)
{
    QImage quelle(Breite, Hoehe, QImage::Format_RGB32), ziel(Breite, Hoehe, QImage::Format_RGB32);
    quelle.fill(Qt::gray);
    ziel.fill(Qt::white);
    for (auto _ : state) {
        std::memcpy(ziel.bits(), quelle.constBits(), std::size_t(quelle.sizeInBytes()));
        benchmark::DoNotOptimize(ziel.constBits());
    }
}
BENCHMARK(BM_Bildkopie)->Unit(benchmark::kMillisecond);

// A repaint's own work: the clean picture copied, the markers (first argument: how many) over it.
static void BM_AnzeigePaint(benchmark::State &state)
{
    auto z = zustand();
    const double f = state.range(1) / 100.0;
    QImage koordinatenbild(Breite, Hoehe, QImage::Format_RGB32), anzeigebild(Breite, Hoehe, QImage::Format_RGB32);
    koordinatenbild.fill(z->Hintergrundfarbe.aufloesen());
    koordinatensystemZeichnen(koordinatenbild, *z, *z, Hoehe, f);
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> wert(-99, 99);
    for (int n = 0; n < state.range(0);) {
        Punktinfo &p = z->Punkte(wert(zufall), wert(zufall));
        if (!p.Markiert) {
            p.Markiert = true;
            ++n;
        }
    }
    for (auto _ : state) {
        anzeigebildZusammensetzen(anzeigebild, koordinatenbild, *z, *z, f);
        benchmark::DoNotOptimize(anzeigebild.constBits());
    }
}
BENCHMARK(BM_AnzeigePaint)->Args({0, 100})->Args({50, 100})->Args({0, 232})->Args({50, 232})->Unit(benchmark::kMillisecond);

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

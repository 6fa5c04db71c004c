// The board as a pupil waits for it, each figure against its floor in the same run:
//   BM_Tafel_Aktualisieren   a whole update of the drawing area (composition, help figures,
//                            paint and flush) with 50 markers and their angle rays, against a
//                            bare widget that paints a picture of the same device size;
//   BM_Tafel_Klick           a correct click of kind 1 (help on, 50 markers) until the drawing
//                            area has been repainted, against the same bare repaint;
//   BM_Tafel_Gesamtansicht   back to the whole range at 3840 × 2160, against one frame;
//   BM_Tafel_Speicher        peak memory of the program maximised at 3840 × 2160, against a
//                            bare maximised window (each its own process).
// Sizes: the main window at design size and maximised on screens of 1366 × 768, 1920 × 1080
// and 3840 × 2160, and on a 1920 × 1080 screen at device pixel ratio 1.5 and 2. Each
// iteration times the board and the bare widget once each, in turn; `Verhaeltnis` is the
// median of the pairs' ratios, the figure to quote (absolute times vary with the machine's
// load, the ratio far less).
//
// Runs on Qt's offscreen platform with its own screens (a configuration file written at
// start), so every size fits whatever the machine's display. There all of it, paint and flush
// included, runs on the program's one thread, so each side is timed by that thread's CPU
// clock: what a pupil waits for on an idle machine, and unmoved when other programs share
// the cores (wall-clock pairs swung tenfold on a loaded build machine).
#include "app/anwendung.h"
#include "app/hauptfenster.h"
#include "app/programm.h"
#include "base/fenster/meldung.h"
#include "exercise/fenster/uebungssteuerung.h"
#include "view/fenster/ansichtssteuerung.h"
#include "view/fenster/anzeige.h"
#include "view/fenster/tafel.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Groesse
{
    const char *name;
    int breite, hoehe; ///< the main window's client, logical pixels
    double dpr;
};

// Client sizes: design size, and the full screen (offscreen windows have no frame).
constexpr Groesse Groessen[] = {
    {"Entwurf", 632, 434, 1.0},         {"1366x768", 1366, 768, 1.0},     {"1920x1080", 1920, 1080, 1.0},
    {"3840x2160", 3840, 2160, 1.0},     {"1920x1080_dpr1.5", 1920, 1080, 1.5}, {"1920x1080_dpr2", 1920, 1080, 2.0},
};

QString g_selbst;

/// This thread's CPU time, ns.
qint64 jetzt()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

/// A stopwatch on `jetzt`.
class Uhr
{
public:
    Uhr() : m_start(jetzt()) {}
    qint64 nsecsElapsed() const { return jetzt() - m_start; }

private:
    qint64 m_start;
};

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n == 0 ? 0 : (n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2);
}

/// The screen of ratio `dpr` (one per ratio in the configuration).
QScreen *bildschirm(double dpr)
{
    for (QScreen *s : QGuiApplication::screens())
        if (std::abs(s->devicePixelRatio() - dpr) < 1e-6)
            return s;
    return QGuiApplication::primaryScreen();
}

void aufBildschirm(QWidget &w, double dpr)
{
    QScreen *s = bildschirm(dpr);
    w.move(s->geometry().topLeft());
    w.winId();
    w.windowHandle()->setScreen(s);
}

/// Counts the paint events of a widget and notes when the first one after `scharf()` ended.
class Malzaehler : public QObject
{
public:
    explicit Malzaehler(QWidget *w) : m_w(w) { w->installEventFilter(this); }
    void scharf(const Uhr *uhr)
    {
        m_uhr = uhr;
        m_gemalt = 0;
        m_ende = -1;
    }
    int gemalt() const { return m_gemalt; }
    qint64 ende() const { return m_ende; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != m_w || e->type() != QEvent::Paint || m_drin)
            return false;
        m_drin = true;
        static_cast<QObject *>(m_w)->event(e);
        m_drin = false;
        if (m_gemalt++ == 0 && m_uhr)
            m_ende = m_uhr->nsecsElapsed();
        return true;
    }

private:
    QWidget *m_w;
    const Uhr *m_uhr = nullptr;
    int m_gemalt = 0;
    qint64 m_ende = -1;
    bool m_drin = false;
};

/// A bare widget that paints a picture of its own device size.
class Leerflaeche : public QWidget
{
public:
    Leerflaeche(QSize logisch, double dpr)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(logisch);
        aufBildschirm(*this, dpr);
        m_bild = QImage(QSize(int(std::lround(logisch.width() * dpr)), int(std::lround(logisch.height() * dpr))),
                        QImage::Format_RGB32);
        m_bild.setDevicePixelRatio(dpr);
        m_bild.fill(Qt::gray);
        show();
        QCoreApplication::processEvents();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_bild);
    }

private:
    QImage m_bild;
};

/// The whole program, started in a scratch folder, its main window at `g`.
class Programm
{
public:
    explicit Programm(const Groesse &g)
    {
        setzeMeldungsbeantworter([](const Meldung &) { return QMessageBox::Ok; });
        QDir(m_ordner.path()).mkpath(QStringLiteral("system"));
        QDir::setCurrent(m_ordner.path());
        m_programm = std::make_unique<TProgramm>(QDir(m_ordner.path()).filePath(QStringLiteral("system")));
        m_programm->starten();
        THauptfenster &f = fenster();
        aufBildschirm(f, g.dpr);
        f.resize(g.breite, g.hoehe);
        QCoreApplication::processEvents();
        f.FormResize();
        QCoreApplication::processEvents();
    }
    THauptfenster &fenster() { return m_programm->hauptfenster(); }
    Uebungszustand &z() { return m_programm->zustand(); }
    QWidget *anzeige() { return &fenster().tafel().anzeige(); }
    TAnsichtssteuerung &ansicht() { return *m_programm->ansichtssteuerung(); }
    TUebungssteuerung &uebung() { return *m_programm->uebungssteuerung(); }

    /// Range −49..49, a run of `art` with help on and 50 marked points.
    void fuellen(Spielart art)
    {
        ansicht().festenBereichSetzen(5);
        uebung().Spiel_initalisieren(art);
        Uebungszustand &s = z();
        s.Ziel_X = 7;
        s.Ziel_Y = -3;
        s.Hilfe_an = s.Hilfe_benutzt = true;
        std::mt19937 zufall(5);
        std::uniform_int_distribution<int> wert(-49, 49);
        for (int n = 0; n < 50;) {
            const int x = wert(zufall), y = wert(zufall);
            Punktinfo &p = s.Punkte(x, y);
            if (!p.Markiert && !(x == s.Ziel_X && y == s.Ziel_Y)) {
                p.Markiert = true;
                ++n;
            }
        }
        if (art == Spielart::Punkt_anklicken)
            s.Punkte(s.Ziel_X, s.Ziel_Y).Markiert = true;
        tafelAktualisieren();
        QCoreApplication::processEvents();
    }

    /// What the program does whenever its board changes or is shown again.
    void tafelAktualisieren() { fenster().tafel().AnzeigePaint(); }

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<TProgramm> m_programm;
};

/// The bare widget's repaint, ns.
qint64 leerMalen(Leerflaeche &leer)
{
    Uhr uhr;
    leer.repaint();
    return uhr.nsecsElapsed();
}

} // namespace

static void BM_Tafel_Aktualisieren(benchmark::State &state)
{
    const Groesse &g = Groessen[state.range(0)];
    Programm programm(g);
    programm.fuellen(Spielart::Punkt_suchen_Winkel);
    QWidget *anzeige = programm.anzeige();
    Leerflaeche leer(anzeige->size(), g.dpr);
    Malzaehler zaehler(anzeige);
    std::vector<double> verhaeltnisse, leerZeiten;
    for (auto _ : state) {
        Uhr uhr;
        zaehler.scharf(&uhr);
        programm.tafelAktualisieren();
        if (zaehler.gemalt() == 0)
            anzeige->repaint(); // the whole area, as when the window shows it again
        const double tafel = double(uhr.nsecsElapsed());
        const double bloss = double(leerMalen(leer));
        state.SetIterationTime(tafel / 1e9);
        verhaeltnisse.push_back(tafel / bloss);
        leerZeiten.push_back(bloss / 1e6);
    }
    state.SetLabel(QStringLiteral("%1 Anzeige %2x%3").arg(QString::fromLatin1(g.name)).arg(anzeige->width()).arg(anzeige->height()).toStdString());
    state.counters["Leer_ms"] = median(leerZeiten);
    state.counters["Verhaeltnis"] = median(verhaeltnisse);
}
BENCHMARK(BM_Tafel_Aktualisieren)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

static void BM_Tafel_Klick(benchmark::State &state)
{
    const Groesse &g = Groessen[state.range(0)];
    Programm programm(g);
    programm.fuellen(Spielart::Punkt_anklicken);
    QWidget *anzeige = programm.anzeige();
    Leerflaeche leer(anzeige->size(), g.dpr);
    Malzaehler zaehler(anzeige);
    Uebungszustand &z = programm.z();
    std::vector<double> verhaeltnisse, leerZeiten;
    for (auto _ : state) {
        z.Versuche = z.Treffer = 0; // the run never ends
        const Punktinfo &ziel = z.Punkte(z.Ziel_X, z.Ziel_Y);
        Uhr uhr;
        zaehler.scharf(&uhr);
        programm.uebung().AnzeigeMouseDown(Qt::LeftButton, Qt::NoModifier, ziel.Pixel_X, ziel.Pixel_Y);
        const qint64 bisGemalt = zaehler.ende();
        QCoreApplication::processEvents();
        const double bloss = double(leerMalen(leer));
        if (bisGemalt < 0) {
            state.SkipWithError("no repaint after the click");
            return;
        }
        state.SetIterationTime(double(bisGemalt) / 1e9);
        verhaeltnisse.push_back(double(bisGemalt) / bloss);
        leerZeiten.push_back(bloss / 1e6);
    }
    state.SetLabel(g.name);
    state.counters["Leer_ms"] = median(leerZeiten);
    state.counters["Verhaeltnis"] = median(verhaeltnisse);
}
BENCHMARK(BM_Tafel_Klick)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

// "Gesamtansicht" after a zoom, 50 markers with their rays, until the whole board is shown.
static void BM_Tafel_Gesamtansicht(benchmark::State &state)
{
    const Groesse &g = Groessen[3];
    Programm programm(g);
    programm.fuellen(Spielart::Punkt_suchen_Winkel);
    QWidget *anzeige = programm.anzeige();
    Malzaehler zaehler(anzeige);
    std::vector<double> zeiten;
    for (auto _ : state) {
        programm.ansicht().Zoomen(-20, -20, 20, 20);
        QCoreApplication::processEvents();
        Uhr uhr;
        zaehler.scharf(&uhr);
        programm.ansicht().GesamtansichtClick();
        if (zaehler.gemalt() == 0)
            anzeige->repaint();
        const double ms = uhr.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000);
        zeiten.push_back(ms);
    }
    state.counters["Median_ms"] = median(zeiten);
    state.counters["Bilder"] = median(zeiten) / (1000.0 / 60);
}
BENCHMARK(BM_Tafel_Gesamtansicht)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

namespace {

/// Peak resident memory of this process, bytes (Linux); 0 where unknown.
double spitzenspeicher()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

int speicherLeer()
{
    QMainWindow fenster;
    aufBildschirm(fenster, 1.0);
    fenster.resize(Groessen[3].breite, Groessen[3].hoehe);
    fenster.showMaximized();
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        fenster.repaint();
    }
    std::printf("%.0f\n", spitzenspeicher());
    return 0;
}

int speicherProgramm()
{
    Programm programm(Groessen[3]);
    programm.fuellen(Spielart::Punkt_suchen_Winkel);
    for (int i = 0; i < 3; ++i) {
        programm.ansicht().Zoomen(-20, -20, 20, 20);
        programm.ansicht().GesamtansichtClick();
        programm.anzeige()->repaint();
        QCoreApplication::processEvents();
    }
    std::printf("%.0f\n", spitzenspeicher());
    return 0;
}

double kindSpeicher(const QString &art)
{
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(g_selbst, {art});
    if (!kind.waitForFinished(60000) || kind.exitCode() != 0)
        return -1;
    return kind.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

static void BM_Tafel_Speicher(benchmark::State &state)
{
    std::vector<double> verhaeltnisse, leer, voll;
    for (auto _ : state) {
        const double l = kindSpeicher(QStringLiteral("--speicher-leer"));
        const double p = kindSpeicher(QStringLiteral("--speicher-programm"));
        if (l <= 0 || p <= 0) {
            state.SkipWithError("no figure from the child process");
            return;
        }
        leer.push_back(l / 1e6);
        voll.push_back(p / 1e6);
        verhaeltnisse.push_back(p / l);
    }
    state.counters["Leer_MB"] = median(leer);
    state.counters["Programm_MB"] = median(voll);
    state.counters["Verhaeltnis"] = median(verhaeltnisse);
}
BENCHMARK(BM_Tafel_Speicher)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Three screens, one per device pixel ratio, each large enough for its sizes.
    QTemporaryDir ordner;
    const QString konfiguration = ordner.filePath(QStringLiteral("bildschirme.json"));
    QFile datei(konfiguration);
    datei.open(QIODevice::WriteOnly);
    datei.write(R"({"screens": [
        {"name": "dpr1", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "dpr15", "x": 3840, "y": 0, "width": 2880, "height": 1620, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.5},
        {"name": "dpr2", "x": 6720, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}
    ]})");
    datei.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + konfiguration).toLocal8Bit());

    TAnwendung anwendung(argc, argv);
    g_selbst = QCoreApplication::applicationFilePath();
    if (argc >= 2 && std::strcmp(argv[1], "--speicher-leer") == 0)
        return speicherLeer();
    if (argc >= 2 && std::strcmp(argv[1], "--speicher-programm") == 0)
        return speicherProgramm();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

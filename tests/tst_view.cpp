// Range and mapping, coordinate-system drawing, zoom, markers, pauses and timers.
// Expected pixel positions are worked out by hand from the mapping formulas.
#include "app/anwendung.h"
#include "view/fenster/anzeige.h"
#include "app/hauptfenster.h"
#include "app/programm.h"
#include "view/markierung.h"
#include "view/ueberlagerung.h"
#include "testhilfe.h"
#include "view/ansicht.h"
#include "view/fenster/bereich_waehlen.h"
#include "view/koordinatensystem.h"
#include "view/lauflaengenbild.h"
#include "view/massstab.h"
#include "auxiliary/druckgeometrie.h"
#include "view/tafelbild.h"
#include "exercise/hilfslinien.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include <memory>
#include <random>

namespace {

// Plain colours (0x00BBGGRR), so every kind of pixel can be told apart.
const Farbe Weiss = Farbe::bgr(0xFFFFFF);
const Farbe Rot = Farbe::bgr(0x0000FF);
const Farbe Blau = Farbe::bgr(0xFF0000);
const Farbe Gruen = Farbe::bgr(0x00FF00);
const Farbe Gelb = Farbe::bgr(0x00FFFF);
const Farbe Violett = Farbe::bgr(0xFF00FF);

QRgb rgb(const Farbe &f)
{
    return f.aufloesen().rgb();
}

std::unique_ptr<Uebungszustand> bunterZustand()
{
    auto z = std::make_unique<Uebungszustand>();
    z->Hintergrundfarbe = Weiss;
    z->Achsenfarbe = Rot;
    z->Achsenbeschriftungsfarbe = Blau;
    z->Gitterpunktfarbe = Gruen;
    z->Markierungsfarbe = Gelb;
    return z;
}

/// Range 0..9 on both axes in a 250 × 250 area: 20 pixels per unit,
/// Pixel_X = 35 + 20x, Pixel_Y = 215 − 20y.
std::unique_ptr<Uebungszustand> zehnerZustand()
{
    auto z = bunterZustand();
    z->abbilden(0, 9, 0, 9, 250, 250, z->Achsenskalierung);
    return z;
}

QImage gezeichnet(const Uebungszustand &z, int breite = 250, int hoehe = 250)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::black); // a fresh, foreign picture: the fill has to reach all of it
    koordinatensystemZeichnen(bild, z, z, hoehe);
    return bild;
}

int anzahl(const QImage &bild, const QRect &r, QRgb farbe)
{
    int n = 0;
    const QRect teil = r & bild.rect();
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        for (int x = teil.left(); x <= teil.right(); ++x)
            n += bild.pixel(x, y) == farbe;
    return n;
}

/// CPU seconds this process has used; negative where the system does not tell.
double cpuSekunden()
{
#ifdef Q_OS_UNIX
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
#else
    return -1.0;
#endif
}

} // namespace

class TestView : public QObject, protected Programmumgebung
{
    Q_OBJECT

private slots:
    void init() { umgebungAnlegen(); }
    void cleanup() { umgebungAbbauen(); }

    // Mapping
    void abbildungSetztPixelDerPunkte_data();
    void abbildungSetztPixelDerPunkte();
    void bereichswechselLoeschtAltePixelUndSetztAnsicht();
    void gezoomteAbbildungVerschiebtDenGanzenBereich();
    void angeklickterPunkt_data();
    void angeklickterPunkt();
    void nurPunkteImBereichSindAntworten();

    // Drawing
    void schrittweiten_data();
    void schrittweiten();
    void fuellenBleibtInnerhalbGeschlossenerLinien();
    void koordinatensystemMitAchsenDurchDenUrsprung();
    void achsenNebenDerAnsichtWennNullFehlt();
    void gitterNurAufStrichvielfachen();
    void ohneAusdehnungNurHintergrund();
    void markierungsbildDeckt16Pixel();
    void grosseTafelHatLesbareBeschriftungFreiVonStrichUndGitter_data();
    void grosseTafelHatLesbareBeschriftungFreiVonStrichUndGitter();
    void hoeherePixeldichteZeichnetScharfInGeraetepixeln();
    void jedeBeschriftungAufJedemMedium_data();
    void jedeBeschriftungAufJedemMedium();
    void markierungWaechstMitDemMassstabInIhremQuadrat();
    void rueckmeldungMitKontrastrandUndGroesserAlsMarkierung_data();
    void rueckmeldungMitKontrastrandUndGroesserAlsMarkierung();

    // The board's picture in layers
    void lauflaengenbildGibtJedesRechteckGenauWieder();
    void schichtenGleichenDemNeuzeichnenNachZufaelligenSchritten_data();
    void schichtenGleichenDemNeuzeichnenNachZufaelligenSchritten();

    // Zoom
    void zoomziel_data();
    void zoomziel();

    // Window
    void festeBereicheSetzenBereichUndHaken();
    void benutzerdefinierterBereichPrueftEingaben();
    void abbrechenZeichnetDasBildWieder();
    void gitterbefehlSchaltetGenauEinmal();
    void zoommodusKlickUndRechteckUndGesamtansicht();
    void shiftWechseltDenZoomcursor();
    void markierungBleibendOderVoruebergehend();
    void koordinatenbildFolgtDerAnzeige();
    void pauseHaeltFensterWachOhneRechenzeit();
    void uhrUndTrefferanzeige();

};

// ---- Mapping ----------------------------------------------------------------------------

void TestView::abbildungSetztPixelDerPunkte_data()
{
    QTest::addColumn<QList<int>>("bereich"); // xBegin, xEnde, yBegin, yEnde
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<bool>("gleicheSkala");
    QTest::addColumn<QList<int>>("punkte"); // x, y, Pixel_X, Pixel_Y, ...

    // 560/9 = 62.22 and 400/9 = 44.44 pixels per unit.
    QTest::newRow("0..9") << QList<int>{0, 9, 0, 9} << QSize(630, 470) << false
                          << QList<int>{0, 0, 35, 435, 1, 1, 97, 391, 4, 5, 284, 213, 9, 9, 595, 35};
    // With equal scaling both axes take 44.44, the x axis ends short of the right margin.
    QTest::newRow("0..9 gleiche Skala") << QList<int>{0, 9, 0, 9} << QSize(630, 470) << true
                                        << QList<int>{0, 0, 35, 435, 1, 1, 79, 391, 9, 9, 435, 35};
    // 22 and 2.5 pixels per unit: rows 77.5 and 72.5 round to the even 78 and 72.
    QTest::newRow("-9..9 Haelften") << QList<int>{-9, 9, -9, 9} << QSize(466, 115) << false
                                    << QList<int>{-9, -9, 35, 80, 0, -8, 233, 78, 9, -6, 431, 72, 0, -7, 233, 75};
    // A range one unit wide spreads over the whole area less the margins.
    QTest::newRow("3..4") << QList<int>{3, 4, 3, 4} << QSize(300, 200) << false
                          << QList<int>{3, 3, 35, 165, 4, 4, 265, 35};
}

void TestView::abbildungSetztPixelDerPunkte()
{
    QFETCH(QList<int>, bereich);
    QFETCH(QSize, groesse);
    QFETCH(bool, gleicheSkala);
    QFETCH(QList<int>, punkte);
    auto z = std::make_unique<Uebungszustand>();
    z->Achsenskalierung = gleicheSkala;
    z->abbilden(bereich[0], bereich[1], bereich[2], bereich[3], groesse.width(), groesse.height(), z->Achsenskalierung);
    for (int i = 0; i < punkte.size(); i += 4) {
        const Punktinfo &p = z->Punkte(punkte[i], punkte[i + 1]);
        QCOMPARE(QPoint(p.Pixel_X, p.Pixel_Y), QPoint(punkte[i + 2], punkte[i + 3]));
    }
}

void TestView::bereichswechselLoeschtAltePixelUndSetztAnsicht()
{
    auto z = std::make_unique<Uebungszustand>();
    z->abbilden(-49, 49, -49, 49, 630, 470, z->Achsenskalierung);
    z->zoomen(0, 0, 10, 10, 630, 470, z->Achsenskalierung);
    z->abbilden(0, 9, 0, 9, 630, 470, z->Achsenskalierung);
    // Points left over from the wider range carry no position any more.
    QCOMPARE(z->Punkte(-49, -49).Pixel_X, 0);
    QCOMPARE(z->Punkte(20, 20).Pixel_Y, 0);
    QCOMPARE((QList<int>{z->Ansicht_X_Begin, z->Ansicht_X_Ende, z->Ansicht_Y_Begin, z->Ansicht_Y_Ende}),
             (QList<int>{0, 9, 0, 9}));
    // The whole range as a "zoom" is the same mapping.
    auto ganz = std::make_unique<Uebungszustand>();
    ganz->abbilden(-19, 19, -9, 9, 617, 433, ganz->Achsenskalierung);
    auto gezoomt = std::make_unique<Uebungszustand>(*ganz);
    gezoomt->zoomen(-5, -5, 5, 5, 617, 433, gezoomt->Achsenskalierung);
    gezoomt->zoomen(-19, -9, 19, 9, 617, 433, gezoomt->Achsenskalierung);
    for (int x = -19; x <= 19; ++x)
        for (int y = -9; y <= 9; ++y) {
            QCOMPARE(gezoomt->Punkte(x, y).Pixel_X, ganz->Punkte(x, y).Pixel_X);
            QCOMPARE(gezoomt->Punkte(x, y).Pixel_Y, ganz->Punkte(x, y).Pixel_Y);
        }
}

void TestView::gezoomteAbbildungVerschiebtDenGanzenBereich()
{
    auto z = std::make_unique<Uebungszustand>();
    z->abbilden(0, 9, 0, 9, 630, 470, z->Achsenskalierung);
    z->zoomen(2, 3, 6, 7, 630, 470, z->Achsenskalierung);
    // 140 and 100 pixels per unit; Ox = 35 − 2·140 = −245, Oy = 3·100 + 435 = 735.
    QCOMPARE(z->Skala_X, 140.0);
    QCOMPARE(z->Skala_Y, 100.0);
    const QList<QList<int>> erwartet = {{2, 3, 35, 435}, {6, 7, 595, 35}, {0, 0, -245, 735}, {9, 9, 1015, -165}};
    for (const QList<int> &e : erwartet)
        QCOMPARE(QPoint(z->Punkte(e[0], e[1]).Pixel_X, z->Punkte(e[0], e[1]).Pixel_Y), QPoint(e[2], e[3]));
    QCOMPARE((QList<int>{z->X_Begin, z->X_Ende, z->Ansicht_X_Begin, z->Ansicht_X_Ende, z->Ansicht_Y_Begin,
                         z->Ansicht_Y_Ende}),
             (QList<int>{0, 9, 2, 6, 3, 7}));
}

void TestView::angeklickterPunkt_data()
{
    QTest::addColumn<QList<int>>("ansicht"); // empty: the whole range 0..9
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("punkt");

    // Whole view: Pixel_X = 35 + 20x, Pixel_Y = 215 − 20y, cells 11 pixels to each side.
    QTest::newRow("Mitte der Zelle") << QList<int>{} << QPoint(95, 135) << QPoint(3, 4);
    QTest::newRow("Grenze: groesseres x") << QList<int>{} << QPoint(45, 135) << QPoint(1, 4);
    QTest::newRow("vor der Grenze") << QList<int>{} << QPoint(44, 135) << QPoint(0, 4);
    QTest::newRow("Grenze: groesseres y") << QList<int>{} << QPoint(95, 205) << QPoint(3, 1);
    QTest::newRow("linker Rand") << QList<int>{} << QPoint(10, 100) << QPoint(0, 6);
    QTest::newRow("rechter Rand") << QList<int>{} << QPoint(240, 100) << QPoint(9, 6);
    QTest::newRow("unterer Rand") << QList<int>{} << QPoint(100, 240) << QPoint(3, 0);
    QTest::newRow("oberer Rand") << QList<int>{} << QPoint(100, 5) << QPoint(3, 9);
    QTest::newRow("Ecke") << QList<int>{} << QPoint(2, 248) << QPoint(0, 0);
    // View 2..6 × 3..7: 45 pixels per unit, Pixel_X = 45x − 55, Pixel_Y = 350 − 45y.
    // The cells of points outside the view still count.
    QTest::newRow("links neben der Ansicht") << QList<int>{2, 3, 6, 7} << QPoint(10, 125) << QPoint(1, 5);
    QTest::newRow("rechts unter der Ansicht") << QList<int>{2, 3, 6, 7} << QPoint(240, 240) << QPoint(7, 2);
}

void TestView::angeklickterPunkt()
{
    QFETCH(QList<int>, ansicht);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, punkt);
    auto z = zehnerZustand();
    if (!ansicht.isEmpty())
        z->zoomen(ansicht[0], ansicht[1], ansicht[2], ansicht[3], 250, 250, z->Achsenskalierung);
    const Gitterpunkt p = z->angeklickt(pixel.x(), pixel.y());
    QCOMPARE(QPoint(p.x, p.y), punkt);
}

// A click or typed guess counts only inside the range, edges included.
void TestView::nurPunkteImBereichSindAntworten()
{
    Ansicht a;
    a.abbilden(-9, 9, 0, 5, 250, 250, false);
    const struct { int x, y; bool drin; } faelle[] = {
        {-9, 0, true}, {9, 5, true}, {0, 3, true}, {-10, 0, false}, {10, 0, false}, {0, -1, false}, {0, 6, false},
        {Kein_Punkt, 0, false}};
    for (const auto &f : faelle)
        QCOMPARE(a.imBereich(f.x, f.y), f.drin);
    QVERIFY(a.bereichGesetzt());
    QVERIFY(!Ansicht().bereichGesetzt());
}

// ---- Drawing ----------------------------------------------------------------------------

void TestView::schrittweiten_data()
{
    QTest::addColumn<int>("ausdehnung");
    QTest::addColumn<int>("strich");
    QTest::addColumn<int>("beschriftung");
    const int tabelle[][3] = {{9, 1, 1},   {19, 1, 1},  {20, 1, 2},  {30, 1, 2},   {31, 2, 4},   {50, 2, 4},
                              {51, 5, 5},  {80, 5, 5},  {81, 5, 10}, {150, 5, 10}, {151, 10, 20}, {198, 10, 20}};
    for (const auto &t : tabelle)
        QTest::addRow("%d", t[0]) << t[0] << t[1] << t[2];
}

void TestView::schrittweiten()
{
    QFETCH(int, ausdehnung);
    QFETCH(int, strich);
    QFETCH(int, beschriftung);
    const Schritte s = schritte(ausdehnung);
    QCOMPARE(s.strich, strich);
    QCOMPARE(s.beschriftung, beschriftung);
}

void TestView::fuellenBleibtInnerhalbGeschlossenerLinien()
{
    QImage bild(20, 12, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QRgb rahmen = qRgb(255, 0, 0), neu = qRgb(0, 0, 255), weiss = qRgb(255, 255, 255);
    // A closed box 2..8 × 2..8 and a diagonal wall that only touches corner to corner.
    for (int i = 2; i <= 8; ++i) {
        bild.setPixel(i, 2, rahmen);
        bild.setPixel(i, 8, rahmen);
        bild.setPixel(2, i, rahmen);
        bild.setPixel(8, i, rahmen);
    }
    for (int i = 0; i < 12; ++i)
        bild.setPixel(19 - i, i, rahmen); // cuts off the bottom right corner
    fuellen(bild, 0, 0, neu);
    QCOMPARE(bild.pixel(0, 0), neu);
    QCOMPARE(bild.pixel(10, 5), neu);
    QCOMPARE(bild.pixel(5, 5), weiss);     // inside the box
    QCOMPARE(bild.pixel(19, 11), weiss);   // behind the diagonal: no leak between corners
    QCOMPARE(bild.pixel(2, 2), rahmen);
    fuellen(bild, 5, 5, neu);
    QCOMPARE(bild.pixel(3, 3), neu);
    fuellen(bild, 25, 5, weiss); // outside the picture: nothing happens
}

void TestView::koordinatensystemMitAchsenDurchDenUrsprung()
{
    auto z = zehnerZustand();
    const QImage bild = gezeichnet(*z);
    const QRgb achse = rgb(Rot), schrift = rgb(Blau), hinten = rgb(Weiss);
    // Vertical axis a = 35 from row 215 up to the tip (35, 20); top t = 35.
    QCOMPARE(bild.pixel(35, 214), achse); // (35, 215) is the origin's grid point
    QCOMPARE(bild.pixel(35, 100), achse);
    QCOMPARE(bild.pixel(35, 20), achse);
    QCOMPARE(bild.pixel(35, 19), hinten);
    // Arrow head (30, 30) → (35, 20) → (40, 30): the last end pixel stays empty.
    QCOMPARE(bild.pixel(30, 30), achse);
    QCOMPARE(bild.pixel(39, 28), achse);
    QCOMPARE(bild.pixel(40, 30), hinten);
    // Horizontal axis b = 215 from column 35 to the tip (230, 215); arrow (220, 210) → (230, 215) → (220, 220).
    QCOMPARE(bild.pixel(229, 215), achse);
    QCOMPARE(bild.pixel(230, 215), achse);
    QCOMPARE(bild.pixel(220, 210), achse);
    QCOMPARE(bild.pixel(220, 220), hinten);
    // Tick at y = 5 (row 115) from column 40 to 31; at x = 5 (column 135) from row 210 to 219.
    QCOMPARE(bild.pixel(40, 115), achse);
    QCOMPARE(bild.pixel(31, 115), achse);
    QCOMPARE(bild.pixel(30, 115), hinten);
    QCOMPARE(bild.pixel(135, 210), achse);
    QCOMPARE(bild.pixel(135, 219), achse);
    QCOMPARE(bild.pixel(135, 220), hinten);
    // Labels: "5" left of the vertical axis at (23, 109), "5" below the horizontal one at (132, 220).
    QVERIFY(anzahl(bild, QRect(23, 109, 10, 14), schrift) > 0);
    QVERIFY(anzahl(bild, QRect(132, 220, 8, 14), schrift) > 0);
    // The origin is labelled once, below and left of it at (27, 217); the x axis writes no 0.
    QVERIFY(anzahl(bild, QRect(27, 217, 8, 14), schrift) > 0);
    QCOMPARE(anzahl(bild, QRect(35, 216, 12, 20), schrift), 0);
    // Nothing is left of the black picture underneath.
    QCOMPARE(anzahl(bild, bild.rect(), qRgb(0, 0, 0)), 0);
}

void TestView::achsenNebenDerAnsichtWennNullFehlt()
{
    auto z = zehnerZustand();
    // View 2..6 × 0..4: 45 pixels per unit, Pixel_X(2) = 35, Pixel_Y(0) = 215, Pixel_Y(4) = 35.
    z->zoomen(2, 0, 6, 4, 250, 250, z->Achsenskalierung);
    QImage bild = gezeichnet(*z);
    const QRgb achse = rgb(Rot), schrift = rgb(Blau);
    // The vertical axis stands 7 pixels left of the first column.
    QCOMPARE(bild.pixel(28, 100), achse);
    QCOMPARE(bild.pixel(28, 20), achse);
    QCOMPARE(bild.pixel(35, 100), rgb(Weiss));
    // Here 0 is labelled like the one-digit values, at (28 − 12, 215 − 6).
    QVERIFY(anzahl(bild, QRect(16, 209, 7, 14), schrift) > 0);

    // View 2..6 × 3..7: now the horizontal axis also moves, 7 pixels below the bottom row.
    z->zoomen(2, 3, 6, 7, 250, 250, z->Achsenskalierung);
    bild = gezeichnet(*z);
    QCOMPARE(bild.pixel(28, 100), achse);
    QCOMPARE(bild.pixel(35, 222), achse);
    QCOMPARE(bild.pixel(100, 222), achse);
    QCOMPARE(bild.pixel(100, 215), rgb(Weiss));
    // x = 2 labelled at (35 − 3, 222 + 5).
    QVERIFY(anzahl(bild, QRect(32, 227, 8, 14), schrift) > 0);
}

void TestView::gitterNurAufStrichvielfachen()
{
    // Range −49..49 in 560 × 560: 5 pixels per unit, Pixel_X = 280 + 5x, Pixel_Y = 280 − 5y;
    // ticks every 5 units, so grid points only there.
    auto z = bunterZustand();
    z->abbilden(-49, 49, -49, 49, 560, 560, z->Achsenskalierung);
    QImage bild = gezeichnet(*z, 560, 560);
    const QRgb gitter = rgb(Gruen), achse = rgb(Rot), hinten = rgb(Weiss);
    QCOMPARE(bild.pixel(305, 255), gitter); // (5, 5)
    QCOMPARE(bild.pixel(55, 330), gitter);  // (−45, −10)
    QCOMPARE(bild.pixel(305, 270), hinten); // (5, 2)
    QCOMPARE(bild.pixel(290, 280), achse);  // (2, 0) lies on the x axis, but is no multiple of 5
    QCOMPARE(bild.pixel(284, 255), achse);  // tick at y = 5 …
    QCOMPARE(bild.pixel(284, 260), hinten); // … none at y = 4

    z->Gitter = false;
    bild = gezeichnet(*z, 560, 560);
    QCOMPARE(bild.pixel(305, 255), hinten);
    QCOMPARE(anzahl(bild, bild.rect(), gitter), 0);
    QCOMPARE(bild.pixel(284, 255), achse); // ticks stay
}

void TestView::ohneAusdehnungNurHintergrund()
{
    auto z = bunterZustand(); // no range set yet: 0..0
    QImage bild = gezeichnet(*z);
    QCOMPARE(anzahl(bild, bild.rect(), rgb(Weiss)), 250 * 250);
    z->abbilden(0, 9, 0, 9, 250, 250, z->Achsenskalierung);
    z->zoomen(3, 0, 3, 9, 250, 250, z->Achsenskalierung);
    bild = gezeichnet(*z);
    QCOMPARE(anzahl(bild, bild.rect(), rgb(Weiss)), 250 * 250);
}

void TestView::markierungsbildDeckt16Pixel()
{
    QImage bild(40, 40, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QRgb farbe = qRgb(200, 0, 0);
    markierungZeichnen(bild, 20, 20, QColor(farbe));
    // Cross from 12 to 27 on each axis, the end pixels left out.
    QCOMPARE(bild.pixel(12, 20), farbe);
    QCOMPARE(bild.pixel(27, 20), farbe);
    QCOMPARE(bild.pixel(28, 20), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(20, 12), farbe);
    QCOMPARE(bild.pixel(20, 28), qRgb(255, 255, 255));
    // Circle inside the box 15..24: its left and top extremes, nothing beyond.
    QCOMPARE(bild.pixel(15, 19), farbe);
    QCOMPARE(bild.pixel(19, 15), farbe);
    QCOMPARE(anzahl(bild, QRect(25, 0, 15, 19), farbe), 0);
    // Everything lies inside the marker square.
    const QRect quadrat = markierungsquadrat(20, 20);
    QCOMPARE(quadrat, QRect(12, 12, 16, 16));
    QCOMPARE(anzahl(bild, bild.rect(), farbe), anzahl(bild, quadrat, farbe));
}

// On large boards (f ≈ 2.4 at 1920 × 1080 maximised, f ≈ 4.9 at 3840 × 2160) the labels are
// large and smoothed, whole or zoomed, yet no label pixel lies on a tick, an axis or a grid
// point, or is cut off at the picture's edge; the grid positions are those of the formula.
void TestView::grosseTafelHatLesbareBeschriftungFreiVonStrichUndGitter_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<QSize>("flaeche"); // the drawing area at that window size
    QTest::addColumn<QList<int>>("bereich"); // xBegin, xEnde, yBegin, yEnde; then an optional zoomed view
    QTest::addColumn<int>("mindestZiffernhoehe"); // of one-digit labels on both axes; 0: not checked
    const QSize hd(1476, int(Entwurfshoehe * 2.4)), uhd(2933, int(Entwurfshoehe * 4.9));
    QTest::newRow("0..9") << 2.4 << hd << QList<int>{0, 9, 0, 9} << 14;
    QTest::newRow("-9..9") << 2.4 << hd << QList<int>{-9, 9, -9, 9} << 14;
    QTest::newRow("0..49") << 2.4 << hd << QList<int>{0, 49, 0, 49} << 0;
    QTest::newRow("-49..49") << 2.4 << hd << QList<int>{-49, 49, -49, 49} << 0;
    QTest::newRow("-99..99") << 2.4 << hd << QList<int>{-99, 99, -99, 99} << 0;
    QTest::newRow("0..9 gezoomt 1..8") << 2.4 << hd << QList<int>{0, 9, 0, 9, 1, 1, 8, 8} << 14;
    QTest::newRow("gezoomt ohne 0") << 2.4 << hd << QList<int>{-9, 9, -9, 9, 2, 3, 6, 7} << 14;
    QTest::newRow("x ohne 0, y mit 0") << 2.4 << hd << QList<int>{-9, 9, -9, 9, 2, -3, 6, 3} << 0;
    QTest::newRow("0..49 gezoomt 3..20") << 2.4 << hd << QList<int>{0, 49, 0, 49, 3, 3, 20, 20} << 0;
    // At 3840 × 2160 the digits are no smaller than at 1920 × 1080 (18 px whole, 16 zoomed).
    QTest::newRow("4K 0..9") << 4.9 << uhd << QList<int>{0, 9, 0, 9} << 18;
    QTest::newRow("4K -9..9") << 4.9 << uhd << QList<int>{-9, 9, -9, 9} << 18;
    QTest::newRow("4K 0..49") << 4.9 << uhd << QList<int>{0, 49, 0, 49} << 0;
    QTest::newRow("4K -99..99") << 4.9 << uhd << QList<int>{-99, 99, -99, 99} << 0;
    QTest::newRow("4K 0..9 gezoomt 1..8") << 4.9 << uhd << QList<int>{0, 9, 0, 9, 1, 1, 8, 8} << 16;
    QTest::newRow("4K gezoomt ohne 0") << 4.9 << uhd << QList<int>{-9, 9, -9, 9, 2, 3, 6, 7} << 16;
}

void TestView::grosseTafelHatLesbareBeschriftungFreiVonStrichUndGitter()
{
    QFETCH(double, f);
    QFETCH(QSize, flaeche);
    QFETCH(QList<int>, bereich);
    QFETCH(int, mindestZiffernhoehe);
    const int breite = flaeche.width(), hoehe = flaeche.height();
    auto z = bunterZustand();
    z->abbilden(bereich[0], bereich[1], bereich[2], bereich[3], breite, hoehe, false);
    if (bereich.size() == 8)
        z->zoomen(bereich[4], bereich[5], bereich[6], bereich[7], breite, hoehe, false);
    auto zeichnen = [&](const Uebungszustand &zustand) {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::black);
        koordinatensystemZeichnen(bild, zustand, zustand, hoehe, f);
        return bild;
    };
    const QImage mit = zeichnen(*z);
    z->Achsenbeschriftungsfarbe = z->Hintergrundfarbe; // the same picture without labels
    const QImage ohne = zeichnen(*z);

    const QRgb hinten = rgb(Weiss), achse = rgb(Rot), gitter = rgb(Gruen);
    int beschriftet = 0;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            if (mit.pixel(x, y) == ohne.pixel(x, y))
                continue;
            ++beschriftet;
            QVERIFY2(ohne.pixel(x, y) == hinten, qPrintable(QStringLiteral("Beschriftung auf Strich oder Gitter bei (%1, %2)").arg(x).arg(y)));
            // Ink on the outermost pixels is a label cut off at the edge.
            QVERIFY2(x > 0 && y > 0 && x < breite - 1 && y < hoehe - 1,
                     qPrintable(QStringLiteral("Beschriftung am Rand bei (%1, %2)").arg(x).arg(y)));
        }
    QVERIFY(beschriftet > 0);
    // Grid points sit on the formula's pixels; ticks and axes are there too.
    const int vxB = z->Ansicht_X_Begin, vxE = z->Ansicht_X_Ende, vyB = z->Ansicht_Y_Begin, vyE = z->Ansicht_Y_Ende;
    const Schritte sx = schritte(vxE - vxB), sy = schritte(vyE - vyB);
    for (int x = vxB; x <= vxE; ++x)
        for (int y = vyB; y <= vyE; ++y)
            if (x % sx.strich == 0 && y % sy.strich == 0) {
                const Punktinfo &p = z->Punkte(x, y);
                const QRgb farbe = mit.pixel(p.Pixel_X, p.Pixel_Y);
                QVERIFY2(farbe == gitter || farbe == achse, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
    // Colours other than the five plain ones come only from the smoothed labels.
    QVERIFY(anzahl(mit, mit.rect(), achse) > 0);

    if (mindestZiffernhoehe > 0) {
        // The ink rows of a label inside `r`.
        auto hoeheIn = [&](const QRect &r) {
            int oben = hoehe, unten = -1;
            for (int y = std::max(0, r.top()); y <= std::min(hoehe - 1, r.bottom()); ++y)
                for (int x = std::max(0, r.left()); x <= std::min(breite - 1, r.right()); ++x)
                    if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                        oben = std::min(oben, y);
                        unten = std::max(unten, y);
                    }
            return unten < 0 ? 0 : unten - oben + 1; // 0: no label there at all
        };
        const bool xNull = vxB <= 0 && 0 <= vxE, yNull = vyB <= 0 && 0 <= vyE;
        const int a = xNull ? z->Punkte(0, vyB).Pixel_X : z->Punkte(vxB, vyB).Pixel_X - 7;
        const int b = yNull ? z->Punkte(vxB, 0).Pixel_Y : z->Punkte(vxB, vyB).Pixel_Y + 7;
        // The lowest one-digit value from 1 up on each axis (in a zoomed view the one in the
        // corner, whose label moves up off the horizontal axis): left of the vertical axis near
        // its row, below the horizontal axis at its column.
        const int wy = std::max(1, vyB), wx = std::max(1, vxB);
        const int spalte = xNull ? 0 : vxB;
        const int p = z->Punkte(spalte, wy).Pixel_Y, q = z->Punkte(wx, vyB).Pixel_X;
        // Half the way to the neighbours, so only this label is measured.
        const int dy = (z->Punkte(spalte, wy - 1).Pixel_Y - p) / 2 - 1, dx = (q - z->Punkte(wx - 1, vyB).Pixel_X) / 2 - 1;
        const int links = hoeheIn(QRect(0, p - dy, a, 2 * dy + 1)), unten = hoeheIn(QRect(q - dx, b + 1, 2 * dx + 1, hoehe - b));
        QVERIFY2(links >= mindestZiffernhoehe, qPrintable(QStringLiteral("y %1: %2 px").arg(wy).arg(links)));
        QVERIFY2(unten >= mindestZiffernhoehe, qPrintable(QStringLiteral("x %1: %2 px").arg(wx).arg(unten)));
    }
}

// On a screen with two device pixels per pixel the picture has twice the pixels: a one-pixel
// line of the formula becomes two sharp device columns, with nothing smeared beside them.
void TestView::hoeherePixeldichteZeichnetScharfInGeraetepixeln()
{
    auto z = zehnerZustand();
    QImage bild = tafelbildAnlegen(QSize(250, 250), 2.0);
    QCOMPARE(bild.size(), QSize(500, 500));
    QCOMPARE(logischeGroesse(bild), QSize(250, 250));
    bild.fill(Qt::black);
    koordinatensystemZeichnen(bild, *z, *z, 250, 1.0);
    const QRgb achse = rgb(Rot), hinten = rgb(Weiss);
    // Vertical axis at logical column 35: device columns 70 and 71, row 200 (logical 100).
    QCOMPARE(bild.pixel(69, 200), hinten);
    QCOMPARE(bild.pixel(70, 200), achse);
    QCOMPARE(bild.pixel(71, 200), achse);
    QCOMPARE(bild.pixel(72, 200), hinten);
    // Grid point (5, 5) at logical (135, 115): a sharp 2 × 2 block.
    for (const QPoint d : {QPoint(270, 230), QPoint(271, 230), QPoint(270, 231), QPoint(271, 231)})
        QCOMPARE(bild.pixel(d), rgb(Gruen));
    QCOMPARE(bild.pixel(269, 230), hinten);
    QCOMPARE(bild.pixel(272, 231), hinten);

    // The window shows such a picture pixel for pixel.
    Uebungszustand zustand;
    THauptfenster hf(zustand);
    zustand.Anzeigebild = bild;
    QImage schirm(500, 500, QImage::Format_RGB32);
    schirm.setDevicePixelRatio(2);
    schirm.fill(Qt::gray);
    {
        QPainter maler(&schirm);
        hf.tafel().AnzeigeZeigen(maler);
    }
    QCOMPARE(schirm.copy(0, 0, 500, 500), bild.copy(0, 0, 500, 500));
}

// Every label of the range is there on every medium: the design-size window, a 640 × 480
// window (just above f = 1), a maximised one on a 1366 × 768 screen, screens of 1.5 and 2
// device pixels per pixel, and printed pages at f = 1 (A4 at the print path's 300 dots per
// inch: landscape for the design-size board, portrait for a tall one). A label that does not
// fit is set smaller, never left out.
void TestView::jedeBeschriftungAufJedemMedium_data()
{
    QTest::addColumn<QSize>("flaeche"); // the drawing area, logical pixels
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QList<int>>("bereich");
    const QSize entwurf(447, 381);
    const double quer = druckfaktor(447, 381, 3508, 2480), hoch = druckfaktor(447, 828, 2480, 3508);
    const struct
    {
        const char *name;
        QSize flaeche;
        double f, dpr;
    } medien[] = {{"Entwurf", entwurf, 1.0, 1.0},
                  {"640x480", QSize(453, 408), tafelmassstab(640, 480), 1.0},
                  {"1366x768 maximiert", QSize(1060, 666), tafelmassstab(1366, 738), 1.0},
                  {"dpr 1,5", entwurf, 1.0, 1.5},
                  {"dpr 2", entwurf, 1.0, 2.0},
                  {"Druck quer", entwurf, 1.0, quer},
                  {"Druck hoch", QSize(447, 828), 1.0, hoch}};
    const QList<QList<int>> bereiche = {{0, 9, 0, 9},     {0, 49, 0, 49},     {0, 99, 0, 99},   {-9, 9, -9, 9},
                                        {-19, 19, -19, 19}, {-49, 49, -49, 49}, {-99, 99, -99, 99}};
    for (const auto &m : medien)
        for (const QList<int> &b : bereiche)
            QTest::addRow("%s %d..%d", m.name, b[0], b[1]) << m.flaeche << m.f << m.dpr << b;
}

void TestView::jedeBeschriftungAufJedemMedium()
{
    QFETCH(QSize, flaeche);
    QFETCH(double, f);
    QFETCH(double, dpr);
    QFETCH(QList<int>, bereich);
    auto z = bunterZustand();
    z->abbilden(bereich[0], bereich[1], bereich[2], bereich[3], flaeche.width(), flaeche.height(), false);
    auto zeichnen = [&] {
        QImage bild = tafelbildAnlegen(flaeche, dpr);
        bild.fill(Qt::black);
        koordinatensystemZeichnen(bild, *z, *z, flaeche.height(), f);
        return bild;
    };
    const QImage mit = zeichnen();
    z->Achsenbeschriftungsfarbe = z->Hintergrundfarbe;
    const QImage ohne = zeichnen();
    QCOMPARE(beschriftungenZaehlen(mit, ohne, int(std::ceil(3 * f))), beschriftungenDerAnsicht(*z));
}


void TestView::markierungWaechstMitDemMassstabInIhremQuadrat()
{
    for (const double dpr : {1.0, 1.5}) {
        const double f = 2.4;
        QImage bild = tafelbildAnlegen(QSize(100, 100), dpr);
        bild.fill(Qt::white);
        const QRgb farbe = qRgb(200, 0, 0);
        markierungZeichnen(bild, 50, 50, QColor(farbe), f);
        const QRect quadrat = markierungsquadrat(50, 50, f);
        QVERIFY(quadrat.width() >= 2 * 8 * f);
        // Every touched device pixel lies inside the square (in device pixels).
        const QRect geraet(QPoint(int(quadrat.left() * dpr), int(quadrat.top() * dpr)),
                           QPoint(int((quadrat.right() + 1) * dpr) - 1, int((quadrat.bottom() + 1) * dpr) - 1));
        int innen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != qRgb(255, 255, 255)) {
                    QVERIFY2(geraet.contains(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                    ++innen;
                }
        // The cross reaches 8 f to each side of the centre.
        QCOMPARE(bild.pixel(int((50.5 - 8 * f + 1) * dpr), int(50.5 * dpr)), farbe);
        QCOMPARE(bild.pixel(int(50.5 * dpr), int((50.5 + 8 * f - 1) * dpr)), farbe);
        // Erasing the square brings the clean picture back.
        QImage sauber = tafelbildAnlegen(QSize(100, 100), dpr);
        sauber.fill(Qt::white);
        rechteckKopieren(bild, sauber, quadrat);
        QCOMPARE(bild, sauber);
        QVERIFY(innen > 0);
    }
}

void TestView::rueckmeldungMitKontrastrandUndGroesserAlsMarkierung_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QColor>("hintergrund");
    QTest::addColumn<QColor>("rand");
    QTest::addColumn<double>("faktor");
    QTest::newRow("tick on white") << int(Rueckmeldung::Haken) << QColor(Qt::white) << QColor(Qt::black) << 1.0;
    QTest::newRow("cross on dark blue") << int(Rueckmeldung::Kreuz) << QColor(0, 0, 128) << QColor(Qt::white) << 1.0;
    QTest::newRow("tick twice the size") << int(Rueckmeldung::Haken) << QColor(60, 60, 60) << QColor(Qt::white) << 2.0;
}

void TestView::rueckmeldungMitKontrastrandUndGroesserAlsMarkierung()
{
    QFETCH(int, art);
    QFETCH(QColor, hintergrund);
    QFETCH(QColor, rand);
    QFETCH(double, faktor);
    QImage bild(200, 200, QImage::Format_RGB32);
    bild.fill(hintergrund);
    {
        QPainter maler(&bild);
        rueckmeldungZeichnen(maler, QPoint(100, 100), Rueckmeldung(art), faktor, hintergrund);
    }
    // An outline that stands out from the background, around a bright mark of its own.
    QVERIFY(anzahl(bild, bild.rect(), rand.rgb()) > 20);
    const QRgb zeichen = art == int(Rueckmeldung::Haken) ? qRgb(0, 170, 60) : qRgb(225, 30, 30);
    QVERIFY(anzahl(bild, bild.rect(), zeichen) > 20);
    // Far larger than the 16 pixels of a marker, and growing with the board.
    QRect gemalt;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != hintergrund.rgb())
                gemalt |= QRect(x, y, 1, 1);
    QVERIFY2(gemalt.width() >= 28 * faktor && gemalt.height() >= 24 * faktor,
             qPrintable(QStringLiteral("%1 x %2").arg(gemalt.width()).arg(gemalt.height())));
    QVERIFY(ueberlagerungsfeld(QPoint(100, 100), faktor).contains(gemalt));
}

// ---- The board's picture in layers -----------------------------------------------------

void TestView::lauflaengenbildGibtJedesRechteckGenauWieder()
{
    // A coordinate picture with a few stray pixels of other colours, some next to the
    // background colour's own value with another alpha.
    auto z = bunterZustand();
    z->abbilden(-19, 19, -19, 19, 401, 303, false);
    QImage bild = tafelbildAnlegen(QSize(401, 303), 1.5);
    bild.fill(rgb(Weiss));
    koordinatensystemZeichnen(bild, *z, *z, 303, 1.3);
    std::mt19937 zufall(11);
    for (int i = 0; i < 300; ++i)
        bild.setPixel(int(zufall() % 601), int(zufall() % 454), zufall() | 0xff000000u);
    Lauflaengenbild lauf;
    lauf.aufnehmen(bild, rgb(Weiss));
    QCOMPARE(lauf.bild(), bild);
    QVERIFY2(lauf.speicher() < std::size_t(bild.sizeInBytes()) / 4, "kept far smaller than the picture");

    QImage ziel(bild.size(), QImage::Format_RGB32);
    ziel.fill(Qt::black);
    const QRect rechtecke[] = {{0, 0, 1, 1}, {599, 452, 5, 5}, {-3, 100, 40, 7}, {37, 0, 1, 454}, {100, 101, 250, 1}};
    for (const QRect &r : rechtecke) {
        lauf.kopieren(ziel, r);
        for (int y = 0; y < ziel.height(); ++y)
            for (int x = 0; x < ziel.width(); ++x)
                if (ziel.pixel(x, y) != (r.contains(x, y) ? bild.pixel(x, y) : qRgb(0, 0, 0)))
                    QFAIL(qPrintable(QStringLiteral("Pixel %1, %2 nach Rechteck %3, %4").arg(x).arg(y).arg(r.x()).arg(r.y())));
        ziel.fill(Qt::black);
    }
}

// The board keeps its layers and redraws only what changed. After every step of a random
// run (answers, markers that come, go or pass, help switched on, zooms, resizes) its picture
// equals one drawn afresh the straightforward way, and every changed pixel lies in the
// region it reports for repainting.
void TestView::schichtenGleichenDemNeuzeichnenNachZufaelligenSchritten_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<unsigned>("saat");
    for (int art = 1; art <= 5; ++art)
        QTest::addRow("Art %d, 1:1", art) << art << 1.0 << 1.0 << unsigned(art);
    QTest::addRow("Art 3, f 1.6") << 3 << 1.6 << 1.0 << 21u;
    QTest::addRow("Art 4, dpr 1.5") << 4 << 1.0 << 1.5 << 22u;
    QTest::addRow("Art 5, f 2.2, dpr 2") << 5 << 2.2 << 2.0 << 23u;
    QTest::addRow("Art 1, f 1.3, dpr 1.25") << 1 << 1.3 << 1.25 << 24u;
}

void TestView::schichtenGleichenDemNeuzeichnenNachZufaelligenSchritten()
{
    QFETCH(int, spielart);
    QFETCH(double, f);
    QFETCH(double, dpr);
    QFETCH(unsigned, saat);
    std::mt19937 zufall(saat);
    auto wuerfel = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };

    auto z = bunterZustand();
    z->Hilfslinienfarbe = Violett;
    const int bereiche[][2] = {{0, 9}, {-9, 9}, {-19, 19}, {0, 49}};
    const auto &b = bereiche[wuerfel(0, 3)];
    QSize groesse(wuerfel(260, 520), wuerfel(200, 400));
    z->abbilden(b[0], b[1], b[0], b[1], groesse.width(), groesse.height(), false);
    z->Spielart = Spielart(spielart);
    z->Ziel_X = wuerfel(b[0], b[1]);
    z->Ziel_Y = wuerfel(b[0], b[1]);
    z->Hilfe_an = spielart == 2;

    QImage anzeigebild;
    Lauflaengenbild koordinatenbild;
    Tafelbild tafel(anzeigebild, koordinatenbild);
    auto koordinatenNeu = [&] {
        QImage &bild = tafel.koordinatenbildBeginnen(groesse, dpr, z->Hintergrundfarbe.aufloesen());
        koordinatensystemZeichnen(bild, *z, *z, groesse.height(), f);
        tafel.koordinatenbildUebernehmen();
    };
    // The straightforward way: the coordinate picture, every marker, every figure, each drawn
    // on its own.
    auto neuGezeichnet = [&] {
        QImage koordinaten = tafelbildAnlegen(groesse, dpr);
        koordinaten.fill(z->Hintergrundfarbe.aufloesen());
        koordinatensystemZeichnen(koordinaten, *z, *z, groesse.height(), f);
        QImage bild = tafelbildAnlegen(groesse, dpr);
        anzeigebildZusammensetzen(bild, koordinaten, *z, *z, f);
        const Zeichenflaeche flaeche{groesse, bild.devicePixelRatio(), f};
        for (const auto &figur : hilfsfiguren(*z, *z, *z)) {
            QPainter maler(&bild);
            maler.setClipRect(QRect(QPoint(0, 0), groesse));
            figur->zeichnen(maler, flaeche);
        }
        return bild;
    };
    koordinatenNeu();

    int geaenderteSchritte = 0;
    for (int schritt = 0; schritt < 40; ++schritt) {
        QString was;
        const int wahl = wuerfel(0, 99);
        if (wahl < 55) {
            // An answer: marked (kinds 1 to 4) or kept as a guess (kind 5).
            const int x = wuerfel(z->X_Begin, z->X_Ende), y = wuerfel(z->Y_Begin, z->Y_Ende);
            was = QStringLiteral("Antwort %1, %2").arg(x).arg(y);
            z->Punkte(x, y).Markiert = true;
            if (spielart == 5 && z->Versuche < 40)
                z->Versuchspunkte.setzen(++z->Versuche, {x, y});
        } else if (wahl < 65) {
            was = QStringLiteral("Markierung geht");
            for (int i = 0; i < 200; ++i) {
                Punktinfo &p = z->Punkte(wuerfel(z->X_Begin, z->X_Ende), wuerfel(z->Y_Begin, z->Y_Ende));
                if (p.Markiert) {
                    p.Markiert = false;
                    break;
                }
            }
        } else if (wahl < 72) {
            was = QStringLiteral("Markierung blitzt");
            const Punktinfo &p = z->Punkte(wuerfel(z->X_Begin, z->X_Ende), wuerfel(z->Y_Begin, z->Y_Ende));
            markierungZeichnen(tafel.anzeigebildZumZeichnen(), p.Pixel_X, p.Pixel_Y, Qt::black, f);
            tafel.koordinatenbildKopieren(markierungsquadrat(p.Pixel_X, p.Pixel_Y, f));
        } else if (wahl < 80) {
            was = QStringLiteral("Hilfe an");
            z->Hilfe_an = true;
        } else if (wahl < 92) {
            const Zoomansicht ziel =
                z->zoomziel(wuerfel(z->X_Begin, z->X_Ende), wuerfel(z->Y_Begin, z->Y_Ende), wuerfel(z->X_Begin, z->X_Ende),
                            wuerfel(z->Y_Begin, z->Y_Ende), wuerfel(0, 3) ? 1 : -1);
            was = QStringLiteral("Zoom");
            z->zoomen(ziel.xBegin, ziel.yBegin, ziel.xEnde, ziel.yEnde, groesse.width(), groesse.height(), false);
            koordinatenNeu();
        } else {
            was = QStringLiteral("Groesse");
            groesse = QSize(wuerfel(260, 520), wuerfel(200, 400));
            z->abbilden(z->X_Begin, z->X_Ende, z->Y_Begin, z->Y_Ende, groesse.width(), groesse.height(), false);
            koordinatenNeu();
        }
        const QImage vorher = tafel.anzeigebild().copy();
        tafel.markierungenSetzen(markiertePixel(*z), z->Markierungsfarbe.aufloesen(), f);
        tafel.figurenSetzen(hilfsfiguren(*z, *z, *z));
        const QRegion geaendert = tafel.aktualisieren();
        const QImage &bild = tafel.anzeigebild();
        const QString ort = QStringLiteral("Schritt %1 (%2)").arg(schritt).arg(was);
        QVERIFY2(bild == neuGezeichnet(), qPrintable(ort));
        if (vorher.size() != bild.size())
            continue;
        geaenderteSchritte += geaendert != QRegion(QRect(QPoint(0, 0), groesse));
        for (int y = 0; y < bild.height(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(vorher.constScanLine(y));
            const QRgb *n = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
            for (int x = 0; x < bild.width(); ++x)
                if (a[x] != n[x] && !geaendert.contains(QPoint(int(x / dpr), int(y / dpr))))
                    QFAIL(qPrintable(ort + QStringLiteral(": Pixel %1, %2 geaendert, nicht gemeldet").arg(x).arg(y)));
        }
    }
    QVERIFY2(geaenderteSchritte > 10, "most steps redraw less than the whole picture");
}

// ---- Zoom -------------------------------------------------------------------------------

void TestView::zoomziel_data()
{
    QTest::addColumn<QList<int>>("ansicht");  // view before: xB, yB, xE, yE
    QTest::addColumn<QList<int>>("ecken");    // grid points of the rectangle: x1, y1, x2, y2
    QTest::addColumn<int>("richtung");
    QTest::addColumn<QList<int>>("ergebnis"); // xB, yB, xE, yE
    QTest::addColumn<int>("seite");           // the square drawing area's side, pixels

    // Range 0..99 in 565 × 565: 5 pixels per unit in the whole view; 99 × 0.11 = 10.89.
    const QList<int> ganz{0, 0, 99, 99};
    // f = 250/495: 0 + Int(5.50) + 1 = 6 and 99 − (Int(5.39) + 1) = 93.
    QTest::newRow("hinein in der Mitte") << ganz << QList<int>{50, 50, 50, 50} << 1 << QList<int>{6, 6, 93, 93} << 565;
    // At the left edge all of the 11 % goes to the right, at the top all to the bottom.
    QTest::newRow("hinein am Rand") << ganz << QList<int>{0, 99, 0, 99} << 1 << QList<int>{1, 11, 88, 98} << 565;
    QTest::newRow("heraus aus dem Ganzen") << ganz << QList<int>{50, 50, 50, 50} << -1 << ganz << 565;
    // View 20..40: 24.75 pixels per unit, point 30 at 282.5 → 282 (x) and 282 (y, from 1025 − 742.5).
    // f = 247/495 → 20 − 6 and 40 + 6; g = 248/495 → 20 − 6 and 40 + 6.
    QTest::newRow("heraus") << QList<int>{20, 20, 40, 40} << QList<int>{30, 30, 30, 30} << -1
                            << QList<int>{14, 14, 46, 46} << 565;
    // One cell wide, several high: y follows the rectangle, x the click rule (f = 50/495).
    QTest::newRow("schmales Rechteck") << ganz << QList<int>{10, 60, 10, 40} << 1 << QList<int>{2, 40, 89, 60} << 565;
    QTest::newRow("Rechteck") << ganz << QList<int>{30, 5, 10, 20} << 1 << QList<int>{10, 5, 30, 20} << 565;
    // View 0..40 (12.375 pixels per unit), point 20 at 282 on both axes: x1 = 0 − 6 leaves the
    // range before y is worked out, and its row there is 0: g = 530/495, so y1 = 0 − 12 and
    // y2 = 40 + 1.
    QTest::newRow("heraus am Bereichsanfang") << QList<int>{0, 0, 40, 40} << QList<int>{20, 20, 20, 20} << -1
                                              << QList<int>{0, 0, 46, 41} << 565;
    // View 5..20 in 400 × 400 (22 pixels per unit), right click at (15 / 18): x1 = 5 − 8
    // leaves the range, g = 365/330: y 0..20; read at the clicked x it would be 0..22.
    QTest::newRow("heraus, Zeile bei x1") << QList<int>{5, 5, 20, 20} << QList<int>{15, 18, 15, 18} << -1
                                          << QList<int>{0, 0, 24, 20} << 400;
    // The same in 200 × 200: g = 165/130 would pull the top in to 19; a zoom out keeps 20.
    QTest::newRow("heraus, nie schmaler") << QList<int>{5, 5, 20, 20} << QList<int>{15, 18, 15, 18} << -1
                                          << QList<int>{0, 0, 24, 20} << 200;
    // Views narrower than the step: the sides would cross (95 + 6 = 101 against 99 − 6 = 93,
    // 50 + 3 = 53 against 55 − 9 = 46) and the view would grow; instead both stop at the
    // clicked point, which keeps one neighbour. View 95..99: 123.75 pixels per unit, point 97
    // at 282 (f = 247/495); view 50..55: 99 pixels per unit, point 51 at 134 (f = 0.2).
    QTest::newRow("hinein am Bereichsende, schmal") << QList<int>{95, 0, 99, 99} << QList<int>{97, 50, 97, 50} << 1
                                                    << QList<int>{97, 6, 98, 93} << 565;
    QTest::newRow("hinein, schmal") << QList<int>{50, 0, 55, 99} << QList<int>{51, 50, 51, 50} << 1
                                    << QList<int>{51, 6, 52, 93} << 565;
    // View 20..30 (49.5 pixels per unit), point 25 at 282 (f = 247/495, g = 248/495): the sides
    // cross (26 against 24), but ordered they are a narrower view inside the range and stay.
    QTest::newRow("hinein, gekreuzt") << QList<int>{20, 20, 30, 30} << QList<int>{25, 25, 25, 25} << 1
                                      << QList<int>{24, 24, 26, 26} << 565;
    // View 48..51 (165 pixels per unit), point 50 at 365 (f = g = 2/3): 56 against 47 would be
    // wider than the view, so it closes in on the clicked point.
    QTest::newRow("hinein, gekreuzt und breiter") << QList<int>{48, 48, 51, 51} << QList<int>{50, 50, 50, 50} << 1
                                                  << QList<int>{50, 50, 51, 51} << 565;
}

void TestView::zoomziel()
{
    QFETCH(QList<int>, ansicht);
    QFETCH(QList<int>, ecken);
    QFETCH(int, richtung);
    QFETCH(QList<int>, ergebnis);
    QFETCH(int, seite);
    auto z = std::make_unique<Uebungszustand>();
    z->abbilden(0, 99, 0, 99, seite, seite, z->Achsenskalierung);
    z->zoomen(ansicht[0], ansicht[1], ansicht[2], ansicht[3], seite, seite, z->Achsenskalierung);
    const Zoomansicht neu = z->zoomziel(ecken[0], ecken[1], ecken[2], ecken[3], richtung);
    QCOMPARE((QList<int>{neu.xBegin, neu.yBegin, neu.xEnde, neu.yEnde}), ergebnis);
}

// ---- Window -----------------------------------------------------------------------------

void TestView::festeBereicheSetzenBereichUndHaken()
{
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    hf.aktionen().Bereich_x_x->setChecked(true);
    ansichtssteuerung().Bereich_m49_49Click();
    QCOMPARE((QList<int>{z.X_Begin, z.X_Ende, z.Y_Begin, z.Y_Ende}), (QList<int>{-49, 49, -49, 49}));
    QCOMPARE((QList<int>{z.Ansicht_X_Begin, z.Ansicht_X_Ende}), (QList<int>{-49, 49}));
    QVERIFY(hf.aktionen().Bereich[5]->isChecked());
    QVERIFY(!hf.aktionen().Bereich_x_x->isChecked());
    QCOMPARE(z.Skala_X, double(hf.anzeige()->width() - 70) / 98);
    // The pop-up's item does the same; it keeps no check mark of its own.
    hf.aktionen().Popup[2]->trigger();
    QCOMPARE((QList<int>{z.X_Begin, z.X_Ende, z.Y_Begin, z.Y_Ende}), (QList<int>{0, 99, 0, 99}));
    QVERIFY(hf.aktionen().Bereich[2]->isChecked());
    QVERIFY(!hf.aktionen().Bereich[5]->isChecked());
    QVERIFY(!hf.aktionen().Popup[2]->isChecked());
    // The new range is drawn: the origin sits on the margins.
    QCOMPARE(QPoint(z.Punkte(0, 0).Pixel_X, z.Punkte(0, 0).Pixel_Y), QPoint(35, hf.anzeige()->height() - 35));
    QCOMPARE(z.Anzeigebild.pixel(35, 100), z.Achsenfarbe.aufloesen().rgb());
}

void TestView::benutzerdefinierterBereichPrueftEingaben()
{
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    TBereich_waehlen *dialog = m_programm->bereichWaehlen();
    ansichtssteuerung().Bereich_x_xClick();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->size(), QSize(208, 198));
    QVERIFY(hf.aktionen().Bereich_x_x->isChecked());
    QVERIFY(!hf.aktionen().Bereich[0]->isChecked());
    QCOMPARE((QList<int>{dialog->SpinEdit_X_Begin->value(), dialog->SpinEdit_X_Ende->value(),
                         dialog->SpinEdit_Y_Begin->value(), dialog->SpinEdit_Y_Ende->value()}),
             (QList<int>{0, 9, 0, 9}));
    QCOMPARE(dialog->SpinEdit_X_Begin->minimum(), -99);
    QCOMPARE(dialog->SpinEdit_X_Begin->maximum(), 99);

    // Equal x bounds are refused like reversed ones; the focus goes to the end field.
    dialog->SpinEdit_X_Begin->setValue(5);
    dialog->SpinEdit_X_Ende->setValue(5);
    dialog->SpinEdit_Y_Begin->setValue(7);
    dialog->SpinEdit_Y_Ende->setValue(-3);
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    QCOMPARE(m_meldungen->texte(), QStringList{"das Ende der x-Achse muß größer sein, als der Beginn"});
    QCOMPARE(m_meldungen->meldungen.last().symbol, QMessageBox::Warning);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->focusWidget(), dialog->SpinEdit_X_Ende);
    QCOMPARE(z.X_Ende, 9);

    dialog->SpinEdit_X_Begin->setValue(-20);
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    QCOMPARE(m_meldungen->texte().last(), QStringLiteral("das Ende der y-Achse muß größer sein, als der Beginn"));
    QCOMPARE(dialog->focusWidget(), dialog->SpinEdit_Y_Ende);
    QVERIFY(dialog->isVisible());

    dialog->SpinEdit_Y_Ende->setValue(8);
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_meldungen->meldungen.size(), 2);
    QCOMPARE((QList<int>{z.X_Begin, z.X_Ende, z.Y_Begin, z.Y_Ende}), (QList<int>{-20, 5, 7, 8}));
    QCOMPARE((QList<int>{z.Ansicht_X_Begin, z.Ansicht_X_Ende, z.Ansicht_Y_Begin, z.Ansicht_Y_Ende}),
             (QList<int>{-20, 5, 7, 8}));
    QCOMPARE(z.Punkte(-20, 7).Pixel_X, 35);
}

void TestView::abbrechenZeichnetDasBildWieder()
{
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    ansichtssteuerung().Bereich_m9_9Click();
    const QImage vorher = z.Koordinatenbild.bild();
    ansichtssteuerung().Bereich_x_xClick();
    TBereich_waehlen *dialog = m_programm->bereichWaehlen();
    dialog->SpinEdit_X_Begin->setValue(-50);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE((QList<int>{z.X_Begin, z.X_Ende, z.Y_Begin, z.Y_Ende}), (QList<int>{-9, 9, -9, 9}));
    QCOMPARE(z.Koordinatenbild.bild(), vorher);
    QVERIFY(m_meldungen->meldungen.isEmpty());
    // "Benutzerdefiniert" keeps its mark; no standard range gets its own back.
    QVERIFY(hf.aktionen().Bereich_x_x->isChecked());
    QVERIFY(!hf.aktionen().Bereich[3]->isChecked());
}

void TestView::gitterbefehlSchaltetGenauEinmal()
{
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    z.Gitterpunktfarbe = Violett;
    ansichtssteuerung().Bereich_0_9Click();
    QVERIFY(z.Gitter);
    const QPoint p(z.Punkte(3, 4).Pixel_X, z.Punkte(3, 4).Pixel_Y);
    QCOMPARE(z.Anzeigebild.pixel(p), rgb(Violett));
    // From the menu (the item toggles itself) …
    hf.aktionen().Gitter_anzeigen->trigger();
    QVERIFY(!z.Gitter);
    QVERIFY(!hf.aktionen().Gitter_anzeigen->isChecked());
    QVERIFY(!hf.ToolButton(6)->isChecked());
    QVERIFY(z.Anzeigebild.pixel(p) != rgb(Violett));
    // … and called directly.
    ansichtssteuerung().Gitter_anzeigenClick();
    QVERIFY(z.Gitter);
    QVERIFY(hf.aktionen().Gitter_anzeigen->isChecked());
    QVERIFY(hf.ToolButton(6)->isChecked());
    QCOMPARE(z.Anzeigebild.pixel(p), rgb(Violett));
}

void TestView::zoommodusKlickUndRechteckUndGesamtansicht()
{
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    ansichtssteuerung().Bereich_0_99Click();
    hf.aktionen().Ausschnittzoomen1->trigger();
    QVERIFY(hf.aktionen().Ausschnittzoomen1->isChecked());
    QVERIFY(hf.ToolButton(8)->isChecked());
    const uint16_t versuche = z.Versuche;
    auto pixel = [&z](int x, int y) { return QPoint(z.Punkte(x, y).Pixel_X, z.Punkte(x, y).Pixel_Y); };

    // A left click without dragging zooms in around the point; it is no answer.
    QPoint p = pixel(50, 50);
    uebungssteuerung().AnzeigeMouseDown(Qt::LeftButton, {}, p.x(), p.y());
    ansichtssteuerung().AnzeigeMouseUp(Qt::LeftButton, {}, p.x(), p.y());
    QVERIFY(!z.Gummiband_aktiv);
    QCOMPARE(z.Versuche, versuche);
    QVERIFY(z.Ansicht_X_Begin > 0 && z.Ansicht_X_Ende < 99 && z.Ansicht_Y_Begin > 0 && z.Ansicht_Y_Ende < 99);
    QCOMPARE(pixel(z.Ansicht_X_Begin, z.Ansicht_Y_Begin), QPoint(35, hf.anzeige()->height() - 35));

    // A dragged rectangle shows its cells; during the drag it lies inverted over the picture.
    const QPoint von = pixel(20, 30), bis = pixel(40, 45);
    uebungssteuerung().AnzeigeMouseDown(Qt::LeftButton, {}, von.x(), von.y());
    ansichtssteuerung().AnzeigeMouseMove(Qt::LeftButton, {}, bis.x(), bis.y());
    const QImage waehrend = hf.anzeige()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint kante((von.x() + bis.x()) / 2, von.y());
    QCOMPARE(waehrend.pixel(kante), ~z.Anzeigebild.pixel(kante) | 0xff000000u);
    ansichtssteuerung().AnzeigeMouseUp(Qt::LeftButton, {}, bis.x(), bis.y());
    QCOMPARE((QList<int>{z.Ansicht_X_Begin, z.Ansicht_Y_Begin, z.Ansicht_X_Ende, z.Ansicht_Y_Ende}),
             (QList<int>{20, 30, 40, 45}));
    const QImage danach = hf.anzeige()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(danach.pixel(kante), z.Anzeigebild.pixel(kante));

    // Shift at release zooms out whichever button was used.
    p = pixel(30, 40);
    uebungssteuerung().AnzeigeMouseDown(Qt::LeftButton, Qt::ShiftModifier, p.x(), p.y());
    ansichtssteuerung().AnzeigeMouseUp(Qt::LeftButton, Qt::ShiftModifier, p.x(), p.y());
    QVERIFY(z.Ansicht_X_Begin < 20 && z.Ansicht_X_Ende > 40);

    // Right clicks widen the view up to the range and never past it, and never narrow it.
    // Once the view's left edge is reached the top may stop widening: the row of the y step
    // is then read outside the range.
    for (int i = 0; i < 12; ++i) {
        const QList<int> vorher{z.Ansicht_X_Begin, z.Ansicht_Y_Begin, z.Ansicht_X_Ende, z.Ansicht_Y_Ende};
        p = pixel((z.Ansicht_X_Begin + z.Ansicht_X_Ende) / 2, (z.Ansicht_Y_Begin + z.Ansicht_Y_Ende) / 2);
        uebungssteuerung().AnzeigeMouseDown(Qt::RightButton, {}, p.x(), p.y());
        ansichtssteuerung().AnzeigeMouseUp(Qt::RightButton, {}, p.x(), p.y());
        QVERIFY(z.Ansicht_X_Begin >= 0 && z.Ansicht_Y_Begin >= 0 && z.Ansicht_X_Ende <= 99 && z.Ansicht_Y_Ende <= 99);
        QVERIFY(z.Ansicht_X_Begin <= vorher[0] && z.Ansicht_Y_Begin <= vorher[1] && z.Ansicht_X_Ende >= vorher[2]
                && z.Ansicht_Y_Ende >= vorher[3]);
    }
    QCOMPARE((QList<int>{z.Ansicht_X_Begin, z.Ansicht_Y_Begin, z.Ansicht_X_Ende}), (QList<int>{0, 0, 99}));

    ansichtssteuerung().Zoomen(10, 10, 20, 20);
    hf.aktionen().Gesamtansicht->trigger();
    QCOMPARE((QList<int>{z.Ansicht_X_Begin, z.Ansicht_Y_Begin, z.Ansicht_X_Ende, z.Ansicht_Y_Ende}),
             (QList<int>{0, 0, 99, 99}));
    QCOMPARE((QList<int>{z.X_Begin, z.Y_Begin, z.X_Ende, z.Y_Ende}), (QList<int>{0, 0, 99, 99}));

    hf.aktionen().Ausschnittzoomen1->trigger();
    QVERIFY(!hf.ToolButton(8)->isChecked());
    QCOMPARE(hf.anzeige()->cursor().shape(), Qt::ArrowCursor);
}

void TestView::shiftWechseltDenZoomcursor()
{
    THauptfenster &hf = aufgebaut();
    Uebungszustand &z = m_programm->zustand();
    auto zeigt = [&hf](const QCursor &c) {
        return hf.anzeige()->cursor().shape() == Qt::BitmapCursor
               && hf.anzeige()->cursor().pixmap().cacheKey() == c.pixmap().cacheKey();
    };
    // The cursor images are compiled into the library; a lost resource gives empty cursors.
    QCOMPARE(ansichtssteuerung().cursorZoomIn().pixmap().size(), QSize(32, 32));
    QCOMPARE(ansichtssteuerung().cursorZoomOut().pixmap().size(), QSize(32, 32));
    ansichtssteuerung().FormKeyDown(Qt::ShiftModifier); // not in zoom mode: nothing
    QCOMPARE(hf.anzeige()->cursor().shape(), Qt::ForbiddenCursor);
    ansichtssteuerung().Ausschnittzoomen1Click();
    QVERIFY(hf.aktionen().Ausschnittzoomen1->isChecked());
    QVERIFY(zeigt(ansichtssteuerung().cursorZoomIn()));
    ansichtssteuerung().FormKeyDown(Qt::ShiftModifier);
    QVERIFY(zeigt(ansichtssteuerung().cursorZoomOut()));
    ansichtssteuerung().FormKeyUp(Qt::NoModifier);
    QVERIFY(zeigt(ansichtssteuerung().cursorZoomIn()));
    z.Spielart = Spielart::Koordinaten_eingeben;
    ansichtssteuerung().Ausschnittzoomen1Click();
    QCOMPARE(hf.anzeige()->cursor().shape(), Qt::ForbiddenCursor);
}

void TestView::markierungBleibendOderVoruebergehend()
{
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    z.Markierungsfarbe = Gelb;
    ansichtssteuerung().Bereich_0_9Click();
    z.Punkte.markierungenLoeschen(0, 9, 0, 9);
    hf.tafel().AnzeigePaint();
    const Punktinfo &p = z.Punkte(4, 6);
    const QRect quadrat = markierungsquadrat(p.Pixel_X, p.Pixel_Y);

    // Lasting: drawn in the colour passed, redrawn in the marker colour by every repaint.
    uebungssteuerung().Markierung_anzeigen(4, 6, Violett, -1);
    QVERIFY(p.Markiert);
    QVERIFY(anzahl(z.Anzeigebild, quadrat, rgb(Violett)) > 0);
    hf.tafel().AnzeigePaint();
    QCOMPARE(anzahl(z.Anzeigebild, quadrat, rgb(Violett)), 0);
    QVERIFY(anzahl(z.Anzeigebild, quadrat, rgb(Gelb)) > 10);

    // Duration 0: the square is taken from the clean picture at once; the flag stays.
    uebungssteuerung().Markierung_anzeigen(4, 6, Violett, 0);
    QVERIFY(p.Markiert);
    QCOMPARE(anzahl(z.Anzeigebild, quadrat, rgb(Violett)), 0);
    QCOMPARE(anzahl(z.Anzeigebild, quadrat, rgb(Gelb)), 0);
    QCOMPARE(z.Anzeigebild.copy(quadrat), z.Koordinatenbild.bild().copy(quadrat));
    QVERIFY(!z.Beschaeftigt);

    z.Punkte(4, 6).Markiert = false;
    uebungssteuerung().Markierung_anzeigen(2, 2, Violett, 0);
    QVERIFY(!z.Punkte(2, 2).Markiert);

    // A passing marker stays for its pause and is gone afterwards.
    const Punktinfo &q = z.Punkte(7, 3);
    const QRect feld = markierungsquadrat(q.Pixel_X, q.Pixel_Y);
    int imBild = 0;
    QTimer::singleShot(40, [&] { imBild = anzahl(z.Anzeigebild, feld, rgb(Violett)); });
    uebungssteuerung().Markierung_anzeigen(7, 3, Violett, 120);
    QVERIFY(imBild > 10);
    QCOMPARE(anzahl(z.Anzeigebild, feld, rgb(Violett)), 0);
    QVERIFY(!q.Markiert);
}

void TestView::koordinatenbildFolgtDerAnzeige()
{
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    const QSize bildschirm = hf.screen()->size();
    const QSize vorher = hf.size();
    hf.resize(bildschirm.width() * 2, bildschirm.height() + 100);
    QTest::qWait(20);
    QVERIFY(hf.anzeige()->width() > bildschirm.width());
    QCOMPARE(logischeGroesse(z.Koordinatenbild.bild()), hf.anzeige()->size());
    // The x axis' arrow at the far right is in the picture.
    const int r = z.Punkte(z.X_Ende, 0).Pixel_X, b = z.Punkte(0, 0).Pixel_Y;
    QVERIFY(r > bildschirm.width());
    QCOMPARE(z.Anzeigebild.pixel(r + 14, b), z.Achsenfarbe.aufloesen().rgb());
    // Smaller again, the picture shrinks with the drawing area: nothing beyond it is kept.
    hf.resize(vorher);
    QTest::qWait(20);
    QCOMPARE(logischeGroesse(z.Koordinatenbild.bild()), hf.anzeige()->size());
}

void TestView::pauseHaeltFensterWachOhneRechenzeit()
{
    aufgebaut();
    Uebungszustand &z = m_programm->zustand();
    QElapsedTimer uhr;
    uhr.start();
    uebungssteuerung().Delay(0);
    QVERIFY(uhr.elapsed() < 50);
    QVERIFY(!z.Beschaeftigt);
    // A pause inside an answer that is being judged leaves clicks refused until the answer ends.
    z.Beschaeftigt = true;
    uebungssteuerung().Delay(0);
    QVERIFY(z.Beschaeftigt);
    z.Beschaeftigt = false;

    // Clicks are refused during a pause, events still run, and waiting costs no CPU.
    bool warBeschaeftigt = false;
    QTimer::singleShot(200, [&] { warBeschaeftigt = z.Beschaeftigt; });
    const double cpuVorher = cpuSekunden();
    uhr.restart();
    uebungssteuerung().Delay(1000);
    const qint64 dauer = uhr.elapsed();
    const double cpu = cpuSekunden() - cpuVorher;
    qInfo("Delay(1000): %lld ms, CPU %.1f ms = %.2f %% of one core", dauer, cpu * 1000, cpu * 100000 / dauer);
    QVERIFY(warBeschaeftigt);
    QVERIFY(!z.Beschaeftigt);
    QVERIFY(dauer >= 1000 && dauer < 1500);
    if (cpuVorher >= 0)
        QVERIFY(cpu <= 0.05 * dauer / 1000.0);
}

void TestView::uhrUndTrefferanzeige()
{
    THauptfenster &hf = aufgebaut();
    Uebungszustand &z = m_programm->zustand();
    // German date and time whatever the locale, no time zone.
    QCOMPARE(datumUndUhrzeit(QDateTime(QDate(2026, 12, 2), QTime(8, 5, 3))), QStringLiteral("02.12.2026  08:05:03"));
    uebungssteuerung().Timer1Timer();
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d:\\d\\d$"))
                .match(hf.statusleiste().StatusPanel1->text())
                .hasMatch());

    // Hatching can be chosen only while the sector kind runs with help. (Qt keeps a hidden
    // item disabled whatever it is told, so look at it shown.)
    hf.aktionen().Menge_schraffieren->setVisible(true);
    const struct { Spielart art; bool hilfe; bool frei; } faelle[] = {{Spielart::Punkt_suchen_Sektor, true, true},
                                                          {Spielart::Punkt_suchen_Sektor, false, false},
                                                          {Spielart::Punkt_suchen_Winkel, true, false}};
    for (const auto &f : faelle) {
        z.Spielart = f.art;
        z.Hilfe_an = f.hilfe;
        uebungssteuerung().Timer1Timer();
        QCOMPARE(hf.aktionen().Menge_schraffieren->isEnabled(), f.frei);
    }

    z.Treffer = 3;
    hf.seitenleiste().Panel3->setText(QStringLiteral("Richtig"));
    uebungssteuerung().timer2()->start();
    uebungssteuerung().Timer2Timer();
    QCOMPARE(hf.seitenleiste().Panel3->text(), QStringLiteral("3 Treffer"));
    QVERIFY(!uebungssteuerung().timer2()->isActive());
}

int main(int argc, char *argv[])
{
    TAnwendung anwendung(argc, argv);
    TestView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_view.moc"

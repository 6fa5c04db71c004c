// Exercises: hint texts, typed input, help figures, and whole runs through the main window.
#include "base/fenster/ansage.h"
#include "view/fenster/anzeige.h"
#include "app/hauptfenster.h"
#include "app/programm.h"
#include "exercise/fenster/uebungssteuerung.h"
#include "exercise/eingabe.h"
#include "exercise/fenster/rueckblicksteuerung.h"
#include "exercise/hilfslinien.h"
#include "exercise/hinweistexte.h"
#include "exercise/lauf.h"
#include "exercise/rueckblick.h"
#include "score/fenster/highscore.h"
#include "score/punkte.h"
#include "testhilfe.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QScopeGuard>
#include <QtTest>

#include <memory>
#include <random>

namespace {

const QRgb Weiss = qRgb(255, 255, 255);

/// Bounding box of all pixels that differ from white.
QRect gezeichnet(const QImage &bild)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != Weiss)
                r |= QRect(x, y, 1, 1);
    return r;
}

QImage weissesBild(int w, int h)
{
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Weiss);
    return bild;
}

/// A run's tries as "target answer way verdict" each, ';' between: "4/6 4/5 k f".
QString verlaufstext(const QList<Versuchseintrag> &verlauf)
{
    QStringList teile;
    for (const Versuchseintrag &v : verlauf) {
        const char weg = v.weg == Antwortweg::Geklickt ? 'k' : v.weg == Antwortweg::Eingegeben ? 'e' : 't';
        teile << QStringLiteral("%1/%2 %3/%4 %5 %6")
                     .arg(v.ziel.x())
                     .arg(v.ziel.y())
                     .arg(v.antwort.x())
                     .arg(v.antwort.y())
                     .arg(QLatin1Char(weg))
                     .arg(QLatin1Char(v.richtig ? 'r' : 'f'));
    }
    return teile.join(QLatin1Char(';'));
}

/// A view of 0..9 on both axes in a drawing area of `breite` × `hoehe` pixels.
std::unique_ptr<Ansicht> ansicht0bis9(int breite = 447, int hoehe = 400)
{
    auto a = std::make_unique<Ansicht>();
    a->abbilden(0, 9, 0, 9, breite, hoehe, false);
    return a;
}

QPoint pixelVon(const Ansicht &a, int x, int y)
{
    return QPoint(a.Punkte(x, y).Pixel_X, a.Punkte(x, y).Pixel_Y);
}

QStringList zeilen(const QTextEdit *feld)
{
    return feld->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class TestExercise : public QObject
{
    Q_OBJECT

private slots:
    // ---- texts and cleaning (no window) ----
    void winkelfeld_data();
    void winkelfeld();
    void radiusfeld_data();
    void radiusfeld();
    void sektorfeldInAllenAchtRichtungen_data();
    void sektorfeldInAllenAchtRichtungen();
    void protokollzeilen_data();
    void protokollzeilen();
    void hinweiseInWorten_data();
    void hinweiseInWorten();
    void bereinigung_data();
    void bereinigung();

    // ---- run rules (no window) ----
    void laufZaehltUndEndetJeSpielart_data();
    void laufZaehltUndEndetJeSpielart();
    void protokollBehaeltDieLetztenNeunZeilen();
    void zieleLiegenImBereichUndErreichenBeideRaender();
    void laufzeitInGanzenSekundenHalbeZurGeraden();

    // ---- the review after a run (no window) ----
    void laufHaeltJedenVersuchFuerDenRueckblick_data();
    void laufHaeltJedenVersuchFuerDenRueckblick();
    void rueckblickfarbenHebenSichDreiZuEinsAb_data();
    void rueckblickfarbenHebenSichDreiZuEinsAb();
    void zusammenfassungUeberdecktKeinenPunktDesLaufs();
    void rueckblickZeigtDasVersteckteZielUndWaechstMitDemMassstab();

    // ---- help figures on a picture ----
    void winkelstrahlSenkrechtBisZumUnterenRand();
    void winkelstrahlEndetAmRechtenRand();
    void linienLassenNurIhrenEndpunktAus();
    void entfernungskreiseUmschliessenDasZiel_data();
    void entfernungskreiseUmschliessenDasZiel();
    void sektorSchraffiertDenQuadrantenDesZiels_data();
    void sektorSchraffiertDenQuadrantenDesZiels();
    void sektorAufGleicherZeileZiehtNurEineHalbgerade();
    void sektorLaesstDieEndpixelFrei_data();
    void sektorLaesstDieEndpixelFrei();
    void schraffurGleichmaessigBeiJedemMassstab_data();
    void schraffurGleichmaessigBeiJedemMassstab();
    void eingabelinienHaben23StricheBeiBreite447();

    // ---- whole runs through the window ----
    void initTestCase();
    void init();
    void cleanupTestCase();
    void einrichtungJeSpielart_data();
    void einrichtungJeSpielart();
    void neuOhneSpielartSchreibtKeineTexte();
    void zieleErreichenBeideGrenzenDesBereichs();
    void spielart2BeimStartLaesstDenFokus();
    void mengeSchraffierenSchaltetEinmal();
    void spielart1EndetNachMaxVersucheKlicks();
    void klicksWaehrendDerPauseZaehlenNicht();
    void neuerLaufWaehrendDerPauseBeendetDenAltenNicht();
    void spielart3ZaehltDenTrefferAlsVersuch();
    void spielart3VerraetDasZielNachDemLetztenFehlversuch();
    void spielart4Und5TrefferImErstenVersuch_data();
    void spielart4Und5TrefferImErstenVersuch();
    void protokollZeigtDieLetztenNeunZeilen();
    void keineAntwort_data();
    void keineAntwort();
    void spielart2TrefferUndFehler();
    void tastenBereinigenDieFelder();
    void eingabeAusserhalbDesBereichs_data();
    void eingabeAusserhalbDesBereichs();
    void hilfeSpielart1MarkiertDasZiel();
    void hilfeSpielart3StrahlNachUnten();
    void hilfeSpielart5FarbenDerSektoren();

    // ---- the game by keyboard, the verdict on the board, screen readers ----
    void spielart1GanzMitDerTastatur();
    void suchspielMitTastenGefundenUndAngesagt();
    void zoomenMitTasten();
    void zoomenMitTastenBehaeltDenPunktDesKreuzes_data();
    void zoomenMitTastenBehaeltDenPunktDesKreuzes();
    void spielart2NurMitGehoertemUndTasten();
    void werkzeugknopfUeberZugangsaktionStartetSpielart();

    // ---- the review after a run, in the window ----
    void rueckblickNachPunktAnklicken();
    void rueckblickNachSuchspielOhneWertung();

private:
    THauptfenster &hf() { return m_programm->hauptfenster(); }
    TUebungssteuerung &uebung() { return *m_programm->uebungssteuerung(); }
    TAnsichtssteuerung &ansicht() { return *m_programm->ansichtssteuerung(); }
    TRueckblicksteuerung &rueckblick() { return *m_programm->rueckblicksteuerung(); }
    QString beschreibungDerTafel()
    {
        return QAccessible::queryAccessibleInterface(hf().anzeige())->text(QAccessible::Description);
    }
    Uebungszustand &z() { return m_programm->zustand(); }
    /// Clicks grid point (x, y) in the drawing area.
    void klicken(int x, int y, Qt::MouseButton knopf = Qt::LeftButton)
    {
        const Punktinfo &p = z().Punkte(x, y);
        QTest::mouseClick(hf().anzeige(), knopf, Qt::NoModifier, QPoint(p.Pixel_X, p.Pixel_Y));
    }
    /// Moves the target of the running run (and its lasting marker in kind 2).
    void zielSetzen(int x, int y)
    {
        if (z().Spielart == Spielart::Koordinaten_eingeben) {
            z().Punkte(z().Ziel_X, z().Ziel_Y).Markiert = false;
            z().Punkte(x, y).Markiert = true;
        }
        z().Ziel_X = x;
        z().Ziel_Y = y;
    }
    /// A key as the pupil presses it: to whatever has the focus in the window.
    void taste(int key, Qt::KeyboardModifiers umschalt = Qt::NoModifier)
    {
        QWidget *ziel = QApplication::focusWidget();
        QVERIFY(ziel && ziel->window() == &hf());
        QTest::keyClick(ziel, Qt::Key(key), umschalt);
    }
    /// Moves the focus cross to grid point `ziel` by keys, with the long steps where they fit.
    void kreuzNach(QPoint ziel)
    {
        for (int i = 0; i < 100 && uebung().Fokuspunkt() != ziel; ++i) {
            const QPoint d = ziel - uebung().Fokuspunkt();
            if (d.x() != 0)
                taste(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left, std::abs(d.x()) >= 5 ? Qt::ShiftModifier : Qt::NoModifier);
            else if (std::abs(d.y()) >= 5)
                taste(d.y() > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
            else
                taste(d.y() > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        QCOMPARE(uebung().Fokuspunkt(), ziel);
    }
    void fensterAktiv()
    {
        hf().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hf()));
    }
    void tippen(QLineEdit *feld, const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(feld, c.toLatin1());
    }
    /// Number of evaluations so far: each ends in the congratulation message, because the
    /// highscore file is full of unbeatable entries.
    int auswertungen() const
    {
        int n = 0;
        for (const QString &t : m_meldungen->texte())
            n += t.startsWith(QStringLiteral("Hezlichen")) ? 1 : 0;
        return n;
    }
    void unschlagbareHighscores()
    {
        QFile datei(m_ordner->datei(QStringLiteral("highscore.dat")));
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray eintrag = QByteArray("Profi").leftJustified(24, ' ') + "999";
        for (int k = 0; k < 210; ++k)
            datei.write(eintrag);
    }

    std::unique_ptr<Testordner> m_ordner;
    std::unique_ptr<Meldungsprotokoll> m_meldungen;
    std::unique_ptr<TProgramm> m_programm;
    THighscore *m_highscore = nullptr;
};

// ---- texts and cleaning ----------------------------------------------------------

void TestExercise::winkelfeld_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("text");
    const QString g(QChar(0x00B0));
    QTest::newRow("(0,0) to (3,3)") << 3 << 3 << QString(" 45" + g);
    QTest::newRow("(5,0) to (2,0)") << -3 << 0 << QString("180" + g);
    QTest::newRow("right") << 7 << 0 << QString("  0" + g);
    QTest::newRow("up") << 0 << 2 << QString(" 90" + g);
    QTest::newRow("left") << -1 << 0 << QString("180" + g);
    QTest::newRow("down") << 0 << -9 << QString("270" + g);
    QTest::newRow("quadrant I, below 10") << 10 << 1 << QString("  6" + g);
    QTest::newRow("quadrant I") << 1 << 10 << QString(" 84" + g);
    QTest::newRow("quadrant II, below 100") << -1 << 10 << QString(" 96" + g);
    QTest::newRow("quadrant II") << -3 << 3 << QString("135" + g);
    QTest::newRow("quadrant III") << -3 << -3 << QString("225" + g);
    QTest::newRow("quadrant IV") << 3 << -3 << QString("315" + g);
    // 360 / 6.28 overshoots a full turn: just below the x axis reads 360.
    QTest::newRow("flat lower right reads 360") << 120 << -1 << QString("360" + g);
    QTest::newRow("a little steeper reads 359") << 114 << -1 << QString("359" + g);
}

void TestExercise::winkelfeld()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, text);
    QCOMPARE(::winkelfeld(dx, dy), text);
}

void TestExercise::radiusfeld_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("text");
    QTest::newRow("(0,0) to (3,4): whole distance") << 3 << 4 << QStringLiteral("  5");
    QTest::newRow("(0,0) to (1,1): rounded up") << 1 << 1 << QStringLiteral("  2");
    QTest::newRow("neighbour") << 0 << -1 << QStringLiteral("  1");
    QTest::newRow("two digits") << -10 << 0 << QStringLiteral(" 10");
    QTest::newRow("corner to corner") << 198 << 198 << QStringLiteral("281");
}

void TestExercise::radiusfeld()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, text);
    QCOMPARE(::radiusfeld(dx, dy), text);
}

void TestExercise::sektorfeldInAllenAchtRichtungen_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("text");
    QTest::newRow("right") << 1 << 0 << QStringLiteral("|re   |");
    QTest::newRow("right above") << 2 << 5 << QStringLiteral("|re ob|");
    QTest::newRow("above") << 0 << 3 << QStringLiteral("|   ob|");
    QTest::newRow("left above") << -4 << 1 << QStringLiteral("|li ob|");
    QTest::newRow("left") << -9 << 0 << QStringLiteral("|li   |");
    QTest::newRow("left below") << -1 << -1 << QStringLiteral("|li un|");
    QTest::newRow("below") << 0 << -7 << QStringLiteral("|   un|");
    QTest::newRow("right below") << 6 << -2 << QStringLiteral("|re un|");
}

void TestExercise::sektorfeldInAllenAchtRichtungen()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, text);
    QCOMPARE(sektorfeld(dx, dy), text);
}

void TestExercise::protokollzeilen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("zielX");
    QTest::addColumn<int>("zielY");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("radius, third guess") << 4 << 3 << 4 << -2 << 7 << 2 << QStringLiteral(" 3 (  4/ -2) r =  5");
    QTest::newRow("angle, two-digit number")
        << 3 << 10 << -12 << 0 << -12 << 5 << QString("10 (-12/  0) a= 90" + QString(QChar(0x00B0)));
    QTest::newRow("sector") << 5 << 1 << 99 << 10 << 3 << 10 << QStringLiteral(" 1 ( 99/ 10) |li   |");
}

void TestExercise::protokollzeilen()
{
    QFETCH(int, art);
    QFETCH(int, n);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, zielX);
    QFETCH(int, zielY);
    QFETCH(QString, zeile);
    QCOMPARE(protokollzeile(Spielart(art), n, x, y, zielX, zielY), zeile);
}

// What a screen reader says after a wrong guess: the log's hint in words, the log line
// itself unchanged.
void TestExercise::hinweiseInWorten_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("versuch");
    QTest::addColumn<QPoint>("ziel");
    QTest::addColumn<QString>("ansage");
    QTest::newRow("angle") << 3 << 1 << QPoint(0, 0) << QPoint(3, 3) << QStringLiteral("Versuch 1 bei ( 0 / 0 ): Winkel 45 Grad");
    QTest::newRow("angle straight down") << 3 << 2 << QPoint(4, 9) << QPoint(4, -1) << QStringLiteral("Versuch 2 bei ( 4 / 9 ): Winkel 270 Grad");
    QTest::newRow("angle 360 as the log shows it")
        << 3 << 12 << QPoint(-60, 0) << QPoint(60, -1) << QStringLiteral("Versuch 12 bei ( -60 / 0 ): Winkel 360 Grad");
    QTest::newRow("radius") << 4 << 3 << QPoint(4, -2) << QPoint(7, 2) << QStringLiteral("Versuch 3 bei ( 4 / -2 ): Radius 5");
    QTest::newRow("radius rounded up") << 4 << 1 << QPoint(0, 0) << QPoint(-1, 1) << QStringLiteral("Versuch 1 bei ( 0 / 0 ): Radius 2");
    QTest::newRow("sector right above") << 5 << 1 << QPoint(4, 4) << QPoint(6, 8) << QStringLiteral("Versuch 1 bei ( 4 / 4 ): der Punkt liegt rechts oben");
    QTest::newRow("sector left below") << 5 << 2 << QPoint(-3, 5) << QPoint(-9, -9) << QStringLiteral("Versuch 2 bei ( -3 / 5 ): der Punkt liegt links unten");
    QTest::newRow("sector only left") << 5 << 3 << QPoint(99, 10) << QPoint(3, 10) << QStringLiteral("Versuch 3 bei ( 99 / 10 ): der Punkt liegt links");
    QTest::newRow("sector only above") << 5 << 4 << QPoint(2, 0) << QPoint(2, 1) << QStringLiteral("Versuch 4 bei ( 2 / 0 ): der Punkt liegt oben");
    QTest::newRow("hit: nothing") << 5 << 1 << QPoint(2, 2) << QPoint(2, 2) << QString();
    QTest::newRow("not a search kind") << 1 << 1 << QPoint(2, 2) << QPoint(3, 2) << QString();
}

void TestExercise::hinweiseInWorten()
{
    QFETCH(int, art);
    QFETCH(int, n);
    QFETCH(QPoint, versuch);
    QFETCH(QPoint, ziel);
    QFETCH(QString, ansage);
    QCOMPARE(hinweisansage(Spielart(art), n, versuch.x(), versuch.y(), ziel.x(), ziel.y()), ansage);
}

void TestExercise::bereinigung_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("bereinigt");
    QTest::addColumn<bool>("fokusWeiter");
    QTest::newRow("57 in 0..49") << "57" << 0 << 49 << "5" << false;
    QTest::newRow("-57 in -49..49") << "-57" << -49 << 49 << "-5" << false;
    QTest::newRow("- dropped in 0..9") << "-" << 0 << 9 << "" << false;
    QTest::newRow("- kept in -9..9") << "-" << -9 << 9 << "-" << false;
    QTest::newRow("- only in front") << "4-" << -9 << 9 << "4" << false;
    QTest::newRow("letters go") << "3A" << 0 << 9 << "3" << false;
    QTest::newRow("a digit behind a letter goes too") << "A3" << 0 << 9 << "" << false;
    QTest::newRow("12 in 0..49 moves on") << "12" << 0 << 49 << "12" << true;
    QTest::newRow("12 in 0..9 is cut") << "12" << 0 << 9 << "1" << false;
    QTest::newRow("-12 stays put") << "-12" << -19 << 19 << "-12" << false;
    QTest::newRow("malformed digits go") << "1-0" << -9 << 9 << "1" << false;
}

void TestExercise::bereinigung()
{
    QFETCH(QString, text);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, bereinigt);
    QFETCH(bool, fokusWeiter);
    const Bereinigung b = eingabeBereinigen(text, min, max);
    QCOMPARE(b.text, bereinigt);
    QCOMPARE(b.fokusWeiter, fokusWeiter);
}

// ---- help figures on a picture -----------------------------------------------------

// ---- run rules ---------------------------------------------------------------------

// Answers are given in order ('t' at the target, 'f' beside it) until the run ends.
void TestExercise::laufZaehltUndEndetJeSpielart_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("maxVersuche");
    QTest::addColumn<QString>("antworten");
    QTest::addColumn<int>("versuche");
    QTest::addColumn<int>("treffer");
    QTest::addColumn<bool>("ende");
    QTest::newRow("1: every click a try, ends at max") << 1 << 3 << "ftf" << 3 << 1 << true;
    QTest::newRow("1: hits alone do not end it early") << 1 << 3 << "tt" << 2 << 2 << false;
    QTest::newRow("2: same rules typed") << 2 << 2 << "tf" << 2 << 1 << true;
    QTest::newRow("3: the hit counts as a try and ends") << 3 << 5 << "fft" << 3 << 0 << true;
    QTest::newRow("3: tries used up") << 3 << 2 << "ff" << 2 << 0 << true;
    QTest::newRow("4: the hit is no try") << 4 << 5 << "fft" << 2 << 0 << true;
    QTest::newRow("4: found at once, no try") << 4 << 5 << "t" << 0 << 0 << true;
    QTest::newRow("5: tries used up") << 5 << 3 << "fff" << 3 << 0 << true;
    QTest::newRow("5: still running") << 5 << 3 << "ff" << 2 << 0 << false;
}

void TestExercise::laufZaehltUndEndetJeSpielart()
{
    QFETCH(int, art);
    QFETCH(int, maxVersuche);
    QFETCH(QString, antworten);
    QFETCH(int, versuche);
    QFETCH(int, treffer);
    QFETCH(bool, ende);
    Lauf lauf;
    lauf.Spielart = Spielart(art);
    lauf.zuruecksetzen();
    lauf.Ziel_X = 4;
    lauf.Ziel_Y = 7;
    Urteil urteil;
    for (int i = 0; i < antworten.size(); ++i) {
        QVERIFY2(!urteil.ende, "an answer after the end");
        const bool t = antworten.at(i) == QLatin1Char('t');
        urteil = lauf.antworten(t ? 4 : 5, t ? 7 : i, maxVersuche);
        QCOMPARE(urteil.treffer, t);
    }
    QCOMPARE(int(lauf.Versuche), versuche);
    QCOMPARE(int(lauf.Treffer), treffer);
    QCOMPARE(urteil.ende, ende);
    // The sector kind keeps its wrong guesses for redrawing their figures.
    if (lauf.Spielart == Spielart::Punkt_suchen_Sektor)
        for (int n = 1; n <= versuche; ++n)
            QCOMPARE(lauf.Versuchspunkte[n], (Versuchspunkt{5, n - 1}));
}

// The first wrong guess replaces the explanation; from the tenth on the oldest line goes.
void TestExercise::protokollBehaeltDieLetztenNeunZeilen()
{
    Lauf lauf;
    lauf.Zeilen = {QStringLiteral("gegebene Punkt"), QStringLiteral("falsch, dann")};
    for (int v = 1; v <= 12; ++v) {
        lauf.Versuche = uint16_t(v);
        lauf.protokollEintragen(QStringLiteral("Zeile %1").arg(v));
        if (v == 1)
            QCOMPARE(lauf.Zeilen, QStringList{QStringLiteral("Zeile 1")});
    }
    QCOMPARE(lauf.Zeilen.size(), 9);
    QCOMPARE(lauf.Zeilen.first(), QStringLiteral("Zeile 4"));
    QCOMPARE(lauf.Zeilen.last(), QStringLiteral("Zeile 12"));
}

void TestExercise::zieleLiegenImBereichUndErreichenBeideRaender()
{
    Lauf lauf;
    QSet<int> xe, ye;
    for (uint32_t saat = 0; saat < 3000; ++saat) {
        lauf.zielZiehen(-9, 9, 0, 3, saat);
        QVERIFY(lauf.Ziel_X >= -9 && lauf.Ziel_X <= 9);
        QVERIFY(lauf.Ziel_Y >= 0 && lauf.Ziel_Y <= 3);
        xe << lauf.Ziel_X;
        ye << lauf.Ziel_Y;
    }
    QCOMPARE(xe.size(), 19);
    QCOMPARE(ye.size(), 4);
    // The same seed draws the same point.
    lauf.zielZiehen(-9, 9, 0, 3, 42);
    const int x = lauf.Ziel_X, y = lauf.Ziel_Y;
    lauf.zielZiehen(-9, 9, 0, 3, 42);
    QCOMPARE(QPoint(lauf.Ziel_X, lauf.Ziel_Y), QPoint(x, y));
}

void TestExercise::laufzeitInGanzenSekundenHalbeZurGeraden()
{
    const struct { int64_t start, jetzt, sekunden; } faelle[] = {
        {1000, 3500, 2}, {1000, 4500, 4}, {0, 499, 0}, {0, 1501, 2}, {5'000'000'000LL, 5'000'060'000LL, 60}};
    for (const auto &f : faelle) {
        Lauf lauf;
        lauf.Startzeit = f.start;
        lauf.zeitNehmen(f.jetzt);
        QCOMPARE(lauf.Startzeit, f.sekunden);
    }
}

// ---- the review after a run ---------------------------------------------------------

// Answers "x y way" (k click, e typed, t keys), ';' between. Kinds 1 and 2 get the next of
// the targets (4,6), (1,1), (7,0) after each hit; the search kinds hide (-4,6). The run took
// 37 s; its score, as the scoring gave it, stands for %1 in the summary.
void TestExercise::laufHaeltJedenVersuchFuerDenRueckblick_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("maxVersuche");
    QTest::addColumn<QString>("antworten");
    QTest::addColumn<bool>("gewertet");
    QTest::addColumn<QString>("verlauf");
    QTest::addColumn<QString>("zusammenfassung");
    QTest::addColumn<QString>("ersteAnsage");
    QTest::newRow("1: a miss keeps the target, a hit moves on")
        << 1 << 4 << "4 5 k;4 6 t;0 0 k;1 1 k" << true << "4/6 4/5 k f;4/6 4/6 t r;1/1 0/0 k f;1/1 1/1 k r"
        << "Ergebnis: 2 von 4 richtig \u00B7 37 s \u00B7 %1 Punkte"
        << "Versuch 1 von 4: geklickt ( 4 / 5 ), gesucht ( 4 / 6 ), falsch";
    QTest::newRow("2: typed, the last one wrong")
        << 2 << 2 << "4 6 e;9 9 e" << true << "4/6 4/6 e r;1/1 9/9 e f"
        << "Ergebnis: 1 von 2 richtig \u00B7 37 s \u00B7 %1 Punkte"
        << "Versuch 1 von 2: eingegeben ( 4 / 6 ), gesucht ( 4 / 6 ), richtig";
    QTest::newRow("3: found at once, one try")
        << 3 << 10 << "-4 6 t" << true << "-4/6 -4/6 t r" << "Gefunden nach 1 Versuch \u00B7 37 s \u00B7 %1 Punkte"
        << "Versuch 1 von 1: mit Tasten gewählt ( -4 / 6 ), gesucht ( -4 / 6 ), richtig";
    QTest::newRow("4: the finding guess is kept, though it is no try")
        << 4 << 10 << "0 0 k;3 3 e;-4 6 k" << true << "-4/6 0/0 k f;-4/6 3/3 e f;-4/6 -4/6 k r"
        << "Gefunden nach 3 Versuchen \u00B7 37 s \u00B7 %1 Punkte"
        << "Versuch 1 von 3: geklickt ( 0 / 0 ), gesucht ( -4 / 6 ), falsch";
    QTest::newRow("5: tries used up, the point told")
        << 5 << 3 << "0 0 k;1 0 k;2 0 e" << true << "-4/6 0/0 k f;-4/6 1/0 k f;-4/6 2/0 e f"
        << "Nicht gefunden. Der Punkt lag bei ( -4 / 6 ) \u00B7 %1 Punkte"
        << "Versuch 1 von 3: geklickt ( 0 / 0 ), gesucht ( -4 / 6 ), falsch";
    QTest::newRow("4: no score (file unreadable): no points part")
        << 4 << 2 << "0 0 k;1 0 k" << false << "-4/6 0/0 k f;-4/6 1/0 k f"
        << "Nicht gefunden. Der Punkt lag bei ( -4 / 6 )"
        << "Versuch 1 von 2: geklickt ( 0 / 0 ), gesucht ( -4 / 6 ), falsch";
}

void TestExercise::laufHaeltJedenVersuchFuerDenRueckblick()
{
    QFETCH(int, art);
    QFETCH(int, maxVersuche);
    QFETCH(QString, antworten);
    QFETCH(bool, gewertet);
    QFETCH(QString, verlauf);
    QFETCH(QString, zusammenfassung);
    QFETCH(QString, ersteAnsage);
    const QList<QPoint> ziele{{4, 6}, {1, 1}, {7, 0}};
    Lauf lauf;
    lauf.Spielart = Spielart(art);
    lauf.Startzeit = 1000;
    lauf.zuruecksetzen();
    qsizetype naechstes = 0;
    const QPoint erstes = istSuchspiel(lauf.Spielart) ? QPoint(-4, 6) : ziele.at(naechstes++);
    lauf.Ziel_X = erstes.x();
    lauf.Ziel_Y = erstes.y();
    Urteil urteil;
    for (const QString &antwort : antworten.split(QLatin1Char(';'))) {
        QVERIFY2(!urteil.ende, "an answer after the end");
        const QStringList teile = antwort.split(QLatin1Char(' '));
        const Antwortweg weg = teile[2] == QLatin1String("k")   ? Antwortweg::Geklickt
                               : teile[2] == QLatin1String("e") ? Antwortweg::Eingegeben
                                                                : Antwortweg::Tastatur;
        urteil = lauf.antworten(teile[0].toInt(), teile[1].toInt(), maxVersuche, weg);
        if (urteil.treffer && !istSuchspiel(lauf.Spielart) && naechstes < ziele.size()) {
            lauf.Ziel_X = ziele.at(naechstes).x();
            lauf.Ziel_Y = ziele.at(naechstes++).y();
        }
    }
    QVERIFY(urteil.ende);
    QCOMPARE(verlaufstext(lauf.Verlauf), verlauf);

    // The review is taken after the scoring, which resets hits and time and may change the
    // try count: none of that reaches it.
    lauf.zeitNehmen(38'000);
    const int punkte = punkteBerechnen(lauf, maxVersuche);
    const Rueckblick r = rueckblickAufnehmen(lauf, gewertet ? std::optional<int>(punkte) : std::nullopt);
    QCOMPARE(::zusammenfassung(r), gewertet ? zusammenfassung.arg(punkte) : zusammenfassung);
    QCOMPARE(versuchsansage(r, 0), ersteAnsage);
    QVERIFY(versuchsansage(r, int(r.Versuche.size())).isEmpty());

    // The next run starts with none.
    lauf.zuruecksetzen();
    QVERIFY(lauf.Verlauf.isEmpty());
    QCOMPARE(lauf.Laufzeit_s, int64_t(-1));
}

// Every background a teacher may choose: the colours the review wishes for, adjusted where
// needed, keep 3:1 to it; one that has it already stays as it is.
void TestExercise::rueckblickfarbenHebenSichDreiZuEinsAb_data()
{
    QTest::addColumn<QColor>("hintergrund");
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("middle grey") << QColor(119, 119, 119);
    QTest::newRow("yellow") << QColor(Qt::yellow);
    QTest::newRow("the tick's own green") << QColor(0, 150, 50);
    QTest::newRow("the cross's own red") << QColor(215, 0, 0);
    QTest::newRow("dark blue") << QColor(0, 0, 128);
}

void TestExercise::rueckblickfarbenHebenSichDreiZuEinsAb()
{
    QFETCH(QColor, hintergrund);
    for (const QColor &wunsch : {QColor(0, 150, 50), QColor(215, 0, 0), QColor(150, 0, 190), hintergrund}) {
        const QColor c = abgehobeneFarbe(wunsch, hintergrund);
        QVERIFY2(kontrastverhaeltnis(c, hintergrund) >= 3.0, qPrintable(c.name() + QLatin1String(" on ") + hintergrund.name()));
        if (kontrastverhaeltnis(wunsch, hintergrund) >= 3.0)
            QCOMPARE(c, wunsch);
    }
    QCOMPARE(kontrastverhaeltnis(Qt::black, Qt::white), 21.0);

    // And on the board, at print density (no smoothing, so no blends of two colours): every
    // pixel the review draws has 3:1 to the background.
    auto a = ansicht0bis9();
    QImage bild(447 * 3, 400 * 3, QImage::Format_RGB32);
    bild.setDevicePixelRatio(3);
    bild.fill(hintergrund);
    Lauf lauf;
    lauf.Spielart = Spielart::Punkt_anklicken;
    lauf.zuruecksetzen();
    lauf.Ziel_X = 4, lauf.Ziel_Y = 6;
    lauf.antworten(2, 2, 2);
    lauf.antworten(4, 6, 2);
    QPainter maler(&bild);
    rueckblickZeichnen(maler, rueckblickAufnehmen(lauf, 12), *a, 1.0, hintergrund, QRect(0, 0, 447, 400));
    maler.end();
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != hintergrund.rgb())
                farben << bild.pixel(x, y);
    for (const QRgb farbe : farben)
        QVERIFY2(kontrastverhaeltnis(QColor(farbe), hintergrund) >= 3.0, qPrintable(QColor(farbe).name()));
    QVERIFY(farben.size() >= 2); // text and the tick at least
}

// Targets in all four corners of the view: the summary box finds a place between them, and
// each target carries its mark. The last task, at a corner solved before, is left unsolved:
// a cross there, no tick.
void TestExercise::zusammenfassungUeberdecktKeinenPunktDesLaufs()
{
    auto a = ansicht0bis9();
    Lauf lauf;
    lauf.Spielart = Spielart::Punkt_anklicken;
    lauf.zuruecksetzen();
    const QList<QPoint> ecken{{0, 0}, {9, 0}, {9, 9}, {0, 9}};
    for (const QPoint &ziel : ecken) {
        lauf.Ziel_X = ziel.x(), lauf.Ziel_Y = ziel.y();
        lauf.antworten(5, 5, 10); // a miss from the middle
        lauf.antworten(ziel.x(), ziel.y(), 10);
    }
    lauf.Ziel_X = 0, lauf.Ziel_Y = 0;
    lauf.antworten(5, 5, 10);
    auto gruen = [](const QImage &bild, QPoint mitte, double f) {
        int n = 0;
        for (int y = mitte.y() - int(12 * f); y <= mitte.y() + int(12 * f); ++y)
            for (int x = mitte.x() - int(12 * f); x <= mitte.x() + int(12 * f); ++x) {
                const QColor c = bild.pixelColor(x, y);
                n += c.green() > 100 && c.red() < 60 ? 1 : 0;
            }
        return n;
    };
    for (const double f : {1.0, 1.6}) {
        QImage bild(int(447 * f), int(400 * f), QImage::Format_RGB32);
        bild.fill(Qt::white);
        Ansicht grosse;
        grosse.abbilden(0, 9, 0, 9, bild.width(), bild.height(), false);
        QPainter maler(&bild);
        const QRect kasten = rueckblickZeichnen(maler, rueckblickAufnehmen(lauf, 7), grosse, f, Qt::white, bild.rect());
        maler.end();
        QVERIFY(bild.rect().contains(kasten));
        for (const QPoint &p : ecken + QList<QPoint>{{5, 5}}) {
            const QPoint pixel = pixelVon(grosse, p.x(), p.y());
            const QRect punktfeld(pixel - QPoint(8, 8) * f, pixel + QPoint(8, 8) * f);
            QVERIFY2(!kasten.intersects(punktfeld), qPrintable(QStringLiteral("(%1 / %2) covered").arg(p.x()).arg(p.y())));
            QVERIFY(gezeichnet(bild.copy(punktfeld)).isValid());
        }
        QCOMPARE(gruen(bild, pixelVon(grosse, 0, 0), f), 0);
        QVERIFY(gruen(bild, pixelVon(grosse, 9, 0), f) > 0);
    }
}

// Kinds 3-5 not found: the hidden point gets a marker of its own where nothing was; the
// review's marks grow with the board's scale like the markers do.
void TestExercise::rueckblickZeigtDasVersteckteZielUndWaechstMitDemMassstab()
{
    Lauf lauf;
    lauf.Spielart = Spielart::Punkt_suchen_Entfernung;
    lauf.zuruecksetzen();
    lauf.Ziel_X = 7, lauf.Ziel_Y = 2;
    lauf.antworten(1, 1, 2);
    lauf.antworten(3, 8, 2);
    const Rueckblick r = rueckblickAufnehmen(lauf, std::nullopt);
    QSize ausdehnung[2];
    for (int i = 0; i < 2; ++i) {
        const double f = i == 0 ? 1.0 : 2.0;
        auto a = ansicht0bis9(int(447 * f), int(400 * f));
        QImage bild(int(447 * f), int(400 * f), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        rueckblickZeichnen(maler, r, *a, f, Qt::white, bild.rect());
        maler.end();
        const QPoint ziel = pixelVon(*a, 7, 2);
        const int halb = int(15 * f);
        const QRect um = gezeichnet(bild.copy(QRect(ziel - QPoint(halb, halb), ziel + QPoint(halb, halb))));
        QVERIFY(um.isValid());
        QVERIFY(bild.pixel(ziel) != Weiss);
        ausdehnung[i] = um.size();
    }
    QVERIFY2(ausdehnung[1].width() >= ausdehnung[0].width() * 17 / 10,
             qPrintable(QStringLiteral("%1 -> %2").arg(ausdehnung[0].width()).arg(ausdehnung[1].width())));
}

void TestExercise::winkelstrahlSenkrechtBisZumUnterenRand()
{
    // Guess (2, 5) above target (2, 1): one vertical line down to the bottom edge.
    QImage bild = weissesBild(100, 120);
    winkelstrahlZeichnen(bild, {2, 5, QPoint(40, 20)}, {2, 1, QPoint(40, 80)}, Qt::blue);
    QCOMPARE(gezeichnet(bild), QRect(QPoint(40, 20), QPoint(40, 119)));
    for (int y = 20; y < 120; ++y)
        QCOMPARE(bild.pixel(40, y), QColor(Qt::blue).rgb());

    // The same point as target: nothing.
    QImage leer = weissesBild(100, 120);
    winkelstrahlZeichnen(leer, {2, 5, QPoint(40, 20)}, {2, 5, QPoint(40, 20)}, Qt::blue);
    QVERIFY(gezeichnet(leer).isNull());
}

// A help line is drawn from its start up to, not including, its end pixel, whatever its
// direction: the rays to all four edges and to the left edge's own column, steep and flat.
// Checked against Qt's line with exactly that one pixel clipped away.
void TestExercise::linienLassenNurIhrenEndpunktAus()
{
    std::mt19937 zufall(3);
    auto wuerfel = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    const QSize groesse(160, 120);
    for (int i = 0; i < 400; ++i) {
        const QPoint g(wuerfel(0, 159), wuerfel(0, 119));
        QPoint t(wuerfel(0, 159), wuerfel(0, 119));
        if (i % 10 == 0)
            t.setX(g.x()); // vertical: to the top or bottom edge
        if (t == g)
            continue;
        // Grid coordinates that put the target where its pixel lies.
        const Hilfspunkt rat{g.x(), -g.y(), g}, ziel{t.x(), -t.y(), t};
        QImage bild = weissesBild(groesse.width(), groesse.height());
        winkelstrahlZeichnen(bild, rat, ziel, Qt::black);

        QPoint ende;
        if (t.x() == g.x())
            ende = QPoint(g.x(), t.y() < g.y() ? 0 : groesse.height());
        else {
            const long double steigung = static_cast<long double>(g.y() - t.y()) / (g.x() - t.x());
            ende = t.x() > g.x() ? QPoint(groesse.width(), int(std::nearbyint(g.y() + (groesse.width() - g.x()) * steigung)))
                                 : QPoint(0, int(std::nearbyint(g.y() - g.x() * steigung)));
        }
        QImage erwartet = weissesBild(groesse.width(), groesse.height());
        {
            QPainter maler(&erwartet);
            maler.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
            maler.setClipRegion(QRegion(erwartet.rect()).subtracted(QRegion(ende.x(), ende.y(), 1, 1)));
            if (ende != g)
                maler.drawLine(g, ende);
        }
        QVERIFY2(bild == erwartet, qPrintable(QStringLiteral("von %1, %2 nach %3, %4").arg(g.x()).arg(g.y()).arg(ende.x()).arg(ende.y())));
    }
}

void TestExercise::winkelstrahlEndetAmRechtenRand()
{
    // From (10, 50) through (30, 40): slope -1/2, meets x = 100 at row 5.
    QImage bild = weissesBild(100, 100);
    winkelstrahlZeichnen(bild, {0, 0, QPoint(10, 50)}, {2, 1, QPoint(30, 40)}, Qt::red);
    const QRect r = gezeichnet(bild);
    QCOMPARE(r.left(), 10);
    QCOMPARE(r.right(), 99);
    QCOMPARE(r.bottom(), 50);
    QVERIFY2(r.top() >= 5 && r.top() <= 6, qPrintable(QString::number(r.top())));
    QCOMPARE(bild.pixel(30, 40), QColor(Qt::red).rgb()); // through the target's pixel
}

void TestExercise::entfernungskreiseUmschliessenDasZiel_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<double>("skalaX");
    QTest::addColumn<double>("skalaY");
    QTest::addColumn<QRect>("aussen");
    QTest::addColumn<QRect>("innen"); // null: no inner circle
    // Guess pixel (100, 100); boxes exclude their right and bottom edge.
    QTest::newRow("(3,4): radius 5 and 4") << 3 << 4 << 10.0 << 10.0 << QRect(QPoint(50, 50), QPoint(149, 149))
                                           << QRect(QPoint(60, 60), QPoint(139, 139));
    QTest::newRow("(1,1): radius 2 and 1") << 1 << 1 << 10.0 << 10.0 << QRect(QPoint(80, 80), QPoint(119, 119))
                                           << QRect(QPoint(90, 90), QPoint(109, 109));
    QTest::newRow("unequal scales: ellipses") << 3 << 4 << 12.5 << 7.0
                                              << QRect(QPoint(38, 65), QPoint(161, 134))
                                              << QRect(QPoint(50, 72), QPoint(149, 127));
    QTest::newRow("neighbour: inner box empty") << 1 << 0 << 10.0 << 10.0
                                                << QRect(QPoint(90, 90), QPoint(109, 109)) << QRect();
}

void TestExercise::entfernungskreiseUmschliessenDasZiel()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(double, skalaX);
    QFETCH(double, skalaY);
    QFETCH(QRect, aussen);
    QFETCH(QRect, innen);
    QImage bild = weissesBild(200, 200);
    entfernungskreiseZeichnen(bild, {0, 0, QPoint(100, 100)}, {dx, dy, QPoint()}, skalaX, skalaY, Qt::black);
    QCOMPARE(gezeichnet(bild), aussen);
    // Along the centre row only the two outlines on either side are painted.
    QList<int> spalten;
    for (int x = 0; x < 200; ++x)
        if (bild.pixel(x, 100) != Weiss)
            spalten << x;
    QList<int> erwartet{aussen.left()};
    if (!innen.isNull())
        erwartet << innen.left() << innen.right();
    erwartet << aussen.right();
    QCOMPARE(spalten, erwartet);
}

void TestExercise::sektorSchraffiertDenQuadrantenDesZiels_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("zielDx");
    QTest::addColumn<int>("zielDy");
    QTest::addColumn<QRect>("quadrant");
    QTest::addColumn<QPoint>("schritt"); // from one hatch pixel to the next on its line
    // Guess pixel (60, 40) in a 120 × 100 picture.
    QTest::newRow("blue, rising, left below") << 0 << -1 << -1 << QRect(QPoint(0, 40), QPoint(60, 99)) << QPoint(1, -1);
    QTest::newRow("red, falling, left above") << 1 << -1 << 1 << QRect(QPoint(0, 0), QPoint(60, 40)) << QPoint(1, 1);
    QTest::newRow("green, horizontal, right below") << 2 << 1 << -1 << QRect(QPoint(60, 40), QPoint(119, 99))
                                                    << QPoint(1, 0);
    QTest::newRow("aqua, vertical, right above") << 3 << 1 << 1 << QRect(QPoint(60, 0), QPoint(119, 40))
                                                 << QPoint(0, 1);
}

void TestExercise::sektorSchraffiertDenQuadrantenDesZiels()
{
    QFETCH(int, k);
    QFETCH(int, zielDx);
    QFETCH(int, zielDy);
    QFETCH(QRect, quadrant);
    QFETCH(QPoint, schritt);
    const QColor farben[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 255, 255)};
    QCOMPARE(sektorfarbe(k).aufloesen(), farben[k]);

    QImage bild = weissesBild(120, 100);
    QVERIFY(sektorZeichnen(bild, {5, 5, QPoint(60, 40)}, {5 + zielDx, 5 + zielDy, QPoint()}, farben[k],
                           sektorschraffur(k)));
    QCOMPARE(gezeichnet(bild), quadrant);
    // Inside, the hatch runs in its direction and leaves white between its lines.
    const QRect innen = quadrant.adjusted(2, 2, -2, -2);
    int farbig = 0, weiss = 0;
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x) {
            if (bild.pixel(x, y) == Weiss) {
                ++weiss;
                continue;
            }
            ++farbig;
            QCOMPARE(bild.pixel(x, y), farben[k].rgb());
            const QPoint weiter = QPoint(x, y) + schritt;
            if (innen.contains(weiter))
                QCOMPARE(bild.pixel(weiter), farben[k].rgb());
        }
    QVERIFY(farbig > 0);
    QVERIFY(weiss > farbig);
}

void TestExercise::sektorAufGleicherZeileZiehtNurEineHalbgerade()
{
    QImage bild = weissesBild(120, 100);
    QVERIFY(sektorZeichnen(bild, {5, 5, QPoint(60, 40)}, {2, 5, QPoint()}, Qt::red, Qt::BDiagPattern));
    QCOMPARE(gezeichnet(bild), QRect(QPoint(1, 40), QPoint(60, 40))); // column 0 is the end point
    QImage leer = weissesBild(120, 100);
    QVERIFY(!sektorZeichnen(leer, {5, 5, QPoint(60, 40)}, {5, 5, QPoint()}, Qt::red, Qt::BDiagPattern));
    QVERIFY(gezeichnet(leer).isNull());
}

// A half-line leaves out its end pixel at the picture's edge, and the quadrant its right and
// bottom edge: guess pixel (60, 40) in a 120 × 100 picture.
void TestExercise::sektorLaesstDieEndpixelFrei_data()
{
    QTest::addColumn<QPoint>("zielRichtung");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("gemalt");
    QTest::newRow("left above: (0, py)") << QPoint(-1, 1) << QPoint(0, 40) << false;
    QTest::newRow("left above: (px, 0)") << QPoint(-1, 1) << QPoint(60, 0) << false;
    QTest::newRow("left above: corner of the quadrant") << QPoint(-1, 1) << QPoint(0, 0) << true;
    QTest::newRow("left below: quadrant's top edge") << QPoint(-1, -1) << QPoint(0, 40) << true;
    QTest::newRow("right above: quadrant's left edge") << QPoint(1, 1) << QPoint(60, 0) << true;
    QTest::newRow("only left: (0, py)") << QPoint(-1, 0) << QPoint(0, 40) << false;
    QTest::newRow("only above: (px, 0)") << QPoint(0, 1) << QPoint(60, 0) << false;
    QTest::newRow("only above: (px, 1)") << QPoint(0, 1) << QPoint(60, 1) << true;
}

void TestExercise::sektorLaesstDieEndpixelFrei()
{
    QFETCH(QPoint, zielRichtung);
    QFETCH(QPoint, pixel);
    QFETCH(bool, gemalt);
    for (int k = 0; k < Sektormusteranzahl; ++k) {
        QImage bild = weissesBild(120, 100);
        QVERIFY(sektorZeichnen(bild, {5, 5, QPoint(60, 40)}, {5 + zielRichtung.x(), 5 + zielRichtung.y(), QPoint()},
                               Qt::blue, sektorschraffur(k)));
        QCOMPARE(bild.pixel(pixel) != Weiss, gemalt);
    }
}

// The hatch at the board's scale f: lines round(f) pixels wide every round(8 f) pixels, the
// same gap everywhere, for all four hatches (counted along a row, or a column for the
// horizontal one).
void TestExercise::schraffurGleichmaessigBeiJedemMassstab_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("abstand");
    QTest::newRow("1") << 1.0 << 1 << 8;
    QTest::newRow("1.27") << 1.27 << 1 << 10;
    QTest::newRow("1.5") << 1.5 << 2 << 12;
    QTest::newRow("2") << 2.0 << 2 << 16;
}

void TestExercise::schraffurGleichmaessigBeiJedemMassstab()
{
    QFETCH(double, f);
    QFETCH(int, breite);
    QFETCH(int, abstand);
    for (int k = 0; k < Sektormusteranzahl; ++k) {
        // Target right below: the quadrant runs from the guess pixel to the far corner.
        QImage bild = weissesBild(300, 300);
        QVERIFY(sektorZeichnen(bild, {5, 5, QPoint(20, 20)}, {9, 1, QPoint()}, Qt::blue, sektorschraffur(k), f));
        const bool spalte = sektorschraffur(k) == Qt::HorPattern;
        for (const int linie : {60, 161, 250}) {
            QList<int> striche, luecken;
            int lauf = 0;
            bool farbig = false;
            // Inside the quadrant, away from its outline.
            for (int i = 40; i < 280; ++i) {
                const bool jetzt = (spalte ? bild.pixel(linie, i) : bild.pixel(i, linie)) != Weiss;
                if (jetzt != farbig && i > 40) {
                    (farbig ? striche : luecken) << lauf;
                    lauf = 0;
                }
                farbig = jetzt;
                ++lauf;
            }
            // The first and last run are cut by the window.
            QVERIFY(striche.size() >= 3);
            striche.removeFirst();
            luecken.removeFirst();
            for (int s : std::as_const(striche))
                QCOMPARE(s, breite);
            for (int l : std::as_const(luecken))
                QCOMPARE(l, abstand - breite);
        }
    }
}

void TestExercise::eingabelinienHaben23StricheBeiBreite447()
{
    QImage bild = weissesBild(447, 300);
    eingabelinienZeichnen(bild, QPoint(25, 123), Qt::black);
    int striche = 0;
    for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, 123) != Weiss && (x == 0 || bild.pixel(x - 1, 123) == Weiss))
            ++striche;
    QCOMPARE(striche, 23);
    // Every dash is exactly 10 pixels: 20·i … 20·i + 9 drawn, 20·i + 10 … 20·i + 19 free.
    for (int x = 0; x < bild.width(); ++x)
        QVERIFY2((bild.pixel(x, 123) != Weiss) == (x % 20 < 10), qPrintable(QString::number(x)));
    for (int y = 0; y < bild.height(); ++y)
        QVERIFY2((bild.pixel(25, y) != Weiss) == (y % 20 < 10), qPrintable(QString::number(y)));
    QCOMPARE(bild.pixel(446, 123), QColor(Qt::black).rgb()); // the last dash is cut by the edge
    // The vertical line: 300 / 20 + 1 = 16 dashes in column 25.
    int senkrecht = 0;
    for (int y = 0; y < bild.height(); ++y)
        if (bild.pixel(25, y) != Weiss && (y == 0 || bild.pixel(25, y - 1) == Weiss))
            ++senkrecht;
    QCOMPARE(senkrecht, 15 + (bild.pixel(25, 123) != Weiss && bild.pixel(25, 122) == Weiss ? 1 : 0));
}

// ---- whole runs through the window -----------------------------------------------------

void TestExercise::initTestCase()
{
    m_ordner = std::make_unique<Testordner>();
    m_meldungen = std::make_unique<Meldungsprotokoll>();
    m_meldungen->antwort = QMessageBox::No;
    unschlagbareHighscores();
    m_programm = std::make_unique<TProgramm>(m_ordner->systemordner());
    m_programm->starten();
    QVERIFY(QTest::qWaitForWindowExposed(&hf()));
    m_highscore = m_programm->highscoreDialog();
}

void TestExercise::init()
{
    QObject::connect(&uebung(), &TUebungssteuerung::auswertungGewuenscht, m_highscore, &THighscore::Highscore_auswerten,
                     Qt::UniqueConnection);
    z().MaxVersuche = 10;
    if (hf().aktionen().Ausschnittzoomen1->isChecked())
        hf().aktionen().Ausschnittzoomen1->trigger();
    if (z().X_Begin != 0 || z().X_Ende != 9 || z().Y_Begin != 0 || z().Y_Ende != 9)
        hf().aktionen().Bereich[0]->trigger();
    m_meldungen->meldungen.clear();
}

void TestExercise::cleanupTestCase()
{
    m_programm.reset();
    m_meldungen.reset();
    m_ordner.reset();
}

void TestExercise::einrichtungJeSpielart_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("punkt"); // empty: the target
    QTest::addColumn<QString>("textTitel");
    QTest::addColumn<QStringList>("textfeld");
    QTest::addColumn<bool>("felder");
    QTest::addColumn<int>("zeiger");
    const QStringList zaehler{"", "1. Versuch", "", "von insgesammt", "", "10 Versuchen!"};
    const QString leer = QStringLiteral("(          /          )");
    QTest::newRow("1") << 1 << "Einen Punkt\nanklicken" << "" << "" << zaehler << false << int(Qt::ArrowCursor);
    QTest::newRow("2") << 2 << "Koordinaten\neingeben" << leer << "" << zaehler << true << int(Qt::ForbiddenCursor);
    QTest::newRow("3") << 3 << "Punkt suchen\n- Winkel -" << leer << "Ist der ein-"
                       << QStringList{"gegebene Punkt", "falsch, dann", "wird der Winkel", "vom eingegebenen",
                                      "zum versteckten", "Punkt angezeigt.", "( Von der posi-", "tiven x-Achse",
                                      "aus gemessen! )"}
                       << true << int(Qt::ArrowCursor);
    QTest::newRow("4") << 4 << "Punkt suchen\n- Entfernung -" << leer << "Ist der ein-"
                       << QStringList{"gegebene Punkt", "falsch, dann ", "wird der Radius", "eines Kreises um",
                                      "den eingegebenen", "Punkt angegezeigt,", "der den gesuchten", "Punkt gerade",
                                      "noch enthält."}
                       << true << int(Qt::ArrowCursor);
    QTest::newRow("5") << 5 << "Punkt suchen\n- Sektor -" << leer << ""
                       << QStringList{"Ist der eingege-", "bene Punkt falsch,", "dann wird mit", "links/rechts (li/re)",
                                      "oben/unten   (ob/un)", "der Sektor des ge-", "suchten Punktes", "angezeigt."}
                       << true << int(Qt::ArrowCursor);
}

void TestExercise::einrichtungJeSpielart()
{
    QFETCH(int, art);
    QFETCH(QString, titel);
    QFETCH(QString, punkt);
    QFETCH(QString, textTitel);
    QFETCH(QStringList, textfeld);
    QFETCH(bool, felder);
    QFETCH(int, zeiger);

    // Set up in zoom mode, where the kind's cursor shows all the same, and after an
    // evaluated run, which disabled the fields.
    hf().aktionen().Ausschnittzoomen1->trigger();
    hf().seitenleiste().x_Koordinate->setEnabled(false);
    hf().seitenleiste().Y_Koordinate->setEnabled(false);
    z().Hilfe_an = z().Hilfe_benutzt = true;
    hf().aktionen().Hilfslinien_zeigen->setEnabled(false);
    QAction *kommando[] = {nullptr, hf().aktionen().Punkt_anklicken_Menue, hf().aktionen().Koordinaten_eingeben_Menue,
                           hf().aktionen().Punkt_suchen_Winkel_Menue, hf().aktionen().Punkt_suchen_Entfernung_Menue,
                           hf().aktionen().Punkt_suchen_Sektor_Menue};
    kommando[art]->trigger();

    QCOMPARE(int(z().Spielart), art);
    QVERIFY(kommando[art]->isChecked());
    QVERIFY(hf().ToolButton(art)->isChecked());
    QCOMPARE(hf().seitenleiste().Titel->text(), titel);
    QCOMPARE(hf().seitenleiste().Punkt->text(), punkt.isEmpty() ? QStringLiteral("( %1 / %2 )").arg(z().Ziel_X).arg(z().Ziel_Y) : punkt);
    QCOMPARE(hf().seitenleiste().TextTitel->text(), textTitel);
    QCOMPARE(zeilen(hf().seitenleiste().Textfeld), textfeld);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("0 Treffer"));
    QCOMPARE(hf().seitenleiste().x_Koordinate->isVisible(), felder);
    QCOMPARE(hf().seitenleiste().Y_Koordinate->isVisible(), felder);
    // Every kind that shows them enables them again: typed guesses count in the search kinds.
    if (felder) {
        QVERIFY(hf().seitenleiste().x_Koordinate->isEnabled());
        QVERIFY(hf().seitenleiste().Y_Koordinate->isEnabled());
    }
    QCOMPARE(int(hf().anzeige()->cursor().shape()), zeiger);
    QCOMPARE(z().Spiel_aktiv, art != 2);
    QCOMPARE(int(z().Versuche), 0);
    QVERIFY(!z().Hilfe_an && !z().Hilfe_benutzt);
    QVERIFY(hf().aktionen().Hilfslinien_zeigen->isEnabled());
    QVERIFY(z().Ziel_X >= 0 && z().Ziel_X <= 9 && z().Ziel_Y >= 0 && z().Ziel_Y <= 9);
    // Kind 2 marks the point to be read off and takes the focus; the hidden targets stay hidden.
    QCOMPARE(z().Punkte(z().Ziel_X, z().Ziel_Y).Markiert, art == 2);
    if (art == 2)
        QCOMPARE(hf().focusWidget(), hf().seitenleiste().x_Koordinate);
}

void TestExercise::neuOhneSpielartSchreibtKeineTexte()
{
    // A window of its own that has never run a kind.
    TProgramm programm(m_ordner->systemordner());
    programm.fensterAufbauen();
    Uebungszustand &zustand = programm.zustand();
    THauptfenster &fenster = programm.hauptfenster();
    fenster.seitenleiste().Titel->setText(QStringLiteral("unberührt"));
    fenster.aktionen().Neu->trigger();
    QCOMPARE(fenster.seitenleiste().Titel->text(), QStringLiteral("unberührt"));
    QCOMPARE(int(zustand.Spielart), 0);
    QVERIFY(zustand.Spiel_aktiv);
    QCOMPARE(zustand.X_Ende, 9); // the first run sets the range 0..9
    QVERIFY(fenster.aktionen().Bereich[0]->isChecked());
}

void TestExercise::zieleErreichenBeideGrenzenDesBereichs()
{
    hf().aktionen().Bereich[3]->trigger();
    hf().aktionen().Punkt_suchen_Sektor_Menue->trigger();
    QSet<int> xs, ys;
    // 19 values per axis: after 1000 runs a missing edge is no accident.
    for (int i = 0; i < 1000 && (xs.size() < 19 || ys.size() < 19); ++i) {
        hf().aktionen().Neu->trigger();
        QVERIFY(z().Ziel_X >= -9 && z().Ziel_X <= 9 && z().Ziel_Y >= -9 && z().Ziel_Y <= 9);
        xs.insert(z().Ziel_X);
        ys.insert(z().Ziel_Y);
    }
    QVERIFY(xs.contains(-9) && xs.contains(9));
    QVERIFY(ys.contains(-9) && ys.contains(9));
}

void TestExercise::spielart2BeimStartLaesstDenFokus()
{
    hf().seitenleiste().Y_Koordinate->setEnabled(true);
    hf().seitenleiste().Y_Koordinate->setFocus();
    z().Programmstart = true;
    hf().aktionen().Koordinaten_eingeben_Menue->trigger();
    z().Programmstart = false;
    QVERIFY(z().Punkte(z().Ziel_X, z().Ziel_Y).Markiert);
    QCOMPARE(hf().focusWidget(), hf().seitenleiste().Y_Koordinate);
}

void TestExercise::mengeSchraffierenSchaltetEinmal()
{
    QAction *menge = hf().aktionen().Menge_schraffieren;
    menge->setEnabled(true);
    const bool vorher = menge->isChecked();
    menge->trigger(); // through the menu item
    QCOMPARE(menge->isChecked(), !vorher);
    uebung().Menge_schraffierenClick(); // called directly
    QCOMPARE(menge->isChecked(), vorher);
}

void TestExercise::spielart1EndetNachMaxVersucheKlicks()
{
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    z().MaxVersuche = 3;
    zielSetzen(4, 4);
    klicken(4, 4); // hit: a new target
    QCOMPARE(int(z().Treffer), 1);
    QCOMPARE(zeilen(hf().seitenleiste().Textfeld).value(1), QStringLiteral("2. Versuch"));
    const QString punkt = hf().seitenleiste().Punkt->text();
    QCOMPARE(punkt, QStringLiteral("( %1 / %2 )").arg(z().Ziel_X).arg(z().Ziel_Y));
    const int zx = z().Ziel_X, zy = z().Ziel_Y;
    klicken(zx == 0 ? 1 : 0, zy); // miss: the target stays
    QCOMPARE(hf().seitenleiste().Punkt->text(), punkt);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("1 Treffer"));
    QCOMPARE(zeilen(hf().seitenleiste().Textfeld).value(1), QStringLiteral("3. Versuch"));
    QCOMPARE(auswertungen(), 0);
    klicken(zx == 0 ? 1 : 0, zy); // the third click ends the run, hit or not
    QCOMPARE(auswertungen(), 1);
    QCOMPARE(int(z().Versuche), 3);
    QVERIFY(z().Punkte(zx, zy).Markiert); // the last target was shown
    QVERIFY(!z().Spiel_aktiv);
    klicken(zx, zy); // refused after the end
    QCOMPARE(int(z().Versuche), 3);
    QCOMPARE(auswertungen(), 1);
}

void TestExercise::klicksWaehrendDerPauseZaehlenNicht()
{
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    zielSetzen(5, 5);
    // Two presses on the target while "Falsch" is shown: the first refused press must not
    // open the way for the second.
    QTimer::singleShot(100, this, [this]() {
        klicken(5, 5);
        klicken(5, 5);
    });
    klicken(0, 0);
    QCOMPARE(int(z().Versuche), 1);
    QCOMPARE(int(z().Treffer), 0);
    QVERIFY(!z().Beschaeftigt);
}

void TestExercise::neuerLaufWaehrendDerPauseBeendetDenAltenNicht()
{
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    z().MaxVersuche = 1;
    zielSetzen(5, 5);
    QTimer::singleShot(100, hf().aktionen().Neu, &QAction::trigger);
    klicken(5, 5); // the last try hits, but a new run starts while the point flashes
    QCOMPARE(auswertungen(), 0);
    QCOMPARE(int(z().Versuche), 0);
    QCOMPARE(int(z().Treffer), 0);
    QVERIFY(z().Spiel_aktiv);
    QCOMPARE(zeilen(hf().seitenleiste().Textfeld).value(1), QStringLiteral("1. Versuch"));
}

void TestExercise::spielart3ZaehltDenTrefferAlsVersuch()
{
    hf().aktionen().Punkt_suchen_Winkel_Menue->trigger();
    z().MaxVersuche = 3;
    zielSetzen(3, 3);
    klicken(0, 0);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("1 Versuch"));
    QCOMPARE(hf().seitenleiste().TextTitel->text(), QStringLiteral("Nr   Punkt   Winkel"));
    klicken(5, 0);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("2 Versuche"));
    const QString g(QChar(0x00B0));
    QCOMPARE(zeilen(hf().seitenleiste().Textfeld), (QStringList{" 1 (  0/  0) a= 45" + g, " 2 (  5/  0) a=124" + g}));
    QCOMPARE(auswertungen(), 0);
    klicken(3, 3); // the hit on the last try is the third try, one evaluation
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("Richtig"));
    QCOMPARE(int(z().Versuche), 3);
    QCOMPARE(auswertungen(), 1);
    QCOMPARE(int(z().Treffer), 0);
}

void TestExercise::spielart3VerraetDasZielNachDemLetztenFehlversuch()
{
    hf().aktionen().Punkt_suchen_Winkel_Menue->trigger();
    z().MaxVersuche = 2;
    zielSetzen(9, 9);
    klicken(1, 1);
    QVERIFY(!z().Punkte(9, 9).Markiert);
    klicken(2, 1);
    QVERIFY(z().Punkte(9, 9).Markiert);
    QCOMPARE(auswertungen(), 1);
    QVERIFY(!z().Spiel_aktiv);
}

void TestExercise::spielart4Und5TrefferImErstenVersuch_data()
{
    QTest::addColumn<int>("art");
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
}

void TestExercise::spielart4Und5TrefferImErstenVersuch()
{
    QFETCH(int, art);
    (art == 4 ? hf().aktionen().Punkt_suchen_Entfernung_Menue : hf().aktionen().Punkt_suchen_Sektor_Menue)->trigger();
    // Without the evaluation, which rewrites the counters for its score.
    QObject::disconnect(&uebung(), &TUebungssteuerung::auswertungGewuenscht, m_highscore, &THighscore::Highscore_auswerten);
    zielSetzen(6, 2);
    z().Versuchspunkte.setzen(1, {-5, -5});
    klicken(6, 2);
    QCOMPARE(int(z().Versuche), 0);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("Richtig"));
    QVERIFY(z().Punkte(6, 2).Markiert);
    QVERIFY(!z().Spiel_aktiv);
    QCOMPARE(z().Versuchspunkte[1], (Versuchspunkt{-5, -5})); // the hit is no guess
    QVERIFY2(z().Startzeit >= 0 && z().Startzeit <= 2, "the elapsed whole seconds, not a tick count");
    QCOMPARE(hf().seitenleiste().TextTitel->text(), art == 4 ? QStringLiteral("Ist der ein-") : QString());
}

void TestExercise::protokollZeigtDieLetztenNeunZeilen()
{
    hf().aktionen().Punkt_suchen_Entfernung_Menue->trigger();
    z().MaxVersuche = 12;
    zielSetzen(9, 9);
    for (int i = 0; i < 9; ++i)
        klicken(i, 0);
    QStringList log = zeilen(hf().seitenleiste().Textfeld);
    QCOMPARE(log.size(), 9);
    QCOMPARE(log.first(), QStringLiteral(" 1 (  0/  0) r = 13"));
    klicken(0, 1); // the 10th wrong guess pushes the first line out
    log = zeilen(hf().seitenleiste().Textfeld);
    QCOMPARE(log.size(), 9);
    QCOMPARE(log.first(), QStringLiteral(" 2 (  1/  0) r = 13"));
    QCOMPARE(log.last(), QStringLiteral("10 (  0/  1) r = 13"));
    QCOMPARE(hf().seitenleiste().TextTitel->text(), QStringLiteral(" Nr   Punkt  Radius"));
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("10 Versuche"));
    QCOMPARE(auswertungen(), 0);
}

void TestExercise::keineAntwort_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<bool>("zoom");
    QTest::addColumn<bool>("getippt"); // the target typed into the fields instead of clicked
    QTest::newRow("right button") << 3 << int(Qt::RightButton) << false << false;
    QTest::newRow("rubber band") << 4 << int(Qt::LeftButton) << true << false;
    QTest::newRow("kind 2") << 2 << int(Qt::LeftButton) << false << false;
    // No release ever follows a typed guess: a rubber band opened by it would stay open,
    // refuse every later answer and zoom at the next release.
    QTest::newRow("typed in zoom mode") << 5 << int(Qt::LeftButton) << true << true;
}

void TestExercise::keineAntwort()
{
    QFETCH(int, art);
    QFETCH(int, knopf);
    QFETCH(bool, zoom);
    QFETCH(bool, getippt);
    QAction *kommando[] = {nullptr, nullptr, hf().aktionen().Koordinaten_eingeben_Menue, hf().aktionen().Punkt_suchen_Winkel_Menue,
                           hf().aktionen().Punkt_suchen_Entfernung_Menue, hf().aktionen().Punkt_suchen_Sektor_Menue};
    kommando[art]->trigger();
    if (zoom)
        hf().aktionen().Ausschnittzoomen1->trigger();
    const Punktinfo p = z().Punkte(z().Ziel_X, z().Ziel_Y);
    if (getippt) {
        hf().seitenleiste().x_Koordinate->setEnabled(true);
        hf().seitenleiste().Y_Koordinate->setEnabled(true);
        hf().seitenleiste().x_Koordinate->setText(QString::number(z().Ziel_X));
        hf().seitenleiste().Y_Koordinate->setText(QString::number(z().Ziel_Y));
        hf().seitenleiste().Y_Koordinate->setFocus();
        QTest::keyClick(hf().seitenleiste().Y_Koordinate, Qt::Key_Return);
    } else {
        uebung().AnzeigeMouseDown(Qt::MouseButton(knopf), Qt::NoModifier, p.Pixel_X, p.Pixel_Y);
    }
    QCOMPARE(int(z().Versuche), 0);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("0 Treffer"));
    QVERIFY(!z().Beschaeftigt);
    QVERIFY(z().Spiel_aktiv == (art != 2));
    QCOMPARE(z().Gummiband_aktiv, zoom && !getippt);
    if (z().Gummiband_aktiv)
        ansicht().AnzeigeMouseUp(Qt::LeftButton, Qt::NoModifier, p.Pixel_X, p.Pixel_Y);
}

void TestExercise::spielart2TrefferUndFehler()
{
    hf().seitenleiste().x_Koordinate->setText(QStringLiteral("999"));
    hf().seitenleiste().Y_Koordinate->setText(QStringLiteral("0"));
    hf().aktionen().Koordinaten_eingeben_Menue->trigger();
    // A new run empties both fields: an old answer is neither judged again nor added to.
    QVERIFY(hf().seitenleiste().x_Koordinate->text().isEmpty() && hf().seitenleiste().Y_Koordinate->text().isEmpty());
    z().MaxVersuche = 3;
    zielSetzen(7, 3);
    tippen(hf().seitenleiste().x_Koordinate, QStringLiteral("7"));
    QCOMPARE(hf().seitenleiste().x_Koordinate->text(), QStringLiteral("7"));
    QTest::keyClick(hf().seitenleiste().x_Koordinate, Qt::Key_Return);
    QCOMPARE(hf().focusWidget(), hf().seitenleiste().Y_Koordinate);
    tippen(hf().seitenleiste().Y_Koordinate, QStringLiteral("3"));
    QCOMPARE(hf().seitenleiste().Y_Koordinate->text(), QStringLiteral("3"));
    // Zoomed into a corner that keeps the range's left and lower edge: the next target
    // could lie outside it.
    ansicht().Zoomen(0, 0, 5, 5);
    QTest::keyClick(hf().seitenleiste().Y_Koordinate, Qt::Key_Return);
    QCOMPARE((QList<int>{z().Ansicht_X_Begin, z().Ansicht_Y_Begin, z().Ansicht_X_Ende, z().Ansicht_Y_Ende}),
             (QList<int>{0, 0, 9, 9}));
    // Hit: "Richtig" at once, the input free, the hit count a second later.
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("Richtig"));
    QCOMPARE(int(z().Treffer), 1);
    QCOMPARE(int(z().Versuche), 1);
    QVERIFY(hf().seitenleiste().x_Koordinate->text().isEmpty() && hf().seitenleiste().Y_Koordinate->text().isEmpty());
    QCOMPARE(hf().focusWidget(), hf().seitenleiste().x_Koordinate);
    QCOMPARE(zeilen(hf().seitenleiste().Textfeld).value(1), QStringLiteral("2. Versuch"));
    QVERIFY(!z().Punkte(7, 3).Markiert || (z().Ziel_X == 7 && z().Ziel_Y == 3));
    QVERIFY(z().Punkte(z().Ziel_X, z().Ziel_Y).Markiert);
    QVERIFY(uebung().timer2()->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(hf().seitenleiste().Panel3->text(), QStringLiteral("1 Treffer"), 2000);

    // Miss: the same target is asked again.
    zielSetzen(2, 8);
    tippen(hf().seitenleiste().x_Koordinate, QStringLiteral("2"));
    QTest::keyClick(hf().seitenleiste().x_Koordinate, Qt::Key_Return);
    tippen(hf().seitenleiste().Y_Koordinate, QStringLiteral("7"));
    QTest::keyClick(hf().seitenleiste().Y_Koordinate, Qt::Key_Return);
    QCOMPARE(int(z().Versuche), 2);
    QCOMPARE(int(z().Treffer), 1);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("1 Treffer"));
    QCOMPARE(z().Ziel_X, 2);
    QCOMPARE(z().Ziel_Y, 8);
    QVERIFY(z().Punkte(2, 8).Markiert);
    QCOMPARE(zeilen(hf().seitenleiste().Textfeld).value(1), QStringLiteral("3. Versuch"));
    QVERIFY(!z().Eingabe_laeuft);

    // The third answer ends the run with one evaluation, the found point still marked.
    bool markiertBeiDerAuswertung = false;
    m_meldungen->beantworter = [&](const Meldung &) {
        const Punktinfo p = z().Punkte(2, 8);
        markiertBeiDerAuswertung =
            z().Anzeigebild.pixelColor(p.Pixel_X + 6, p.Pixel_Y) == z().Markierungsfarbe.aufloesen();
        return m_meldungen->antwort;
    };
    tippen(hf().seitenleiste().x_Koordinate, QStringLiteral("2"));
    QTest::keyClick(hf().seitenleiste().x_Koordinate, Qt::Key_Return);
    tippen(hf().seitenleiste().Y_Koordinate, QStringLiteral("8"));
    QTest::keyClick(hf().seitenleiste().Y_Koordinate, Qt::Key_Return);
    m_meldungen->beantworter = nullptr;
    QCOMPARE(auswertungen(), 1);
    QVERIFY(markiertBeiDerAuswertung);
    QVERIFY(!z().Punkte(2, 8).Markiert);
    QVERIFY(!hf().seitenleiste().x_Koordinate->isEnabled());
}

void TestExercise::tastenBereinigenDieFelder()
{
    hf().aktionen().Bereich[5]->trigger();
    hf().aktionen().Punkt_suchen_Sektor_Menue->trigger();
    QLineEdit *x = hf().seitenleiste().x_Koordinate;
    QLineEdit *y = hf().seitenleiste().Y_Koordinate;
    x->clear();
    y->clear();
    x->setFocus();
    // The key sees the text before it: "-57" is cut to "-5" by the next key only.
    tippen(x, QStringLiteral("-57"));
    QCOMPARE(x->text(), QStringLiteral("-57"));
    tippen(x, QStringLiteral("a"));
    QCOMPARE(x->text(), QStringLiteral("-5A"));
    QTest::keyClick(x, Qt::Key_Return); // Enter does not clean
    QCOMPARE(x->text(), QStringLiteral("-5A"));
    QCOMPARE(hf().focusWidget(), y);
    // Deleting keys clean as well, before they delete: the "A" goes, then the "5".
    x->setFocus();
    QTest::keyClick(x, Qt::Key_Backspace);
    QCOMPARE(x->text(), QStringLiteral("-"));
    x->setText(QStringLiteral("-57"));
    x->setCursorPosition(0);
    QTest::keyClick(x, Qt::Key_Delete); // cleaned to "-5", which leaves the cursor at its end
    QCOMPARE(x->text(), QStringLiteral("-5"));

    // At 10 or more the x field hands the focus on; the key itself still lands in x.
    x->setText(QStringLiteral("12"));
    x->setFocus();
    tippen(x, QStringLiteral("3"));
    QCOMPARE(hf().focusWidget(), y);
    QCOMPARE(x->text(), QStringLiteral("123"));

    // In 0..9 a leading "-" goes with the next key.
    hf().aktionen().Bereich[0]->trigger();
    y->clear();
    tippen(y, QStringLiteral("-"));
    QCOMPARE(y->text(), QStringLiteral("-"));
    tippen(y, QStringLiteral("4"));
    QCOMPARE(y->text(), QStringLiteral("4"));
    y->setText(QStringLiteral("-4"));
    QTest::keyClick(y, Qt::Key_Backspace);
    QVERIFY(y->text().isEmpty());
}

void TestExercise::eingabeAusserhalbDesBereichs_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("gewertet");
    // Kind 2 judges every answer; the search kinds refuse a guess that has no grid cell.
    QTest::newRow("kind 2, beyond the table") << 2 << "123" << "4" << true;
    QTest::newRow("kind 3, beyond the table") << 3 << "5" << "-123" << false;
    QTest::newRow("kind 4, outside the range") << 4 << "12" << "3" << false;
}

void TestExercise::eingabeAusserhalbDesBereichs()
{
    QFETCH(int, art);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, gewertet);
    QAction *kommando[] = {nullptr, nullptr, hf().aktionen().Koordinaten_eingeben_Menue, hf().aktionen().Punkt_suchen_Winkel_Menue,
                           hf().aktionen().Punkt_suchen_Entfernung_Menue};
    kommando[art]->trigger();
    zielSetzen(9, 9);
    hf().seitenleiste().x_Koordinate->setText(x);
    hf().seitenleiste().Y_Koordinate->setText(y);
    hf().seitenleiste().Y_Koordinate->setFocus();
    QTest::keyClick(hf().seitenleiste().Y_Koordinate, Qt::Key_Return);
    // Judged: a miss, counted, the fields emptied as after any miss. Refused: nothing
    // counted, the fields kept for correcting.
    QCOMPARE(int(z().Versuche), gewertet ? 1 : 0);
    QCOMPARE(hf().seitenleiste().x_Koordinate->text(), gewertet ? QString() : x);
    QCOMPARE(hf().seitenleiste().Y_Koordinate->text(), gewertet ? QString() : y);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("0 Treffer"));
    QVERIFY(!z().Eingabe_laeuft);

    // The y field still works: a valid point is judged.
    hf().seitenleiste().x_Koordinate->setText(QStringLiteral("1"));
    hf().seitenleiste().Y_Koordinate->setText(QStringLiteral("1"));
    hf().seitenleiste().Y_Koordinate->setFocus();
    QTest::keyClick(hf().seitenleiste().Y_Koordinate, Qt::Key_Return);
    QCOMPARE(int(z().Versuche), gewertet ? 2 : 1);
}

void TestExercise::hilfeSpielart1MarkiertDasZiel()
{
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    hf().aktionen().Hilfslinien_zeigen->trigger();
    QVERIFY(z().Hilfe_an && z().Hilfe_benutzt);
    QVERIFY(z().Punkte(z().Ziel_X, z().Ziel_Y).Markiert);
    QVERIFY(!hf().aktionen().Hilfslinien_zeigen->isEnabled());
    QVERIFY(!hf().ToolButton(7)->isEnabled());
    // The marker is drawn in the marker colour at the target.
    const Punktinfo p = z().Punkte(z().Ziel_X, z().Ziel_Y);
    QCOMPARE(z().Anzeigebild.pixelColor(p.Pixel_X + 6, p.Pixel_Y), z().Markierungsfarbe.aufloesen());
    hf().aktionen().Neu->trigger();
    QVERIFY(hf().aktionen().Hilfslinien_zeigen->isEnabled());
    QVERIFY(!z().Hilfe_benutzt);
}

void TestExercise::hilfeSpielart3StrahlNachUnten()
{
    hf().aktionen().Punkt_suchen_Winkel_Menue->trigger();
    hf().aktionen().Hilfslinien_zeigen->trigger();
    zielSetzen(2, 1);
    klicken(2, 5);
    const QImage &bild = z().Anzeigebild;
    const Punktinfo p = z().Punkte(2, 5);
    const QColor hilfe = z().Hilfslinienfarbe.aufloesen();
    QCOMPARE(bild.pixelColor(p.Pixel_X, p.Pixel_Y + 20), hilfe);
    QCOMPARE(bild.pixelColor(p.Pixel_X, bild.height() - 1), hilfe);
    QVERIFY(bild.pixelColor(p.Pixel_X, p.Pixel_Y - 20) != hilfe);
}

void TestExercise::hilfeSpielart5FarbenDerSektoren()
{
    hf().aktionen().Punkt_suchen_Sektor_Menue->trigger();
    zielSetzen(9, 9);
    for (int i = 0; i < 5; ++i)
        klicken(i, i);
    // Switched on after the guesses: every earlier guess gets its figure at once.
    hf().aktionen().Hilfslinien_zeigen->trigger();
    const QColor farben[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 255, 255),
                             QColor(0, 0, 255)};
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        for (int i = 0; i < 5; ++i) {
            const Punktinfo p = z().Punkte(i, i);
            // On the guess's half-line upwards, above its marker.
            QCOMPARE(z().Anzeigebild.pixelColor(p.Pixel_X, p.Pixel_Y - 12), farben[i]);
        }
        hf().tafel().AnzeigePaint(); // a repaint keeps every colour
    }
}

// ---- the game by keyboard, the verdict on the board, screen readers ----------------------

namespace {

/// Pixels of exactly `farbe` inside `r` of `bild`.
int pixelInFarbe(const QImage &bild, const QRect &r, QRgb farbe)
{
    int n = 0;
    const QRect teil = r & bild.rect();
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        for (int x = teil.left(); x <= teil.right(); ++x)
            n += (bild.pixel(x, y) & 0xffffff) == (farbe & 0xffffff) ? 1 : 0;
    return n;
}

/// Records what the announcer says, as a screen reader hears it: the notification's name at
/// the moment it is shown. (Qt hands accessibility events to a handler installed with
/// `QAccessible::installUpdateHandler` only while a platform bridge is active, which the
/// offscreen platform of the tests never has; the announcer's signal comes with each event.)
struct Ansagenprotokoll
{
    explicit Ansagenprotokoll(TAnsage *ansage)
    {
        m_verbindung = QObject::connect(ansage, &TAnsage::angesagt, ansage, [this, ansage](const QString &text) {
            QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(ansage);
            QCOMPARE(zugang->role(), QAccessible::Notification);
            QCOMPARE(zugang->text(QAccessible::Name), text);
            ansagen << text;
        });
    }
    ~Ansagenprotokoll() { QObject::disconnect(m_verbindung); }
    QStringList ansagen;

private:
    QMetaObject::Connection m_verbindung;
};

const QRgb Hakenfarbe = qRgb(0, 170, 60);
const QRgb Kreuzfarbe = qRgb(225, 30, 30);

} // namespace

void TestExercise::spielart1GanzMitDerTastatur()
{
    fensterAktiv();
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    z().MaxVersuche = 3;
    // After the set-up the keys go to the board, the cross on the point nearest the centre.
    QCOMPARE(QApplication::focusWidget(), hf().anzeige());
    QCOMPARE(uebung().Fokuspunkt(), QPoint(4, 4));
    taste(Qt::Key_Right, Qt::ShiftModifier);
    taste(Qt::Key_Right); // the view's edge holds the cross
    QCOMPARE(uebung().Fokuspunkt(), QPoint(9, 4));
    taste(Qt::Key_PageDown);
    QCOMPARE(uebung().Fokuspunkt(), QPoint(9, 0));

    // Hit: during the pause a tick lies over the found point, on the screen but not in the
    // picture, and it is gone after the pause.
    zielSetzen(9, 2);
    kreuzNach(QPoint(9, 2));
    const Punktinfo ziel = z().Punkte(9, 2);
    const QRect umZiel(ziel.Pixel_X - 20, ziel.Pixel_Y - 20, 41, 41);
    Rueckmeldung inDerPause = Rueckmeldung::Keine;
    int haken = 0, hakenImBild = -1;
    QTimer::singleShot(200, this, [&]() {
        inDerPause = uebung().rueckmeldung();
        haken = pixelInFarbe(hf().anzeige()->grab().toImage(), umZiel, Hakenfarbe);
        hakenImBild = pixelInFarbe(z().Anzeigebild, umZiel, Hakenfarbe);
    });
    taste(Qt::Key_Return);
    QCOMPARE(inDerPause, Rueckmeldung::Haken);
    QVERIFY2(haken > 30, qPrintable(QString::number(haken)));
    QCOMPARE(hakenImBild, 0);
    QCOMPARE(uebung().rueckmeldung(), Rueckmeldung::Keine);
    QCOMPARE(int(z().Treffer), 1);
    QCOMPARE(int(z().Versuche), 1);
    QCOMPARE(hf().seitenleiste().Punkt->text(), QStringLiteral("( %1 / %2 )").arg(z().Ziel_X).arg(z().Ziel_Y));

    // Miss by Space: a cross at the pressed point for the pause, the target stays.
    const QPoint daneben(z().Ziel_X == 0 ? 1 : 0, z().Ziel_Y);
    kreuzNach(daneben);
    const Punktinfo dort = z().Punkte(daneben.x(), daneben.y());
    Rueckmeldung beimFehler = Rueckmeldung::Keine;
    QPoint wo;
    int kreuz = 0;
    QTimer::singleShot(200, this, [&]() {
        beimFehler = uebung().rueckmeldung();
        wo = uebung().rueckmeldungspunkt();
        kreuz = pixelInFarbe(hf().anzeige()->grab().toImage(),
                             QRect(dort.Pixel_X - 20, dort.Pixel_Y - 20, 41, 41), Kreuzfarbe);
    });
    taste(Qt::Key_Space);
    QCOMPARE(beimFehler, Rueckmeldung::Kreuz);
    QCOMPARE(wo, daneben);
    QVERIFY2(kreuz > 30, qPrintable(QString::number(kreuz)));
    QCOMPARE(int(z().Versuche), 2);
    QCOMPARE(int(z().Treffer), 1);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("1 Treffer"));

    // The third key ends the run and reaches the score, as the third click does.
    QCOMPARE(auswertungen(), 0);
    taste(Qt::Key_Enter);
    QCOMPARE(auswertungen(), 1);
    QCOMPARE(int(z().Versuche), 3);
    QVERIFY(!z().Spiel_aktiv);
}

void TestExercise::suchspielMitTastenGefundenUndAngesagt()
{
    fensterAktiv();
    QTest::qWait(100); // what the last test's run left to say has gone out
    Ansagenprotokoll protokoll(hf().ansage());
    QStringList &ansagen = protokoll.ansagen;
    hf().aktionen().Punkt_suchen_Sektor_Menue->trigger();
    QCOMPARE(QApplication::focusWidget(), hf().anzeige());
    // The new task is said, without the blank point of the typing fields.
    QTRY_COMPARE(ansagen, QStringList{QStringLiteral(
                              "Punkt suchen - Sektor - Versuche einen im Gitter versteckten Punkt zu finden: "
                              "Ist der eingegebene Punkt falsch, dann wird mit links/rechts (li/re) oben/unten "
                              "(ob/un) der Sektor des gesuchten Punktes angezeigt.")});
    zielSetzen(6, 7);

    taste(Qt::Key_Return); // at (4, 4): a miss, with its hint in the log
    QCOMPARE(int(z().Versuche), 1);
    QCOMPARE(zeilen(hf().seitenleiste().Textfeld), QStringList{QStringLiteral(" 1 (  4/  4) |re ob|")});
    QCOMPARE(uebung().rueckmeldung(), Rueckmeldung::Kreuz);
    // Verdict and hint in words in one announcement: a reader cuts one notification off
    // for the next.
    QTRY_COMPARE(ansagen.last(), QStringLiteral("Falsch. Versuch 1 bei ( 4 / 4 ): der Punkt liegt rechts oben"));

    // The point under the cross is in the board's description.
    kreuzNach(QPoint(6, 7));
    const QString beschreibung =
        QAccessible::queryAccessibleInterface(hf().anzeige())->text(QAccessible::Description);
    QVERIFY2(beschreibung.startsWith(QStringLiteral("Punkt ( 6 / 7 )")), qPrintable(beschreibung));

    taste(Qt::Key_Return); // found
    QCOMPARE(auswertungen(), 1);
    QCOMPARE(hf().seitenleiste().Panel3->text(), QStringLiteral("Richtig"));
    // The verdict, then the review's summary of the run.
    QTRY_VERIFY(ansagen.last().startsWith(QStringLiteral("Richtig")));
    QVERIFY2(ansagen.join(QLatin1Char('|')).contains(QStringLiteral("Gefunden nach 2 Versuchen")),
             qPrintable(ansagen.join(QLatin1Char('|'))));
    QCOMPARE(uebung().rueckmeldung(), Rueckmeldung::Keine); // the tick went with the evaluation

    // The log field has its name. The clock has a fixed one, so a new time sends no name
    // change every second; the time is its description.
    QCOMPARE(QAccessible::queryAccessibleInterface(hf().seitenleiste().Textfeld)->text(QAccessible::Name),
             QStringLiteral("Protokoll"));
    hf().statusleiste().StatusPanel1->setText(QStringLiteral("01.01.30  12:00:01"));
    QCOMPARE(hf().statusleiste().StatusPanel1->accessibleName(), QStringLiteral("Datum und Uhrzeit"));
    QCOMPARE(QAccessible::queryAccessibleInterface(hf().statusleiste().StatusPanel1)->text(QAccessible::Description),
             QStringLiteral("01.01.30  12:00:01"));
}

void TestExercise::zoomenMitTasten()
{
    fensterAktiv();
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    const QPoint kreuz = uebung().Fokuspunkt();
    // "+" zooms in around the cross as a click in zoom mode there would, "-" out again.
    const Zoomansicht erwartet = z().zoomziel(kreuz.x(), kreuz.y(), kreuz.x(), kreuz.y(), 1);
    taste(Qt::Key_Plus);
    QCOMPARE((Zoomansicht{z().Ansicht_X_Begin, z().Ansicht_Y_Begin, z().Ansicht_X_Ende, z().Ansicht_Y_Ende}),
             erwartet);
    QVERIFY(z().Ansicht_X_Ende - z().Ansicht_X_Begin < 9);
    QCOMPARE(uebung().Fokuspunkt(), kreuz);
    taste(Qt::Key_Minus);
    taste(Qt::Key_Minus);
    QCOMPARE((QList<int>{z().Ansicht_X_Begin, z().Ansicht_X_Ende, z().Ansicht_Y_Begin, z().Ansicht_Y_Ende}),
             (QList<int>{0, 9, 0, 9}));
    QVERIFY(!hf().aktionen().Ausschnittzoomen1->isChecked()); // the keys need no zoom mode

    // In zoom mode Enter is a click there: it zooms instead of answering. Escape leaves.
    hf().aktionen().Ausschnittzoomen1->trigger();
    taste(Qt::Key_Return);
    QCOMPARE(z().Ansicht_X_Begin, erwartet.xBegin);
    QCOMPARE(z().Ansicht_X_Ende, erwartet.xEnde);
    QCOMPARE(int(z().Versuche), 0);
    QVERIFY(!z().Gummiband_aktiv);
    taste(Qt::Key_Escape);
    QVERIFY(!hf().aktionen().Ausschnittzoomen1->isChecked());
    QCOMPARE(int(hf().anzeige()->cursor().shape()), int(Qt::ArrowCursor));
}

// "+" and "-" at the range's edges and corners: the cross stays on its grid point, and every
// new view contains it.
void TestExercise::zoomenMitTastenBehaeltDenPunktDesKreuzes_data()
{
    QTest::addColumn<QPoint>("punkt");
    QTest::newRow("near the right edge") << QPoint(48, -45);
    QTest::newRow("top right corner") << QPoint(49, 49);
    QTest::newRow("bottom left corner") << QPoint(-49, -49);
    QTest::newRow("bottom edge") << QPoint(0, -49);
    QTest::newRow("left edge") << QPoint(-49, 20);
}

void TestExercise::zoomenMitTastenBehaeltDenPunktDesKreuzes()
{
    QFETCH(QPoint, punkt);
    fensterAktiv();
    hf().aktionen().Bereich[5]->trigger(); // -49..49
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    uebung().fokuspunktSetzen(punkt);
    QCOMPARE(uebung().Fokuspunkt(), punkt);
    auto ansichtEnthaelt = [this](QPoint p) {
        return z().Ansicht_X_Begin <= p.x() && p.x() <= z().Ansicht_X_Ende && z().Ansicht_Y_Begin <= p.y()
               && p.y() <= z().Ansicht_Y_Ende;
    };
    for (const int key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus,
                          Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus}) {
        taste(key);
        QCOMPARE(uebung().Fokuspunkt(), punkt);
        QVERIFY(ansichtEnthaelt(punkt));
    }
    QVERIFY(z().Ansicht_X_Ende - z().Ansicht_X_Begin < 98);
    // Enter answers at the point chosen, not at one the zoom pushed the cross to.
    zielSetzen(punkt.x(), punkt.y());
    taste(Qt::Key_Return);
    QCOMPARE(int(z().Treffer), 1);
}

// Kind 2 played by ear: the cross tells its steps, never its coordinates; Pos1 takes it to
// the origin; the pupil walks the board row by row until it says "markierter Punkt", counts
// and types the answer, and hears "Richtig".
void TestExercise::spielart2NurMitGehoertemUndTasten()
{
    fensterAktiv();
    hf().aktionen().Bereich[3]->trigger(); // -9..9
    Ansagenprotokoll protokoll(hf().ansage());
    hf().aktionen().Koordinaten_eingeben_Menue->trigger();
    zielSetzen(-3, 5);
    QCOMPARE(QApplication::focusWidget(), hf().seitenleiste().x_Koordinate);
    taste(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), hf().anzeige());

    // What the reader says of the cross: the part before the task.
    auto gehoert = [this]() {
        const QString text = QAccessible::queryAccessibleInterface(hf().anzeige())->text(QAccessible::Description);
        return text.left(text.indexOf(QStringLiteral(". ")));
    };
    QPoint zaehler; // steps counted from the origin
    bool rand = false, markiert = false;
    auto schritt = [&](int key, Qt::KeyboardModifiers umschalt = Qt::NoModifier) {
        taste(key, umschalt);
        const QString text = gehoert();
        QVERIFY2(!text.contains(QLatin1Char('(')), qPrintable(text)); // no coordinates
        rand = markiert = false;
        for (const QString &teil : text.split(QStringLiteral(", "))) {
            const QStringList w = teil.split(QLatin1Char(' '));
            const int n = w.size() == 2 && w[0].toInt() > 0 ? w[0].toInt() : 1;
            const QString richtung = w.last();
            if (richtung == QStringLiteral("rechts"))
                zaehler.rx() += n;
            else if (richtung == QStringLiteral("links"))
                zaehler.rx() -= n;
            else if (richtung == QStringLiteral("hoch"))
                zaehler.ry() += n;
            else if (richtung == QStringLiteral("runter"))
                zaehler.ry() -= n;
            else if (teil == QStringLiteral("Rand"))
                rand = true;
            else if (teil == QStringLiteral("markierter Punkt"))
                markiert = true;
            else
                QFAIL(qPrintable(QStringLiteral("unerwartet: ") + text));
        }
    };
    taste(Qt::Key_Home);
    QCOMPARE(gehoert(), QStringLiteral("Ursprung"));
    // To the lower left corner, then along the rows.
    for (int i = 0; i < 30 && !rand; ++i)
        schritt(Qt::Key_Down);
    rand = false;
    for (int i = 0; i < 30 && !rand; ++i)
        schritt(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(zaehler, QPoint(-9, -9));
    int richtung = Qt::Key_Right;
    for (int zeile = 0; zeile < 19 && !markiert; ++zeile) {
        rand = false;
        for (int i = 0; i < 30 && !rand && !markiert; ++i)
            schritt(richtung);
        if (markiert)
            break;
        schritt(Qt::Key_Up);
        richtung = richtung == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
    QVERIFY(markiert);
    QCOMPARE(uebung().Fokuspunkt(), QPoint(-3, 5)); // (the test's check, not the pupil's)

    taste(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), hf().seitenleiste().x_Koordinate);
    tippen(hf().seitenleiste().x_Koordinate, QString::number(zaehler.x()));
    taste(Qt::Key_Return);
    tippen(hf().seitenleiste().Y_Koordinate, QString::number(zaehler.y()));
    taste(Qt::Key_Return);
    // The verdict, then the next task, in one announcement.
    QTRY_VERIFY2(!protokoll.ansagen.isEmpty() && protokoll.ansagen.last().endsWith(QStringLiteral("Richtig. 2. Versuch: Bitte die Koordinaten des markierten Punktes eingeben :")),
                 qPrintable(protokoll.ansagen.join(QStringLiteral(" | "))));
    QCOMPARE(int(z().Treffer), 1);
}

void TestExercise::werkzeugknopfUeberZugangsaktionStartetSpielart()
{
    auto aktionen = [this](int knopf) {
        return QAccessible::queryAccessibleInterface(hf().ToolButton(knopf))->actionInterface();
    };
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    // The access key of the item does not show in the button's name.
    QCOMPARE(QAccessible::queryAccessibleInterface(hf().ToolButton(3))->text(QAccessible::Name),
             QStringLiteral("Punkt suchen (Winkel)"));
    // "Toggle" only turns the button; the item follows and its kind starts.
    aktionen(3)->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(z().Spielart, Spielart::Punkt_suchen_Winkel);
    QVERIFY(hf().aktionen().Punkt_suchen_Winkel_Menue->isChecked());
    QVERIFY(hf().ToolButton(3)->isChecked());
    QVERIFY(!hf().ToolButton(1)->isChecked());
    QCOMPARE(hf().seitenleiste().Titel->text(), QStringLiteral("Punkt suchen\n- Winkel -"));
    // Toggling the pressed kind off cannot leave the group without a kind: it stays pressed
    // and, as a click on it does, starts a new run of its kind.
    z().Versuche = 5;
    aktionen(3)->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(int(z().Versuche), 0);
    QVERIFY(hf().ToolButton(3)->isChecked());
    QVERIFY(hf().aktionen().Punkt_suchen_Winkel_Menue->isChecked());
    QCOMPARE(z().Spielart, Spielart::Punkt_suchen_Winkel);
    // "Press" clicks the button, a moment later.
    aktionen(4)->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(z().Spielart, Spielart::Punkt_suchen_Entfernung);
    QVERIFY(hf().aktionen().Punkt_suchen_Entfernung_Menue->isChecked());
    // A switch too: the grid item and the drawing follow the toggled button, and so does
    // zoom mode with its cursor.
    const bool gitter = z().Gitter;
    aktionen(6)->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(z().Gitter, !gitter);
    QCOMPARE(hf().aktionen().Gitter_anzeigen->isChecked(), !gitter);
    hf().aktionen().Gitter_anzeigen->trigger();
    QCOMPARE(z().Gitter, gitter);
    aktionen(8)->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(hf().aktionen().Ausschnittzoomen1->isChecked());
    QCOMPARE(hf().anzeige()->cursor().shape(), Qt::BitmapCursor);
    aktionen(8)->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(!hf().aktionen().Ausschnittzoomen1->isChecked());
    QCOMPARE(hf().anzeige()->cursor().shape(), Qt::ArrowCursor);
}

// ---- the review after a run, in the window ----------------------------------------------

// Kind 1 with a miss and a hit: after the score message the summary is on the board, is the
// board's description and is said once; it stays through a repaint and a zoom, Page Down
// steps to the first try, and the next run takes it away.
void TestExercise::rueckblickNachPunktAnklicken()
{
    fensterAktiv();
    z().MaxVersuche = 2;
    hf().aktionen().Punkt_anklicken_Menue->trigger();
    QVERIFY(!rueckblick().gezeigt());
    Ansagenprotokoll protokoll(hf().ansage());
    zielSetzen(3, 4);
    klicken(5, 5);
    QVERIFY(!rueckblick().gezeigt());
    klicken(3, 4); // the second try ends the run
    QCOMPARE(auswertungen(), 1);
    const QString meldung = m_meldungen->texte().last();
    const int punkte = meldung.section(QLatin1Char(' '), 5, 5).toInt();
    QVERIFY2(meldung.startsWith(QStringLiteral("Hezlichen Glückwunsch !! Sie haben %1 Punkte!").arg(punkte)),
             qPrintable(meldung));
    const QString erwartet =
        QStringLiteral("Ergebnis: 1 von 2 richtig \u00B7 %1 s \u00B7 %2 Punkte").arg(z().Laufzeit_s).arg(punkte);
    QVERIFY(rueckblick().gezeigt());
    QCOMPARE(beschreibungDerTafel(), erwartet);
    QTRY_VERIFY(!protokoll.ansagen.isEmpty() && protokoll.ansagen.last().endsWith(QStringLiteral("nächste Runde")));
    QCOMPARE(protokoll.ansagen.filter(erwartet).size(), 1);
    QVERIFY(protokoll.ansagen.last().endsWith(erwartet + QStringLiteral(". Neu (Strg+N): nächste Runde")));

    // Drawn into the picture, where every repaint and a zoom keep it.
    auto bedeckt = [this]() {
        const QRect kasten = rueckblick().zusammenfassungsfeld();
        return kasten.isValid()
               && z().Anzeigebild.copy(kasten) != z().Koordinatenbild.bild().copy(kasten);
    };
    QVERIFY(bedeckt());
    hf().tafel().AnzeigePaint();
    ansicht().Zoomen(0, 0, 6, 6);
    QVERIFY(rueckblick().gezeigt());
    QVERIFY(bedeckt());
    ansicht().Zoomen(0, 0, 9, 9);

    // Page Down: the first try, the focus cross on its answer.
    QCOMPARE(QApplication::focusWidget(), hf().anzeige());
    taste(Qt::Key_PageDown);
    QCOMPARE(uebung().Fokuspunkt(), QPoint(5, 5));
    QTRY_COMPARE(protokoll.ansagen.last(), QStringLiteral("Versuch 1 von 2: geklickt ( 5 / 5 ), gesucht ( 3 / 4 ), falsch"));
    taste(Qt::Key_PageDown);
    QCOMPARE(uebung().Fokuspunkt(), QPoint(3, 4));
    taste(Qt::Key_PageUp);
    QCOMPARE(uebung().Fokuspunkt(), QPoint(5, 5));

    // "Neu": a new run, without the review; Page Down moves the cross again.
    hf().aktionen().Neu->trigger();
    QVERIFY(!rueckblick().gezeigt());
    QVERIFY(!beschreibungDerTafel().contains(QStringLiteral("Ergebnis")));
    const QRect kasten = rueckblick().zusammenfassungsfeld();
    QCOMPARE(z().Anzeigebild.copy(kasten), z().Koordinatenbild.bild().copy(kasten));
    const QPoint vorher = uebung().Fokuspunkt();
    taste(Qt::Key_PageDown);
    QCOMPARE(uebung().Fokuspunkt(), fokusVerschoben(z(), vorher, 0, -5));
}

// Kind 4, not found, one guess typed: the fields work after an evaluated run, the hidden
// point is shown on the board and on the page, and a run whose highscore file could not be
// read gets its review too, without points.
void TestExercise::rueckblickNachSuchspielOhneWertung()
{
    fensterAktiv();
    z().MaxVersuche = 2;
    hf().aktionen().Punkt_suchen_Entfernung_Menue->trigger();
    // The last test's run ended with an evaluation, which disabled the fields.
    QVERIFY(hf().seitenleiste().x_Koordinate->isEnabled());
    QVERIFY(hf().seitenleiste().Y_Koordinate->isEnabled());
    zielSetzen(7, 2);
    QVERIFY(QFile::remove(m_ordner->datei(QStringLiteral("highscore.dat"))));
    auto wiederherstellen = qScopeGuard([this]() { unschlagbareHighscores(); });
    hf().seitenleiste().x_Koordinate->clear();
    hf().seitenleiste().Y_Koordinate->clear();
    klicken(3, 8);
    QCOMPARE(int(z().Versuche), 1);
    // The last try typed: the file is found unusable and renewed.
    tippen(hf().seitenleiste().x_Koordinate, QStringLiteral("1"));
    QTest::keyClick(hf().seitenleiste().x_Koordinate, Qt::Key_Return);
    tippen(hf().seitenleiste().Y_Koordinate, QStringLiteral("1"));
    QTest::keyClick(hf().seitenleiste().Y_Koordinate, Qt::Key_Return);
    QVERIFY(m_meldungen->texte().contains(QStringLiteral("Die Highscores sind unbrauchbar und werden erneuert!")));
    QCOMPARE(auswertungen(), 0);
    QVERIFY(rueckblick().gezeigt());
    QCOMPARE(beschreibungDerTafel(), QStringLiteral("Nicht gefunden. Der Punkt lag bei ( 7 / 2 )"));
    QCOMPARE(versuchsansage(rueckblick().rueckblick(), 1),
             QStringLiteral("Versuch 2 von 2: eingegeben ( 1 / 1 ), gesucht ( 7 / 2 ), falsch"));
    // The disabled fields hand the focus to the board, where the keys step through the tries.
    QCOMPARE(QApplication::focusWidget(), hf().anzeige());

    // The hidden point, which this kind does not reveal itself, is marked on the board and
    // on the printed page.
    const Punktinfo ziel = z().Punkte(7, 2);
    const QPoint pixel(ziel.Pixel_X, ziel.Pixel_Y);
    QVERIFY(!z().Punkte(7, 2).Markiert);
    QVERIFY(z().Anzeigebild.pixel(pixel) != z().Koordinatenbild.bild().pixel(pixel));
    const QImage seite = hf().tafel().Anzeigebild_zeichnen(3.0);
    QVERIFY(seite.pixel(pixel * 3 + QPoint(1, 1)) != z().Hintergrundfarbe.aufloesen().rgb());
    const QRect kasten = rueckblick().zusammenfassungsfeld();
    QVERIFY(seite.copy(QRect(kasten.topLeft() * 3, kasten.size() * 3)) != z().Koordinatenbild.bild().copy(kasten).scaled(kasten.size() * 3));

    // A range command is a new run as well.
    hf().aktionen().Bereich[1]->trigger();
    QVERIFY(!rueckblick().gezeigt());
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"

// Printing the picture of the drawing area.
#include "app/hauptfenster.h"
#include "app/programm.h"
#include "auxiliary/arbeitsblatt.h"
#include "auxiliary/fenster/arbeitsblattdialog.h"
#include "auxiliary/fenster/drucken.h"
#include "auxiliary/fenster/drucksteuerung.h"
#include "auxiliary/druckfarben.h"
#include "auxiliary/druckgeometrie.h"
#include "auxiliary/fenster/aboutbox.h"
#include "base/einstellungswerte.h"
#include "base/bereiche.h"
#include "auxiliary/fenster/handbuch.h"
#include "auxiliary/handbuchtext.h"
#include "exercise/hilfslinien.h"
#include "view/ansicht.h"
#include "view/koordinatensystem.h"
#include "view/markierung.h"
#include "testhilfe.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QPainter>
#include <QSpinBox>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

/// A picture that looks different when it is mirrored, cropped or shifted: two blocks in
/// opposite corners, axes and a red marker.
QImage testbild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(QColor(200, 200, 200));
    QPainter p(&bild);
    p.fillRect(QRect(0, 0, breite / 3, hoehe / 3), QColor(30, 60, 200));
    p.fillRect(QRect(breite * 2 / 3, hoehe * 2 / 3, breite / 3, hoehe / 3), QColor(30, 160, 60));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(breite / 2, 0, breite / 2, hoehe);
    p.drawLine(0, hoehe / 2, breite, hoehe / 2);
    p.setPen(QPen(Qt::red, 4));
    p.drawEllipse(QPoint(breite * 3 / 4, hoehe / 4), hoehe / 8, hoehe / 8);
    p.drawLine(breite * 3 / 4 - hoehe / 8, hoehe / 4, breite * 3 / 4 + hoehe / 8, hoehe / 4);
    return bild;
}

bool ausfuehren(const QString &programm, const QStringList &argumente, QString *ausgabe = nullptr)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (ausgabe)
        *ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

QStringList qmuDateien(const QString &ordner)
{
    return QDir(ordner).entryList({QStringLiteral("QMU*")}, QDir::Files | QDir::Hidden);
}

} // namespace

Q_DECLARE_METATYPE(Arbeitsblattwahl)

class TestAuxiliary : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_ordner = std::make_unique<Testordner>();
        m_meldungen = std::make_unique<Meldungsprotokoll>();
        // Every temporary file of the command lands in a folder of its own, so the test
        // sees exactly what the command leaves behind.
        m_temp = m_ordner->datei(QStringLiteral("temp"));
        QDir().mkpath(m_temp);
        m_altesTmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_temp.toLocal8Bit());
        // The window with its controllers (the help lines on the page are the exercise's).
        m_programm = std::make_unique<TProgramm>(m_ordner->systemordner());
        m_programm->fensterAufbauen();
        m_fenster = &m_programm->hauptfenster();
        m_zustand = &m_programm->zustand();
        m_drucken = m_programm->drucksteuerung();
    }
    void cleanup()
    {
        setzeDruckdialog({});
        m_programm.reset();
        if (m_altesTmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_altesTmpdir);
        m_meldungen.reset();
        m_ordner.reset();
    }

    void auftragstitelTraegtDasDatumDerStatuszeile();
    void kontrastUndLeuchtdichte();
    void lesbarAufWeissDunkeltNurZuHelleFarbenAb_data();
    void lesbarAufWeissDunkeltNurZuHelleFarbenAb();
    void schwarzAufWeissLaesstKeineBlasseFarbe();
    void arbeitsblattFolgtAlleinAusDerWahl();
    void arbeitsblattpunkteAufDemGitterInJedemQuadranten_data();
    void arbeitsblattpunkteAufDemGitterInJedemQuadranten();
    void arbeitsblattAlsPdfHatZweiSeitenMitDenselbenPunkten_data();
    void arbeitsblattAlsPdfHatZweiSeitenMitDenselbenPunkten();
    void arbeitsblattdialogWaehltArtAnzahlBereichUndNummer();
    void druckrechteckFuelltDieSeiteMittig_data();
    void druckrechteckFuelltDieSeiteMittig();
    void gedruckteSeiteDesStartfenstersHatJedeBeschriftung_data();
    void gedruckteSeiteDesStartfenstersHatJedeBeschriftung();
    void schwarzAufWeissDruckHatNurLesbareFarbenAufWeiss();
    void arbeitsblattDurchDenDruckdialogAlsPdf();
    void druckInPdfIstVerlustfreiUndLiegtWieDasBild_data();
    void druckInPdfIstVerlustfreiUndLiegtWieDasBild();
    void abbrechenDrucktNichtsUndRaeumtAuf();
    void fehlerWerdenGemeldetUndDasProgrammLaeuftWeiter_data();
    void fehlerWerdenGemeldetUndDasProgrammLaeuftWeiter();
    void aboutboxRahmenUndNamensfarbe_data();
    void aboutboxRahmenUndNamensfarbe();
    void ueberschriftsanker_data();
    void ueberschriftsanker();
    void handbuchMitBildernUndVerweisen();

private:
    /// "Drucken" into a PDF through the print dialog; the page's picture as printed, marked with
    /// its device pixels per pixel of the board (empty when poppler-utils are missing).
    QImage gedrucktesBild(const QString &name);

    std::unique_ptr<Testordner> m_ordner;
    std::unique_ptr<Meldungsprotokoll> m_meldungen;
    std::unique_ptr<TProgramm> m_programm;
    THauptfenster *m_fenster = nullptr;
    Uebungszustand *m_zustand = nullptr;
    TDrucksteuerung *m_drucken = nullptr;
    QString m_temp;
    QByteArray m_altesTmpdir;
};

// The picture is as large as the page allows, its aspect kept, centred; edges round half to even.
// The print queue names the job with the date the status bar shows, German under any locale.
void TestAuxiliary::auftragstitelTraegtDasDatumDerStatuszeile()
{
    const QDateTime zeitpunkt(QDate(2026, 12, 2), QTime(8, 5, 3));
    QCOMPARE(druckauftragstitel(zeitpunkt.date()), QStringLiteral("Quadrimundo 02.12.2026"));
    QVERIFY(datumUndUhrzeit(zeitpunkt).startsWith(QStringLiteral("02.12.2026 ")));
}

// Contrast as the guidelines for text define it: the known pairs.
void TestAuxiliary::kontrastUndLeuchtdichte()
{
    QCOMPARE(relativeLeuchtdichte(Qt::black), 0.0);
    QCOMPARE(relativeLeuchtdichte(Qt::white), 1.0);
    QCOMPARE(kontrast(Qt::black, Qt::white), 21.0);
    QCOMPARE(kontrast(Qt::white, Qt::black), 21.0);
    QCOMPARE(kontrast(QColor(0x9e, 0x9e, 0x9e), QColor(0x9e, 0x9e, 0x9e)), 1.0);
    QVERIFY(qAbs(kontrast(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
    QVERIFY(qAbs(kontrast(QColor(255, 0, 0), Qt::white) - 4.0) < 0.01);
}

// A colour too pale for white paper is darkened just enough, its hue kept; one that is dark
// enough stays as it is.
void TestAuxiliary::lesbarAufWeissDunkeltNurZuHelleFarbenAb_data()
{
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<bool>("bleibt");
    QTest::newRow("schwarz") << QColor(Qt::black) << true;
    QTest::newRow("blau") << QColor(0, 0, 255) << true;
    QTest::newRow("dunkelgrün") << QColor(0, 128, 0) << true;
    QTest::newRow("rot") << QColor(255, 0, 0) << false;
    QTest::newRow("türkis") << QColor(0, 255, 255) << false;
    QTest::newRow("gelb") << QColor(255, 255, 0) << false;
    QTest::newRow("hellgrau") << QColor(0x9e, 0x9e, 0x9e) << false;
    QTest::newRow("weiß") << QColor(Qt::white) << false;
    QTest::newRow("orange") << QColor(255, 160, 40) << false;
}

void TestAuxiliary::lesbarAufWeissDunkeltNurZuHelleFarbenAb()
{
    QFETCH(QColor, farbe);
    QFETCH(bool, bleibt);
    const QColor neu = lesbarAufWeiss(farbe);
    QVERIFY2(kontrast(neu, Qt::white) >= Mindestkontrast_auf_Weiss, qPrintable(neu.name()));
    if (bleibt) {
        QCOMPARE(neu, farbe);
        return;
    }
    // Just enough: one step lighter would not do.
    QVERIFY2(kontrast(neu, Qt::white) < 4.8, qPrintable(neu.name()));
    // Same hue: channels keep their order and their zeros.
    auto ordnung = [](const QColor &c) {
        return QList<bool>{c.red() < c.green(), c.green() < c.blue(), c.red() < c.blue(), c.red() == 0, c.green() == 0,
                           c.blue() == 0};
    };
    QCOMPARE(ordnung(neu), ordnung(farbe));
    QVERIFY(neu.hue() == farbe.hue() || qAbs(neu.hue() - farbe.hue()) <= 2);
}

// The scheme replaces every colour of the board with one that reads on white, whatever the
// teacher chose (here the default desktop colours and a pale yellow marker); a picture drawn
// in pale fixed colours keeps its white and loses every pale colour.
void TestAuxiliary::schwarzAufWeissLaesstKeineBlasseFarbe()
{
    Einstellungswerte werte;
    werte.Markierungsfarbe = Farbe::bgr(0x00FFFF);
    werte.MaxVersuche = 17;
    const Einstellungswerte druck = schwarzAufWeiss(werte);
    QCOMPARE(druck.Hintergrundfarbe.aufloesen(), QColor(Qt::white));
    QCOMPARE(druck.Achsenfarbe.aufloesen(), QColor(Qt::black));
    QCOMPARE(druck.Achsenbeschriftungsfarbe.aufloesen(), QColor(Qt::black));
    const QColor gitter = druck.Gitterpunktfarbe.aufloesen();
    QVERIFY(gitter.red() == gitter.green() && gitter.green() == gitter.blue() && gitter != QColor(Qt::black));
    for (const Farbe &f : {druck.Gitterpunktfarbe, druck.Markierungsfarbe, druck.Hilfslinienfarbe})
        QVERIFY2(kontrast(f.aufloesen(), Qt::white) >= Mindestkontrast_auf_Weiss, qPrintable(f.aufloesen().name()));
    QCOMPARE(druck.Markierungsfarbe.aufloesen(), lesbarAufWeiss(QColor(255, 255, 0)));
    QCOMPARE(druck.MaxVersuche, 17);
    QCOMPARE(druck.Gitter, werte.Gitter);

    QImage bild(40, 10, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int k = 0; k < Sektormusteranzahl; ++k)
        bild.setPixel(2 * k, 5, sektorfarbe(k).aufloesen().rgb());
    bild.setPixel(30, 5, qRgb(0, 0, 255));
    aufWeissLesbarMachen(bild);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            QVERIFY(c == QColor(Qt::white) || kontrast(c, Qt::white) >= Mindestkontrast_auf_Weiss);
        }
    QCOMPARE(bild.pixel(30, 5), qRgb(0, 0, 255));
    QCOMPARE(bild.pixel(1, 1), qRgb(255, 255, 255));
}

// ---- Worksheets ----------------------------------------------------------------------------

// The same choice gives the same sheet, here and on any other machine: the points of one
// choice are fixed. Every other part of the choice gives another sheet.
void TestAuxiliary::arbeitsblattFolgtAlleinAusDerWahl()
{
    const Arbeitsblattwahl wahl{Arbeitsblattart::Punkte_eintragen, 10, 0, 9, 0, 9, 7};
    QStringList texte;
    for (const Blattpunkt &p : arbeitsblattErstellen(wahl).punkte)
        texte << blattpunktText(p);
    QCOMPARE(texte.join(QStringLiteral(", ")),
             QStringLiteral("A ( 1 / 7 ), B ( 9 / 9 ), C ( 7 / 3 ), D ( 9 / 4 ), E ( 6 / 6 ), F ( 9 / 6 ), G ( 9 / 1 ), "
                            "H ( 5 / 2 ), I ( 3 / 2 ), J ( 4 / 4 )"));
    QCOMPARE(arbeitsblattErstellen(wahl).punkte, arbeitsblattErstellen(wahl).punkte);

    auto anders = [&](auto aendern) {
        Arbeitsblattwahl w = wahl;
        aendern(w);
        return arbeitsblattErstellen(w).punkte.mid(0, 4) != arbeitsblattErstellen(wahl).punkte.mid(0, 4);
    };
    QVERIFY(anders([](Arbeitsblattwahl &w) { w.nummer = 8; }));
    QVERIFY(anders([](Arbeitsblattwahl &w) { w.art = Arbeitsblattart::Koordinaten_ablesen; }));
    QVERIFY(anders([](Arbeitsblattwahl &w) { w.anzahl = 11; }));
    QVERIFY(anders([](Arbeitsblattwahl &w) { w.xEnde = 8; }));

    // Out-of-bounds choices are brought into bounds, not trusted.
    Arbeitsblattwahl wild = wahl;
    wild.anzahl = 500;
    wild.nummer = -3;
    wild.xBegin = 300;
    wild.xEnde = -300;
    const Arbeitsblatt blatt = arbeitsblattErstellen(wild);
    QCOMPARE(blatt.punkte.size(), Arbeitsblatt_Hoechstpunkte);
    QCOMPARE(blatt.wahl.nummer, 1);
    QCOMPARE(blatt.wahl.xBegin, Koordinate_Min);
    QCOMPARE(blatt.wahl.xEnde, Koordinate_Max);
}

// Points are named A, B, C, …, lie on grid points of the sheet (the multiples of the tick
// step, where the sheet draws its squares) inside the range, all different, never the origin,
// and every quadrant the range has gets one. A range too small for the count gives all it has.
void TestAuxiliary::arbeitsblattpunkteAufDemGitterInJedemQuadranten_data()
{
    QTest::addColumn<QList<int>>("bereich");
    QTest::addColumn<int>("anzahl");
    for (const Standardbereich &b : Standardbereiche)
        for (const int n : {Arbeitsblatt_Mindestpunkte, Arbeitsblatt_Hoechstpunkte})
            QTest::addRow("%d..%d, %d Punkte", b.begin, b.ende, n) << QList<int>{b.begin, b.ende, b.begin, b.ende} << n;
    QTest::newRow("ohne Ursprung, nur IV") << QList<int>{5, 40, -30, -3} << 20;
    QTest::newRow("breit, vier Quadranten") << QList<int>{-30, 60, -5, 10} << 20;
    QTest::newRow("schmal: II und III") << QList<int>{-7, 0, -2, 3} << 4;
    QTest::newRow("zu klein") << QList<int>{0, 1, 0, 1} << 10;
    QTest::newRow("eine Einheit, alle vier") << QList<int>{-1, 1, -1, 1} << 20;
}

void TestAuxiliary::arbeitsblattpunkteAufDemGitterInJedemQuadranten()
{
    QFETCH(QList<int>, bereich);
    QFETCH(int, anzahl);
    for (const int nummer : {1, 2, 9999}) {
        const Arbeitsblatt blatt =
            arbeitsblattErstellen({Arbeitsblattart::Koordinaten_ablesen, anzahl, bereich[0], bereich[1], bereich[2], bereich[3], nummer});
        const int sx = schritte(bereich[1] - bereich[0]).strich, sy = schritte(bereich[3] - bereich[2]).strich;
        QSet<QPoint> gitter; // every grid point of the range but the origin
        for (int x = bereich[0]; x <= bereich[1]; ++x)
            for (int y = bereich[2]; y <= bereich[3]; ++y)
                if (x % sx == 0 && y % sy == 0 && (x != 0 || y != 0))
                    gitter.insert(QPoint(x, y));
        QCOMPARE(blatt.punkte.size(), std::min<qsizetype>(anzahl, gitter.size()));
        QSet<QPoint> gesehen;
        QSet<int> quadranten;
        for (int i = 0; i < blatt.punkte.size(); ++i) {
            const Blattpunkt &p = blatt.punkte[i];
            QCOMPARE(p.name, QString(QChar(u'A' + i)));
            QVERIFY2(gitter.contains(QPoint(p.x, p.y)), qPrintable(blattpunktText(p)));
            QVERIFY2(!gesehen.contains(QPoint(p.x, p.y)), qPrintable(blattpunktText(p)));
            gesehen.insert(QPoint(p.x, p.y));
            if (p.x != 0 && p.y != 0)
                quadranten.insert(p.x > 0 ? (p.y > 0 ? 1 : 4) : (p.y > 0 ? 2 : 3));
        }
        QSet<int> vorhanden;
        for (const QPoint &g : std::as_const(gitter))
            if (g.x() != 0 && g.y() != 0)
                vorhanden.insert(g.x() > 0 ? (g.y() > 0 ? 1 : 4) : (g.y() > 0 ? 2 : 3));
        QCOMPARE(quadranten, vorhanden);
    }
}

// Both kinds as a PDF: two A4 pages, lines and text only (no picture at all, so nothing lossy),
// page 1 `Arbeitsblatt` with the task, page 2 `Lösungen` listing exactly the sheet's points;
// page 1 lists them too when the pupils draw them, and leaves the pairs empty when they read them.
void TestAuxiliary::arbeitsblattAlsPdfHatZweiSeitenMitDenselbenPunkten_data()
{
    QTest::addColumn<Arbeitsblattwahl>("wahl");
    QTest::addColumn<bool>("quer");
    QTest::newRow("Punkte eintragen, -9..9") << Arbeitsblattwahl{Arbeitsblattart::Punkte_eintragen, 20, -9, 9, -9, 9, 12} << false;
    QTest::newRow("Koordinaten ablesen, 0..99") << Arbeitsblattwahl{Arbeitsblattart::Koordinaten_ablesen, 10, 0, 99, 0, 99, 5} << false;
    QTest::newRow("breiter eigener Bereich") << Arbeitsblattwahl{Arbeitsblattart::Koordinaten_ablesen, 16, -19, 19, 0, 9, 3} << true;
}

void TestAuxiliary::arbeitsblattAlsPdfHatZweiSeitenMitDenselbenPunkten()
{
    QFETCH(Arbeitsblattwahl, wahl);
    QFETCH(bool, quer);
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfinfo.isEmpty() || pdfimages.isEmpty() || pdftotext.isEmpty())
        QSKIP("pdfinfo/pdfimages/pdftotext (poppler-utils) fehlen");

    const Arbeitsblatt blatt = arbeitsblattErstellen(wahl);
    QCOMPARE(arbeitsblattLage(blatt), quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QString pdf = m_ordner->datei(QStringLiteral("blatt.pdf"));
    {
        QPdfWriter schreiber(pdf);
        arbeitsblattSeiteEinrichten(schreiber, blatt);
        QVERIFY(arbeitsblattDrucken(schreiber, blatt));
    }
    QString info;
    QVERIFY(ausfuehren(pdfinfo, {pdf}, &info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+2$"), QRegularExpression::MultilineOption)),
             qPrintable(info));
    const QRegularExpressionMatch seite = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    QVERIFY(seite.hasMatch());
    const double b = seite.captured(1).toDouble(), h = seite.captured(2).toDouble();
    QVERIFY2(qAbs(std::min(b, h) - 595.3) < 1 && qAbs(std::max(b, h) - 841.9) < 1, qPrintable(info)); // A4
    QCOMPARE(b > h, quer);
    QString bilder;
    QVERIFY(ausfuehren(pdfimages, {QStringLiteral("-list"), pdf}, &bilder));
    QCOMPARE(bilder.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2); // the list's head only

    auto seitentext = [&](int s) {
        QString t;
        ausfuehren(pdftotext, {QStringLiteral("-f"), QString::number(s), QStringLiteral("-l"), QString::number(s),
                               pdf, QStringLiteral("-")}, &t);
        return t;
    };
    // The pairs of a page, as written; text extraction may lose the spaces inside them.
    auto paare = [](const QString &t) {
        QStringList liste;
        static const QRegularExpression paar(QStringLiteral("\\b([A-T])\\s*\\(\\s*(-?\\d+)\\s*/\\s*(-?\\d+)\\s*\\)"));
        for (auto it = paar.globalMatch(t); it.hasNext();) {
            const auto m = it.next();
            liste << QStringLiteral("%1 ( %2 / %3 )").arg(m.captured(1), m.captured(2), m.captured(3));
        }
        liste.sort();
        return liste;
    };
    QStringList erwartet;
    for (const Blattpunkt &p : blatt.punkte)
        erwartet << blattpunktText(p);
    erwartet.sort();
    const QString eins = seitentext(1), zwei = seitentext(2);
    QVERIFY2(eins.contains(QStringLiteral("Arbeitsblatt")) && eins.contains(QStringLiteral("Name:"))
                 && eins.contains(QStringLiteral("Datum:")) && eins.contains(QStringLiteral("Blatt %1").arg(wahl.nummer)),
             qPrintable(eins));
    QVERIFY2(eins.simplified().contains(arbeitsauftrag(wahl.art).section(QLatin1Char(' '), 0, 3)), qPrintable(eins));
    QVERIFY2(zwei.contains(QStringLiteral("Lösungen")), qPrintable(zwei));
    QCOMPARE(paare(zwei), erwartet);
    QCOMPARE(paare(eins), wahl.art == Arbeitsblattart::Punkte_eintragen ? erwartet : QStringList());
}

// The dialog offers the range in force first (a custom one included) and every standard
// range; it starts at 10 points and keeps the count within 4..20.
void TestAuxiliary::arbeitsblattdialogWaehltArtAnzahlBereichUndNummer()
{
    TArbeitsblattDialog dialog;
    Arbeitsblattwahl w = dialog.wahl();
    QCOMPARE(w.art, Arbeitsblattart::Punkte_eintragen);
    QCOMPARE(w.anzahl, 10);
    QCOMPARE(w.nummer, 1);
    QCOMPARE(dialog.blattbereich()->count(), 1 + int(Standardbereiche.size()));

    dialog.setzeBereich(-3, 12, 4, 40);
    QVERIFY(dialog.blattbereich()->itemText(0).contains(QStringLiteral("x -3 bis 12, y 4 bis 40")));
    w = dialog.wahl();
    QCOMPARE(QList<int>({w.xBegin, w.xEnde, w.yBegin, w.yEnde}), QList<int>({-3, 12, 4, 40}));
    dialog.blattbereich()->setCurrentIndex(4); // -9 bis 9
    w = dialog.wahl();
    QCOMPARE(QList<int>({w.xBegin, w.xEnde, w.yBegin, w.yEnde}), QList<int>({-9, 9, -9, 9}));

    dialog.blattart()->setCurrentIndex(1);
    dialog.punktanzahl()->setValue(30);
    dialog.blattnummer()->setValue(77);
    w = dialog.wahl();
    QCOMPARE(w.art, Arbeitsblattart::Koordinaten_ablesen);
    QCOMPARE(w.anzahl, 20);
    QCOMPARE(w.nummer, 77);
    dialog.punktanzahl()->setValue(1);
    QCOMPARE(dialog.wahl().anzahl, 4);
}

void TestAuxiliary::druckrechteckFuelltDieSeiteMittig_data()
{
    QTest::addColumn<QSize>("bild");
    QTest::addColumn<QSize>("seite");
    QTest::addColumn<QRect>("ziel"); // left, top, width, height

    // A4 portrait at 600 dpi, printable area 4760 × 6814.
    QTest::newRow("breites Bild auf Hochformat: volle Breite, senkrecht mittig")
        << QSize(595, 357) << QSize(4760, 6814) << QRect(0, 1979, 4760, 2856);
    QTest::newRow("hohes Bild auf Hochformat: volle Höhe, waagerecht mittig")
        << QSize(300, 600) << QSize(4760, 6814) << QRect(676, 0, 3408, 6814); // 676.5 → 676, 4083.5 → 4084
    QTest::newRow("hohes Bild auf Querformat: volle Höhe")
        << QSize(300, 600) << QSize(6814, 4760) << QRect(2217, 0, 2380, 4760);
    QTest::newRow("gleiches Seitenverhältnis: ganze Seite") << QSize(100, 50) << QSize(400, 200) << QRect(0, 0, 400, 200);
    // 2 × 1 on 4 × 3, f = 2: top 0.5 → 0, bottom 2.5 → 2 (half away from zero would give 1 and 3).
    QTest::newRow("Hälften zur geraden Zahl, abwärts") << QSize(2, 1) << QSize(4, 3) << QRect(0, 0, 4, 2);
    // On 4 × 5: top 1.5 → 2, bottom 3.5 → 4.
    QTest::newRow("Hälften zur geraden Zahl, aufwärts") << QSize(2, 1) << QSize(4, 5) << QRect(0, 2, 4, 2);
    QTest::newRow("leeres Bild: nichts, keine Division durch null") << QSize(0, 0) << QSize(400, 200) << QRect(200, 100, 0, 0);
}

void TestAuxiliary::druckrechteckFuelltDieSeiteMittig()
{
    QFETCH(QSize, bild);
    QFETCH(QSize, seite);
    QFETCH(QRect, ziel);
    const double f = druckfaktor(bild.width(), bild.height(), seite.width(), seite.height());
    const Druckrechteck r = druckrechteck(bild.width(), bild.height(), seite.width(), seite.height(), f);
    QCOMPARE(r.alsQRect(), ziel);
    QVERIFY(r.Left >= 0 && r.Top >= 0 && r.Right <= seite.width() && r.Bottom <= seite.height());
}

// Printed to a PDF file: one page, the job title, and the rendered page shows Anzeigebild in
// the destination rectangle, with white page around it. The temporary bitmap exists only
// during the command.
// The page is the picture drawn anew at print density, embedded without loss: every colour on
// it is one of the screen picture's, on one page, upright or landscape as the picture is shaped.
QImage TestAuxiliary::gedrucktesBild(const QString &name)
{
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfimages.isEmpty())
        return {};
    const QString pdf = m_ordner->datei(name + QStringLiteral(".pdf"));
    setzeDruckdialog([&](QPrinter &drucker, QWidget *) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    m_drucken->Bildschirm_ausdruckenClick();
    const QString praefix = m_ordner->datei(name);
    if (!ausfuehren(pdfimages, {QStringLiteral("-png"), pdf, praefix}))
        return {};
    QImage bild = QImage(praefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(double(bild.width()) / logischeGroesse(m_zustand->Anzeigebild).width());
    return bild;
}

// A page printed from the window as every first start has it (the design size, f = 1) shows
// every label of the range, as the screen does: the start's range and the most crowded one
// (the drawing itself is checked at print density for every range in tst_view).
void TestAuxiliary::gedruckteSeiteDesStartfenstersHatJedeBeschriftung_data()
{
    QTest::addColumn<int>("bereich");
    QTest::newRow("0..9") << 0;
    QTest::newRow("-49..49") << 5;
}

void TestAuxiliary::gedruckteSeiteDesStartfenstersHatJedeBeschriftung()
{
    QFETCH(int, bereich);
    QCOMPARE(m_fenster->tafel().Massstab(), 1.0);
    const Standardbereich b = Standardbereiche[std::size_t(bereich)];
    m_fenster->tafel().Array_initalisieren(b.begin, b.ende, b.begin, b.ende);
    m_fenster->tafel().AnzeigePaint();
    const QImage mit = gedrucktesBild(QStringLiteral("mit"));
    if (mit.isNull())
        QSKIP("pdfimages (poppler-utils) fehlt");
    QVERIFY(mit.devicePixelRatio() > 3);
    Uebungszustand &z = *m_zustand;
    z.Achsenbeschriftungsfarbe = z.Hintergrundfarbe;
    const QImage ohne = gedrucktesBild(QStringLiteral("ohne"));
    QCOMPARE(ohne.size(), mit.size());
    QCOMPARE(beschriftungenZaehlen(mit, ohne, 3), beschriftungenDerAnsicht(z));
}

// "Schwarz auf Weiß drucken", off at first, is remembered for the user; its page is white with
// black axes and labels, and no colour on it (sector hatches and marker included) has less
// than 4.5:1 against the white paper.
void TestAuxiliary::schwarzAufWeissDruckHatNurLesbareFarbenAufWeiss()
{
    QAction *schalter = m_fenster->aktionen().Schwarz_auf_Weiss_drucken;
    QVERIFY(!schalter->isChecked());
    QVERIFY(!m_drucken->schwarzAufWeiss());
    schalter->trigger();
    QVERIFY(m_drucken->schwarzAufWeiss());
    {
        Uebungszustand zweiter;
        THauptfenster fenster(zweiter);
        TDrucksteuerung druck(fenster.tafel(), fenster.aktionen(), zweiter, zweiter, &fenster);
        QVERIFY(fenster.aktionen().Schwarz_auf_Weiss_drucken->isChecked());
        QVERIFY(druck.schwarzAufWeiss());
    }

    m_fenster->tafel().Array_initalisieren(-9, 9, -9, 9);
    Uebungszustand &z = *m_zustand;
    z.Markierungsfarbe = Farbe::bgr(0x00FFFF); // pale yellow
    z.Punkte(3, 4).Markiert = true;
    z.Spielart = Spielart::Punkt_suchen_Sektor;
    z.Hilfe_an = true;
    z.Ziel_X = 5;
    z.Ziel_Y = -2;
    z.Versuche = 4;
    for (int i = 1; i <= 4; ++i)
        z.Versuchspunkte.setzen(i, {-8 + 2 * i, i % 2 ? 6 : -7}); // all four sector colours
    m_fenster->tafel().AnzeigePaint();
    const QImage seite = gedrucktesBild(QStringLiteral("schwarz"));
    if (seite.isNull())
        QSKIP("pdfimages (poppler-utils) fehlt");
    QHash<QRgb, int> farben;
    for (int y = 0; y < seite.height(); ++y) {
        const QRgb *zeile = reinterpret_cast<const QRgb *>(seite.constScanLine(y));
        for (int x = 0; x < seite.width(); ++x)
            ++farben[zeile[x]];
    }
    const QRgb weiss = qRgb(255, 255, 255);
    QVERIFY(farben.value(weiss) > seite.width() * seite.height() / 2);
    QVERIFY(farben.value(qRgb(0, 0, 0)) > 0);
    for (auto it = farben.cbegin(); it != farben.cend(); ++it)
        QVERIFY2(it.key() == weiss || kontrast(QColor(it.key()), Qt::white) >= Mindestkontrast_auf_Weiss,
                 qPrintable(QColor(it.key()).name()));
    QVERIFY(farben.contains(lesbarAufWeiss(sektorfarbe(3).aufloesen()).rgb())); // the aqua hatch, darkened
    QVERIFY(farben.contains(lesbarAufWeiss(QColor(255, 255, 0)).rgb()));       // the marker

    // Off again, and so it stays for the next start.
    schalter->trigger();
    Uebungszustand dritter;
    THauptfenster fenster(dritter);
    TDrucksteuerung druck(fenster.tafel(), fenster.aktionen(), dritter, dritter, &fenster);
    QVERIFY(!fenster.aktionen().Schwarz_auf_Weiss_drucken->isChecked());
}

// "Arbeitsblatt drucken…": the dialog offers the range in force, then Qt's print dialog prints
// both pages into a PDF, the job titled with the date.
void TestAuxiliary::arbeitsblattDurchDenDruckdialogAlsPdf()
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo (poppler-utils) fehlt");
    m_fenster->tafel().Array_initalisieren(-5, 12, -3, 7);
    const QString pdf = m_ordner->datei(QStringLiteral("blatt.pdf"));
    bool gefragt = false;
    setzeDruckdialog([&](QPrinter &drucker, QWidget *) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        gefragt = true;
        return true;
    });
    Arbeitsblattwahl gewaehlt;
    Dialogautomat automat({[&](QWidget *d) {
        auto *dialog = qobject_cast<TArbeitsblattDialog *>(d);
        QVERIFY(dialog);
        dialog->blattnummer()->setValue(42);
        gewaehlt = dialog->wahl();
        dialog->findChild<QPushButton *>(QStringLiteral("Drucken"))->click();
    }});
    m_fenster->aktionen().Arbeitsblatt_drucken->trigger();
    QCOMPARE(automat.gesehen, QStringList{QStringLiteral("Arbeitsblatt")});
    QCOMPARE(QList<int>({gewaehlt.xBegin, gewaehlt.xEnde, gewaehlt.yBegin, gewaehlt.yEnde}), QList<int>({-5, 12, -3, 7}));
    QCOMPARE(gewaehlt.nummer, 42);
    QVERIFY(gefragt);
    QCOMPARE(m_meldungen->texte(), QStringList());
    QString info;
    QVERIFY(ausfuehren(pdfinfo, {pdf}, &info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+2$"), QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY2(info.contains(druckauftragstitel(QDate::currentDate()) + QStringLiteral(" Arbeitsblatt 42")), qPrintable(info));
}

void TestAuxiliary::druckInPdfIstVerlustfreiUndLiegtWieDasBild_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPageLayout::Orientation>("lage");
    QTest::newRow("breit") << QSize(900, 434) << QPageLayout::Landscape;
    QTest::newRow("hoch") << QSize(632, 900) << QPageLayout::Portrait;
}

void TestAuxiliary::druckInPdfIstVerlustfreiUndLiegtWieDasBild()
{
    QFETCH(QSize, client);
    QFETCH(QPageLayout::Orientation, lage);
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfimages.isEmpty() || pdfinfo.isEmpty())
        QSKIP("pdfimages/pdfinfo (poppler-utils) fehlen");

    // A range with a marker and the sector help of two guesses.
    m_fenster->centralWidget()->resize(client);
    m_fenster->FormResize();
    m_fenster->tafel().Array_initalisieren(-9, 9, -9, 9);
    Uebungszustand &z = *m_zustand;
    z.Punkte(3, 4).Markiert = true;
    z.Spielart = Spielart::Punkt_suchen_Sektor;
    z.Hilfe_an = true;
    z.Ziel_X = 5;
    z.Ziel_Y = -2;
    z.Versuche = 2;
    z.Versuchspunkte.setzen(1, {0, 0});
    z.Versuchspunkte.setzen(2, {7, 3});
    m_fenster->tafel().AnzeigePaint();
    const QImage schirm = z.Anzeigebild;

    const QString pdf = m_ordner->datei(QStringLiteral("druck.pdf"));
    QPageLayout::Orientation vorgewaehlt = QPageLayout::Portrait;
    setzeDruckdialog([&](QPrinter &drucker, QWidget *) {
        vorgewaehlt = drucker.pageLayout().orientation();
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    m_drucken->Bildschirm_ausdruckenClick();
    QCOMPARE(m_meldungen->texte(), QStringList());
    QCOMPARE(vorgewaehlt, lage);
    QCOMPARE(qmuDateien(m_temp), QStringList()); // no bitmap file on the way

    QString info;
    QVERIFY(ausfuehren(pdfinfo, {pdf}, &info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title:\\s+") + QRegularExpression::escape(druckauftragstitel(QDate::currentDate()))
                                                  + QStringLiteral("$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    const QRegularExpressionMatch seite =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    QVERIFY(seite.hasMatch());
    QCOMPARE(seite.captured(1).toDouble() > seite.captured(2).toDouble(), lage == QPageLayout::Landscape);

    // One image, not JPEG, drawn for the page (far more pixels than the screen's picture).
    QString liste;
    QVERIFY(ausfuehren(pdfimages, {QStringLiteral("-list"), pdf}, &liste));
    const QStringList zeilen = liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QCOMPARE(zeilen.size(), 1);
    QVERIFY2(!zeilen.first().contains(QLatin1String("jpeg")) && !zeilen.first().contains(QLatin1String("jpx")),
             qPrintable(zeilen.first()));
    const QString praefix = m_ordner->datei(QStringLiteral("bild"));
    QVERIFY(ausfuehren(pdfimages, {QStringLiteral("-png"), pdf, praefix}));
    const QImage gedruckt = QImage(praefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!gedruckt.isNull());
    QVERIFY2(gedruckt.width() >= 3 * schirm.width(), qPrintable(QString::number(gedruckt.width())));
    QVERIFY(qAbs(double(gedruckt.width()) / gedruckt.height() - double(schirm.width()) / schirm.height()) < 0.01);

    QSet<QRgb> schirmfarben;
    for (int y = 0; y < schirm.height(); ++y)
        for (int x = 0; x < schirm.width(); ++x)
            schirmfarben.insert(schirm.pixel(x, y));
    QSet<QRgb> druckfarben;
    for (int y = 0; y < gedruckt.height(); ++y) {
        const QRgb *zeile = reinterpret_cast<const QRgb *>(gedruckt.constScanLine(y));
        for (int x = 0; x < gedruckt.width(); ++x)
            druckfarben.insert(zeile[x]);
    }
    QVERIFY2(schirmfarben.contains(druckfarben),
             qPrintable(QStringLiteral("%1 Farben gedruckt, %2 auf dem Schirm").arg(druckfarben.size()).arg(schirmfarben.size())));
    // The sector hatches and the marker are there.
    QVERIFY(druckfarben.contains(sektorfarbe(0).aufloesen().rgb()));
    QVERIFY(druckfarben.contains(sektorfarbe(1).aufloesen().rgb()));
    QVERIFY(druckfarben.contains(z.Markierungsfarbe.aufloesen().rgb()));
}

void TestAuxiliary::abbrechenDrucktNichtsUndRaeumtAuf()
{
    m_zustand->Anzeigebild = testbild(200, 100);
    const QString pdf = m_ordner->datei(QStringLiteral("druck.pdf"));
    int dialoge = 0;
    QWidget *besitzer = nullptr;
    setzeDruckdialog([&](QPrinter &drucker, QWidget *fenster) {
        ++dialoge;
        besitzer = fenster;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return false;
    });
    m_drucken->Bildschirm_ausdruckenClick();
    QCOMPARE(dialoge, 1);
    QCOMPARE(besitzer, m_fenster);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(qmuDateien(m_temp), QStringList());
    QCOMPARE(m_meldungen->texte(), QStringList());
}

enum class Druckfehler { KeinBild, ZielNichtBeschreibbar };
Q_DECLARE_METATYPE(Druckfehler)

// Each failure gets a German message, nothing is printed, no temporary file stays, and the
// window is still there for the next command.
void TestAuxiliary::fehlerWerdenGemeldetUndDasProgrammLaeuftWeiter_data()
{
    QTest::addColumn<Druckfehler>("fehler");
    QTest::addColumn<bool>("dialogGezeigt");
    QTest::addColumn<QString>("meldungBeginn");
    QTest::newRow("noch kein Bild") << Druckfehler::KeinBild << false << QStringLiteral("Es gibt noch kein Bild");
    QTest::newRow("Druckziel nicht beschreibbar")
        << Druckfehler::ZielNichtBeschreibbar << true << QStringLiteral("Der Druck konnte nicht begonnen werden");
}

void TestAuxiliary::fehlerWerdenGemeldetUndDasProgrammLaeuftWeiter()
{
    QFETCH(Druckfehler, fehler);
    QFETCH(bool, dialogGezeigt);
    QFETCH(QString, meldungBeginn);

    m_zustand->Anzeigebild = fehler == Druckfehler::KeinBild ? QImage() : testbild(200, 100);
    const QString pdf = fehler == Druckfehler::ZielNichtBeschreibbar
                            ? m_ordner->datei(QStringLiteral("gibt-es-nicht/druck.pdf"))
                            : m_ordner->datei(QStringLiteral("druck.pdf"));
    bool gezeigt = false;
    setzeDruckdialog([&](QPrinter &drucker, QWidget *) {
        gezeigt = true;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return true;
    });
    m_drucken->Bildschirm_ausdruckenClick();

    QCOMPARE(gezeigt, dialogGezeigt);
    QCOMPARE(m_meldungen->meldungen.size(), 1);
    QVERIFY2(m_meldungen->meldungen.first().text.startsWith(meldungBeginn), qPrintable(m_meldungen->meldungen.first().text));
    QCOMPARE(m_meldungen->meldungen.first().symbol, QMessageBox::Warning);
    QVERIFY(!QFile::exists(pdf) || QFileInfo(pdf).size() == 0);
    QCOMPARE(qmuDateien(m_temp), QStringList());
    QVERIFY(m_fenster->aktionen().Bildschirm_ausdrucken->isEnabled());
}

QTEST_MAIN(TestAuxiliary)
// Panel1: an outer lowered and an inner raised bevel. Label1 in the highlighted-text colour on
// the button face, or on the highlight colour where a palette makes the first pair unreadable.
void TestAuxiliary::aboutboxRahmenUndNamensfarbe_data()
{
    QTest::addColumn<QColor>("hervorgehoben"); // highlighted text
    QTest::addColumn<QColor>("knopf");
    QTest::addColumn<bool>("aufKnopf");
    QTest::newRow("dark text on a light button face") << QColor(0, 0, 128) << QColor(192, 192, 192) << true;
    QTest::newRow("white on light grey") << QColor(255, 255, 255) << QColor(239, 239, 239) << false;
}

void TestAuxiliary::aboutboxRahmenUndNamensfarbe()
{
    QFETCH(QColor, hervorgehoben);
    QFETCH(QColor, knopf);
    QFETCH(bool, aufKnopf);
    const QPalette bisher = QApplication::palette();
    QPalette farben = bisher;
    const QColor hell(250, 250, 250), dunkel(100, 100, 100), markiert(30, 90, 200);
    farben.setColor(QPalette::Light, hell);
    farben.setColor(QPalette::Dark, dunkel);
    farben.setColor(QPalette::Button, knopf);
    farben.setColor(QPalette::HighlightedText, hervorgehoben);
    farben.setColor(QPalette::Highlight, markiert);
    QApplication::setPalette(farben);
    {
        TAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *panel = about.findChild<QWidget *>(QStringLiteral("Panel1"));
        QVERIFY(panel);
        const QImage rahmen = panel->grab().toImage();
        const int r = rahmen.width() - 1, u = rahmen.height() - 1, m = rahmen.height() / 2;
        // Outer ring lowered: dark at the top and left, light at the bottom and right.
        QCOMPARE(rahmen.pixelColor(0, m), dunkel);
        QCOMPARE(rahmen.pixelColor(r / 2, 0), dunkel);
        QCOMPARE(rahmen.pixelColor(r, m), hell);
        QCOMPARE(rahmen.pixelColor(r / 2, u), hell);
        // Inner ring raised: the other way round.
        QCOMPARE(rahmen.pixelColor(1, m), hell);
        QCOMPARE(rahmen.pixelColor(r / 2, 1), hell);
        QCOMPARE(rahmen.pixelColor(r - 1, m), dunkel);
        QCOMPARE(rahmen.pixelColor(r / 2, u - 1), dunkel);

        QCOMPARE(about.Label1->foregroundRole(), QPalette::HighlightedText);
        const QImage name = about.Label1->grab().toImage();
        QCOMPARE(name.pixelColor(0, 0), aufKnopf ? knopf : markiert);
        int schrift = 0;
        for (int y = 0; y < name.height(); ++y)
            for (int x = 0; x < name.width(); ++x)
                schrift += name.pixelColor(x, y) == hervorgehoben ? 1 : 0;
        QVERIFY(schrift > 10);
    }
    QApplication::setPalette(bisher);
}

void TestAuxiliary::ueberschriftsanker_data()
{
    QTest::addColumn<QString>("ueberschrift");
    QTest::addColumn<QString>("anker");
    QTest::newRow("colon dropped") << QStringLiteral("Hilfen: Gitter und Hilfslinien") << QStringLiteral("hilfen-gitter-und-hilfslinien");
    QTest::newRow("umlauts kept") << QStringLiteral("Die fünf Übungsarten") << QStringLiteral("die-fünf-übungsarten");
    QTest::newRow("numbered, brackets") << QStringLiteral("3. Punkt suchen (Winkel)") << QStringLiteral("3-punkt-suchen-winkel");
    QTest::newRow("dash") << QStringLiteral("Quadrimundo – Benutzerhandbuch") << QStringLiteral("quadrimundo--benutzerhandbuch");
}

void TestAuxiliary::ueberschriftsanker()
{
    QFETCH(QString, ueberschrift);
    QFETCH(QString, anker);
    QCOMPARE(::ueberschriftsanker(ueberschrift), anker);
}

// The guide comes from the program's resources with every picture, each no wider than the
// window, and every link of its table of contents leads to a heading.
void TestAuxiliary::handbuchMitBildernUndVerweisen()
{
    THandbuch handbuch;
    handbuch.resize(700, 500);
    handbuch.zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(&handbuch));
    // The scroll bar comes up once the text is laid out; the pictures fit the narrower area then.
    QTRY_VERIFY(handbuch.text()->verticalScrollBar()->isVisible());
    QTest::qWait(20);
    QCOMPARE(handbuch.windowTitle(), QStringLiteral("Quadrimundo – Benutzerhandbuch"));
    QTextDocument *dokument = handbuch.text()->document();
    QCOMPARE(dokument->begin().text(), QStringLiteral("Quadrimundo – Benutzerhandbuch"));

    QStringList anker, verweise;
    int bilder = 0;
    const int breite = handbuch.text()->viewport()->width();
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            anker << format.anchorNames();
            if (format.anchorHref().startsWith(QLatin1Char('#')))
                verweise << format.anchorHref().mid(1);
            if (format.isImageFormat()) {
                const QTextImageFormat bild = format.toImageFormat();
                const QImage inhalt = dokument->resource(QTextDocument::ImageResource, QUrl(bild.name())).value<QImage>();
                QVERIFY2(!inhalt.isNull(), qPrintable(bild.name()));
                QVERIFY2(bild.width() > 0 && bild.width() <= breite, qPrintable(bild.name()));
                ++bilder;
            }
        }
    QVERIFY(bilder >= 15);
    QVERIFY(verweise.size() >= 11);
    for (const QString &v : std::as_const(verweise))
        QVERIFY2(anker.contains(v), qPrintable(v));

    // Following a link scrolls to its heading.
    QScrollBar *leiste = handbuch.text()->verticalScrollBar();
    QCOMPARE(leiste->value(), 0);
    handbuch.text()->scrollToAnchor(QStringLiteral("zoomen"));
    QVERIFY(leiste->value() > 0);
    // Escape closes the window.
    QTest::keyClick(handbuch.text(), Qt::Key_Escape);
    QVERIFY(!handbuch.isVisible());
}

#include "tst_auxiliary.moc"

// Printing the picture of the drawing area.
#include "app/hauptfenster.h"
#include "auxiliary/fenster/drucken.h"
#include "auxiliary/druckgeometrie.h"
#include "testhilfe.h"

#include <QPainter>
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

bool nahe(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 40 && qAbs(qGreen(a) - qGreen(b)) <= 40 && qAbs(qBlue(a) - qBlue(b)) <= 40;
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
        m_zustand = std::make_unique<Uebungszustand>();
        m_fenster = std::make_unique<THauptfenster>(*m_zustand);
    }
    void cleanup()
    {
        setzeDruckdialog({});
        m_fenster.reset();
        m_zustand.reset();
        if (m_altesTmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_altesTmpdir);
        m_meldungen.reset();
        m_ordner.reset();
    }

    void druckrechteckFuelltDieSeiteMittig_data();
    void druckrechteckFuelltDieSeiteMittig();
    void druckInPdfZeigtGenauDasAnzeigebild();
    void abbrechenDrucktNichtsUndRaeumtAuf();
    void fehlerWerdenGemeldetUndDasProgrammLaeuftWeiter_data();
    void fehlerWerdenGemeldetUndDasProgrammLaeuftWeiter();

private:
    std::unique_ptr<Testordner> m_ordner;
    std::unique_ptr<Meldungsprotokoll> m_meldungen;
    std::unique_ptr<Uebungszustand> m_zustand;
    std::unique_ptr<THauptfenster> m_fenster;
    QString m_temp;
    QByteArray m_altesTmpdir;
};

// The picture is as large as the page allows, its aspect kept, centred; edges round half to even.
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
void TestAuxiliary::druckInPdfZeigtGenauDasAnzeigebild()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftoppm.isEmpty() || pdfinfo.isEmpty())
        QSKIP("pdftoppm/pdfinfo (poppler-utils) fehlen");

    m_zustand->Anzeigebild = testbild(447, 300);
    const QString pdf = m_ordner->datei(QStringLiteral("druck.pdf"));
    QPageLayout layout;
    int aufloesung = 0;
    QStringList waehrendDesDialogs;
    setzeDruckdialog([&](QPrinter &drucker, QWidget *) {
        waehrendDesDialogs = qmuDateien(m_temp);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageOrientation(QPageLayout::Portrait);
        layout = drucker.pageLayout();
        aufloesung = drucker.resolution();
        return true;
    });
    m_fenster->Bildschirm_ausdruckenClick();

    QCOMPARE(m_meldungen->texte(), QStringList());
    QCOMPARE(waehrendDesDialogs.size(), 1);
    QVERIFY(waehrendDesDialogs.first().endsWith(QLatin1String(".bmp")));
    QCOMPARE(qmuDateien(m_temp), QStringList());

    QString info;
    QVERIFY(ausfuehren(pdfinfo, {pdf}, &info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title:\\s+") + QRegularExpression::escape(druckauftragstitel(QDate::currentDate()))
                                                  + QStringLiteral("$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));

    const int dpi = 75;
    const QString png = m_ordner->datei(QStringLiteral("seite"));
    QVERIFY(ausfuehren(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                  QStringLiteral("-singlefile"), pdf, png}));
    const QImage seite = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!seite.isNull());

    // Destination rectangle in the rendered page's pixels.
    const QRect bedruckbar = layout.paintRectPixels(aufloesung);
    const double f = druckfaktor(447, 300, bedruckbar.width(), bedruckbar.height());
    const QRect ziel = druckrechteck(447, 300, bedruckbar.width(), bedruckbar.height(), f).alsQRect();
    const double s = double(dpi) / aufloesung;
    const QRect erwartet(qRound((bedruckbar.x() + ziel.x()) * s), qRound((bedruckbar.y() + ziel.y()) * s),
                         qRound(ziel.width() * s), qRound(ziel.height() * s));
    QVERIFY(seite.rect().contains(erwartet));

    const QImage soll = m_zustand->Anzeigebild.scaled(erwartet.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int gleich = 0, gesamt = 0;
    for (int y = 2; y < soll.height() - 2; ++y)
        for (int x = 2; x < soll.width() - 2; ++x) {
            ++gesamt;
            gleich += nahe(seite.pixel(erwartet.x() + x, erwartet.y() + y), soll.pixel(x, y));
        }
    QVERIFY2(gleich >= gesamt * 95 / 100, qPrintable(QStringLiteral("%1 von %2 Pixeln gleich").arg(gleich).arg(gesamt)));

    // Nothing else on the page: the rows above and below the picture are white.
    for (int y : {erwartet.top() - 3, erwartet.bottom() + 4})
        for (int x = 0; x < seite.width(); ++x)
            QCOMPARE(seite.pixel(x, y), qRgb(255, 255, 255));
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
    m_fenster->Bildschirm_ausdruckenClick();
    QCOMPARE(dialoge, 1);
    QCOMPARE(besitzer, m_fenster.get());
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(qmuDateien(m_temp), QStringList());
    QCOMPARE(m_meldungen->texte(), QStringList());
}

enum class Druckfehler { KeinBild, TempOrdnerFehlt, TempOrdnerVerschwindet, ZielNichtBeschreibbar };
Q_DECLARE_METATYPE(Druckfehler)

// Each failure gets a German message, nothing is printed, no temporary file stays, and the
// window is still there for the next command.
void TestAuxiliary::fehlerWerdenGemeldetUndDasProgrammLaeuftWeiter_data()
{
    QTest::addColumn<Druckfehler>("fehler");
    QTest::addColumn<bool>("dialogGezeigt");
    QTest::addColumn<QString>("meldungBeginn");
    QTest::newRow("noch kein Bild") << Druckfehler::KeinBild << false << QStringLiteral("Es gibt noch kein Bild");
    QTest::newRow("temporärer Ordner fehlt") << Druckfehler::TempOrdnerFehlt << false << QStringLiteral("Der Ordner für temporäre Dateien existiert nicht");
    QTest::newRow("temporärer Ordner verschwindet während des Dialogs")
        << Druckfehler::TempOrdnerVerschwindet << true << QStringLiteral("Die temporäre Datei ");
    QTest::newRow("Druckziel nicht beschreibbar")
        << Druckfehler::ZielNichtBeschreibbar << true << QStringLiteral("Der Druck konnte nicht begonnen werden");
}

void TestAuxiliary::fehlerWerdenGemeldetUndDasProgrammLaeuftWeiter()
{
    QFETCH(Druckfehler, fehler);
    QFETCH(bool, dialogGezeigt);
    QFETCH(QString, meldungBeginn);

    m_zustand->Anzeigebild = fehler == Druckfehler::KeinBild ? QImage() : testbild(200, 100);
    if (fehler == Druckfehler::TempOrdnerFehlt)
        qputenv("TMPDIR", m_ordner->datei(QStringLiteral("gibt-es-nicht")).toLocal8Bit());
    const QString pdf = fehler == Druckfehler::ZielNichtBeschreibbar
                            ? m_ordner->datei(QStringLiteral("gibt-es-nicht/druck.pdf"))
                            : m_ordner->datei(QStringLiteral("druck.pdf"));
    bool gezeigt = false;
    setzeDruckdialog([&](QPrinter &drucker, QWidget *) {
        gezeigt = true;
        if (fehler == Druckfehler::TempOrdnerVerschwindet)
            QDir(m_temp).removeRecursively();
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return true;
    });
    m_fenster->Bildschirm_ausdruckenClick();

    QCOMPARE(gezeigt, dialogGezeigt);
    QCOMPARE(m_meldungen->meldungen.size(), 1);
    QVERIFY2(m_meldungen->meldungen.first().text.startsWith(meldungBeginn), qPrintable(m_meldungen->meldungen.first().text));
    QCOMPARE(m_meldungen->meldungen.first().symbol, QMessageBox::Warning);
    QVERIFY(!QFile::exists(pdf) || QFileInfo(pdf).size() == 0);
    QCOMPARE(qmuDateien(m_temp), QStringList());
    QVERIFY(m_fenster->Bildschirm_ausdrucken->isEnabled());
}

QTEST_MAIN(TestAuxiliary)
#include "tst_auxiliary.moc"

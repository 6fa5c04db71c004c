// The one locked read–change–replace that the highscore, settings and password files share.
#include "base/dateizugriff.h"
#include "sperrhilfe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestDateizugriff : public QObject
{
    Q_OBJECT

private slots:
    void aendernSchreibtAlleOderKeine();
    void begrenztesLesen_data();
    void begrenztesLesen();
    void lesenWartetAufEinenSchreiber();

private:
    QString pfad(const char *name) const { return m_ordner.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_ordner;
};

// The change sees every file as it is under the lock and writes the ones it changes. A file
// that cannot be written stops the change before anything is written, and a file created only
// to hold its lock does not stay behind.
void TestDateizugriff::aendernSchreibtAlleOderKeine()
{
    const QString a = pfad("a.ini");
    const QString b = pfad("b.ini");
    schreiben(a, "alt");
    QFile::remove(b);

    QList<Dateizugriff::Lesung> gesehen;
    auto f = Dateizugriff::aendern({a, b}, [&](const QList<Dateizugriff::Lesung> &gelesen, auto &neu) {
        gesehen = gelesen;
        neu[0] = QByteArray("A");
        neu[1] = QByteArray("B");
        return true;
    });
    QVERIFY(!f);
    QCOMPARE(gesehen.size(), 2);
    QCOMPARE(gesehen[0].status, Dateizugriff::Lesung::Gelesen);
    QCOMPARE(gesehen[0].bytes, QByteArray("alt"));
    QCOMPARE(gesehen[1].status, Dateizugriff::Lesung::Fehlt);
    QCOMPARE(inhalt(a), QByteArray("A"));
    QCOMPARE(inhalt(b), QByteArray("B"));

    // A folder under the second name: refused, the first file untouched, the change never asked.
    QVERIFY(QFile::remove(b));
    QVERIFY(QDir(m_ordner.path()).mkdir(QStringLiteral("b.ini")));
    bool gefragt = false;
    f = Dateizugriff::aendern({a, b}, [&](const auto &, auto &neu) {
        gefragt = true;
        neu[0] = QByteArray("nie");
        return true;
    });
    QVERIFY(f);
    QCOMPARE(f->art, Dateizugriff::Fehler::KeineDatei);
    QVERIFY2(f->text().contains(b) && f->text().contains(QStringLiteral("konnte nicht geschrieben werden")),
             qPrintable(f->text()));
    QVERIFY(!gefragt);
    QCOMPARE(inhalt(a), QByteArray("A"));

    // Declined: nothing written, nothing left.
    const QString c = pfad("c.ini");
    f = Dateizugriff::aendern({a, c}, [](const auto &, auto &neu) {
        neu[0] = QByteArray("nie");
        return false;
    });
    QVERIFY(!f);
    QCOMPARE(inhalt(a), QByteArray("A"));
    QVERIFY(!QFileInfo::exists(c));
    QCOMPARE(QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("a.ini")));
}

void TestDateizugriff::begrenztesLesen_data()
{
    QTest::addColumn<qint64>("groesse");
    QTest::addColumn<bool>("ablehnen");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("gelesen");
    constexpr qint64 MiB = 1024 * 1024;
    QTest::newRow("settings file of 1 MiB") << MiB << true << int(Dateizugriff::Lesung::Gelesen) << MiB;
    QTest::newRow("settings file one byte more") << MiB + 1 << true << int(Dateizugriff::Lesung::ZuGross) << qint64(0);
    QTest::newRow("100 MB settings file") << 100 * MiB << true << int(Dateizugriff::Lesung::ZuGross) << qint64(0);
    QTest::newRow("longer highscore file") << 100 * MiB << false << int(Dateizugriff::Lesung::Gelesen) << MiB;
}

// Files of any size, sparse here so they cost no disk, are read only up to the limit.
void TestDateizugriff::begrenztesLesen()
{
    QFETCH(qint64, groesse);
    QFETCH(bool, ablehnen);
    QFETCH(int, status);
    QFETCH(qint64, gelesen);
    const QString p = pfad("gross");
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(f.resize(groesse));
    }
    const Dateizugriff::Leseumfang umfang{1024 * 1024, ablehnen};
    for (const Dateizugriff::Lesung &l : {Dateizugriff::lesen(p, umfang), Dateizugriff::lesenGesperrt({p}, umfang).constFirst()}) {
        QCOMPARE(int(l.status), status);
        QCOMPARE(qint64(l.bytes.size()), gelesen);
    }
}

// A reader waits for a writer's lock (a file rewritten in place is never seen halfway), and
// reads anyway when the writer does not finish in time.
void TestDateizugriff::lesenWartetAufEinenSchreiber()
{
#ifdef Q_OS_UNIX
    const QString p = pfad("geteilt");
    schreiben(p, "inhalt");
    Fremdsperre schreiber(p);
    QVERIFY(schreiber.gehalten());
    QElapsedTimer uhr;
    uhr.start();
    const QList<Dateizugriff::Lesung> l = Dateizugriff::lesenGesperrt({p}, {}, 200);
    QVERIFY(uhr.elapsed() >= 150);
    QCOMPARE(l.constFirst().bytes, QByteArray("inhalt"));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

QTEST_GUILESS_MAIN(TestDateizugriff)
#include "tst_dateizugriff.moc"

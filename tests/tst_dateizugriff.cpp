// The one locked read–change–replace that the highscore, settings and password files share.
#include "base/dateizugriff.h"
#include "sperrhilfe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    void lesenWartetNieAufEinenSchreiber();
    void wartenAufEineSperreMaltWeiter();
    void sperrdateiLaesstLeserNichtAufhalten();
    void schreibweiseGibtDenModus();
    void klebrigerOrdnerSchreibtAnOrtUndStelle();
    void veralteteTemporaereDateienGehen();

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
    const Dateizugriff::Lesung l = Dateizugriff::lesen(p, umfang);
    QCOMPARE(int(l.status), status);
    QCOMPARE(qint64(l.bytes.size()), gelesen);
}

// Nobody holding a lock can hold up a reader: the program's start reads at once.
void TestDateizugriff::lesenWartetNieAufEinenSchreiber()
{
#ifdef Q_OS_UNIX
    const QString p = pfad("geteilt");
    schreiben(p, "inhalt");
    Fremdsperre schreiber(p);
    QVERIFY(schreiber.gehalten());
    QElapsedTimer uhr;
    uhr.start();
    const Dateizugriff::Lesung l = Dateizugriff::lesen(p);
    QVERIFY(uhr.elapsed() < 100);
    QCOMPARE(l.bytes, QByteArray("inhalt"));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// While a change waits for another program's lock, the thread's events run on (the window
// paints, its clock ticks), and the wait ends with "gesperrt" when the other does not let go.
void TestDateizugriff::wartenAufEineSperreMaltWeiter()
{
#ifdef Q_OS_UNIX
    const QString p = pfad("gewartet");
    schreiben(p, "alt");
    Fremdsperre andere(p);
    QVERIFY(andere.gehalten());
    int ticks = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&ticks]() { ++ticks; });
    uhr.start(20);
    const auto f = Dateizugriff::aendern({p}, [](const auto &, auto &neu) {
        neu[0] = QByteArray("neu");
        return true;
    }, {}, 300);
    QVERIFY(f);
    QCOMPARE(int(f->art), int(Dateizugriff::Fehler::Gesperrt));
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    QCOMPARE(inhalt(p), QByteArray("alt"));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// Under a lock file, a reader's lock on the data files (all a pupil can take) holds up no
// writer, while another writer's lock on the lock file does.
void TestDateizugriff::sperrdateiLaesstLeserNichtAufhalten()
{
#ifdef Q_OS_UNIX
    const QString a = pfad("s1.ini");
    const QString b = pfad("s2.ini");
    schreiben(a, "alt");
    QFile::remove(b);
    Dateizugriff::Schreibweise weise;
    weise.sperrdatei = pfad("s.sperre");
    Fremdsperre leser(a, true);
    QVERIFY(leser.gehalten());
    const auto beide = [](const auto &gelesen, auto &neu) {
        neu[0] = gelesen[0].bytes + "+";
        neu[1] = QByteArray("neu");
        return true;
    };
    QElapsedTimer uhr;
    uhr.start();
    QVERIFY(!Dateizugriff::aendern({a, b}, beide, {}, 5000, weise));
    QVERIFY(uhr.elapsed() < 1000);
    QCOMPARE(inhalt(a), QByteArray("alt+"));
    QCOMPARE(inhalt(b), QByteArray("neu"));

    Fremdsperre schreiber(weise.sperrdatei);
    QVERIFY(schreiber.gehalten());
    const auto f = Dateizugriff::aendern({a, b}, beide, {}, 200, weise);
    QVERIFY(f);
    QCOMPARE(int(f->art), int(Dateizugriff::Fehler::Gesperrt));
    QCOMPARE(inhalt(a), QByteArray("alt+"));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// A mode given is what the written file gets, whatever the old one had; without, it keeps it.
void TestDateizugriff::schreibweiseGibtDenModus()
{
#ifdef Q_OS_UNIX
    const QString p = pfad("modus.ini");
    schreiben(p, "alt");
    QVERIFY(QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                         | QFile::ReadOther));
    const auto neu = [](const auto &, auto &n) {
        n[0] = QByteArray("neu");
        return true;
    };
    const auto modus = [&p]() {
        struct stat st;
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QVERIFY(!Dateizugriff::aendern({p}, neu));
    QCOMPARE(modus(), 0664);
    Dateizugriff::Schreibweise weise;
    weise.sperrdatei = pfad("modus.sperre");
    weise.modi = {0660};
    QVERIFY(!Dateizugriff::aendern({p}, neu, {}, 1000, weise));
    QCOMPARE(modus(), 0660);
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// A class share with the sticky bit lets a pupil create files but not replace another user's:
// the file he may write is rewritten in place, and no temporary file stays.
void TestDateizugriff::klebrigerOrdnerSchreibtAnOrtUndStelle()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("needs root to act as another user");
    const QString ordner = pfad("klasse");
    QVERIFY(QDir().mkpath(ordner));
    QVERIFY(::chmod(QFile::encodeName(m_ordner.path()).constData(), 0755) == 0); // reachable for him
    QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 01777) == 0);
    const QString p = ordner + QStringLiteral("/highscore.dat");
    schreiben(p, "alt");
    QVERIFY(::chmod(QFile::encodeName(p).constData(), 0666) == 0);
    struct stat vorher;
    QCOMPARE(::stat(QFile::encodeName(p).constData(), &vorher), 0);
    std::optional<Dateizugriff::Fehler> f;
    {
        AlsGewoehnlicherBenutzer schueler;
        f = Dateizugriff::aendern({p}, [](const auto &, auto &neu) {
            neu[0] = QByteArray("neu");
            return true;
        });
    }
    QVERIFY2(!f, f ? qPrintable(f->text()) : "");
    QCOMPARE(inhalt(p), QByteArray("neu"));
    struct stat nachher;
    QCOMPARE(::stat(QFile::encodeName(p).constData(), &nachher), 0);
    QCOMPARE(nachher.st_ino, vorher.st_ino);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("highscore.dat")});
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// A save removes what killed saves of this user left: temporary files of its file's name older
// than an hour. Younger ones (a save running now), other users' and other names stay.
void TestDateizugriff::veralteteTemporaereDateienGehen()
{
#ifdef Q_OS_UNIX
    const QString ordner = pfad("reste");
    QVERIFY(QDir().mkpath(ordner));
    const QString p = ordner + QStringLiteral("/a.ini");
    schreiben(p, "alt");
    struct Rest
    {
        const char *name;
        int alterS;
        bool fremd;
        bool bleibt;
    };
    const Rest reste[] = {
        {"a.ini.Xy12Z9", 7200, false, false},
        {"a.ini.Ab34Cd", 60, false, true},
        {"a.ini.Xy12Z9x", 7200, false, true},
        {"a.ini.Xy-2Z9", 7200, false, true},
        {"b.ini.Qw12Er", 7200, false, true},
        {"a.ini.Fr3md0", 7200, true, ::geteuid() == 0},
    };
    for (const Rest &r : reste) {
        const QString rp = ordner + QLatin1Char('/') + QLatin1String(r.name);
        schreiben(rp, "rest");
        const struct timespec zeiten[2] = {{::time(nullptr) - r.alterS, 0}, {::time(nullptr) - r.alterS, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(rp).constData(), zeiten, 0), 0);
        if (r.fremd && ::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(rp).constData(), 65534, 65534), 0);
    }
    QVERIFY(!Dateizugriff::aendern({p}, [](const auto &, auto &neu) {
        neu[0] = QByteArray("neu");
        return true;
    }));
    for (const Rest &r : reste)
        QVERIFY2(QFile::exists(ordner + QLatin1Char('/') + QLatin1String(r.name)) == r.bleibt, r.name);
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

QTEST_GUILESS_MAIN(TestDateizugriff)
#include "tst_dateizugriff.moc"

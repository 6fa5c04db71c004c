// Score of a run, the highscore file, the entry dialog and the hall of fame.
#include "app/hauptfenster.h"
#include "app/programm.h"
#include "base/fenster/tastensperre.h"
#include "score/fenster/highscore.h"
#include "score/highscoredatei.h"
#include "score/fenster/highscoretabelle.h"
#include "score/highscorezustand.h"
#include "score/punkte.h"
#include "sperrhilfe.h"
#include "testhilfe.h"

#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <memory>

// The file tests use pipes, file modes, locks and other processes; off Unix they skip.
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using Platzindex = std::array<int, 3>;
// Registers the three-record array with Qt's meta-type system, so it can be a QTest data column
// and be read back with QFETCH in bereichsblockUndPlatzindex.
Q_DECLARE_METATYPE(Platzindex)

namespace {

// Goes through the program's own field encoders, so the name is padded or cut to its 24-byte field
// and the score is right-aligned in three bytes. For example, "Erster" with 42 becomes the record
// "Erster" plus padding, then " 42".
HighscoreEintrag eintrag(const QString &name, int punkte)
{
    HighscoreEintrag e;
    e.Name = namensfeld(name);
    e.Punkte = punkteFeld(punkte);
    return e;
}

// Copies exactly 24 and 3 bytes with no encoding. This lets a record hold what the encoders never
// produce, such as left-aligned digits or garbage. Both pointers must reach that many bytes.
HighscoreEintrag eintragRoh(const char *name24, const char *punkte3)
{
    HighscoreEintrag e;
    std::memcpy(e.Name.data(), name24, 24);
    std::memcpy(e.Punkte.data(), punkte3, 3);
    return e;
}

/// Record k (1..210) of the file's bytes.
QByteArray datensatz(const QByteArray &datei, int k)
{
    // Records are 27 bytes (24 name, 3 score) packed with no separator, so record k starts at
    // 27·(k−1). Record 7 is bytes 162 to 188. Past the end, mid() gives a short or empty array
    // rather than failing.
    return datei.mid(27 * (k - 1), 27);
}

// A missing or unreadable file gives an empty array, which never equals a 5670-byte file, so a
// comparison against expected contents fails visibly.
QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this void helper on failure. The calling test function
// goes on running, but QtTest still records the failure.
void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

/// Every record named after its number ("Eintrag 17"), score = its number.
Highscoreeintraege nummerierteEintraege()
{
    // Record k sits at element k−1, so index and score differ by one: d[6] is "Eintrag 7" with 7
    // points, a fact the later datensatz checks rely on.
    Highscoreeintraege d;
    for (int k = 1; k <= Highscore_Anzahl; ++k)
        d[std::size_t(k - 1)] = eintrag(QStringLiteral("Eintrag %1").arg(k), k);
    return d;
}

/// Entry k of the many-writers test, as the test writer program makes it.
HighscoreEintrag eintragNr(int k)
{
    // The score cycles through 1..999 by 1 + k % 999, so no entry scores 0. k = 0 gives 1, k = 998
    // gives 999, and k = 999 wraps back to 1.
    return eintrag(QStringLiteral("Schreiber %1").arg(k), 1 + k % 999);
}

QByteArray bytesVon(const HighscoreEintrag &e)
{
    // Concatenates the raw name and score fields in file order, giving the 27 bytes the record
    // takes on disk, so it can be compared with datensatz().
    return QByteArray(e.Name.data(), qsizetype(e.Name.size())) + QByteArray(e.Punkte.data(), qsizetype(e.Punkte.size()));
}

/// Closes any modal dialog that shows up while it lives (a test expecting none would block)
/// and counts them.
class Dialogwaechter
{
public:
    // Counts every widget the callback receives, dialog or not. Tests assert that it stays 0.
    int unerwartet = 0;

private:
    // Each widget handed to the callback is counted, but only a QDialog is rejected, which closes
    // it as Cancel would; any other widget is counted and left open.
    Dialogautomat m_automat{{}, 0, [this](QWidget *w) {
                                ++unerwartet;
                                if (auto *dialog = qobject_cast<QDialog *>(w))
                                    dialog->reject();
                            }};
};

// An empty slot as a cleared file holds it: "Leer" padded to 24 bytes, then 0 right-aligned in
// three. 210 copies are what leeren() and each renewal must leave on disk.
const QByteArray LeererDatensatz = QByteArrayLiteral("Leer                      0");

#ifdef Q_OS_UNIX
// Uses lstat, so a symlink is examined itself rather than its target, and the FIFO is checked
// without opening it; opening one for reading would block until a writer appears.
bool istRohr(const QString &pfad)
{
    struct stat st;
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}
#endif

} // namespace

// The environment base is inherited protected so the slots can reach m_programm, m_ordner and
// m_meldungen. init and cleanup rebuild it around every test function, so no file, dialog or
// program state carries over from one test to the next.
class TestScore : public QObject, protected Programmumgebung
{
    Q_OBJECT

private slots:
    void init() { umgebungAnlegen(); }
    void cleanup() { umgebungAbbauen(); }

    // Score and classes
    void punkteBerechnen_data();
    void punkteBerechnen();
    void bereichsblockUndPlatzindex_data();
    void bereichsblockUndPlatzindex();
    void platzVerlangtEchtMehrPunkte_data();
    void platzVerlangtEchtMehrPunkte();
    void neuerPlatzSchiebtDieUnterenNachUnten();
    void namenWerdenNachDerKodierungAuf24ByteGekuerzt_data();
    void namenWerdenNachDerKodierungAuf24ByteGekuerzt();

    // The file
    void dateiHat210DatensaetzeZu27Byte();
    void lesefehler_data();
    void lesefehler();
    void laengereDateiZaehltMitIhrenErsten5670Byte();
    void fehlschlagBeimSchreibenLaesstAlteDateiGanz();
    void zweiProgrammeVerlierenKeineEintraege();
    void lebendeSperreWirdNieGebrochen();
    void mehrereProzesseVerlierenNichts();
    void beschreibbareDateiImSchreibgeschuetztenOrdner();
    void untergeschobenerEintragWirdNichtBenutzt_data();
    void untergeschobenerEintragWirdNichtBenutzt();
    void erneuernBehaeltEineInzwischenBrauchbareDatei();
    void paketdateiUeberDenHelfer_data();
    void paketdateiUeberDenHelfer();

    // The dialogs in the running program
    void startMeldetFehlendeDateiUndLegtSieAn();
    void startMitUntergeschobenerDateiLaeuftWeiter_data();
    void startMitUntergeschobenerDateiLaeuftWeiter();
    void laufMitPlatzFragtNachNamenUndErscheintInDerRuhmeshalle();
    void gespielterLaufEndetImEintragsdialog();
    void laufOhnePlatzBietetNeuesSpielAn();
    void abbrechenSchreibtNichts();
    void gehaltenesEnterBestaetigtNichts();
    void unbrauchbareDateiBeimAuswertenWirdErneuertOhneWertung();
    void okWartetAufGesperrteDatei();
    void okNachVerlorenemPlatzMeldetNurDiePunkte();
    void okBehaeltDieGelesenenEintraegeWennDieDateiWegIst_data();
    void okBehaeltDieGelesenenEintraegeWennDieDateiWegIst();
    void okInVerschwundenemOrdnerMeldetFehlerUndLaeuftWeiter();
    void ruhmeshalleBlaettertRundUndZeigtDieRichtigenDatensaetze_data();
    void ruhmeshalleBlaettertRundUndZeigtDieRichtigenDatensaetze();
    void ruhmeshalleZeigtNachLoeschenLeereEintraege();
    void ruhmeshalleBlaettertMitDerTastaturUndSagtDieSeiteAn();

private:
    // Hides the base version so that every dialog test runs with a lock wait of 200 ms. This keeps
    // tests that meet a held lock, such as okWartetAufGesperrteDatei, short.
    THauptfenster &gestartet()
    {
        THauptfenster &f = Programmumgebung::gestartet();
        m_programm->highscore().Sperrwartezeit_ms = 200;
        return f;
    }
    /// A finished run of kind 2 in range 0..9 without help: M = 10, H = 9, T seconds.
    void laufBeendet(THauptfenster &, int64_t sekunden)
    {
        // The window argument is unused; only the shared exercise state is set. Range 0..9 on both
        // axes is block 0, and kind 2 without help then maps to records 7..9, which is why the
        // dialog tests inspect record 7. Callers note 12 s as 83 points and 6 s as 166.
        // Spiel_aktiv is set so that the evaluation treats the run as live.
        Uebungszustand &z = m_programm->zustand();
        z.X_Begin = 0, z.X_Ende = 9, z.Y_Begin = 0, z.Y_Ende = 9;
        z.Spielart = Spielart::Koordinaten_eingeben;
        z.Hilfe_benutzt = false;
        z.MaxVersuche = 10;
        z.Treffer = 9;
        z.Versuche = 10;
        z.Startzeit = sekunden;
        z.Spiel_aktiv = true;
    }
    // The file the program under test uses, inside the per-test folder.
    // startMeldetFehlendeDateiUndLegtSieAn expects the program to create it there when it is
    // missing.
    QString pfad() const { return m_ordner->datei(QStringLiteral("highscore.dat")); }

};

// ---- Score and classes ----------------------------------------------------------------

void TestScore::punkteBerechnen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("maxVersuche");
    QTest::addColumn<int>("treffer");
    QTest::addColumn<int>("versuche");
    QTest::addColumn<qint64>("sekunden");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("versucheDanach");

    // Each row gives kind, tries setting M, hits H, tries V, elapsed seconds T, the expected
    // score, and the value Versuche must hold after scoring.
    QTest::newRow("1: M=10 H=10 T=30") << 1 << 10 << 10 << 10 << qint64(30) << 254 << 10;
    QTest::newRow("1: T=7 computes 1090, capped") << 1 << 10 << 10 << 10 << qint64(7) << 999 << 10;
    QTest::newRow("1: T=0 counts as 1 s") << 1 << 10 << 1 << 10 << qint64(0) << 763 << 10;
    QTest::newRow("2: M=10 H=9 T=12") << 2 << 10 << 9 << 10 << qint64(12) << 83 << 10;
    QTest::newRow("2: 166.5 rounds to even") << 2 << 10 << 8 << 10 << qint64(4) << 166 << 10;
    // Kinds 3 to 5 score from the tries and time only, so the hits column is 0 in these rows.
    QTest::newRow("3: V=4 T=10") << 3 << 10 << 0 << 4 << qint64(10) << 75 << 4;
    QTest::newRow("3: V=0 counts as 1") << 3 << 10 << 0 << 0 << qint64(600) << 5 << 1;
    QTest::newRow("4: V=5 T=1 h") << 4 << 10 << 0 << 5 << qint64(3600) << 599 << 5;
    QTest::newRow("4: V=5 T=49 h") << 4 << 10 << 0 << 5 << qint64(49 * 3600) << 599 << 5;
    QTest::newRow("4: 2.5 time units round to 2") << 4 << 10 << 0 << 5 << qint64(900000) << 300 << 5;
    QTest::newRow("4: V=0 T=0") << 4 << 10 << 0 << 0 << qint64(0) << 999 << 1;
    // Kind 5 expects Versuche raised from 3 to 4 by scoring. Kinds 3 and 4 keep their count,
    // except that 0 becomes 1 in the V=0 rows.
    QTest::newRow("5: V=3 T=11") << 5 << 10 << 0 << 3 << qint64(11) << 83 << 4;
    QTest::newRow("5: V=0 T=0") << 5 << 10 << 0 << 0 << qint64(0) << 999 << 1;
    // Kind 0 scores 0 and leaves Versuche alone.
    QTest::newRow("no kind") << 0 << 10 << 5 << 5 << qint64(20) << 0 << 5;
    // With hits above the tries setting, kind 1 expects 0 while kind 2, one hit over, expects the
    // 999 cap; these rows hold the current results in place.
    QTest::newRow("1: more hits than tries (setting lowered)") << 1 << 5 << 7 << 7 << qint64(30) << 0 << 7;
    QTest::newRow("2: hits one above tries: division by zero") << 2 << 5 << 6 << 6 << qint64(30) << 999 << 6;
}

void TestScore::punkteBerechnen()
{
    QFETCH(int, art);
    QFETCH(int, maxVersuche);
    QFETCH(int, treffer);
    QFETCH(int, versuche);
    QFETCH(qint64, sekunden);
    QFETCH(int, punkte);
    QFETCH(int, versucheDanach);

    auto z = std::make_unique<Uebungszustand>();
    z->Spielart = Spielart(art);
    z->MaxVersuche = maxVersuche;
    z->Treffer = uint16_t(treffer);
    z->Versuche = uint16_t(versuche);
    z->Startzeit = sekunden;

    // punkteBerechnen both returns the score and changes the state it is given. Afterwards Treffer
    // and Startzeit must be 0 and Versuche may be adjusted, so the checks below read the same
    // object after the call.
    QCOMPARE(::punkteBerechnen(*z, z->MaxVersuche), punkte);
    QCOMPARE(int(z->Versuche), versucheDanach);
    QCOMPARE(int(z->Treffer), 0);
    QCOMPARE(z->Startzeit, qint64(0));
}

void TestScore::bereichsblockUndPlatzindex_data()
{
    QTest::addColumn<QList<int>>("bereich");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("hilfe");
    QTest::addColumn<int>("block");
    QTest::addColumn<Platzindex>("index");

    // Every row fits first record = 30·block + 6·(kind−1) + 3·help + 1. For example, kind 3, block
    // 2 without help gives 60 + 12 + 0 + 1 = 73. That makes 7 blocks × 5 kinds × 2 help states × 3
    // places = 210 records.
    QTest::newRow("0..9") << QList<int>{0, 9, 0, 9} << 1 << false << 0 << Platzindex{{1, 2, 3}};
    QTest::newRow("0..49 with help") << QList<int>{0, 49, 0, 49} << 1 << true << 1 << Platzindex{{34, 35, 36}};
    QTest::newRow("0..99 kind 3") << QList<int>{0, 99, 0, 99} << 3 << false << 2 << Platzindex{{73, 74, 75}};
    // A range of −9..9 must map to block 3 however it was chosen, including through the custom
    // dialog.
    QTest::newRow("-9..9 (also from the custom dialog)")
        << QList<int>{-9, 9, -9, 9} << 2 << true << 3 << Platzindex{{100, 101, 102}};
    QTest::newRow("-19..19") << QList<int>{-19, 19, -19, 19} << 5 << false << 4 << Platzindex{{145, 146, 147}};
    QTest::newRow("-49..49") << QList<int>{-49, 49, -49, 49} << 4 << false << 5 << Platzindex{{169, 170, 171}};
    // Any range not among the six fixed ones, including axes that differ, falls into block 6.
    QTest::newRow("custom 0..20") << QList<int>{0, 20, 0, 20} << 1 << false << 6 << Platzindex{{181, 182, 183}};
    QTest::newRow("axes differ") << QList<int>{0, 9, 0, 49} << 5 << true << 6 << Platzindex{{208, 209, 210}};
    // Kind 0 has no class; its record numbers are all 0.
    QTest::newRow("no kind: no places") << QList<int>{0, 9, 0, 9} << 0 << false << 0 << Platzindex{{0, 0, 0}};
}

void TestScore::bereichsblockUndPlatzindex()
{
    QFETCH(QList<int>, bereich);
    QFETCH(int, art);
    QFETCH(bool, hilfe);
    QFETCH(int, block);
    QFETCH(Platzindex, index);

    QCOMPARE(Bereichsblock(bereich[0], bereich[1], bereich[2], bereich[3]), block);
    QCOMPARE(Platzindex_berechnen(art, hilfe, block), index);
}

void TestScore::platzVerlangtEchtMehrPunkte_data()
{
    QTest::addColumn<QByteArray>("erster");
    QTest::addColumn<QByteArray>("zweiter");
    QTest::addColumn<QByteArray>("dritter");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("platz");

    // Place 4 means no place. A score must be strictly above an entry to take that entry's place,
    // so 0 against an empty class of zeros gets nothing, while 1 takes place 1.
    QTest::newRow("empty class, 0 points") << QByteArray("  0") << QByteArray("  0") << QByteArray("  0") << 0 << 4;
    QTest::newRow("empty class, 1 point") << QByteArray("  0") << QByteArray("  0") << QByteArray("  0") << 1 << 1;
    QTest::newRow("equal to third") << QByteArray("300") << QByteArray("200") << QByteArray("100") << 100 << 4;
    QTest::newRow("above third") << QByteArray("300") << QByteArray("200") << QByteArray("100") << 101 << 3;
    QTest::newRow("equal to second") << QByteArray("300") << QByteArray("200") << QByteArray("100") << 200 << 3;
    QTest::newRow("equal to first") << QByteArray("300") << QByteArray("200") << QByteArray("100") << 300 << 2;
    QTest::newRow("above first") << QByteArray("300") << QByteArray("200") << QByteArray("100") << 301 << 1;
    // Only right-aligned digits count as a number. "5  " reads as 0, so 1 point beats the second
    // place but not the 999 above it.
    QTest::newRow("left-aligned digits are no number")
        << QByteArray("999") << QByteArray("5  ") << QByteArray("  0") << 1 << 2;
    QTest::newRow("garbage counts as 0") << QByteArray("500") << QByteArray("x?!") << QByteArray("   ") << 7 << 2;
}

void TestScore::platzVerlangtEchtMehrPunkte()
{
    QFETCH(QByteArray, erster);
    QFETCH(QByteArray, zweiter);
    QFETCH(QByteArray, dritter);
    QFETCH(int, punkte);
    QFETCH(int, platz);

    Highscoreeintraege d = leereHighscoreeintraege();
    const char *name = "Schon da                ";
    // Platzindex holds 1-based record numbers, so class {37, 38, 39} is array elements 36 to 38.
    d[36] = eintragRoh(name, erster.constData());
    d[37] = eintragRoh(name, zweiter.constData());
    d[38] = eintragRoh(name, dritter.constData());
    QCOMPARE(platzFinden(d, Platzindex{{37, 38, 39}}, punkte), platz);
}

void TestScore::neuerPlatzSchiebtDieUnterenNachUnten()
{
    const Platzindex index{{7, 8, 9}};
    Highscoreeintraege d = leereHighscoreeintraege();
    d[6] = eintrag(QStringLiteral("Anna"), 300);
    d[7] = eintrag(QStringLiteral("Bert"), 200);
    d[8] = eintrag(QStringLiteral("Cleo"), 100);
    const Highscoreeintraege vorher = d;

    Highscoreeintraege erster = d;
    // Place 1 shifts the old first and second down by one, and the old third drops out of the
    // table; place 2 and place 3 shift correspondingly less.
    eintragen(erster, index, 1, eintrag(QStringLiteral("Neu"), 400));
    QCOMPARE(erster[6], eintrag(QStringLiteral("Neu"), 400));
    QCOMPARE(erster[7], vorher[6]);
    QCOMPARE(erster[8], vorher[7]);

    Highscoreeintraege zweiter = d;
    eintragen(zweiter, index, 2, eintrag(QStringLiteral("Neu"), 250));
    QCOMPARE(zweiter[6], vorher[6]);
    QCOMPARE(zweiter[7], eintrag(QStringLiteral("Neu"), 250));
    QCOMPARE(zweiter[8], vorher[7]);

    Highscoreeintraege dritter = d;
    eintragen(dritter, index, 3, eintrag(QStringLiteral("Neu"), 150));
    QCOMPARE(dritter[7], vorher[7]);
    QCOMPARE(dritter[8], eintrag(QStringLiteral("Neu"), 150));

    // Nothing outside the class moves.
    for (std::size_t i = 0; i < d.size(); ++i)
        if (i < 6 || i > 8)
            QCOMPARE(erster[i], vorher[i]);
}

void TestScore::namenWerdenNachDerKodierungAuf24ByteGekuerzt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("feld");

    QTest::newRow("short") << QStringLiteral("Mein Name") << QByteArray("Mein Name               ");
    QTest::newRow("empty") << QString() << QByteArray(24, ' ');
    QTest::newRow("30 characters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234")
                                   << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWX");
    QTest::newRow("umlauts are one byte") << QStringLiteral("Jürgen Weiß") << QByteArray("J\xFCrgen Wei\xDF             ");
    QTest::newRow("24 umlauts") << QString(30, QChar(0xE4)) << QByteArray(24, '\xE4');
    QTest::newRow("outside Latin-1") << QStringLiteral("\u0141ukasz \u20AC") << QByteArray("?ukasz ?                ");
    QTest::newRow("emoji is one character") << QStringLiteral("A\U0001F600B") << QByteArray("A?B                     ");
    // A base letter followed by a combining accent must become the single precomposed Latin-1
    // byte, so the name is brought to composed form before it is encoded.
    QTest::newRow("decomposed accent") << QStringLiteral("Rene\u0301") << QByteArray("Ren\xE9                    ");
}

void TestScore::namenWerdenNachDerKodierungAuf24ByteGekuerzt()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, feld);
    const auto n = namensfeld(name);
    // The field is always 24 bytes: shorter names are space-padded, and the cut happens after
    // encoding, so 30 umlauts still give exactly 24 bytes.
    QCOMPARE(QByteArray(n.data(), 24), feld);
}

// ---- The file -------------------------------------------------------------------------

void TestScore::dateiHat210DatensaetzeZu27Byte()
{
#ifdef Q_OS_UNIX
    Highscoreeintraege d = leereHighscoreeintraege();
    d[0] = eintrag(QStringLiteral("Erster"), 42);
    d[209] = eintrag(QStringLiteral("Letzter"), 999);
    // Others sharing the file read it: a new file gets the usual mode, a replaced one keeps its own.
    const auto maske = qScopeGuard([alt = ::umask(022)] { ::umask(alt); });
    QVERIFY(Highscoredatei(pfad()).leeren().ok());
    QCOMPARE(inhalt(pfad()), LeererDatensatz.repeated(210));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(pfad()).constData(), &st), 0);
    // With umask 022 in force, the freshly created file must come out as 0644.
    QCOMPARE(st.st_mode & 07777, mode_t(0644));
    QCOMPARE(::chmod(QFile::encodeName(pfad()).constData(), 0664), 0);
    // Clearing a file that already exists must keep its mode of 0664. A file re-created under
    // umask 022 would show 0644 again, so the check tells the two cases apart.
    QVERIFY(Highscoredatei(pfad()).leeren().ok());
    QCOMPARE(::stat(QFile::encodeName(pfad()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0664));

    const QByteArray bytes = highscoreBytes(d);
    // 210 records × 27 bytes = 5670, with no header and no trailing newline.
    QCOMPARE(bytes.size(), 5670);
    QCOMPARE(datensatz(bytes, 1), QByteArray("Erster                   42"));
    QCOMPARE(datensatz(bytes, 2), LeererDatensatz);
    QCOMPARE(datensatz(bytes, 210), QByteArray("Letzter                 999"));
    // Reading the bytes back must give the same table, so the writer and reader agree byte for
    // byte.
    QCOMPARE(highscoreeintraegeAus(bytes), d);
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

void TestScore::lesefehler_data()
{
    QTest::addColumn<QString>("relativ");
    // The last column is the exact text shown to the user, with its numeric code in brackets.
    QTest::addColumn<int>("dateigroesse"); // -1: no file
    QTest::addColumn<QString>("zeile");

    QTest::newRow("missing file") << QStringLiteral("highscore.dat") << -1
                                  << QStringLiteral("Reset Error: Datei nicht gefunden. (2)");
    QTest::newRow("missing folder") << QStringLiteral("fehlt/highscore.dat") << -1
                                    << QStringLiteral("Reset Error: Verzeichniss nicht gefunden. (3)");
    QTest::newRow("folder is a file") << QStringLiteral("datei/highscore.dat") << -1
                                      << QStringLiteral("Reset Error: Verzeichniss nicht gefunden. (3)");
    QTest::newRow("short file") << QStringLiteral("highscore.dat") << 5669
                                << QStringLiteral("BlockRead Error: Unbekannter Fehler (100)");
    QTest::newRow("empty file") << QStringLiteral("highscore.dat") << 0
                                << QStringLiteral("BlockRead Error: Unbekannter Fehler (100)");
    QTest::newRow("a folder, not a file") << QStringLiteral("ordner") << -1
                                          << QStringLiteral("Reset Error: Unbekannter Fehler (5)");
    // Planted by another user of a shared folder: neither is read through, neither blocks.
    QTest::newRow("symlink to a full-size file") << QStringLiteral("verknuepfung") << -1
                                                 << QStringLiteral("Reset Error: Unbekannter Fehler (5)");
    QTest::newRow("named pipe") << QStringLiteral("rohr") << -1
                                << QStringLiteral("Reset Error: Unbekannter Fehler (5)");
}

void TestScore::lesefehler()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, relativ);
    QFETCH(int, dateigroesse);
    QFETCH(QString, zeile);

    // Every fixture is built for every row: a plain file "datei", so that "datei/highscore.dat"
    // has a parent that is no directory; a folder; a full-size file with a symlink to it; and a
    // FIFO.
    schreiben(m_ordner->datei(QStringLiteral("datei")), "x");
    QDir(m_ordner->pfad()).mkdir(QStringLiteral("ordner"));
    schreiben(m_ordner->datei(QStringLiteral("fremd")), highscoreBytes(leereHighscoreeintraege()));
    QVERIFY(QFile::link(m_ordner->datei(QStringLiteral("fremd")), m_ordner->datei(QStringLiteral("verknuepfung"))));
    QCOMPARE(::mkfifo(QFile::encodeName(m_ordner->datei(QStringLiteral("rohr"))).constData(), 0600), 0);
    const QString p = m_ordner->datei(relativ);
    // Only the size rows write the file, each a valid file cut short: 5669 bytes is one byte under
    // a full file, and 0 is empty.
    if (dateigroesse >= 0)
        schreiben(p, LeererDatensatz.repeated(210).left(dateigroesse));

    Highscoreeintraege d = nummerierteEintraege();
    const auto fehler = Highscoredatei(p).lesen(d);
    // The result of lesen is true when reading failed. On failure the table passed in must be left
    // exactly as it was.
    QVERIFY(fehler);
    QCOMPARE(fehler->zeile(), zeile);
    QCOMPARE(d, nummerierteEintraege()); // untouched
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

void TestScore::laengereDateiZaehltMitIhrenErsten5670Byte()
{
    // A score field that is no number does not stop the reading either.
    Highscoreeintraege d = nummerierteEintraege();
    d[6] = eintragRoh("Kaputt                  ", "x?!");
    schreiben(pfad(), highscoreBytes(d) + QByteArray(100, 'Z'));

    Highscoreeintraege gelesen;
    // A false result means the read succeeded. The extra 100 bytes are ignored, and the unparsable
    // score is kept as its raw bytes.
    QVERIFY(!Highscoredatei(pfad()).lesen(gelesen));
    QCOMPARE(gelesen, d);

    // The next write leaves exactly 5670 bytes, the damaged record displaced, not lost.
    const Dateiergebnis r = Highscoredatei(pfad()).eintragen({{7, 8, 9}}, eintrag(QStringLiteral("Neu"), 500), 500);
    QCOMPARE(r.status, Dateiergebnis::Geschrieben);
    QCOMPARE(r.Platz, 1);
    const QByteArray danach = inhalt(pfad());
    QCOMPARE(danach.size(), 5670);
    QCOMPARE(datensatz(danach, 7), QByteArray("Neu                     500"));
    QCOMPARE(datensatz(danach, 8), QByteArray("Kaputt                  x?!"));
    QCOMPARE(datensatz(danach, 9), QByteArray("Eintrag 8                 8"));
    QCOMPARE(datensatz(danach, 10), datensatz(highscoreBytes(d), 10));
}

void TestScore::fehlschlagBeimSchreibenLaesstAlteDateiGanz()
{
#ifdef Q_OS_UNIX
    const QByteArray alt = highscoreBytes(nummerierteEintraege());
    schreiben(pfad(), alt);

    // A full disk: writes beyond 1000 bytes fail (works as root too).
    struct rlimit vorher;
    // Keeps the current file-size limit so it can be restored right after the one write under
    // test.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
    // process.
    auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit klein = vorher;
    klein.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
    const Dateiergebnis voll = Highscoredatei(pfad()).leeren();
    // The limits are restored at once, so later writes in this process are not cut at 1000 bytes.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alterHandler);

    QCOMPARE(voll.status, Dateiergebnis::Schreibfehler);
    QVERIFY2(voll.meldung().contains(pfad()), qPrintable(voll.meldung()));
    QVERIFY(voll.meldung().contains(QStringLiteral("konnte nicht geschrieben werden")));
    QCOMPARE(inhalt(pfad()), alt);
    // Only highscore.dat may remain, so a failed write must not leave a temporary file behind.
    QCOMPARE(QDir(m_ordner->pfad()).entryList(QDir::Files), QStringList(QStringLiteral("highscore.dat"))); // no litter

    // A folder that does not exist, or is a file.
    schreiben(m_ordner->datei(QStringLiteral("datei")), "x");
    // A missing folder and a folder path that is really a file must both be reported as not
    // existing.
    for (const QString &p : {m_ordner->datei(QStringLiteral("fehlt/highscore.dat")),
                             m_ordner->datei(QStringLiteral("datei/highscore.dat"))}) {
        const Dateiergebnis r = Highscoredatei(p).leeren();
        QCOMPARE(r.status, Dateiergebnis::Schreibfehler);
        QVERIFY2(r.meldung().contains(QStringLiteral("existiert nicht")), qPrintable(r.meldung()));
    }
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

void TestScore::zweiProgrammeVerlierenKeineEintraege()
{
    QVERIFY(Highscoredatei(pfad()).leeren().ok());
    const Platzindex klasse{{7, 8, 9}};

    // Both evaluate their run against the same (empty) file ...
    Highscoreeintraege sichtA, sichtB;
    // Both reads succeed on the cleared file, so each program would see place 1 for its score.
    QVERIFY(!Highscoredatei(pfad()).lesen(sichtA));
    QVERIFY(!Highscoredatei(pfad()).lesen(sichtB));
    QCOMPARE(platzFinden(sichtA, klasse, 500), 1);
    QCOMPARE(platzFinden(sichtB, klasse, 400), 1);

    // ... and save one after the other: the second one finds the first one's entry.
    const Dateiergebnis a = Highscoredatei(pfad()).eintragen(klasse, eintrag(QStringLiteral("A"), 500), 500);
    const Dateiergebnis b = Highscoredatei(pfad()).eintragen(klasse, eintrag(QStringLiteral("B"), 400), 400);
    // A different class is untouched by the first two entries and gets place 1 on its own.
    const Dateiergebnis c = Highscoredatei(pfad()).eintragen({{1, 2, 3}}, eintrag(QStringLiteral("C"), 9), 9);
    QCOMPARE(a.Platz, 1);
    QCOMPARE(b.Platz, 2);
    QCOMPARE(c.Platz, 1);

    QByteArray datei = inhalt(pfad());
    QCOMPARE(datensatz(datei, 7), QByteArray("A                       500"));
    QCOMPARE(datensatz(datei, 8), QByteArray("B                       400"));
    QCOMPARE(datensatz(datei, 1), QByteArray("C                         9"));
    // The result carries the table as written, identical to the file's contents afterwards.
    QCOMPARE(c.daten, highscoreeintraegeAus(datei)); // what the file holds now

    // One that no longer reaches a place leaves the file alone.
    Highscoredatei(pfad()).eintragen(klasse, eintrag(QStringLiteral("D"), 450), 450);
    // After D, the class holds 500, 450 and 400. E's 400 only equals the third place, so the
    // result is place 4, status Unveraendert, and record 9 still holds B.
    const Dateiergebnis e = Highscoredatei(pfad()).eintragen(klasse, eintrag(QStringLiteral("E"), 400), 400);
    QCOMPARE(e.status, Dateiergebnis::Unveraendert);
    QCOMPARE(e.Platz, 4);
    datei = inhalt(pfad());
    QCOMPARE(datensatz(datei, 9), QByteArray("B                       400"));
}

// The lock of a program that still runs is never broken, however old its file looks (the
// clocks of the PCs sharing a network folder differ); the kernel frees it when that program
// ends. Nothing else beside the file plays a part: a folder named like a lock file is ignored.
void TestScore::lebendeSperreWirdNieGebrochen()
{
#ifdef Q_OS_UNIX
    QVERIFY(Highscoredatei(pfad()).leeren().ok());
    // A folder named like a lock file must neither block the write nor be taken for a lock.
    QVERIFY(QDir(m_ordner->pfad()).mkdir(QStringLiteral("highscore.dat.lock")));
    const QByteArray vorher = inhalt(pfad());
    const QByteArray name = QFile::encodeName(pfad());

    // The child reports over this pipe whether it got the lock, so the timing below starts only
    // once the lock is really held.
    int bereit[2];
    QCOMPARE(::pipe(bereit), 0);
    // The forked child opens the file and takes an open-file-description write lock; with l_start
    // and l_len zero it covers the whole file. The child then pauses forever, so the lock lives
    // exactly as long as the child.
    const pid_t anderer = ::fork();
    QVERIFY(anderer >= 0);
    if (anderer == 0) {
        const int fd = ::open(name.constData(), O_RDWR);
        struct flock f = {};
        f.l_type = F_WRLCK;
        f.l_whence = SEEK_SET;
        // '1' is sent only if both the open and the non-blocking lock succeeded.
        const char ok = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &f) == 0 ? '1' : '0';
        // _exit skips the parent's exit handlers, which a forked child must not run.
        if (::write(bereit[1], &ok, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    // Kills and reaps the child and closes both pipe ends, however the test ends, so no process
    // keeps the lock held.
    const auto beenden = qScopeGuard([&] {
        ::kill(anderer, SIGKILL);
        ::waitpid(anderer, nullptr, 0);
        ::close(bereit[0]);
        ::close(bereit[1]);
    });
    char ok = 0;
    // Blocks until the child has answered.
    QCOMPARE(::read(bereit[0], &ok, 1), ssize_t(1));
    QCOMPARE(ok, '1');
    // Sets the file's access and modification times two hours back, so the file looks long
    // abandoned.
    const struct timespec alt[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, name.constData(), alt, 0), 0);

    QElapsedTimer uhr;
    uhr.start();
    // A wait of 300 ms is passed in. Taking at least 250 ms shows the write waited for the lock
    // and then gave up instead of breaking it.
    const Dateiergebnis r = Highscoredatei(pfad(), 300).eintragen({{1, 2, 3}}, eintrag(QStringLiteral("A"), 5), 5);
    QVERIFY(uhr.elapsed() >= 250);
    QCOMPARE(r.status, Dateiergebnis::Gesperrt);
    QVERIFY2(r.meldung().contains(pfad()) && r.meldung().contains(QStringLiteral("anderen Programm")),
             qPrintable(r.meldung()));
    // A refused write leaves the file byte for byte as it was.
    QCOMPARE(inhalt(pfad()), vorher);

    ::kill(anderer, SIGKILL);
    ::waitpid(anderer, nullptr, 0);
    // Once the child is killed, the kernel has released its lock, so the same write now succeeds.
    QCOMPARE(Highscoredatei(pfad(), 300).eintragen({{1, 2, 3}}, eintrag(QStringLiteral("A"), 5), 5).status,
             Dateiergebnis::Geschrieben);
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// Programs of several pupils save into one shared file at the same time: every entry stays.
void TestScore::mehrereProzesseVerlierenNichts()
{
    QVERIFY(Highscoredatei(pfad()).leeren().ok());
    constexpr int Prozesse = 4;
    // 210 records make 70 classes of three. Entry k goes to the class starting at record 3k+1, so
    // each of the 60 entries takes place 1 of a class of its own.
    constexpr int Eintraege = 15; // each into a class of its own, 60 of the 70
    std::vector<std::unique_ptr<QProcess>> schreiber;
    for (int p = 0; p < Prozesse; ++p) {
        auto prozess = std::make_unique<QProcess>();
        prozess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The writer gets the mode, the file, the first entry number and the count, so the four
        // processes write disjoint ranges 0..14, 15..29 and so on.
        prozess->start(QStringLiteral(QUADRIMUNDO_TESTSCHREIBER),
                       {QStringLiteral("highscore"), pfad(), QString::number(p * Eintraege), QString::number(Eintraege)});
        schreiber.push_back(std::move(prozess));
    }
    for (auto &prozess : schreiber) {
        // Every writer must finish within 60 s and exit with 0 before the file is checked.
        QVERIFY(prozess->waitForFinished(60000));
        QCOMPARE(prozess->exitCode(), 0);
    }
    const QByteArray datei = inhalt(pfad());
    for (int k = 0; k < Prozesse * Eintraege; ++k)
        QCOMPARE(datensatz(datei, 3 * k + 1), bytesVon(eintragNr(k)));
}

// A pupil may write the shared file but create nothing in its folder: the save rewrites the
// file in place, and leaves nothing behind.
void TestScore::beschreibbareDateiImSchreibgeschuetztenOrdner()
{
#ifdef Q_OS_UNIX
    const QString ordner = m_ordner->datei(QStringLiteral("gemeinsam"));
    QVERIFY(QDir().mkdir(ordner));
    const QString p = ordner + QStringLiteral("/highscore.dat");
    schreiben(p, highscoreBytes(nummerierteEintraege()));
    // The file is writable by everyone, the folder 0555 allows no new entry in it, and the parent
    // 0755 lets the ordinary user reach the folder.
    QCOMPARE(::chmod(QFile::encodeName(p).constData(), 0666), 0);
    QCOMPARE(::chmod(QFile::encodeName(ordner).constData(), 0555), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_ordner->pfad()).constData(), 0755), 0);
    // Makes the folder writable again so the temporary directory can be removed.
    const auto zurueck = qScopeGuard([&] { ::chmod(QFile::encodeName(ordner).constData(), 0755); });

    Dateiergebnis r;
    {
        // Acts as an ordinary user only for this block; the checks below run with the original
        // rights.
        AlsGewoehnlicherBenutzer schueler;
        // Confirms the folder really refuses new entries for this user, so a successful write
        // cannot come from a temporary file renamed into place.
        QVERIFY(!Dateizugriff::ordnerBeschreibbar(ordner));
        r = Highscoredatei(p).eintragen({{7, 8, 9}}, eintrag(QStringLiteral("Neu"), 500), 500);
    }
    QCOMPARE(r.status, Dateiergebnis::Geschrieben);
    const QByteArray danach = inhalt(p);
    QCOMPARE(danach.size(), 5670);
    QCOMPARE(datensatz(danach, 7), QByteArray("Neu                     500"));
    QCOMPARE(datensatz(danach, 8), QByteArray("Eintrag 7                 7"));
    QCOMPARE(datensatz(danach, 210), QByteArray("Eintrag 210             210"));
    // Hidden entries are listed too, so a leftover temporary or lock file would show up.
    QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList(QStringLiteral("highscore.dat")));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

void TestScore::untergeschobenerEintragWirdNichtBenutzt_data()
{
    QTest::addColumn<QString>("untergeschoben"); // which name another user planted (the file's)
    QTest::addColumn<bool>("rohr");              // a named pipe rather than a symlink
    QTest::addColumn<bool>("zielDa");            // whether the file the symlink points at exists

    QTest::newRow("file, symlink to another's file") << QStringLiteral("highscore.dat") << false << true;
    QTest::newRow("file, symlink to a file not there yet") << QStringLiteral("highscore.dat") << false << false;
    // Opening a pipe waits for a writer that never comes.
    QTest::newRow("file, named pipe") << QStringLiteral("highscore.dat") << true << false;
}

void TestScore::untergeschobenerEintragWirdNichtBenutzt()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, untergeschoben);
    QFETCH(bool, rohr);
    QFETCH(bool, zielDa);

    // Another user's file, outside the shared folder.
    QVERIFY(QDir(m_ordner->pfad()).mkdir(QStringLiteral("heim")));
    const QString fremd = m_ordner->datei(QStringLiteral("heim/notizen.txt"));
    const QByteArray fremdInhalt = highscoreBytes(nummerierteEintraege());
    if (zielDa)
        schreiben(fremd, fremdInhalt);
    // The file is removed so the planted entry takes its name alone.
    QFile::remove(pfad());
    const QString ort = m_ordner->datei(untergeschoben);
    if (rohr)
        QCOMPARE(::mkfifo(QFile::encodeName(ort).constData(), 0666), 0);
    else
        QVERIFY(QFile::link(fremd, ort));
    // Reading the pipe itself here would hang the test.
    const auto dateiinhalt = [&] { return rohr ? QByteArray() : inhalt(pfad()); };
    const QByteArray vorher = dateiinhalt();

    const Platzindex klasse{{7, 8, 9}};
    // Each of the three ways the program writes the file must refuse the planted entry.
    const std::pair<const char *, std::function<Dateiergebnis(Highscoredatei &)>> schritte[] = {
        {"leeren", [](Highscoredatei &d) { return d.leeren(); }},
        {"erneuern", [](Highscoredatei &d) { return d.erneuernWennUnbrauchbar(); }},
        {"eintragen", [&](Highscoredatei &d) { return d.eintragen(klasse, eintrag(QStringLiteral("A"), 500), 500); }},
    };
    for (const auto &[name, schritt] : schritte) {
        // Refused before any waiting for the lock.
        Highscoredatei datei(pfad(), 5000);
        QElapsedTimer uhr;
        uhr.start();
        const Dateiergebnis r = schritt(datei);
        QVERIFY2(uhr.elapsed() < 2500, name);
        QVERIFY2(r.status == Dateiergebnis::Schreibfehler, name);
        const QString grund = rohr ? QStringLiteral("keine gewöhnliche Datei") : QStringLiteral("symbolische Verknüpfung");
        QVERIFY2(r.meldung().contains(ort) && r.meldung().contains(grund), qPrintable(r.meldung()));
        // The planted entry stays as it is: neither replaced nor removed.
        QVERIFY2(rohr ? istRohr(ort) : QFileInfo(ort).isSymLink(), name);
        // A symlink whose target is missing must not cause that target to be created.
        QCOMPARE(QFileInfo::exists(fremd), zielDa);
        if (zielDa)
            QCOMPARE(inhalt(fremd), fremdInhalt);
        QCOMPARE(dateiinhalt(), vorher);
    }
    // QDir::System also lists FIFOs and broken symlinks, so the count of 1 is the planted entry
    // alone; "heim" is a folder and not counted.
    QCOMPARE(QDir(m_ordner->pfad()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(),
             1); // no temporary file left behind
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

void TestScore::paketdateiUeberDenHelfer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("ausgabe");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<int>("platz");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Platz 2") << 0 << QByteArray("2\n") << int(Dateiergebnis::Geschrieben) << 2 << QString();
    QTest::newRow("kein Platz") << 0 << QByteArray("4\n") << int(Dateiergebnis::Unveraendert) << 4 << QString();
    QTest::newRow("anderer Helfer sperrt") << 4 << QByteArray() << int(Dateiergebnis::Gesperrt) << 4
                                           << QStringLiteral("von einem anderen Programm benutzt");
    QTest::newRow("nicht eingerichtet") << 3 << QByteArray() << int(Dateiergebnis::Schreibfehler) << 4
                                        << QStringLiteral("dpkg-reconfigure quadrimundo");
    QTest::newRow("Helfer fehlt") << -1 << QByteArray() << int(Dateiergebnis::Schreibfehler) << 4
                                  << QStringLiteral("fehlt oder kann nicht gestartet werden");
}

// The package's shared hall of fame, which this user may not write, is changed through its
// helper alone: the class's first entry, the name as its 24 bytes of ISO 8859-1 in hexadecimal
// (no locale can change them), the score. What the helper prints is the place reached, and its
// failures read as the program's own. A user who may write the file writes it himself.
void TestScore::paketdateiUeberDenHelfer()
{
#ifdef Q_OS_UNIX
    QFETCH(int, status);
    QFETCH(QByteArray, ausgabe);
    QFETCH(int, ergebnis);
    QFETCH(int, platz);
    QFETCH(QString, meldung);
    // Switching to an ordinary user requires root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        QSKIP("needs root to play a pupil");
    QTemporaryDir ordner;
    // The folder is opened to all users; the file itself, made by root, stays unwritable for the
    // pupil, which forces the helper path.
    QCOMPARE(::chmod(QFile::encodeName(ordner.path()).constData(), 0777), 0);
    const QString hs = ordner.filePath(QStringLiteral("highscore.dat"));
    QVERIFY(Highscoredatei(hs).leeren().ok());
    const QByteArray vorher = inhalt(hs);
    const QString aufruf = ordner.filePath(QStringLiteral("aufruf"));
    // The first field is the file and the second the helper program.
    Schreibhelfer helfer{hs, ordner.filePath(QStringLiteral("helfer"))};
    if (status >= 0) {
        QFile skript(helfer.programm);
        QVERIFY(skript.open(QIODevice::WriteOnly));
        // The fake helper writes each argument on its own line to the "aufruf" file, prints the
        // canned output and exits with the row's status. Row −1 writes no script, so the helper is
        // missing.
        skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >'" + QFile::encodeName(aufruf) + "'\nprintf '" + ausgabe.replace("\n", "\\n")
                     + "'\nexit " + QByteArray::number(status) + "\n");
        skript.close();
        QCOMPARE(::chmod(QFile::encodeName(helfer.programm).constData(), 0755), 0);
    }
    HighscoreEintrag neu;
    neu.Name = namensfeld(QStringLiteral("J\u00F6rg"));
    neu.Punkte = punkteFeld(500);

    Dateiergebnis r;
    {
        AlsGewoehnlicherBenutzer schueler;
        const Highscoredatei datei(hs, 1000, helfer);
        // ueberHelfer is true only while the user cannot write the file.
        QVERIFY(datei.ueberHelfer());
        r = Highscoredatei(hs, 1000, helfer).eintragen({{4, 5, 6}}, neu, 500);
    }
    QCOMPARE(int(r.status), ergebnis);
    QCOMPARE(r.Platz, platz);
    QVERIFY2(r.meldung().contains(meldung), qPrintable(r.meldung()));
    if (status >= 0)
        QCOMPARE(inhalt(aufruf), QByteArray("eintragen\n4\n4af67267") + QByteArray(20, ' ').toHex() + "\n500\n");
    // The fake helper never touches the file, so it stays unchanged in every row, even when the
    // helper reports place 2.
    QCOMPARE(inhalt(hs), vorher);

    // Whoever may write it (root here) does so himself.
    QFile::remove(aufruf);
    // Root can write the file, so the helper is bypassed, and "aufruf" must not reappear.
    QVERIFY(!Highscoredatei(hs, 1000, helfer).ueberHelfer());
    QCOMPARE(Highscoredatei(hs, 1000, helfer).eintragen({{4, 5, 6}}, neu, 500).status, Dateiergebnis::Geschrieben);
    QVERIFY(!QFile::exists(aufruf));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

void TestScore::erneuernBehaeltEineInzwischenBrauchbareDatei()
{
    const QByteArray gut = highscoreBytes(nummerierteEintraege());
    schreiben(pfad(), gut);
    // A file that reads cleanly is kept: the status is Unveraendert and the bytes are unchanged.
    const Dateiergebnis behalten = Highscoredatei(pfad()).erneuernWennUnbrauchbar();
    QCOMPARE(behalten.status, Dateiergebnis::Unveraendert);
    QCOMPARE(inhalt(pfad()), gut);

    schreiben(pfad(), gut.left(100));
    const Dateiergebnis erneuert = Highscoredatei(pfad()).erneuernWennUnbrauchbar();
    QCOMPARE(erneuert.status, Dateiergebnis::Geschrieben);
    // Renewal notes that the trigger was a read error, and it leaves a freshly cleared file.
    QVERIFY(erneuert.lesefehler);
    QCOMPARE(inhalt(pfad()), LeererDatensatz.repeated(210));
}

// ---- The dialogs in the running program -----------------------------------------------

void TestScore::startMeldetFehlendeDateiUndLegtSieAn()
{
    // The program is built and started directly, not through gestartet(), so the start sees the
    // missing file.
    m_programm = std::make_unique<TProgramm>(m_ordner->systemordner());
    m_programm->starten();

    const QStringList texte = m_meldungen->texte();
    const int i = texte.indexOf(QStringLiteral("Reset Error: Datei nicht gefunden. (2)"));
    QVERIFY2(i >= 0, qPrintable(texte.join(QLatin1Char('|'))));
    // The renewal notice must follow the error at once, and the renewed file must be a cleared
    // one.
    QCOMPARE(texte.value(i + 1), QStringLiteral("Die Highscores sind unbrauchbar und werden erneuert!"));
    QCOMPARE(m_meldungen->meldungen[i].titel, QStringLiteral("Quadrimundo"));
    QCOMPARE(inhalt(pfad()), LeererDatensatz.repeated(210));
}

void TestScore::startMitUntergeschobenerDateiLaeuftWeiter_data()
{
    QTest::addColumn<bool>("rohr");
    QTest::addColumn<QString>("grund");
    // Planted under the highscore file's name by a pupil, in a shared folder.
    QTest::newRow("symlink to a teacher's file") << false << QStringLiteral("symbolische Verknüpfung");
    QTest::newRow("named pipe") << true << QStringLiteral("keine gewöhnliche Datei");
}

void TestScore::startMitUntergeschobenerDateiLaeuftWeiter()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, rohr);
    QFETCH(QString, grund);

    const QString fremd = m_ordner->datei(QStringLiteral("zeugnisse.txt"));
    schreiben(fremd, "Noten");
    if (rohr)
        QCOMPARE(::mkfifo(QFile::encodeName(pfad()).constData(), 0666), 0);
    else
        QVERIFY(QFile::link(fremd, pfad()));

    m_programm = std::make_unique<TProgramm>(m_ordner->systemordner());
    // Starting must succeed despite the planted entry.
    QVERIFY(m_programm->starten()); // goes on

    const QStringList texte = m_meldungen->texte();
    const int i = texte.indexOf(QStringLiteral("Reset Error: Unbekannter Fehler (5)"));
    // Three messages in order: the read error, the renewal notice, and then a warning naming the
    // path and the reason the renewal was refused.
    QVERIFY2(i >= 0 && texte.size() >= i + 3, qPrintable(texte.join(QLatin1Char('|'))));
    QCOMPARE(texte[i + 1], QStringLiteral("Die Highscores sind unbrauchbar und werden erneuert!"));
    QCOMPARE(m_meldungen->meldungen[i + 2].symbol, QMessageBox::Warning);
    QVERIFY2(texte[i + 2].contains(pfad()) && texte[i + 2].contains(grund), qPrintable(texte[i + 2]));
    // Neither the planted entry nor its target may be written to or replaced.
    QCOMPARE(inhalt(fremd), QByteArray("Noten"));
    QVERIFY(rohr ? istRohr(pfad()) : QFileInfo(pfad()).isSymLink());
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

void TestScore::laufMitPlatzFragtNachNamenUndErscheintInDerRuhmeshalle()
{
    THauptfenster &f = gestartet();
    THighscore *dialog = m_programm->highscoreDialog();
    QString titel, eingabe;
    bool obenauf = false;

    // First run: Enter at once stores "Mein Name".
    laufBeendet(f, 12); // 83 points
    // Highscore_auswerten blocks while its modal dialog is open, so the dialog is read and
    // answered from this callback.
    beiNaechstemDialog([&](QWidget *w) {
        titel = w->windowTitle();
        obenauf = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        eingabe = dialog->Eingabe->text();
        QTest::keyClick(w, Qt::Key_Return);
    });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);
    QCOMPARE(titel, QStringLiteral("Highscore Auswertung"));
    QVERIFY(obenauf);
    // The name field is prefilled with "Mein Name".
    QCOMPARE(eingabe, QStringLiteral("Mein Name"));
    QVERIFY(m_meldungen->meldungen.isEmpty());
    QCOMPARE(datensatz(inhalt(pfad()), 7), QByteArray("Mein Name                83"));
    // Filing the run ends it: the game is inactive, both coordinate inputs are disabled, and the
    // counters are reset.
    QVERIFY(!m_programm->zustand().Spiel_aktiv);
    QVERIFY(!f.seitenleiste().x_Koordinate->isEnabled() && !f.seitenleiste().Y_Koordinate->isEnabled());
    QCOMPARE(int(m_programm->zustand().Treffer), 0);
    QCOMPARE(m_programm->zustand().Startzeit, qint64(0));

    // Second run in the same class, better: a long name is cut, the first run moves down.
    laufBeendet(f, 6); // 166 points
    beiNaechstemDialog([&](QWidget *) {
        eingabe = dialog->Eingabe->text();
        dialog->Eingabe->setText(QStringLiteral("Maximiliane Mustermann-Schulze"));
        // The name is 30 characters; only its first 24, "Maximiliane Mustermann-S", go into the
        // file, while the field keeps the full text.
        dialog->OK->click();
    });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);
    QCOMPARE(eingabe, QStringLiteral("Mein Name"));
    QCOMPARE(dialog->Eingabe->text(), QStringLiteral("Maximiliane Mustermann-Schulze"));
    const QByteArray datei = inhalt(pfad());
    QCOMPARE(datei.size(), 5670);
    QCOMPARE(datensatz(datei, 7), QByteArray("Maximiliane Mustermann-S166"));
    QCOMPARE(datensatz(datei, 8), QByteArray("Mein Name                83"));
    QCOMPARE(datensatz(datei, 9), LeererDatensatz);

    // "Ruhmeshalle", page 3: kind 2 without help.
    THighscoreTabelle *tabelle = m_programm->highscoreTabelle();
    // Pages run kind by kind, each without help and then with help, so page 3 is kind 2 without
    // help.
    while (tabelle->Seite() != 3)
        tabelle->WeiterClick();
    QLabel *name = nullptr, *punkte = nullptr;
    beiNaechstemDialog([&](QWidget *w) {
        name = w->findChild<QLabel *>(QStringLiteral("a1"));
        punkte = w->findChild<QLabel *>(QStringLiteral("a11"));
        tabelle->Button2->click();
    });
    // The hall of fame opens modally, and the callback reads its labels before closing it with
    // Button2.
    f.aktionen().Statistikdaten_zeigen->trigger();
    QVERIFY(name && punkte);
    QCOMPARE(name->text(), QStringLiteral("Maximiliane Mustermann-S"));
    QCOMPARE(punkte->text(), QStringLiteral("166"));
    // Place 2 of block 0 shows the raw 24-byte field and the score right-aligned in three
    // characters.
    QCOMPARE(tabelle->namenslabel(0, 2)->text(), QStringLiteral("Mein Name               "));
    QCOMPARE(tabelle->punktelabel(0, 2)->text(), QStringLiteral(" 83"));
}

void TestScore::gespielterLaufEndetImEintragsdialog()
{
    // Kind 3 found with the first click: the quickest run there is, scored 999.
    gestartet();
    // Range 0..9 with kind 3 and no help is the class at 30·0 + 6·2 + 1 = record 13.
    ansichtssteuerung().Bereich_0_9Click();
    uebungssteuerung().Punkt_suchen_Winkel_MenueClick();
    const Uebungszustand &z = m_programm->zustand();
    QCOMPARE(int(z.Spielart), 3);
    // The target's pixel position on the display, where the click below lands.
    const Punktinfo &ziel = z.Punkte(z.Ziel_X, z.Ziel_Y);

    QString titel;
    beiNaechstemDialog([&](QWidget *w) {
        titel = w->windowTitle();
        m_programm->highscoreDialog()->Eingabe->setText(QStringLiteral("Schnell"));
        QTest::keyClick(w, Qt::Key_Return);
    });
    // Hitting the target with the first click is the quickest run possible, which scores 999.
    uebungssteuerung().AnzeigeMouseDown(Qt::LeftButton, Qt::NoModifier, ziel.Pixel_X, ziel.Pixel_Y);

    QCOMPARE(titel, QStringLiteral("Highscore Auswertung"));
    const QByteArray datei = inhalt(pfad());
    QCOMPARE(datei.size(), 5670);
    QCOMPARE(datensatz(datei, 13), QByteArray("Schnell                 999"));
    QVERIFY(!z.Spiel_aktiv);
}

void TestScore::laufOhnePlatzBietetNeuesSpielAn()
{
    THauptfenster &f = gestartet();
    Dialogwaechter waechter;
    Highscoreeintraege d = leereHighscoreeintraege();
    d[6] = eintrag(QStringLiteral("A"), 300);
    d[7] = eintrag(QStringLiteral("B"), 200);
    d[8] = eintrag(QStringLiteral("C"), 83);
    schreiben(pfad(), highscoreBytes(d));

    // 83 only equals the third place, so the run gets no place and the file is left unchanged.
    laufBeendet(f, 12); // 83 points, equal to the third place
    // Answering No to the offered new game keeps this test from starting one.
    m_meldungen->antwort = QMessageBox::No;
    m_programm->highscoreDialog()->Highscore_auswerten(Spielart::Koordinaten_eingeben);

    QCOMPARE(waechter.unerwartet, 0);
    QCOMPARE(m_meldungen->meldungen.size(), 1);
    const Meldung &m = m_meldungen->meldungen.first();
    QCOMPARE(m.text, QStringLiteral("Hezlichen Glückwunsch !! Sie haben 83 Punkte!\r\rWollen Sie ein neues Spiel starten?"));
    QCOMPARE(m.titel, QStringLiteral("Information"));
    QCOMPARE(m.symbol, QMessageBox::NoIcon);
    QCOMPARE(m.knoepfe, QMessageBox::Yes | QMessageBox::No);
    // The message box is owned by the evaluation dialog, not by the main window.
    QCOMPARE(m.besitzer, static_cast<QWidget *>(m_programm->highscoreDialog()));
    QCOMPARE(inhalt(pfad()), highscoreBytes(d));
    // Startzeit is reset even when the run reaches no place.
    QCOMPARE(m_programm->zustand().Startzeit, qint64(0));
}

void TestScore::abbrechenSchreibtNichts()
{
    THauptfenster &f = gestartet();
    const QByteArray vorher = inhalt(pfad());
    THighscore *dialog = m_programm->highscoreDialog();

    laufBeendet(f, 12);
    // Both Cancel and Escape close the dialog without writing and without any message box.
    beiNaechstemDialog([&](QWidget *) {
        dialog->Eingabe->setText(QStringLiteral("Niemand"));
        dialog->Abbrechen->click();
    });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);
    laufBeendet(f, 12);
    beiNaechstemDialog([&](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);

    QCOMPARE(inhalt(pfad()), vorher);
    QVERIFY(m_meldungen->meldungen.isEmpty());
}

// Enter still held from the last answer reaches the dialog only as repeats and a release:
// neither files the run. The name is selected, so typing replaces it; a fresh Enter confirms.
// The message box with the score is guarded the same way.
void TestScore::gehaltenesEnterBestaetigtNichts()
{
    THauptfenster &f = gestartet();
    THighscore *dialog = m_programm->highscoreDialog();
    // A held key arrives as auto-repeat pairs of release and press, then a plain release. No fresh
    // non-repeated press is sent here.
    auto gehalten = [](QWidget *ziel) {
        for (int i = 0; i < 4; ++i)
            for (const QEvent::Type art : {QEvent::KeyRelease, QEvent::KeyPress}) {
                // The final true marks the event as an auto-repeat.
                QKeyEvent taste(art, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                QApplication::sendEvent(ziel, &taste);
            }
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(ziel, &los);
    };
    laufBeendet(f, 12); // 83 points: place 1
    QString markiert;
    bool nochOffen = false;
    beiNaechstemDialog([&](QWidget *w) {
        // The prefilled name is selected, so the typed "Ida" replaces it instead of being
        // appended.
        markiert = dialog->Eingabe->selectedText();
        gehalten(dialog->Eingabe);
        nochOffen = w->isVisible();
        QTest::keyClicks(dialog->Eingabe, QStringLiteral("Ida"));
        QTest::keyClick(dialog->Eingabe, Qt::Key_Return);
    });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);
    QCOMPARE(markiert, QStringLiteral("Mein Name"));
    QVERIFY(nochOffen);
    QCOMPARE(datensatz(inhalt(pfad()), 7), QByteArray("Ida                      83"));

    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    // The guard is parented to the box, which deletes it together with itself.
    new TTastensperre(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Sends the keys to the default button, which Enter would press, or to the box if there is
    // none.
    gehalten(box.defaultButton() ? static_cast<QWidget *>(box.defaultButton()) : &box);
    QVERIFY(box.isVisible());
    QVERIFY(!box.clickedButton());
}

void TestScore::unbrauchbareDateiBeimAuswertenWirdErneuertOhneWertung()
{
    THauptfenster &f = gestartet();
    Dialogwaechter waechter;
    // 100 records, 2700 bytes, are too short to read, so the evaluation must end in a renewal.
    schreiben(pfad(), highscoreBytes(nummerierteEintraege()).left(27 * 100));

    laufBeendet(f, 12);
    m_programm->highscoreDialog()->Highscore_auswerten(Spielart::Koordinaten_eingeben);
    QCOMPARE(waechter.unerwartet, 0);

    QCOMPARE(m_meldungen->texte(),
             QStringList({QStringLiteral("BlockRead Error: Unbekannter Fehler (100)"),
                          QStringLiteral("Die Highscores sind unbrauchbar und werden erneuert!")}));
    QCOMPARE(inhalt(pfad()), LeererDatensatz.repeated(210));
    QVERIFY(!m_programm->zustand().Spiel_aktiv);
    // The run ends unscored: Treffer and Startzeit keep their values, and only Spiel_aktiv is
    // cleared.
    QCOMPARE(int(m_programm->zustand().Treffer), 9); // not scored
    QCOMPARE(m_programm->zustand().Startzeit, qint64(12));
}

void TestScore::okWartetAufGesperrteDatei()
{
#ifdef Q_OS_UNIX
    THauptfenster &f = gestartet();
    THighscore *dialog = m_programm->highscoreDialog();
    // Holds a lock on the file from elsewhere until reset.
    auto andererBenutzer = std::make_unique<Fremdsperre>(pfad());
    QVERIFY(andererBenutzer->gehalten());

    laufBeendet(f, 12);
    bool nochOffen = false;
    beiNaechstemDialog([&](QWidget *) {
        // The first OK meets the lock, waits the 200 ms set in gestartet(), warns, and keeps the
        // dialog open for another try.
        dialog->OK->click();
        nochOffen = dialog->isVisible();
        // Releasing the lock lets the second OK write.
        andererBenutzer.reset(); // the other program is done
        dialog->OK->click();
    });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);

    QVERIFY(nochOffen);
    QCOMPARE(m_meldungen->meldungen.size(), 1);
    QCOMPARE(m_meldungen->meldungen.first().symbol, QMessageBox::Warning);
    QVERIFY(m_meldungen->meldungen.first().text.contains(QStringLiteral("anderen Programm")));
    QCOMPARE(datensatz(inhalt(pfad()), 7), QByteArray("Mein Name                83"));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

void TestScore::okNachVerlorenemPlatzMeldetNurDiePunkte()
{
    THauptfenster &f = gestartet();
    THighscore *dialog = m_programm->highscoreDialog();

    laufBeendet(f, 12); // 83 points: place 1 in the empty file
    // Three better entries arrive while the dialog is open, so 83 reaches no place at the moment
    // of writing.
    beiNaechstemDialog([&](QWidget *) {
        // Meanwhile another program fills the class with better results.
        for (int p : {300, 200, 100})
            Highscoredatei(pfad()).eintragen({{7, 8, 9}}, eintrag(QStringLiteral("Andere"), p), p);
        dialog->OK->click();
    });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);

    // The only message is the score with the offer of a new game; no error is reported.
    QCOMPARE(m_meldungen->texte(),
             QStringList(QStringLiteral("Hezlichen Glückwunsch !! Sie haben 83 Punkte!\r\rWollen Sie ein neues Spiel starten?")));
    const QByteArray datei = inhalt(pfad());
    QCOMPARE(datensatz(datei, 7), QByteArray("Andere                  300"));
    QCOMPARE(datensatz(datei, 9), QByteArray("Andere                  100"));
}

void TestScore::okBehaeltDieGelesenenEintraegeWennDieDateiWegIst_data()
{
    QTest::addColumn<int>("rest"); // bytes left of the file at OK; -1: removed
    QTest::newRow("removed") << -1;
    QTest::newRow("cut short") << 100;
}

// The entries read at the evaluation are written back with the new one, not an empty table.
void TestScore::okBehaeltDieGelesenenEintraegeWennDieDateiWegIst()
{
    QFETCH(int, rest);
    THauptfenster &f = gestartet();
    THighscore *dialog = m_programm->highscoreDialog();
    const QByteArray alt = highscoreBytes(nummerierteEintraege());
    schreiben(pfad(), alt);

    laufBeendet(f, 12); // 83 points: place 1 of entries 7, 8, 9
    beiNaechstemDialog([&](QWidget *) {
        // The file either vanishes or shrinks to 100 bytes while the dialog is open.
        if (rest < 0)
            QVERIFY(QFile::remove(pfad()));
        else
            schreiben(pfad(), alt.left(rest));
        dialog->OK->click();
    });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);

    // No error is shown, and the file is written at full size from the table read at evaluation
    // plus the new entry.
    QCOMPARE(m_meldungen->texte(), QStringList());
    const QByteArray datei = inhalt(pfad());
    QCOMPARE(datei.size(), 5670);
    QCOMPARE(datensatz(datei, 7), QByteArray("Mein Name                83"));
    QCOMPARE(datensatz(datei, 8), datensatz(alt, 7));
    QCOMPARE(datensatz(datei, 9), datensatz(alt, 8));
    // Records 1 to 6 and 10 to 210 must come back byte for byte.
    QCOMPARE(datei.left(27 * 6), alt.left(27 * 6));
    QCOMPARE(datei.mid(27 * 9), alt.mid(27 * 9));
}

void TestScore::okInVerschwundenemOrdnerMeldetFehlerUndLaeuftWeiter()
{
    THauptfenster &f = gestartet();
    THighscore *dialog = m_programm->highscoreDialog();
    QDir(m_ordner->pfad()).mkdir(QStringLiteral("netz"));
    const QString netzpfad = m_ordner->datei(QStringLiteral("netz/highscore.dat"));
    schreiben(netzpfad, LeererDatensatz.repeated(210));
    // Points the program at a file in a subfolder, so the whole folder can vanish under it.
    m_programm->highscore().Highscorepfad = netzpfad;

    laufBeendet(f, 12);
    beiNaechstemDialog([&](QWidget *) {
        // Renaming the folder while the dialog is open removes the file's parent before OK.
        QVERIFY(QDir(m_ordner->pfad()).rename(QStringLiteral("netz"), QStringLiteral("weg")));
        dialog->OK->click();
    });
    dialog->Highscore_auswerten(Spielart::Koordinaten_eingeben);

    // The dialog closes despite the failed write, and the single message names the path.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_meldungen->meldungen.size(), 1);
    const QString text = m_meldungen->meldungen.first().text;
    QVERIFY2(text.contains(netzpfad) && text.contains(QStringLiteral("existiert nicht")), qPrintable(text));

    // "Löschen" in the settings goes the same way.
    m_meldungen->meldungen.clear();
    // Clearing in the settings meets the same missing folder and yields one warning.
    m_programm->highscoreTabelle()->clearhi();
    QCOMPARE(m_meldungen->meldungen.size(), 1);
    QCOMPARE(m_meldungen->meldungen.first().symbol, QMessageBox::Warning);
    QVERIFY(QCoreApplication::instance()); // still running
}

void TestScore::ruhmeshalleBlaettertRundUndZeigtDieRichtigenDatensaetze_data()
{
    QTest::addColumn<int>("schritte"); // + forward, − back, from page 1
    QTest::addColumn<QString>("spiel");
    QTest::addColumn<QString>("hilfe");
    // Each triple names a label by block and place, and the record number whose "Eintrag k" it
    // must show.
    QTest::addColumn<QList<int>>("stichproben"); // block, place, record number

    // Block 6, place 2 on page 1 is record 180 + 2 = 182.
    QTest::newRow("page 1") << 0 << QStringLiteral("Punkt anklicken") << QStringLiteral("ohne Hilfe")
                            << QList<int>{0, 1, 1, 0, 3, 3, 6, 2, 182};
    // Going back from page 1 wraps to page 10, kind 5 with help, where block 0, place 1 is record
    // 28.
    QTest::newRow("back from 1 to 10") << -1 << QStringLiteral("Punkt suchen (Sektor)") << QStringLiteral("mit Hilfe")
                                       << QList<int>{0, 1, 28, 5, 1, 178, 6, 3, 210};
    QTest::newRow("page 3") << 2 << QStringLiteral("Koordinaten eingeben") << QStringLiteral("ohne Hilfe")
                            << QList<int>{1, 2, 38, 3, 1, 97};
    QTest::newRow("page 6") << 5 << QStringLiteral("Punkt suchen (Winkel)") << QStringLiteral("mit Hilfe")
                            << QList<int>{2, 3, 78, 4, 2, 137};
    QTest::newRow("page 7") << 6 << QStringLiteral("Punkt suchen (Entfernung)") << QStringLiteral("ohne Hilfe")
                            << QList<int>{0, 1, 19};
    // Ten steps forward wrap around to page 1.
    QTest::newRow("forward from 10 to 1") << 10 << QStringLiteral("Punkt anklicken") << QStringLiteral("ohne Hilfe")
                                          << QList<int>{0, 1, 1};
}

void TestScore::ruhmeshalleBlaettertRundUndZeigtDieRichtigenDatensaetze()
{
    QFETCH(int, schritte);
    QFETCH(QString, spiel);
    QFETCH(QString, hilfe);
    QFETCH(QList<int>, stichproben);

    Highscorezustand hs;
    hs.Highscorepfad = pfad();
    schreiben(pfad(), highscoreBytes(nummerierteEintraege()));
    QWidget besitzer;
    THighscoreTabelle tabelle(hs, &besitzer);
    QCOMPARE(tabelle.windowTitle(), QStringLiteral("Highscore Tabelle"));
    QCOMPARE(tabelle.Seite(), 1);

    for (int i = 0; i < schritte; ++i)
        tabelle.Weiter->click();
    for (int i = 0; i > schritte; --i)
        tabelle.Button1->click();

    QCOMPARE(tabelle.SpielLabel->text(), spiel);
    QCOMPARE(tabelle.mitohne->text(), hilfe);
    for (int i = 0; i < stichproben.size(); i += 3) {
        const int block = stichproben[i], platz = stichproben[i + 1], k = stichproben[i + 2];
        // A label's object name is a letter for its block, starting at 'a', then the place; block
        // 2, place 3 is "c3".
        const QString kennung = QStringLiteral("%1%2").arg(QChar(u'a' + block)).arg(platz);
        QCOMPARE(tabelle.namenslabel(block, platz)->objectName(), kennung);
        QCOMPARE(tabelle.namenslabel(block, platz)->text(), QStringLiteral("Eintrag %1").arg(k).leftJustified(24));
        // Scores appear right-aligned in three characters, so 38 shows as " 38".
        QCOMPARE(tabelle.punktelabel(block, platz)->text(), QStringLiteral("%1").arg(k, 3));
    }
    QVERIFY(m_meldungen->meldungen.isEmpty());
}

void TestScore::ruhmeshalleZeigtNachLoeschenLeereEintraege()
{
    Highscorezustand hs;
    hs.Highscorepfad = pfad();
    schreiben(pfad(), highscoreBytes(nummerierteEintraege()));
    QWidget besitzer;
    THighscoreTabelle tabelle(hs, &besitzer);
    QCOMPARE(tabelle.namenslabel(0, 1)->text(), QStringLiteral("Eintrag 1").leftJustified(24));

    // "Löschen" in the settings: the open page keeps its fields until the next reading.
    tabelle.clearhi();
    QCOMPARE(inhalt(pfad()), LeererDatensatz.repeated(210));
    QCOMPARE(tabelle.namenslabel(0, 1)->text(), QStringLiteral("Eintrag 1").leftJustified(24));
    QCOMPARE(hs.HighscoreDaten, leereHighscoreeintraege());

    // Turning the page reads the data again, and every label now shows an empty slot.
    tabelle.Weiter->click();
    for (int b = 0; b < THighscoreTabelle::Bloecke; ++b) {
        for (int p = 1; p <= 3; ++p) {
            QCOMPARE(tabelle.namenslabel(b, p)->text(), QStringLiteral("Leer").leftJustified(24));
            QCOMPARE(tabelle.punktelabel(b, p)->text(), QStringLiteral("  0"));
        }
    }
    QVERIFY(m_meldungen->meldungen.isEmpty());
}

// Enter or Space on a paging button turns the page and keeps the focus there; each page is
// announced by its kind and help. Enter elsewhere is "Ok".
void TestScore::ruhmeshalleBlaettertMitDerTastaturUndSagtDieSeiteAn()
{
    Highscorezustand hs;
    hs.Highscorepfad = pfad();
    schreiben(pfad(), highscoreBytes(nummerierteEintraege()));
    // The table has no parent here, so it becomes a top-level window that can be activated and
    // receive focus.
    THighscoreTabelle tabelle(hs, nullptr);
    QStringList ansagen;
    connect(&tabelle, &THighscoreTabelle::ansageGewuenscht, &tabelle, [&ansagen](const QString &t) { ansagen << t; });
    tabelle.show();
    tabelle.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tabelle));
    // Showing the table announces page 1, and the focus starts on Button2.
    QCOMPARE(ansagen, QStringList{QStringLiteral("Punkt anklicken, ohne Hilfe")});
    QCOMPARE(QApplication::focusWidget(), tabelle.Button2);

    tabelle.Weiter->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabelle.Weiter, Qt::Key_Return);
    // Return and Space on Weiter each turn one page, taking page 1 to page 3, and the focus stays
    // on Weiter.
    QTest::keyClick(tabelle.Weiter, Qt::Key_Space);
    QCOMPARE(tabelle.Seite(), 3);
    QVERIFY(tabelle.isVisible());
    QCOMPARE(QApplication::focusWidget(), tabelle.Weiter);
    tabelle.Button1->setFocus(Qt::TabFocusReason);
    // Keypad Enter on Button1 goes back three pages, 3 to 2 to 1 and then around to 10.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(tabelle.Button1, Qt::Key_Enter);
    QCOMPARE(tabelle.Seite(), 10);
    QCOMPARE(QApplication::focusWidget(), tabelle.Button1);
    // One announcement per turn after the first: pages 2 and 3 forward, then 2, 1 and 10 back.
    QCOMPARE(ansagen.mid(1), QStringList({"Punkt anklicken, mit Hilfe", "Koordinaten eingeben, ohne Hilfe",
                                          "Punkt anklicken, mit Hilfe", "Punkt anklicken, ohne Hilfe",
                                          "Punkt suchen (Sektor), mit Hilfe"}));

    tabelle.Button2->setFocus(Qt::TabFocusReason);
    // Return on Button2 closes the table.
    QTest::keyClick(tabelle.Button2, Qt::Key_Return);
    QVERIFY(!tabelle.isVisible());
}

// Creates the application object and runs every private slot in order, with init and cleanup
// around each.
QTEST_MAIN(TestScore)
#include "tst_score.moc"

// Settings store and dialog, password guard, text transform.
#include "view/fenster/anzeige.h"
#include "app/hauptfenster.h"
#include "app/programm.h"
#include "score/highscorezustand.h"
#include "settings/code.h"
#include "settings/fenster/einstellungen.h"
#include "settings/farbkontrast.h"
#include "settings/einstellungsspeicher.h"
#include "settings/einstellungstabelle.h"
#include "settings/fenster/farbfeld.h"
#include "settings/farbtext.h"
#include "settings/inidatei.h"
#include "settings/fenster/passworddlg.h"
#include "settings/passwortspeicher.h"
#include "settings/pfadanzeige.h"
#include "settings/systemordner.h"
#include "sperrhilfe.h"
#include "testhilfe.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

// The file tests use pipes, file modes and locks; off Unix they skip.
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Builds a byte array from integer codes, one byte per code, each cut to a char, so {33, 34} gives
// the two bytes "!" and a double quote; this lets expected encodings be written as plain numbers.
QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray b;
    for (int c : codes)
        b.append(char(c));
    return b;
}

// Looks up a child widget of type T by object name. A missing control ends the whole run through
// qFatal rather than failing one case, so callers use the pointer without a null check.
template <class T>
T *kind(QWidget *w, const char *name)
{
    T *k = w->findChild<T *>(QString::fromLatin1(name));
    if (!k)
        qFatal("control %s missing", name);
    return k;
}

// Types text into the named line edit of a dialog and then clicks the named button; used by dialog
// callbacks that answer one prompt and move on.
void tippenUndOk(QWidget *dialog, const char *feld, const QString &text, const char *ok)
{
    kind<QLineEdit>(dialog, feld)->setText(text);
    kind<QPushButton>(dialog, ok)->click();
}

/// Stores a value in the settings store of `systemordner` as the dialog would.
void speichern(const QString &systemordner, const QList<QPair<QString, QString>> &werte)
{
    // Writes the pairs in list order into a fresh store on the folder and closes it. The QVERIFY
    // only returns from this helper on failure, but QtTest still marks the calling test failed.
    Einstellungsspeicher reg(systemordner);
    for (const auto &[name, wert] : werte)
        reg.schreibeText(name, wert);
    QVERIFY(reg.schliessen());
}

// An empty array stands for a missing or unreadable file as well as for an empty one, so callers
// cannot tell these apart.
QByteArray dateiinhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// QtTest runs each private slot as one test in declaration order; a slot ending in _data fills the
// table of rows for the slot of the same name, which runs once per row.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    // Text transform
    void leererTextWirdZuVierZeichen();
    void entschluesselnGibtDenText_data();
    void entschluesselnGibtDenText();
    void jedesGeaenderteZeichenMachtDenTextLeer();
    void schluesselUeber1000WerdenUm987Verkleinert();

    // Files
    void iniDateiHaeltVerschluesselteNamen();
    void iniDateiLehntUnlesbaresAb();
    void speicherGibtJedenTextUnveraendertZurueck();
    void einstellungenLadenFaelltJeWertZurueck();
    void geschriebeneEinstellungenKommenUnveraendertZurueck();
    void okSchreibtInDerReihenfolgeDesDialogs();
    void schreibenErsetztDieDateiGanz();
    void nichtsDurchUntergeschobeneEintraege_data();
    void nichtsDurchUntergeschobeneEintraege();
    void riesigeEinstellungsdateiGibtVorgaben();
    void passwortwechselWaehrendEinesStarts();

    // Password majority
    void loadPassEntscheidetNachMehrheit_data();
    void loadPassEntscheidetNachMehrheit();
    void nurSpeicherbarePasswoerter_data();
    void nurSpeicherbarePasswoerter();

    // Colour text and path label
    void farbtextBeideRichtungen_data();
    void farbtextBeideRichtungen();
    void farbtextLesen_data();
    void farbtextLesen();
    void pfadWirdInZeilenGebrochen_data();
    void pfadWirdInZeilenGebrochen();

    // Program with settings dialog
    void leererSpeicherGibtVorgabenUndPunktAnklicken();
    void manipulationWirdBeimStartGemeldet();
    void unlesbareWerteBehaltenIhreVorgabe_data();
    void unlesbareWerteBehaltenIhreVorgabe();
    void standartspiel7StartetNichts();
    void okSchreibtAllesUndStartetNeuenLauf();
    void kaumUnterscheidbareFarben_data();
    void kaumUnterscheidbareFarben();
    void okFragtBeiUnsichtbarerMarkierung();
    void standartDannAbbrechenAendertNichts();
    void farbfelderMitDerTastatur();
    void highscoresLoeschenNurNachJa();
    void passwortabfrage_data();
    void passwortabfrage();
    void passwortAendern();
    void nichtSchreibbareDateienWerdenGemeldet();
    void ohneSchreibrechtWirdNichtsGeschrieben();
    void gruppenordnerZeigtSchuelernKeinPasswort();
    void altesPasswortZiehtAusDenEinstellungen();
    void leseSperrenEinesSchuelersHaltenNichtAuf();
};

// ---- Text transform ------------------------------------------------------------------

void TestSettings::leererTextWirdZuVierZeichen()
{
    // An empty text encodes to the four bytes 33, 34, 33, 34 whatever the key, which fits the
    // length rule 2 * 0 + 4 = 4 checked later.
    QCOMPARE(Code::T(QByteArray(), 0), bytes({33, 34, 33, 34}));
    QCOMPARE(Code::T(QByteArray(), 7094), bytes({33, 34, 33, 34}));
    // Decoding an empty input yields empty, the same result a changed text gives.
    QVERIFY(Code::D(QByteArray(), 7094).isEmpty());
    // Too short to hold the check sums: treated as a changed text.
    QVERIFY(Code::D("!\"!", 7094).isEmpty());
    // One fixed result, so files written by earlier versions keep their meaning.
    QCOMPARE(Code::T("Passwort", 3805), QByteArray(")J\xf7?\xe5?\xe5?\xe1?\xe9?\xe6?\xe4?\x81qc?"));
    // Six characters encode to 2 * 6 + 4 = 16 bytes; pinning the exact bytes makes any change to
    // the transform or its key handling show up here.
    QCOMPARE(Code::T("GEHEIM", 7203), QByteArray("\xeb+\xed+\xea+\xed+\xe9+\xe5+\x7f]\xaf+"));
}

// Seven texts times five keys give 35 rows; the keys include 987 and 1000, the edges of the key
// reduction checked further down.
void TestSettings::entschluesselnGibtDenText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("schluessel");
    // 255 is 15 * 17, so the loop collects 16 codes, from 0 up to and including 255.
    QByteArray alleCodes; // 0, 17, 34, … 255
    for (int c = 0; c <= 255; c += 17)
        alleCodes.append(char(c));
    const QList<QPair<const char *, QByteArray>> texte = {
        {"leer", QByteArray()},
        {"ein Zeichen", "a"},
        {"Passwort", "Passwort"},
        {"Masterpasswort", "Tafelkreide2.50"},
        {"Codes 0 bis 255", alleCodes},
        {"15 hohe Codes", QByteArray(15, char(0xFF))},
        {"15 Nullen", QByteArray(15, '\0')},
    };
    for (const auto &[name, text] : texte) {
        // Each row is named from its text and key, for example "leer, 0", so a failing row is easy
        // to find.
        for (int k : {0, 1, 500, 987, 1000})
            QTest::addRow("%s, %d", name, k) << text << k;
    }
}

void TestSettings::entschluesselnGibtDenText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, schluessel);
    // The encoded length is twice the input plus four, e.g. 15 bytes become 34. Since every byte
    // is 33 or more, no encoded text holds a space, CR or LF, none of which a value in the ini
    // file may contain.
    const QByteArray kodiert = Code::T(text, schluessel);
    QCOMPARE(kodiert.size(), 2 * text.size() + 4);
    // The cast is needed because char may be signed, where codes 128 to 255 would compare as
    // negative and wrongly fail.
    for (char c : kodiert)
        QVERIFY2(static_cast<unsigned char>(c) >= 33, "every code 33 or more");
    QCOMPARE(Code::D(kodiert, schluessel), text);
}

// For each position every other code from 33 to 255 is tried, 222 per position: the 16-byte
// encoding of "GEHEIM" gives 3552 altered texts and the 34-byte one of the 15-character text gives
// 7548; each must decode to empty.
void TestSettings::jedesGeaenderteZeichenMachtDenTextLeer()
{
    // Any other code of 33 or more at any position changes one of the two sums.
    for (const QByteArray &text : {QByteArray("GEHEIM"), QByteArray("Tafelkreide2.50")}) {
        const QByteArray kodiert = Code::T(text, 7550);
        for (int pos = 0; pos < kodiert.size(); ++pos) {
            for (int c = 33; c <= 255; ++c) {
                // The unchanged byte is skipped, since the untouched text decodes back to its
                // input and would count as accepted.
                if (char(c) == kodiert.at(pos))
                    continue;
                QByteArray geaendert = kodiert;
                geaendert[pos] = char(c);
                // Only an empty result counts as rejection; the first non-empty one stops the test
                // and names the position and code.
                if (!Code::D(geaendert, 7550).isEmpty())
                    QFAIL(qPrintable(QStringLiteral("position %1, code %2 accepted").arg(pos).arg(c)));
            }
        }
    }
}

// Keys above 1000 are reduced by 987 until they are no longer above it: 2000 becomes 1013 and then
// 26, and 1013 becomes 26 directly, so all three encode alike.
void TestSettings::schluesselUeber1000WerdenUm987Verkleinert()
{
    const QByteArray text("Quadrimundo");
    QCOMPARE(Code::T(text, 2000), Code::T(text, 26));
    QCOMPARE(Code::T(text, 1013), Code::T(text, 26));
    // 1001 reduces to 14, so its result must differ from the one for key 1000.
    QVERIFY(Code::T(text, 1001) != Code::T(text, 1000));
    // Decoding reduces its key the same way, so a text encoded with 26 decodes with 2000.
    QCOMPARE(Code::D(Code::T(text, 26), 2000), text);
}

// ---- Files ---------------------------------------------------------------------------

void TestSettings::iniDateiHaeltVerschluesselteNamen()
{
    Testordner ordner;
    // The file starts with CRLF line ends and two sections; the later check shows that the rewrite
    // ends every line with LF alone.
    const QString pfad = ordner.datei(QStringLiteral("Win.ini"));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[fonts]\r\nSchrift=Arial\r\n\r\n[Andere]\r\nx=1\r\n");
    }
    // The section names hold "=", "/", "\" and "]".
    const QByteArray abschnitt1 = Code::T("Quadrimundo", 9797);
    const QByteArray abschnitt2 = Code::T("Quadrimundo", 3650);
    // These checks keep the test meaningful: if the transform stopped producing these characters
    // for these keys, names with "=", "/", "\" and "]" would no longer be covered.
    QVERIFY(abschnitt1.contains('=') && abschnitt1.contains('/'));
    QVERIFY(abschnitt2.contains('\\') && abschnitt2.contains(']'));
    const QByteArray wert1 = Code::T("GEHEIM", 7203);
    const QByteArray wert2 = Code::T("ANDERS", 7550);
    // Each call loads the file, sets one value and writes it back; the encoded section and key
    // names must survive being stored in ini syntax.
    QVERIFY(IniDatei::wertSchreiben(pfad, abschnitt1, Code::T("Passwort", 7975), wert1));
    QVERIFY(IniDatei::wertSchreiben(pfad, abschnitt2, Code::T("Passwort", 7090), wert2));
    // "FONTS" and "schrift" find the existing section and key because letters a to z match without
    // case, so "Schrift" gets the value Courier instead of a second key being added.
    QVERIFY(IniDatei::wertSchreiben(pfad, "fonts", "Neu", "ja"));
    QVERIFY(IniDatei::wertSchreiben(pfad, "FONTS", "schrift", "Courier"));

    IniDatei gelesen;
    // A fresh load from disk shows that what was written parses back, not just what is held in
    // memory.
    QVERIFY(IniDatei::laden(pfad, gelesen));
    QCOMPARE(gelesen.wert(abschnitt1, Code::T("Passwort", 7975)).value_or("-"), wert1);
    QCOMPARE(gelesen.wert(abschnitt2, Code::T("Passwort", 7090)).value_or("-"), wert2);
    QCOMPARE(gelesen.wert("Andere", "x").value_or("-"), QByteArray("1"));
    // Letters a to z ignore case, nothing else does.
    QCOMPARE(gelesen.wert("Fonts", "SCHRIFT").value_or("-"), QByteArray("Courier"));
    QVERIFY(!gelesen.wert(QByteArray("\xe4"), "x").has_value());
    // Other lines stay; a key keeps its spelling; new keys go to the end of their section.
    const QByteArray anfang("[fonts]\nSchrift=Courier\nNeu=ja\n\n[Andere]\nx=1\n[");
    // Expected start: CRLF turned into LF, the blank line kept, "Schrift" keeping its spelling
    // with the new value, "Neu" appended to the end of its section, and then the first encoded
    // section, whose header begins with "[".
    QCOMPARE(dateiinhalt(pfad).left(anfang.size()), anfang);
}

void TestSettings::iniDateiLehntUnlesbaresAb()
{
    // Each call offers one thing the file format cannot hold: "=" or brackets in a key, a line
    // break in a value, a CR in a section name, a leading space in a value. Each is refused, and
    // the document stays empty.
    IniDatei d;
    QVERIFY(!d.setzen("a", "b=c", "x"));
    QVERIFY(!d.setzen("a", "[b]", "x"));
    QVERIFY(!d.setzen("a", "b", "x\ny"));
    QVERIFY(!d.setzen("a\r", "b", "x"));
    QVERIFY(!d.setzen("a", "b", " x"));
    QVERIFY(d.bytes().isEmpty());
}

// A missing value keeps what it was (colours, tasks per run, highscore file) or takes its
// default (default kind, grid, axis scaling); an unreadable one does the same and is named.
void TestSettings::einstellungenLadenFaelltJeWertZurueck()
{
    Testordner ordner;
    // The previous values differ from the defaults, so each check below shows whether a setting
    // kept its old value or took the default.
    Einstellungswerte bisher;
    bisher.Hilfslinienfarbe = Farbe::bgr(0x123456);
    bisher.MaxVersuche = 7;
    bisher.Standartspiel = 3;
    bisher.Gitter = false;
    bisher.Achsenskalierung = true;
    bisher.Highscoredatei = QStringLiteral("alt.dat");

    // The store is opened on a folder with no file, so every value counts as missing, and missing
    // values are not named as unreadable.
    Einstellungsladung l = einstellungenLaden(Einstellungsspeicher(ordner.systemordner()), bisher);
    QCOMPARE(l.werte.Hilfslinienfarbe, Farbe::bgr(0x123456));
    QCOMPARE(l.werte.MaxVersuche, 7);
    QCOMPARE(l.werte.Highscoredatei, QStringLiteral("alt.dat"));
    QCOMPARE(l.werte.Standartspiel, 0);
    QVERIFY(l.werte.Gitter);
    QVERIFY(!l.werte.Achsenskalierung);
    QVERIFY(l.unlesbar.isEmpty());

    // Four of these five values cannot be read; "clRed" can, and gives the BGR value 0x0000FF.
    speichern(ordner.systemordner(), {{QStringLiteral("Gitter"), QStringLiteral("ja")},
                                      {QStringLiteral("Hilfslinienfarbe"), QStringLiteral("hellrot")},
                                      {QStringLiteral("Standartspiel"), QStringLiteral("zwei")},
                                      {QStringLiteral("Achsenfarbe"), QStringLiteral("clRed")},
                                      {QStringLiteral("MaxVersuche"), QStringLiteral("99")}});
    l = einstellungenLaden(Einstellungsspeicher(ordner.systemordner()), bisher);
    // The names come in the loader's own order, not in the order written here, since Gitter was
    // written first and is listed last.
    QCOMPARE(l.unlesbar, (QStringList{QStringLiteral("Hilfslinienfarbe"), QStringLiteral("MaxVersuche"),
                                      QStringLiteral("Standartspiel"), QStringLiteral("Gitter")}));
    QCOMPARE(l.werte.Hilfslinienfarbe, Farbe::bgr(0x123456));
    QCOMPARE(l.werte.Achsenfarbe, Farbe::bgr(0x0000FF));
    QCOMPARE(l.werte.Standartspiel, 0);
    QVERIFY(l.werte.Gitter);
    // 99 is above the range and is cut down to 50.
    QCOMPARE(l.werte.MaxVersuche, 50); // kept to 2..50, and named
}

// What the settings dialog writes reads back the same; "Standart" resets all but the
// highscore file and the axis scaling.
void TestSettings::geschriebeneEinstellungenKommenUnveraendertZurueck()
{
    Testordner ordner;
    Einstellungswerte w;
    w.Hilfslinienfarbe = Farbe::bgr(0x010203);
    w.Markierungsfarbe = Farbe::bgr(0x0000FF);
    // A system colour is included so that its stored form, a name rather than a number, is read
    // back as the same system colour.
    w.Hintergrundfarbe = Farbe::system(Farbe::Window);
    w.Achsenfarbe = Farbe::bgr(0x804020);
    w.Achsenbeschriftungsfarbe = Farbe::bgr(0xFFFFFF);
    w.Gitterpunktfarbe = Farbe::bgr(0x00FF00);
    w.MaxVersuche = 25;
    w.Standartspiel = 4;
    w.Gitter = false;
    w.Achsenskalierung = true;
    // A path with a space shows that the value is not split or trimmed on the way through the
    // store.
    w.Highscoredatei = QStringLiteral("/srv/klasse 5b/highscore.dat");
    {
        Einstellungsspeicher reg(ordner.systemordner());
        // The values are written into the open store and committed by closing it; only the result
        // of closing is checked.
        einstellungenSchreiben(reg, w);
        QVERIFY(reg.schliessen());
    }
    // Loading on top of plain defaults means each matching value below can only have come from the
    // file.
    const Einstellungsladung l = einstellungenLaden(Einstellungsspeicher(ordner.systemordner()), Einstellungswerte());
    QVERIFY(l.unlesbar.isEmpty());
    QCOMPARE(l.werte.Hilfslinienfarbe, w.Hilfslinienfarbe);
    QCOMPARE(l.werte.Markierungsfarbe, w.Markierungsfarbe);
    QCOMPARE(l.werte.Hintergrundfarbe, w.Hintergrundfarbe);
    QCOMPARE(l.werte.Achsenfarbe, w.Achsenfarbe);
    QCOMPARE(l.werte.Achsenbeschriftungsfarbe, w.Achsenbeschriftungsfarbe);
    QCOMPARE(l.werte.Gitterpunktfarbe, w.Gitterpunktfarbe);
    QCOMPARE(l.werte.MaxVersuche, 25);
    QCOMPARE(l.werte.Standartspiel, 4);
    QVERIFY(!l.werte.Gitter);
    QVERIFY(l.werte.Achsenskalierung);
    QCOMPARE(l.werte.Highscoredatei, w.Highscoredatei);

    // Resets w in place: MaxVersuche goes from 25 to 10, Standartspiel from 4 to 0 and Gitter from
    // false to true.
    standartwerteEinsetzen(w);
    const Einstellungswerte vorgaben;
    QCOMPARE(w.Hilfslinienfarbe, vorgaben.Hilfslinienfarbe);
    QCOMPARE(w.Hintergrundfarbe, vorgaben.Hintergrundfarbe);
    QCOMPARE(w.Gitterpunktfarbe, vorgaben.Gitterpunktfarbe);
    QCOMPARE(w.MaxVersuche, 10);
    QCOMPARE(w.Standartspiel, 0);
    QVERIFY(w.Gitter);
    QVERIFY(w.Achsenskalierung);
    QCOMPARE(w.Highscoredatei, QStringLiteral("/srv/klasse 5b/highscore.dat"));
}

// A fresh store file lists its values in the order they were written.
void TestSettings::okSchreibtInDerReihenfolgeDesDialogs()
{
    Testordner ordner;
    {
        Einstellungsspeicher reg(ordner.systemordner());
        // Writing the default values is enough, since only the order of the keys matters here.
        einstellungenSchreiben(reg, Einstellungswerte());
        QVERIFY(reg.schliessen());
    }
    QStringList namen;
    // Each line with "=" that is not a section header gives one key, the text before its first
    // "="; the values written here hold no "=".
    for (const QByteArray &zeile : dateiinhalt(Einstellungsspeicher(ordner.systemordner()).pfad()).split('\n'))
        if (zeile.contains('=') && !zeile.startsWith('['))
            namen << QString::fromUtf8(zeile.left(zeile.indexOf('=')));
    QCOMPARE(namen, QStringList({"Hilfslinienfarbe", "Hintergrundfarbe", "Markierungsfarbe", "Achsenfarbe",
                                 "Achsenbeschriftungsfarbe", "Gitterpunktfarbe", "Highscoredatei", "Standartspiel",
                                 "MaxVersuche", "Gitter", "Achsenskalierung"}));
}

void TestSettings::speicherGibtJedenTextUnveraendertZurueck()
{
    Testordner ordner;
    // These texts stress the store: spaces at both ends and non-ASCII in a path, line breaks
    // inside a value, an encoded name as a key, "[", "=" and ";" in a key, and an empty value.
    // fromLatin1 turns each encoded byte into one character.
    const QList<QPair<QString, QString>> werte = {
        {QStringLiteral("Highscoredatei"), QStringLiteral(" /home/Łukasz/50% mehr/hs.dat ")},
        {QStringLiteral("Zeilen"), QStringLiteral("a\nb\r\nc")},
        {QString::fromLatin1(Code::T("Passwort", 3805)), QString::fromLatin1(Code::T("X=Y[", 7094))},
        {QStringLiteral("[Name=mit;Zeichen"), QStringLiteral("=")},
        {QStringLiteral("Leer"), QString()},
    };
    speichern(ordner.systemordner(), werte);
    const Einstellungsspeicher gelesen(ordner.systemordner());
    // An empty read error text means the file was read without complaint.
    QVERIFY(gelesen.lesefehler().isEmpty());
    for (const auto &[name, wert] : werte)
        QCOMPARE(gelesen.liesText(name).value_or(QStringLiteral("(fehlt)")), wert);
    // The file starts with the store's one fixed section header, written on a line of its own.
    QVERIFY(dateiinhalt(gelesen.pfad()).startsWith("[Software\\Quadrimundo]\n"));

    // Integers are decimal texts; anything else is not an integer.
    speichern(ordner.systemordner(), {{QStringLiteral("Zahl"), QStringLiteral("-12")},
                                      {QStringLiteral("Text"), QStringLiteral("12a")}});
    const Einstellungsspeicher zahlen(ordner.systemordner());
    qint32 z = 0;
    // liesGanzzahl reports success and writes the number into z only for a decimal text; "12a" and
    // a missing name are refused.
    QVERIFY(zahlen.liesGanzzahl(QStringLiteral("Zahl"), z));
    QCOMPARE(z, -12);
    QVERIFY(!zahlen.liesGanzzahl(QStringLiteral("Text"), z));
    QVERIFY(!zahlen.liesGanzzahl(QStringLiteral("Fehlt"), z));
}

// Where the folder may be written, a write never rewrites the old file in place (a crash would
// leave it cut short): a second name of the old file keeps the old content, and nothing but the
// file stays behind. In a folder shared by a group (setgid, as the package makes it), a new
// file is the group's to change and everybody's to read, and never world-writable.
void TestSettings::schreibenErsetztDieDateiGanz()
{
#ifdef Q_OS_UNIX
    Testordner ordner;
    QDir system(ordner.systemordner());
    // The folder gets the setgid bit and mode 775, as a shared group folder would have.
    QCOMPARE(::chmod(QFile::encodeName(system.path()).constData(), 02775), 0);
    const QString pfad = system.filePath(QStringLiteral("Win.ini"));
    QVERIFY(IniDatei::wertSchreiben(pfad, "a", "b", "1"));
    // A hard link gives the old file a second name; if the next write changed that file in place,
    // the second name would show the new content too.
    QVERIFY(::link(QFile::encodeName(pfad).constData(), QFile::encodeName(system.filePath(QStringLiteral("alt"))).constData()) == 0);
    QVERIFY(IniDatei::wertSchreiben(pfad, "a", "b", "2"));
    // The second name still holds b=1 while the path shows b=2, so the path now names a different
    // file and the old one was never touched.
    QCOMPARE(dateiinhalt(system.filePath(QStringLiteral("alt"))), QByteArray("[a]\nb=1\n"));
    QCOMPARE(dateiinhalt(pfad), QByteArray("[a]\nb=2\n"));
    // Hidden files are listed too, so a dot-named temporary file left behind by the write would
    // also fail the comparison.
    const QStringList dateien = system.entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(QSet<QString>(dateien.begin(), dateien.end()), (QSet<QString>{QStringLiteral("Win.ini"), QStringLiteral("alt")}));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &st), 0);
    // Only the permission and special bits are compared: group may write, everybody may read,
    // nobody else may write, and no special bits are set on the file.
    QCOMPARE(st.st_mode & 07777, mode_t(0664));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// Anything put into the folder under the name of a file: a link to another user's file must
// not be written through, a pipe must not make the program hang. The place is refused with a
// message naming it; the password is written to all three places or to none.
void TestSettings::nichtsDurchUntergeschobeneEintraege_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pipe");
    // Three rows put a symbolic link in place of one of the files involved; the last puts a named
    // pipe in place of the ini file.
    QTest::newRow("Verweis als Speicher") << QString::fromLatin1(Einstellungsspeicher::Dateiname) << false;
    QTest::newRow("Verweis als Win.ini") << QStringLiteral("Win.ini") << false;
    QTest::newRow("Verweis als Quadrimundo.ini") << QStringLiteral("Quadrimundo.ini") << false;
    QTest::newRow("Pipe als Win.ini") << QStringLiteral("Win.ini") << true;
}

void TestSettings::nichtsDurchUntergeschobeneEintraege()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, name);
    QFETCH(bool, pipe);
    Testordner ordner;
    // This file stands for another user's file; its content must stay as written here.
    const QString opfer = ordner.datei(QStringLiteral("opfer.txt"));
    {
        QFile f(opfer);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Briefe der Lehrerin");
    }
    {
        Passwortdateien orte(ordner.systemordner());
        // The old password goes into all three places before the entry is planted; the scope ends
        // this object before the new one is made.
        QVERIFY(SavePass(orte, QStringLiteral("ALT")));
    }
    const QString eintrag = QDir(ordner.systemordner()).filePath(name);
    // The real file is removed first, because neither a link nor a pipe can be created over an
    // existing name.
    QFile::remove(eintrag);
    if (pipe)
        QVERIFY(::mkfifo(QFile::encodeName(eintrag).constData(), 0666) == 0);
    else
        QVERIFY(QFile::link(opfer, eintrag));

    Passwortdateien orte(ordner.systemordner());
    // Saving must fail as a whole: no place may take "NEU" while another keeps "ALT".
    QVERIFY(!SavePass(orte, QStringLiteral("NEU")));
    // The load still gives "ALT" from the places it can read, and reports that putting the places
    // back in line failed.
    const Passwortladung ladung = LoadPass(orte);
    QCOMPARE(ladung.passwort, QStringLiteral("ALT"));
    QVERIFY(ladung.reparaturGescheitert);
    QVERIFY(!orte.fehler.isEmpty());
    for (const QString &f : std::as_const(orte.fehler))
        QVERIFY2(f.contains(QStringLiteral("\u201E%1\u201C").arg(eintrag)), qPrintable(f));
    QCOMPARE(dateiinhalt(opfer), QByteArray("Briefe der Lehrerin"));
    // The planted entry stays as it was: a link is still a link and a pipe is not replaced by a
    // plain file.
    QCOMPARE(QFileInfo(eintrag).isSymLink(), !pipe);
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// Another program changes the password again and again while this one starts again and again.
// A start sees the three places all before or all after a change, so it never warns, never
// "repairs" back, and the last password stays.
void TestSettings::passwortwechselWaehrendEinesStarts()
{
    Testordner ordner;
    {
        Passwortdateien orte(ordner.systemordner());
        QVERIFY(SavePass(orte, QStringLiteral("P0")));
    }
    // The helper program is told how many changes to make; starting from P0, the last password it
    // writes is expected to be P40.
    constexpr int Wechsel = 40;
    QProcess wechsler;
    wechsler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // QUADRIMUNDO_TESTSCHREIBER is a compile-time path to the helper program; it gets the mode,
    // the folder and the number of changes.
    wechsler.start(QStringLiteral(QUADRIMUNDO_TESTSCHREIBER),
                   {QStringLiteral("passwort"), ordner.systemordner(), QString::number(Wechsel)});
    QVERIFY(wechsler.waitForStarted());
    int starts = 0;
    QStringList falsch;
    // A repair waiting for the changer's lock runs the events, which may see it finish.
    while (wechsler.state() != QProcess::NotRunning && !wechsler.waitForFinished(1)) {
        Passwortdateien orte(ordner.systemordner());
        const Passwortladung l = LoadPass(orte);
        ++starts;
        // A load fails if it warns, finds no password or reports any error; the text records what
        // it saw for the message.
        if (l.manipuliert || l.passwort.isEmpty() || !orte.fehler.isEmpty())
            falsch << l.passwort + (l.manipuliert ? QStringLiteral(" (Warnung)") : QString()) + orte.fehler.join(u' ');
    }
    // A nonzero exit code means the helper itself failed, whatever the loads saw.
    QCOMPARE(wechsler.exitCode(), 0);
    QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QLatin1Char('|'))));
    qInfo("%d starts during %d changes", starts, Wechsel);
    Passwortdateien danach(ordner.systemordner());
    const Passwortladung l = LoadPass(danach);
    // After all changes, a quiet load must find the helper's last password.
    QCOMPARE(l.passwort, QStringLiteral("P%1").arg(Wechsel));
    QVERIFY(!l.manipuliert);
}

// ---- Password majority ---------------------------------------------------------------

namespace {

/// How a place is prepared: a password, nothing, or a changed (unreadable) text.
constexpr const char *Fehlt = "<fehlt>";
constexpr const char *Kaputt = "<kaputt>";

// Prepares one place: for the missing marker it writes nothing. Otherwise it writes the text
// encoded with that place's own key; for the broken marker the first byte of an encoded "GEHEIM"
// is raised by one so its check fails.
void ortVorbereiten(Passwortdateien &orte, Passwortort ort, const QString &inhalt)
{
    if (inhalt == QLatin1String(Fehlt))
        return;
    // Each place has its own key, so the same password is stored as different bytes in each place.
    QByteArray text = Code::T(inhalt.toLatin1(), passwortSchluessel(ort));
    if (inhalt == QLatin1String(Kaputt)) {
        text = Code::T("GEHEIM", passwortSchluessel(ort));
        text[0] = char(text.at(0) + 1);
    }
    // The bytes go straight into the place, without the checks SavePass makes, so broken and
    // mismatching states can be set up.
    QVERIFY(orte.schreiben(ort, text));
}

} // namespace

void TestSettings::loadPassEntscheidetNachMehrheit_data()
{
    // r, w and i are the contents of the three places, in the order Registry, Win.ini and
    // Quadrimundo.ini; erwartet is the password the load should return.
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("i");
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<bool>("warnung");
    // With nothing stored the result is an empty password and no warning, the same as a store that
    // was never set.
    QTest::newRow("nichts gespeichert") << Fehlt << Fehlt << Fehlt << "" << false;
    QTest::newRow("alle gleich") << "GEHEIM" << "GEHEIM" << "GEHEIM" << "GEHEIM" << false;
    QTest::newRow("Registry geloescht") << Fehlt << "GEHEIM" << "GEHEIM" << "GEHEIM" << true;
    QTest::newRow("Registry und Win.ini") << "GEHEIM" << "GEHEIM" << "ANDERS" << "GEHEIM" << true;
    QTest::newRow("Win.ini und Quadrimundo.ini") << "ANDERS" << "GEHEIM" << "GEHEIM" << "GEHEIM" << true;
    QTest::newRow("Registry und Quadrimundo.ini") << "GEHEIM" << Kaputt << "GEHEIM" << "GEHEIM" << true;
    // With no two places agreeing there is no majority: the result is empty, with a warning.
    QTest::newRow("alle verschieden") << "EINS" << "ZWEI" << "DREI" << "" << true;
}

void TestSettings::loadPassEntscheidetNachMehrheit()
{
    QFETCH(QString, r);
    QFETCH(QString, w);
    QFETCH(QString, i);
    QFETCH(QString, erwartet);
    QFETCH(bool, warnung);
    // A temporary directory is enough here, since only the three password places are used.
    QTemporaryDir ordner;
    {
        // Writing happens inside a scope so that the writes are done before a separate object
        // loads.
        Passwortdateien orte(ordner.path());
        ortVorbereiten(orte, Passwortort::Registry, r);
        ortVorbereiten(orte, Passwortort::WinIni, w);
        ortVorbereiten(orte, Passwortort::QuadrimundoIni, i);
    }
    Passwortdateien orte(ordner.path());
    const Passwortladung ladung = LoadPass(orte);
    QCOMPARE(ladung.passwort, erwartet);
    QCOMPARE(ladung.manipuliert, warnung);
    // In a plain folder the repair succeeds and no error is reported, whatever the row.
    QVERIFY(!ladung.reparaturGescheitert);
    QVERIFY(orte.fehler.isEmpty());

    // Repaired: all three places now agree.
    Passwortdateien danach(ordner.path());
    // A second load on a fresh object gives the same password without a warning, so the first load
    // brought all places into line.
    const Passwortladung zweite = LoadPass(danach);
    QCOMPARE(zweite.passwort, erwartet);
    QVERIFY(!zweite.manipuliert);
    if (warnung) {
        // After a warning each place must hold the chosen password encoded with its own key; for
        // an empty one that is the four bytes 33, 34, 33, 34, so an empty password is stored
        // rather than left out.
        for (Passwortort ort : {Passwortort::Registry, Passwortort::WinIni, Passwortort::QuadrimundoIni})
            QCOMPARE(danach.lesen(ort), Code::T(erwartet.toLatin1(), passwortSchluessel(ort)));
    }
}

void TestSettings::nurSpeicherbarePasswoerter_data()
{
    QTest::addColumn<QString>("passwort");
    QTest::addColumn<int>("eignung");
    // The column holds the enum as an int, so it can be stored in the data table and compared as a
    // number.
    const int ok = int(Passworteignung::Ok);
    const int lang = int(Passworteignung::ZuLang);
    QTest::newRow("leer") << QString() << ok;
    QTest::newRow("15 Zeichen") << QStringLiteral("TAFELKREIDE2.50") << ok;
    QTest::newRow("Umlaute") << QStringLiteral("ÄÖÜßäöü") << ok;
    // Twenty characters is the longest accepted here and 21 is refused, whether the characters are
    // letters or high codes.
    QTest::newRow("20 Buchstaben") << QString(20, QLatin1Char('A')) << ok;
    QTest::newRow("21 Buchstaben") << QString(21, QLatin1Char('A')) << lang;
    QTest::newRow("24 hohe Codes") << QString(24, QChar(0xFF)) << lang;
    QTest::newRow("127 Zeichen") << QString(127, QLatin1Char('~')) << lang;
    // A character outside Latin-1 is refused for its own reason, separate from length.
    QTest::newRow("ausserhalb Latin-1") << QStringLiteral("ŁUKASZ") << int(Passworteignung::UnzulaessigesZeichen);
}

void TestSettings::nurSpeicherbarePasswoerter()
{
    QFETCH(QString, passwort);
    QFETCH(int, eignung);
    // passwortSpeicherbar only judges the text; nothing is written.
    QCOMPARE(int(passwortSpeicherbar(passwort)), eignung);
}

// ---- Colour text and path label ----------------------------------------------------------

void TestSettings::farbtextBeideRichtungen_data()
{
    QTest::addColumn<quint32>("wert");
    QTest::addColumn<QString>("text");
    // bgr takes the colour in blue-green-red order, so 0x0000FF is red and 0xFF0000 is blue, each
    // with its own name.
    QTest::newRow("schwarz") << quint32(Farbe::bgr(0x000000).wert()) << "clBlack";
    QTest::newRow("rot") << quint32(Farbe::bgr(0x0000FF).wert()) << "clRed";
    QTest::newRow("blau") << quint32(Farbe::bgr(0xFF0000).wert()) << "clBlue";
    QTest::newRow("silber") << quint32(Farbe::bgr(0xC0C0C0).wert()) << "clSilver";
    QTest::newRow("weiss") << quint32(Farbe::bgr(0xFFFFFF).wert()) << "clWhite";
    // A colour without a name is written as "$" and eight upper-case hex digits; one step off red,
    // 0x0000FE, already has no name.
    QTest::newRow("ohne Namen") << quint32(Farbe::bgr(0x00804020).wert()) << "$00804020";
    QTest::newRow("Hexziffern gross") << quint32(Farbe::bgr(0xABCDEF).wert()) << "$00ABCDEF";
    QTest::newRow("fast rot") << quint32(Farbe::bgr(0x0000FE).wert()) << "$000000FE";
    // A system colour is written by its name, not as the colour it currently shows.
    QTest::newRow("Systemfarbe") << quint32(Farbe::system(Farbe::Highlight).wert()) << "clHighlight";
}

void TestSettings::farbtextBeideRichtungen()
{
    QFETCH(quint32, wert);
    QFETCH(QString, text);
    Farbe farbe;
    // ausWert turns the raw value back into a colour, which must succeed for every row before the
    // text is compared both ways.
    QVERIFY(Farbe::ausWert(wert, farbe));
    QCOMPARE(farbeZuText(farbe), text);
    Farbe gelesen;
    QVERIFY(farbeAusText(text, gelesen));
    QCOMPARE(gelesen.wert(), wert);
}

void TestSettings::farbtextLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lesbar");
    QTest::addColumn<quint32>("wert");
    // The value of the system colour WindowText, expected from three spellings below.
    const quint32 fensterText = Farbe::system(Farbe::WindowText).wert();
    // Names are read without case, so "clred" and an all upper-case system name are accepted.
    QTest::newRow("Name klein") << "clred" << true << quint32(0x0000FF);
    QTest::newRow("Systemname") << "CLAPPWORKSPACE" << true << Farbe::system(Farbe::AppWorkSpace).wert();
    // Decimal 16711680 is 0xFF0000, blue in this order; "$ff" is short hex for 0x0000FF, red.
    QTest::newRow("dezimal") << "16711680" << true << quint32(0xFF0000);
    QTest::newRow("$ kurz") << "$ff" << true << quint32(0x0000FF);
    QTest::newRow("System $8") << "$80000008" << true << fensterText;
    QTest::newRow("System $FF") << "$FF000008" << true << fensterText;
    // As a 32-bit value, -16777208 is 0xFF000008, the same bits as the row before, and both read
    // like "$80000008".
    QTest::newRow("System dezimal") << "-16777208" << true << fensterText;
    QTest::newRow("leer") << "" << false << quint32(0);
    QTest::newRow("Wort") << "rot" << false << quint32(0);
    QTest::newRow("nur $") << "$" << false << quint32(0);
    // Refused: empty text, an unknown word, a lone "$", a value above 24 bits that is no system
    // colour, -1, an unknown system index, and nine hex digits.
    QTest::newRow("zu gross") << "$01000000" << false << quint32(0);
    QTest::newRow("negativ") << "-1" << false << quint32(0);
    QTest::newRow("unbekannte Systemfarbe") << "$80000063" << false << quint32(0);
    QTest::newRow("neun Ziffern") << "$000000000" << false << quint32(0);
}

void TestSettings::farbtextLesen()
{
    QFETCH(QString, text);
    QFETCH(bool, lesbar);
    QFETCH(quint32, wert);
    // The colour is preset, so a refused text can be shown to leave it untouched.
    Farbe farbe = Farbe::bgr(0x123456);
    QCOMPARE(farbeAusText(text, farbe), lesbar);
    QCOMPARE(farbe.wert(), lesbar ? wert : quint32(0x123456));
}

void TestSettings::pfadWirdInZeilenGebrochen_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("erwartet");
    // The path is broken with CR: the first line, up to the third backslash, is 25 characters,
    // then 29, then 26, together the 80 of the input.
    QTest::newRow("80 Zeichen mit \\")
        << "C:\\Programme\\Quadrimundo\\Klassen\\Klasse 7b\\Mathematik\\Koordinaten\\highscores.dat"
        << "C:\\Programme\\Quadrimundo\\\rKlassen\\Klasse 7b\\Mathematik\\\rKoordinaten\\highscores.dat";
    // Spaces count as break points as well as slashes, so a break may come right after a word
    // inside a folder name.
    QTest::newRow("mit / und Leerzeichen")
        << "/home/lehrerin/Dokumente/Schuljahr 2026/Mathematik Klasse 7b/quadrimundo/hs.dat"
        << "/home/lehrerin/Dokumente/\rSchuljahr 2026/Mathematik Klasse \r7b/quadrimundo/hs.dat";
    // Without a slash, backslash or space there is nowhere to break, so 80 characters stay on one
    // line.
    const QString ohne(80, QLatin1Char('x'));
    QTest::newRow("ohne Trennzeichen") << ohne << ohne;
    QTest::newRow("kurz") << "highscore.dat" << "highscore.dat";
    QTest::newRow("leer") << "" << "";
}

void TestSettings::pfadWirdInZeilenGebrochen()
{
    QFETCH(QString, pfad);
    QFETCH(QString, erwartet);
    const QString aus = Highscoredatei_decode(pfad);
    QCOMPARE(aus, erwartet);
    // Removing the CRs must give back the exact input, so breaking only inserts CRs and never
    // drops or changes characters.
    QCOMPARE(QString(aus).remove(QChar(13)), pfad);
    const QStringList zeilen = aus.split(QChar(13));
    // When the path is broken at all, there are at least three lines, the first at most 30
    // characters and each further one at most 35.
    if (zeilen.size() > 1) {
        QVERIFY(zeilen.size() >= 3);
        QVERIFY(zeilen.first().size() <= 30);
        for (const QString &z : zeilen.mid(1))
            QVERIFY(z.size() <= 35);
    }
}

// ---- Program with settings dialog --------------------------------------------------------

namespace {

/// The whole program on a scratch system folder. Its message boxes are answered from the
/// start (the hall of fame reports a missing highscore file); `meldungen()` leaves those out.
struct Programmlauf
{
    // The program is started in the constructor, so messages shown during start are already in the
    // log when the test's first line runs.
    explicit Programmlauf(const QString &systemordner) : programm(systemordner) { programm.starten(); }
    // Declared before the program, so it is built first and exists when the program shows its
    // first box.
    Meldungsprotokoll protokoll;
    TProgramm programm;
    // Drops every box that has the program's own name as title, leaving the warnings and questions
    // the tests check.
    QList<Meldung> meldungen() const
    {
        QList<Meldung> m;
        for (const Meldung &x : protokoll.meldungen) {
            if (x.titel != QLatin1String("Quadrimundo"))
                m << x;
        }
        return m;
    }
    QStringList texte() const
    {
        QStringList t;
        for (const Meldung &x : meldungen())
            t << x.text;
        return t;
    }
    // Clears the log so that later checks see only the messages of the next step.
    void vergessen() { protokoll.meldungen.clear(); }
    THauptfenster &fenster() { return programm.hauptfenster(); }
    Uebungszustand &z() { return programm.zustand(); }
    TEinstellungen &einstellungen() { return *programm.einstellungen(); }
};

} // namespace

void TestSettings::leererSpeicherGibtVorgabenUndPunktAnklicken()
{
    Testordner ordner;
    Programmlauf lauf(ordner.systemordner());
    const Uebungszustand vorgaben;
    // With no store file the exercise state takes its defaults: ten tries, grid shown with its
    // menu entry ticked, and no axis scaling.
    QCOMPARE(lauf.z().Hilfslinienfarbe, vorgaben.Hilfslinienfarbe);
    QCOMPARE(lauf.z().Hintergrundfarbe, vorgaben.Hintergrundfarbe);
    QCOMPARE(lauf.z().Gitterpunktfarbe, vorgaben.Gitterpunktfarbe);
    QCOMPARE(lauf.z().MaxVersuche, 10);
    QVERIFY(lauf.z().Gitter);
    QVERIFY(lauf.fenster().aktionen().Gitter_anzeigen->isChecked());
    QVERIFY(!lauf.z().Achsenskalierung);
    QCOMPARE(lauf.programm.highscore().Highscorepfad, QStringLiteral("highscore.dat"));
    QVERIFY(lauf.einstellungen().Passwort().isEmpty());
    // The stored default kind 0 gives 1 here and starts a run of kind 1; a stored kind is turned
    // into kind + 1.
    QCOMPARE(lauf.einstellungen().Standartspielart(), 1);
    QCOMPARE(int(lauf.z().Spielart), 1);
    QVERIFY(lauf.meldungen().isEmpty());

    // No password: "Einstellungen" opens the settings at once.
    Dialogautomat automat({[](QWidget *d) { kind<QPushButton>(d, "Button2")->click(); }});
    lauf.fenster().aktionen().Voreinstellungen_aendern->trigger();
    // The list of dialogs seen holds only the settings dialog, so no password prompt came first.
    QCOMPARE(automat.gesehen, QStringList{QStringLiteral("Einstellungen")});
}

void TestSettings::manipulationWirdBeimStartGemeldet()
{
    Testordner ordner;
    {
        Passwortdateien orte(ordner.systemordner());
        QVERIFY(SavePass(orte, QStringLiteral("GEHEIM")));
        // After saving, one of the three places is deleted; the other two still agree.
        QVERIFY(QFile::remove(orte.pfad(Passwortort::QuadrimundoIni)));
    }
    Programmlauf lauf(ordner.systemordner());
    // Two agreeing places outvote the missing one, and the start warns once.
    QCOMPARE(lauf.texte(), QStringList{QStringLiteral("Es hat jemand versucht am Passwort zu manipulieren!")});
    QCOMPARE(lauf.meldungen().first().titel, QStringLiteral("Warnung!"));
    QCOMPARE(lauf.einstellungen().Passwort(), QStringLiteral("GEHEIM"));
}

void TestSettings::unlesbareWerteBehaltenIhreVorgabe_data()
{
    QTest::addColumn<QString>("maxVersuche");
    QTest::addColumn<int>("erwartet");
    QTest::addColumn<QStringList>("genannt");
    const QStringList farbeUndGitter{QStringLiteral("Hilfslinienfarbe"), QStringLiteral("Gitter")};
    const QStringList alleDrei{QStringLiteral("Hilfslinienfarbe"), QStringLiteral("MaxVersuche"),
                               QStringLiteral("Gitter")};
    // Outside 2..50 the number is clamped, and named like any unreadable value.
    QTest::newRow("zu gross") << "99" << 50 << alleDrei;
    QTest::newRow("zu klein") << "1" << 2 << alleDrei;
    QTest::newRow("negativ") << "-2147483648" << 2 << alleDrei;
    QTest::newRow("kein Wert") << "zehn" << 10 << alleDrei;
    // 50 is inside the range and is not named, leaving only the two values that always fail.
    QTest::newRow("Grenze") << "50" << 50 << farbeUndGitter;
}

void TestSettings::unlesbareWerteBehaltenIhreVorgabe()
{
    QFETCH(QString, maxVersuche);
    QFETCH(int, erwartet);
    QFETCH(QStringList, genannt);
    Testordner ordner;
    speichern(ordner.systemordner(), {{QStringLiteral("Hilfslinienfarbe"), QStringLiteral("hellrot")},
                                      {QStringLiteral("Achsenfarbe"), QStringLiteral("clRed")},
                                      {QStringLiteral("Gitter"), QStringLiteral("ja")},
                                      {QStringLiteral("MaxVersuche"), maxVersuche}});
    Programmlauf lauf(ordner.systemordner());
    QCOMPARE(lauf.z().MaxVersuche, erwartet);
    QCOMPARE(lauf.z().Hilfslinienfarbe, Uebungszustand().Hilfslinienfarbe);
    // "clRed" is read fine, so Achsenfarbe is set and never named.
    QCOMPARE(lauf.z().Achsenfarbe, Farbe::bgr(0x0000FF));
    QVERIFY(lauf.z().Gitter);
    // No default kind is stored, so the run is of kind 1.
    QCOMPARE(int(lauf.z().Spielart), 1);
    // One warning naming exactly the unreadable values.
    QCOMPARE(lauf.meldungen().size(), 1);
    const QString text = lauf.meldungen().first().text;
    // Each of the four names must appear in double quotes exactly when it is in the expected list,
    // so a name shown by mistake fails as well.
    for (const QString &name : {QStringLiteral("Hilfslinienfarbe"), QStringLiteral("MaxVersuche"),
                                QStringLiteral("Gitter"), QStringLiteral("Achsenfarbe")})
        QCOMPARE(text.contains(QLatin1Char('"') + name + QLatin1Char('"')), genannt.contains(name));
}

void TestSettings::standartspiel7StartetNichts()
{
    Testordner ordner;
    // Standartspiel 7 is outside the list, so the default kind is 0 and no run is started.
    speichern(ordner.systemordner(), {{QStringLiteral("Standartspiel"), QStringLiteral("7")}});
    Programmlauf lauf(ordner.systemordner());
    QCOMPARE(lauf.einstellungen().Standartspielart(), 0);
    QCOMPARE(int(lauf.z().Spielart), 0);

    // The list shows no selection, and OK then stores -1, which again starts nothing.
    lauf.vergessen();
    Dialogautomat automat({[](QWidget *d) {
        // An out-of-range stored kind leaves the list with no selection, index -1.
        QCOMPARE(kind<QComboBox>(d, "Standartspiel")->currentIndex(), -1);
        // Button1 is OK: it stores the dialog's values, here -1 for the list.
        kind<QPushButton>(d, "Button1")->click();
    }});
    lauf.fenster().aktionen().Voreinstellungen_aendern->trigger();
    QCOMPARE(automat.gesehen.size(), 1);
    // The value is compared as stored text; "-1" is again no valid kind.
    QCOMPARE(Einstellungsspeicher(ordner.systemordner()).liesText(QStringLiteral("Standartspiel")),
             std::optional<QString>(QStringLiteral("-1")));
    QCOMPARE(int(lauf.z().Spielart), 0);
    QVERIFY(lauf.meldungen().isEmpty());
}

void TestSettings::okSchreibtAllesUndStartetNeuenLauf()
{
    Testordner ordner;
    speichern(ordner.systemordner(), {{QStringLiteral("Standartspiel"), QStringLiteral("1")}});
    Programmlauf lauf(ordner.systemordner());
    // Stored kind 1 gives run kind 2.
    QCOMPARE(int(lauf.z().Spielart), 2);

    // Unchanged OK: a new run of the default kind all the same.
    lauf.z().Versuche = 3;
    lauf.z().Treffer = 2;
    Dialogautomat unveraendert({[](QWidget *d) { kind<QPushButton>(d, "Button1")->click(); }});
    lauf.fenster().aktionen().Voreinstellungen_aendern->trigger();
    QCOMPARE(unveraendert.gesehen.size(), 1);
    QCOMPARE(int(lauf.z().Spielart), 2);
    // Even an unchanged OK starts a new run, with tries and hits back at zero.
    QCOMPARE(int(lauf.z().Versuche), 0);
    QCOMPARE(int(lauf.z().Treffer), 0);

    // Changed controls are stored and applied.
    Dialogautomat geaendert({[](QWidget *d) {
        auto *e = static_cast<TEinstellungen *>(d);
        // Image1 becomes red, read back as BGR 0x0000FF; Image2 becomes RGB 20 40 80, stored as
        // BGR 0x804020.
        e->Image1->malen(QColor(255, 0, 0));
        e->Image2->malen(QColor(0x20, 0x40, 0x80));
        e->maxDurchgaenge->setValue(25);
        // Index 4 in the list gives run kind 5.
        e->Standartspiel->setCurrentIndex(4);
        e->Gitteranzeige->setChecked(false);
        e->Achsenskalierung->setChecked(true);
        e->Button1->click();
    }});
    lauf.fenster().aktionen().Voreinstellungen_aendern->trigger();
    QCOMPARE(geaendert.gesehen.size(), 1);
    QCOMPARE(lauf.z().Hilfslinienfarbe, Farbe::bgr(0x0000FF));
    QCOMPARE(lauf.z().Hintergrundfarbe, Farbe::bgr(0x804020));
    // The main window takes the background colour as well, its side panel does not.
    QCOMPARE(lauf.fenster().centralWidget()->palette().color(QPalette::Window), QColor(0x20, 0x40, 0x80));
    // The drawing area follows the central widget's background colour.
    QCOMPARE(lauf.fenster().anzeige()->palette().color(QPalette::Window), QColor(0x20, 0x40, 0x80));
    QCOMPARE(lauf.fenster().panel1()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QCOMPARE(lauf.z().MaxVersuche, 25);
    QVERIFY(!lauf.z().Gitter);
    QVERIFY(!lauf.fenster().aktionen().Gitter_anzeigen->isChecked());
    QVERIFY(lauf.z().Achsenskalierung);
    QCOMPARE(int(lauf.z().Spielart), 5);

    const Einstellungsspeicher reg(ordner.systemordner());
    // Values as stored: colours as names or "$" hex in BGR, booleans as 0 and 1, and an empty
    // highscore path as empty text.
    const QList<QPair<const char *, const char *>> gespeichert = {
        {"Hilfslinienfarbe", "clRed"}, {"Hintergrundfarbe", "$00804020"}, {"MaxVersuche", "25"},
        {"Standartspiel", "4"},        {"Gitter", "0"},                   {"Achsenskalierung", "1"},
        {"Highscoredatei", ""},
    };
    for (const auto &[name, wert] : gespeichert)
        QCOMPARE(reg.liesText(QString::fromLatin1(name)).value_or(QStringLiteral("(fehlt)")), QString::fromLatin1(wert));
    // System colours are stored as what they look like now.
    Farbe achsen;
    // The axis colour default is read back, and the stored value must be a plain colour, not a
    // system colour.
    QVERIFY(farbeAusText(reg.liesText(QStringLiteral("Achsenfarbe")).value_or(QString()), achsen));
    QVERIFY(!achsen.istSystemfarbe());
}

void TestSettings::kaumUnterscheidbareFarben_data()
{
    QTest::addColumn<QColor>("vorne");
    QTest::addColumn<QColor>("hinten");
    QTest::addColumn<bool>("kaum");
    // Near-white on white, equal colours and close greys are hard to tell apart; black on white
    // and red on a grey of similar brightness are not.
    QTest::newRow("weiß auf fast weiß") << QColor(255, 255, 255) << QColor(248, 248, 248) << true;
    QTest::newRow("gleich") << QColor(0x20, 0x40, 0x80) << QColor(0x20, 0x40, 0x80) << true;
    QTest::newRow("grau auf fast gleichem grau") << QColor(160, 160, 160) << QColor(150, 156, 164) << true;
    QTest::newRow("schwarz auf weiß") << QColor(Qt::black) << QColor(Qt::white) << false;
    QTest::newRow("rot auf grau gleicher Helligkeit") << QColor(255, 0, 0) << QColor(128, 128, 128) << false;
    // The default colours resolved from the system must pass, or every start with defaults would
    // ask.
    QTest::newRow("Vorgabe Markierung") << Farbe::system(Farbe::CaptionText).aufloesen()
                                        << Farbe::system(Farbe::AppWorkSpace).aufloesen() << false;
    QTest::newRow("Vorgabe Hilfslinien") << Farbe::system(Farbe::Highlight).aufloesen()
                                         << Farbe::system(Farbe::AppWorkSpace).aufloesen() << false;
}

void TestSettings::kaumUnterscheidbareFarben()
{
    QFETCH(QColor, vorne);
    QFETCH(QColor, hinten);
    QFETCH(bool, kaum);
    // The check must give the same answer in both orders, so it does not depend on which colour is
    // in front.
    QCOMPARE(kaumUnterscheidbar(vorne, hinten), kaum);
    QCOMPARE(kaumUnterscheidbar(hinten, vorne), kaum);
}

// OK asks before a marker colour that vanishes on the background: "Nein" keeps the dialog
// open and stores nothing, "Ja" keeps the choice.
void TestSettings::okFragtBeiUnsichtbarerMarkierung()
{
    Testordner ordner;
    Programmlauf lauf(ordner.systemordner());
    lauf.vergessen();
    const QString pfad = Einstellungsspeicher(ordner.systemordner()).pfad();
    // The store may not exist after start; an empty array then stands for no file.
    const QByteArray vorher = QFile::exists(pfad) ? dateiinhalt(pfad) : QByteArray();
    bool offenNachNein = false;
    // The callback captures the run by reference so it can change the answer to the message box
    // between the two clicks.
    Dialogautomat automat({[&](QWidget *d) {
        auto *e = static_cast<TEinstellungen *>(d);
        // Image2 is the background, Image3 the marker; white and 250 grey are too close.
        e->Image2->malen(QColor(255, 255, 255));
        e->Image3->malen(QColor(250, 250, 250));
        lauf.protokoll.antwort = QMessageBox::No;
        e->Button1->click();
        // After "No" the dialog must still be visible; checking right after the click shows that
        // refusing did not close it.
        offenNachNein = e->isVisible();
        lauf.protokoll.antwort = QMessageBox::Yes;
        e->Button1->click();
    }});
    lauf.fenster().aktionen().Voreinstellungen_aendern->trigger();
    QVERIFY(offenNachNein);
    // The question is shown twice, once per click, with the same text and a CR between its
    // sentences.
    QCOMPARE(lauf.texte(), QStringList(2, QStringLiteral("Die Markierungsfarbe ist vom Hintergrund kaum zu unterscheiden.\r"
                                                         "Soll sie trotzdem verwendet werden?")));
    QCOMPARE(lauf.meldungen().first().knoepfe, QMessageBox::Yes | QMessageBox::No);
    // Something was written, but only after "Yes", since "No" keeps the dialog open and stores
    // nothing.
    QVERIFY(QFile::exists(pfad) && dateiinhalt(pfad) != vorher);
    // The marker now has the chosen grey, 0xFAFAFA in BGR, which equals RGB for a grey.
    QCOMPARE(lauf.z().Markierungsfarbe, Farbe::bgr(0xFAFAFA));
}

void TestSettings::standartDannAbbrechenAendertNichts()
{
    Testordner ordner;
    speichern(ordner.systemordner(), {{QStringLiteral("Hilfslinienfarbe"), QStringLiteral("clRed")},
                                      {QStringLiteral("MaxVersuche"), QStringLiteral("20")},
                                      {QStringLiteral("Standartspiel"), QStringLiteral("2")},
                                      {QStringLiteral("Gitter"), QStringLiteral("0")},
                                      {QStringLiteral("Achsenskalierung"), QStringLiteral("1")},
                                      {QStringLiteral("Highscoredatei"), QStringLiteral("/tmp/klasse/hs.dat")}});
    Programmlauf lauf(ordner.systemordner());
    // The stored highscore path is used as it stands.
    QCOMPARE(lauf.programm.highscore().Highscorepfad, QStringLiteral("/tmp/klasse/hs.dat"));
    const QByteArray vorher = dateiinhalt(Einstellungsspeicher(ordner.systemordner()).pfad());
    // Tries are set by hand so that a new run, which would reset them, can be told apart.
    lauf.z().Versuche = 4;

    Dialogautomat automat({[](QWidget *d) {
        auto *e = static_cast<TEinstellungen *>(d);
        // The dialog opens with the stored values: red lines, 20 tries, kind 2, grid off, and the
        // path shown after a label.
        QCOMPARE(e->Image1->farbe(), QColor(255, 0, 0));
        QCOMPARE(e->maxDurchgaenge->value(), 20);
        QCOMPARE(e->Standartspiel->currentIndex(), 2);
        QVERIFY(!e->Gitteranzeige->isChecked());
        QCOMPARE(e->Highscoredatei->text(), QStringLiteral("Highscoredatei : /tmp/klasse/hs.dat"));
        // A double-click chooses a colour for the swatch only.
        QTest::mouseDClick(e->Image2, Qt::LeftButton);
        QCOMPARE(e->Image2->farbe(), QColor(0x12, 0x34, 0x56));
        // "Standart" resets the controls in the dialog but keeps the axis scaling box ticked.
        e->Standart->click();
        QCOMPARE(e->Image1->farbe(), Farbe::system(Farbe::Highlight).aufloesen());
        QCOMPARE(e->maxDurchgaenge->value(), 10);
        QCOMPARE(e->Standartspiel->currentIndex(), 0);
        QVERIFY(e->Gitteranzeige->isChecked());
        QVERIFY(e->Achsenskalierung->isChecked()); // kept
        // Button2 cancels, discarding both the chosen swatch colour and the reset.
        e->Button2->click();
    },
                           [](QWidget *d) {
                               auto *farbwahl = qobject_cast<QColorDialog *>(d);
                               QVERIFY(farbwahl);
                               farbwahl->setCurrentColor(QColor(0x12, 0x34, 0x56));
                               farbwahl->accept();
                           }});
    lauf.fenster().aktionen().Voreinstellungen_aendern->trigger();
    // Two dialogs were seen, the settings dialog and the colour dialog, handled by the callbacks
    // in that order.
    QCOMPARE(automat.gesehen.size(), 2);
    QCOMPARE(lauf.z().Hilfslinienfarbe, Farbe::bgr(0x0000FF));
    QCOMPARE(lauf.z().MaxVersuche, 20);
    QVERIFY(!lauf.z().Gitter);
    // Cancel starts no new run, so the tries set above stay.
    QCOMPARE(int(lauf.z().Versuche), 4); // no new run
    // The store file is byte for byte what it was before.
    QCOMPARE(dateiinhalt(Einstellungsspeicher(ordner.systemordner()).pfad()), vorher);
}

// Tab reaches the six swatches in reading order, each named after its setting; Space and
// Enter choose a colour as a double-click does, and Enter leaves the dialog open.
void TestSettings::farbfelderMitDerTastatur()
{
    Testordner ordner;
    Einstellungswerte werte;
    Highscorezustand highscore;
    highscore.Highscorepfad = ordner.datei(QStringLiteral("highscore.dat"));
    // The dialog is built directly, without the program, from default values and a highscore path
    // in the scratch folder.
    TEinstellungen dialog(werte, highscore, ordner.systemordner(), nullptr);
    dialog.show();
    dialog.activateWindow();
    // Key events go to the focused widget of the active window, so the test waits until the dialog
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.Image1->setFocus(Qt::TabFocusReason);
    QStringList reihe;
    // Seven tab steps from the first swatch record the object name and accessible name of each
    // focused widget; maxDurchgaenge has no accessible name, so its entry ends in a space.
    for (int i = 0; i < 7; ++i) {
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        reihe << fokus->objectName() + QLatin1Char(' ') + fokus->accessibleName();
        QTest::keyClick(fokus, Qt::Key_Tab);
    }
    QCOMPARE(reihe, QStringList({"Image1 Hilfslinienfarbe", "Image4 Achsenfarbe", "Image2 Hintergrundfarbe",
                                 "Image5 Achsenbeschriftungsfarbe", "Image3 Markierungsfarbe",
                                 "Image6 Gitterpunktfarbe", "maxDurchgaenge "}));

    // Each key gets its own colour, red part 0x10, 0x20 and 0x30, so a stale colour from the step
    // before cannot pass.
    int farbe = 0x10;
    for (const int taste : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        const QColor gewaehlt(farbe, 0x34, 0x56);
        farbe += 0x10;
        Dialogautomat automat({[gewaehlt](QWidget *d) {
            auto *farbwahl = qobject_cast<QColorDialog *>(d);
            QVERIFY(farbwahl);
            farbwahl->setCurrentColor(gewaehlt);
            farbwahl->accept();
        }});
        dialog.Image5->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog.Image5, Qt::Key(taste));
        // The colour dialog may open after keyClick returns, so the check waits until it has been
        // seen.
        QTRY_COMPARE(automat.gesehen.size(), 1);
        QCOMPARE(dialog.Image5->farbe(), gewaehlt);
        // The settings dialog stays open after Return and Enter, which could otherwise press its
        // default button.
        QVERIFY(dialog.isVisible());
    }
}

void TestSettings::highscoresLoeschenNurNachJa()
{
    Testordner ordner;
    Programmlauf lauf(ordner.systemordner());
    // The default path is relative, so it is made absolute the same way for writing and for
    // reading the file.
    const QString datei = QFileInfo(lauf.programm.highscore().Highscorepfad).absoluteFilePath();
    const auto beschreiben = [&datei]() {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Namen der Klasse");
    };
    beschreiben();
    lauf.vergessen();
    // The answer is set before the click, since the question is answered from the log.
    lauf.protokoll.antwort = QMessageBox::No;
    lauf.einstellungen().HighLoeschenClick();
    QCOMPARE(lauf.texte(), QStringList{QStringLiteral("Sollen die Highscores wirklich gelöscht werden?")});
    const Meldung frage = lauf.meldungen().first();
    QCOMPARE(frage.titel, QStringLiteral("Warnung"));
    QCOMPARE(frage.symbol, QMessageBox::Warning);
    QCOMPARE(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    // No is the default button, so pressing Enter at the question keeps the highscores.
    QCOMPARE(frage.standard, QMessageBox::No);
    QCOMPARE(dateiinhalt(datei), QByteArray("Namen der Klasse"));

    lauf.protokoll.antwort = QMessageBox::Yes;
    lauf.einstellungen().HighLoeschenClick();
    // After "Yes" the file is rewritten with new, non-empty content rather than removed.
    QVERIFY(dateiinhalt(datei) != QByteArray("Namen der Klasse"));
    QVERIFY(dateiinhalt(datei).size() > 0);
}

void TestSettings::passwortabfrage_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("geoeffnet");
    // Input is compared without case: mixed case opens, as does the master password typed in lower
    // case; a longer text or no text does not.
    QTest::newRow("gemischt") << "gEhEiM" << true;
    QTest::newRow("Masterpasswort klein") << "tafelkreide2.50" << true;
    QTest::newRow("falsch") << "GEHEIMER" << false;
    QTest::newRow("leer") << "" << false;
}

void TestSettings::passwortabfrage()
{
    QFETCH(QString, eingabe);
    QFETCH(bool, geoeffnet);
    Testordner ordner;
    {
        Passwortdateien orte(ordner.systemordner());
        QVERIFY(SavePass(orte, QStringLiteral("GEHEIM")));
    }
    Programmlauf lauf(ordner.systemordner());
    lauf.vergessen();
    Dialogautomat automat({[eingabe](QWidget *d) {
                               kind<QLineEdit>(d, "Password")->setText(eingabe);
                               // The password field shows one star per character typed.
                               QCOMPARE(kind<QLineEdit>(d, "Password")->displayText(), QString(eingabe.size(), QLatin1Char('*')));
                               kind<QPushButton>(d, "OKBtn")->click();
                           },
                           [](QWidget *d) { kind<QPushButton>(d, "Button2")->click(); }});
    lauf.fenster().aktionen().Voreinstellungen_aendern->trigger();
    // Waits until no modal dialog is left, since the settings dialog opens after the prompt is
    // closed.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QStringList erwartet{QStringLiteral("PasswordDlg")};
    if (geoeffnet)
        erwartet << QStringLiteral("Einstellungen");
    QCOMPARE(automat.gesehen, erwartet);
    // A wrong password shows one message and does not open the settings.
    QCOMPARE(lauf.texte(), geoeffnet ? QStringList() : QStringList{QStringLiteral("Ungültiges Passwort!")});
}

void TestSettings::passwortAendern()
{
    Testordner ordner;
    {
        Passwortdateien orte(ordner.systemordner());
        QVERIFY(SavePass(orte, QStringLiteral("ALT")));
    }
    Programmlauf lauf(ordner.systemordner());
    TNewPassForm &form = *lauf.programm.newPassForm();
    // Reads the password as a fresh start would; a disagreement between places shows as a marker
    // text instead of a password.
    const auto gespeichert = [&]() {
        Passwortdateien orte(ordner.systemordner());
        const Passwortladung l = LoadPass(orte);
        return l.manipuliert ? QStringLiteral("(manipuliert)") : l.passwort;
    };

    // Only the old password unlocks the new one: not the master password.
    {
        Dialogautomat automat({[](QWidget *d) {
            auto *f = static_cast<TNewPassForm *>(d);
            QVERIFY(f->OldPass->isEnabled());
            // New password and OK stay disabled until the old password matches.
            QVERIFY(!f->NewPass->isEnabled() && !f->OKButton->isEnabled());
            QCOMPARE(f->OldPass->echoMode(), QLineEdit::Password);
            // The master password does not unlock a change; the old password does, even in lower
            // case.
            f->OldPass->setText(Masterpasswort);
            QVERIFY(!f->OKButton->isEnabled());
            f->OldPass->setText(QStringLiteral("alt"));
            QVERIFY(f->NewPass->isEnabled() && f->OKButton->isEnabled());
            f->NewPass->setText(QStringLiteral("neu"));
            f->OKButton->click();
        },
                               [](QWidget *d) { tippenUndOk(d, "NewPass", QStringLiteral("nee"), "OKButton"); }});
        lauf.einstellungen().PassButtonClick();
        QCOMPARE(automat.gesehen, (QStringList{QStringLiteral("NewPassForm"), QStringLiteral("NewPassRepeat")}));
    }
    QCOMPARE(lauf.texte(),
             QStringList{QStringLiteral("Das Passwort wurde nicht geändert!\rGrund: Falsche Passwortwiederholung!")});
    QCOMPARE(lauf.meldungen().last().titel, QStringLiteral("Falsche Eingabe!"));
    // After the refusal both the open settings and the stored places still hold "ALT".
    QCOMPARE(lauf.einstellungen().Passwort(), QStringLiteral("ALT"));
    QCOMPARE(gespeichert(), QStringLiteral("ALT"));

    // Too long to read back: refused before the repetition is asked for.
    lauf.vergessen();
    {
        Dialogautomat automat({[](QWidget *d) {
            auto *f = static_cast<TNewPassForm *>(d);
            f->OldPass->setText(QStringLiteral("ALT"));
            // 24 characters exceed the 20 that can be stored, so the change is refused at once and
            // no repetition dialog comes.
            tippenUndOk(d, "NewPass", QStringLiteral("einsehrlangespasswort123"), "OKButton");
        }});
        form.exec();
        QCOMPARE(automat.gesehen.size(), 1);
    }
    QCOMPARE(lauf.texte(), QStringList{QStringLiteral("Das Passwort wurde nicht geändert!\rGrund: Das Passwort ist zu lang!")});
    QCOMPARE(lauf.einstellungen().Passwort(), QStringLiteral("ALT"));
    QCOMPARE(gespeichert(), QStringLiteral("ALT"));

    // A matching repetition in another case: stored in upper case.
    lauf.vergessen();
    {
        Dialogautomat automat({[](QWidget *d) {
            auto *f = static_cast<TNewPassForm *>(d);
            f->OldPass->setText(QStringLiteral("aLt"));
            // "Neu-ä" and "nEU-ä" match when case is ignored; the result stored is "NEU-ä", so
            // only a to z change case and "ä" is kept.
            tippenUndOk(d, "NewPass", QStringLiteral("Neu-ä"), "OKButton");
        },
                               [](QWidget *d) { tippenUndOk(d, "NewPass", QStringLiteral("nEU-ä"), "OKButton"); }});
        form.exec();
        QCOMPARE(automat.gesehen.size(), 2);
    }
    QCOMPARE(lauf.texte(), QStringList{QStringLiteral("Das Passwort erfolgreich geändert!")});
    // The success message has an empty title.
    QCOMPARE(lauf.meldungen().first().titel, QString());
    QCOMPARE(lauf.einstellungen().Passwort(), QStringLiteral("NEU-ä"));
    QCOMPARE(gespeichert(), QStringLiteral("NEU-ä"));

    // An empty new password removes the guard.
    lauf.vergessen();
    {
        Dialogautomat automat({[](QWidget *d) {
            auto *f = static_cast<TNewPassForm *>(d);
            // The current password is typed in lower case, which still matches "NEU-ä".
            f->OldPass->setText(QStringLiteral("neu-ä"));
            // OK with an empty new password and an empty repetition removes the password.
            f->OKButton->click();
        },
                               [](QWidget *d) { kind<QPushButton>(d, "OKButton")->click(); }});
        form.exec();
    }
    QCOMPARE(lauf.einstellungen().Passwort(), QString());
    // Stored places read back as empty, so the prompt no longer appears.
    QCOMPARE(gespeichert(), QString());
}

void TestSettings::nichtSchreibbareDateienWerdenGemeldet()
{
    Testordner ordner;
    // A folder in place of a file can be neither read nor written, even by root.
    QVERIFY(QDir(ordner.systemordner()).mkdir(QStringLiteral("Win.ini")));
    Programmlauf lauf(ordner.systemordner());
    // The start reports the unreadable path once and otherwise carries on with the default run
    // kind 1.
    QCOMPARE(lauf.meldungen().size(), 1);
    QVERIFY(lauf.meldungen().first().text.contains(QStringLiteral("Win.ini")));
    QCOMPARE(int(lauf.z().Spielart), 1);

    lauf.vergessen();
    // With no password set there is no old one to type: the first dialog takes the new password
    // and the second its repetition.
    Dialogautomat automat({[](QWidget *d) { tippenUndOk(d, "NewPass", QStringLiteral("neu"), "OKButton"); },
                           [](QWidget *d) { tippenUndOk(d, "NewPass", QStringLiteral("neu"), "OKButton"); }});
    lauf.einstellungen().PassButtonClick();
    QCOMPARE(automat.gesehen.size(), 2);
    // The failure is reported, and not as success; no place holds the new password, and the
    // old one stays in force.
    QCOMPARE(lauf.meldungen().size(), 1);
    QVERIFY(lauf.meldungen().first().text.contains(QStringLiteral("konnte nicht geschrieben werden")));
    QVERIFY(lauf.meldungen().first().text.contains(QStringLiteral("Win.ini")));
    // The place that cannot be written makes the whole change fail, so the password stays empty.
    QCOMPARE(lauf.einstellungen().Passwort(), QString());
    Passwortdateien orte(ordner.systemordner());
    // The places that could be written hold nothing either, which shows that the save did not go
    // through in part.
    QCOMPARE(orte.lesen(Passwortort::QuadrimundoIni), QByteArray());
    QCOMPARE(orte.lesen(Passwortort::Registry), QByteArray());
}

// A pupil on a PC with the package installed may read the teachers' settings and is asked for
// their password, but OK, a password change and "Löschen" only tell that members of the group
// quadrimundo may change them, and write nothing. Run as an ordinary account when the tests run
// as root; otherwise the folder is made read-only.
void TestSettings::ohneSchreibrechtWirdNichtsGeschrieben()
{
#ifdef Q_OS_UNIX
    Testordner ordner;
    const QString system = ordner.systemordner();
    // A stored value shows later that the pupil still gets the teachers' settings.
    speichern(system, {{QStringLiteral("MaxVersuche"), QStringLiteral("20")}});
    {
        Passwortdateien orte(system);
        QVERIFY(SavePass(orte, QStringLiteral("GEHEIM")));
        // One place changed: the pupil's start outvotes it but leaves the repair to a teacher.
        QVERIFY(orte.schreiben(Passwortort::WinIni, Code::T("ANDERS", passwortSchluessel(Passwortort::WinIni))));
    }
    const QStringList dateien = QDir(system).entryList(QDir::Files);
    // The folder now holds exactly three files; their bytes are kept for the comparison at the
    // end.
    QCOMPARE(dateien.size(), 3);
    QMap<QString, QByteArray> vorher;
    for (const QString &d : dateien) {
        // Each file is made readable by everybody but writable only by its owner.
        QCOMPARE(::chmod(QFile::encodeName(QDir(system).filePath(d)).constData(), 0644), 0);
        vorher[d] = dateiinhalt(QDir(system).filePath(d));
    }
    QCOMPARE(::chmod(QFile::encodeName(ordner.pfad()).constData(), 0777), 0); // the hall of fame
    // The folder is made read-only; the guard makes it writable again at the end so the scratch
    // folder can be removed.
    QCOMPARE(::chmod(QFile::encodeName(system).constData(), 0555), 0);
    const auto zurueck = qScopeGuard([&] { ::chmod(QFile::encodeName(system).constData(), 0755); });

    // For the rest of this scope the code runs as an ordinary account.
    AlsGewoehnlicherBenutzer schueler;
    QVERIFY(!systemordnerAenderbar(system));
    Programmlauf lauf(system);
    QCOMPARE(lauf.z().MaxVersuche, 20);
    QCOMPARE(lauf.einstellungen().Passwort(), QStringLiteral("GEHEIM"));
    // The start warns about the odd place but cannot repair it.
    QCOMPARE(lauf.texte(), QStringList(QStringLiteral("Es hat jemand versucht am Passwort zu manipulieren!")));
    lauf.vergessen();

    const auto schliessen = [](QWidget *d) { static_cast<QDialog *>(d)->reject(); };
    // Three answers are ready in case dialogs open; none is expected, and the list checked below
    // must stay empty.
    Dialogautomat automat({schliessen, schliessen, schliessen}); // none is expected
    // The spin box is changed so that OK would have something new to write.
    lauf.einstellungen().maxDurchgaenge->setValue(30);
    lauf.einstellungen().Button1Click();
    lauf.einstellungen().PassButtonClick();
    lauf.einstellungen().HighLoeschenClick();
    // OK, password change and delete each show the group message and nothing else.
    QCOMPARE(lauf.texte(), QStringList(3, Text_nur_Gruppe_quadrimundo()));
    QCOMPARE(automat.gesehen, QStringList());
    QCOMPARE(lauf.einstellungen().SavePass(QStringLiteral("NEU")), false);
    QCOMPARE(lauf.z().MaxVersuche, 20);
    // No entry was added, hidden ones included, and every file keeps its bytes.
    QCOMPARE(QDir(system).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), dateien);
    for (const QString &d : dateien)
        QCOMPARE(dateiinhalt(QDir(system).filePath(d)), vorher[d]);
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

namespace {

#ifdef Q_OS_UNIX
/// Access mode bits of a file.
int modus(const QString &pfad)
{
    struct stat st;
    // Gives the permission and special bits, or -1 when stat fails, so a missing file fails every
    // mode comparison.
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

/// The system folder as the package sets it up on a classroom PC: shared by the group of the
/// teachers (setgid). The teachers are played by root, a pupil by an ordinary account.
void alsGruppenordner(const Testordner &ordner)
{
    // The parent folder is 0755; the system folder gets owner 0, group 47001 and mode 02775.
    QCOMPARE(::chmod(QFile::encodeName(ordner.pfad()).constData(), 0755), 0);
    QCOMPARE(::chown(QFile::encodeName(ordner.systemordner()).constData(), 0, 47001), 0);
    QCOMPARE(::chmod(QFile::encodeName(ordner.systemordner()).constData(), 02775), 0);
}
#endif

} // namespace

// In the folder shared by the teachers, the password lives only in files their group alone
// may read; the settings store, which everybody reads, holds none of it. A pupil starts
// without a message and with the teachers' settings, and "Einstellungen" tells him at once
// that only the group may change them: no password prompt, no dialog.
void TestSettings::gruppenordnerZeigtSchuelernKeinPasswort()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("needs root to play a teacher and a pupil");
    Testordner ordner;
    alsGruppenordner(ordner);
    const QString system = ordner.systemordner();
    speichern(system, {{QStringLiteral("MaxVersuche"), QStringLiteral("20")}});
    {
        Passwortdateien orte(system);
        QVERIFY(SavePass(orte, QStringLiteral("GEHEIM")));
    }
    const QDir d(system);
    // The store is group-writable and readable by all; the password files and the lock file are
    // for owner and group only.
    QCOMPARE(modus(d.filePath(QStringLiteral("Einstellungen.ini"))), 0664);
    for (const char *name : {"Passwort.ini", "Win.ini", "Quadrimundo.ini", "Einstellungen.sperre"})
        QVERIFY2(modus(d.filePath(QLatin1String(name))) == 0660, name);
    const QByteArray einstellungen = dateiinhalt(d.filePath(QStringLiteral("Einstellungen.ini")));
    // The store must not hold the password key in the form the store writes it, so a pupil reading
    // it finds no password there.
    QVERIFY(!einstellungen.contains(Einstellungsspeicher::kodieren(QString::fromLatin1(Code::T("Passwort", 3805)), true)));
    {
        Passwortdateien orte(system);
        QCOMPARE(LoadPass(orte).passwort, QStringLiteral("GEHEIM"));
    }

    AlsGewoehnlicherBenutzer schueler;
    // Started as a pupil: settings are read, and the password files, which he cannot read, cause
    // no message.
    Programmlauf lauf(system);
    QCOMPARE(lauf.z().MaxVersuche, 20);
    QCOMPARE(lauf.texte(), QStringList());
    const auto schliessen = [](QWidget *w) { static_cast<QDialog *>(w)->reject(); };
    Dialogautomat automat({schliessen}); // none is expected
    // Choosing "Einstellungen" gives only the group message: no password prompt and no dialog
    // opens.
    lauf.fenster().aktionen().Voreinstellungen_aendern->trigger();
    QCOMPARE(lauf.texte(), QStringList(Text_nur_Gruppe_quadrimundo()));
    QCOMPARE(automat.gesehen, QStringList());
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// An older version kept the password value in the shared settings store: it still counts, and a
// teacher's start moves it into the group's own file.
void TestSettings::altesPasswortZiehtAusDenEinstellungen()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("needs root to set up the shared folder");
    Testordner ordner;
    alsGruppenordner(ordner);
    const QString system = ordner.systemordner();
    const QDir d(system);
    {
        // As older versions wrote it: all three places in the files everybody reads.
        IniDatei alt;
        // The encoded key and value are put into the store's own section the way the store would
        // write them, without going through the password code.
        QVERIFY(Einstellungsspeicher::setzeIn(alt, QString::fromLatin1(Code::T("Passwort", 3805)),
                                              QString::fromLatin1(Code::T("GEHEIM", 7094))));
        QVERIFY(Einstellungsspeicher::setzeIn(alt, QStringLiteral("MaxVersuche"), QStringLiteral("20")));
        QFile f(d.filePath(QStringLiteral("Einstellungen.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt.bytes());
    }
    // Each tuple gives a file and the keys for its encoded section, name and value; all hold
    // "GEHEIM".
    for (const auto &[datei, abschnitt, schluessel, text] :
         {std::tuple{"Win.ini", 9797, 7975, 7203}, std::tuple{"Quadrimundo.ini", 3650, 7090, 7550}}) {
        IniDatei ini;
        QVERIFY(ini.setzen(Code::T("Quadrimundo", abschnitt), Code::T("Passwort", schluessel), Code::T("GEHEIM", text)));
        QFile f(d.filePath(QLatin1String(datei)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini.bytes());
    }
    // The group's own password file does not exist yet, as in the older layout.
    QVERIFY(!QFile::exists(d.filePath(QStringLiteral("Passwort.ini"))));

    Programmlauf lauf(system);
    // The start as root finds the password in the older places without any warning.
    QCOMPARE(lauf.einstellungen().Passwort(), QStringLiteral("GEHEIM"));
    QCOMPARE(lauf.texte(), QStringList());
    QCOMPARE(lauf.z().MaxVersuche, 20);
    const QByteArray einstellungen = dateiinhalt(d.filePath(QStringLiteral("Einstellungen.ini")));
    // The key is gone from the shared store, while the other settings stay in it.
    QVERIFY(!einstellungen.contains(Einstellungsspeicher::kodieren(QString::fromLatin1(Code::T("Passwort", 3805)), true)));
    QVERIFY(einstellungen.contains("MaxVersuche=20"));
    // The password has moved into a new file of mode 0660.
    QCOMPARE(modus(d.filePath(QStringLiteral("Passwort.ini"))), 0660);
    Passwortdateien danach(system);
    const Passwortladung l = LoadPass(danach);
    QCOMPARE(l.passwort, QStringLiteral("GEHEIM"));
    QVERIFY(!l.manipuliert);
    // A later load finds no older entries left.
    QVERIFY(!danach.altlast());
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// A pupil holding read locks on every file of the shared folder he can open does not hold up a
// teacher's saving of settings and password.
void TestSettings::leseSperrenEinesSchuelersHaltenNichtAuf()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("needs root to play a teacher and a pupil");
    Testordner ordner;
    alsGruppenordner(ordner);
    const QString system = ordner.systemordner();
    speichern(system, {{QStringLiteral("MaxVersuche"), QStringLiteral("20")}});
    {
        Passwortdateien orte(system);
        QVERIFY(SavePass(orte, QStringLiteral("ALT")));
    }
    // The locks are kept in this vector so they outlive the pupil's scope and stay held while the
    // teacher writes.
    std::vector<std::unique_ptr<Fremdsperre>> sperren;
    {
        AlsGewoehnlicherBenutzer schueler;
        for (const QString &name : QDir(system).entryList(QDir::Files | QDir::Hidden)) {
            // A lock is kept only if it was obtained; files the pupil may not open are left out.
            auto s = std::make_unique<Fremdsperre>(QDir(system).filePath(name), true);
            if (s->gehalten())
                sperren.push_back(std::move(s));
        }
    }
    // The pupil can lock one file only, since the rest is the group's.
    QCOMPARE(sperren.size(), std::size_t(1)); // Einstellungen.ini; the rest is the group's

    QElapsedTimer uhr;
    uhr.start();
    // Saving a setting and the password, each of which may wait for locks, must finish within one
    // second.
    speichern(system, {{QStringLiteral("MaxVersuche"), QStringLiteral("30")}});
    Passwortdateien orte(system);
    QVERIFY(SavePass(orte, QStringLiteral("NEU")));
    QVERIFY2(uhr.elapsed() < 1000, qPrintable(QString::number(uhr.elapsed())));
    // The new values are in place after the writes.
    QCOMPARE(Einstellungsspeicher(system).liesText(QStringLiteral("MaxVersuche")), QStringLiteral("30"));
    QCOMPARE(LoadPass(orte).passwort, QStringLiteral("NEU"));
#else
    QSKIP("needs POSIX files, modes and locks");
#endif
}

// A settings file of 100 MB (sparse, so it costs no disk) is not read: the start is prompt,
// with the defaults and the one warning about the file.
void TestSettings::riesigeEinstellungsdateiGibtVorgaben()
{
    Testordner ordner;
    const QString pfad = QDir(ordner.systemordner()).filePath(QString::fromLatin1(Einstellungsspeicher::Dateiname));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Software\\Quadrimundo]\nMaxVersuche=20\n");
        // Resizing after the header makes a sparse 100 MiB file, whose first lines still hold a
        // valid value.
        QVERIFY(f.resize(100 * 1024 * 1024));
    }
    QElapsedTimer uhr;
    uhr.start();
    const Einstellungsspeicher speicher(ordner.systemordner());
    // Opening the store must not read the file; it takes well under one second.
    QVERIFY(uhr.elapsed() < 1000);
    QVERIFY2(speicher.lesefehler().contains(QStringLiteral("größer als 1 MiB")), qPrintable(speicher.lesefehler()));
    // The whole file is ignored, so even the value in its first lines is not seen.
    QVERIFY(!speicher.existiert(QStringLiteral("MaxVersuche")));

    Programmlauf lauf(ordner.systemordner());
    QCOMPARE(lauf.z().MaxVersuche, 10);
    QCOMPARE(lauf.meldungen().size(), 1);
    // The program starts with the default 10 tries and one message naming the path.
    QVERIFY(lauf.meldungen().first().text.contains(pfad));
}

// Creates the application object, runs every test slot and returns the result; the moc include is
// needed because the class with Q_OBJECT is defined in this file.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

#pragma once

#include "base/dateizugriff.h"
#include "score/highscorezustand.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

/// Score 0..999 as its field: right-aligned, padded on the left with spaces.
std::array<char, HighscoreEintrag::Punktelaenge> punkteFeld(int punkte);

/// Name as its field: ISO 8859-1, a character outside it becomes '?', cut to 24 bytes after
/// encoding and padded with spaces.
std::array<char, HighscoreEintrag::Namenslaenge> namensfeld(const QString &name);
/// The 24 characters of a name field, trailing spaces included.
QString nameAusFeld(const HighscoreEintrag &eintrag);
/// The 3 characters of a score field, leading spaces included.
QString punkteTextAusFeld(const HighscoreEintrag &eintrag);

/// The 5670 bytes of the file.
QByteArray highscoreBytes(const Highscoreeintraege &daten);
/// The records from the first 5670 bytes; `bytes` must hold at least that many.
Highscoreeintraege highscoreeintraegeAus(const QByteArray &bytes);

/// The message shown before an unusable file is renewed.
inline QString Text_Highscores_unbrauchbar()
{
    return QStringLiteral("Die Highscores sind unbrauchbar und werden erneuert!");
}

/// German text of an input/output error code.
QString IO_Fehlertext(int code);

/// Which step of reading the file failed, and why.
struct Lesefehler
{
    enum Schritt { AssignFile, Reset, BlockRead };
    Schritt schritt = Reset;
    /// 2 file not found, 3 folder not found, 5 access denied, 100 file too short.
    int code = 0;

    /// The message line, e.g. "Reset Error: Datei nicht gefunden. (2)".
    QString zeile() const;
    bool operator==(const Lesefehler &o) const { return schritt == o.schritt && code == o.code; }
};

/// The outcome of a change to the file.
struct Dateiergebnis
{
    enum Status {
        Geschrieben,       ///< the file holds `daten`
        Unveraendert,      ///< nothing needed writing (file usable, or entry reached no place)
        Gesperrt,          ///< another program held the file too long; nothing written
        Schreibfehler,     ///< creating or writing failed, or the file is a symlink or no
                           ///< regular file; the old file is left whole
    };
    Status status = Unveraendert;
    /// Why nothing was written, for `Gesperrt` and `Schreibfehler`.
    std::optional<Dateizugriff::Fehler> fehler;
    /// Set when re-reading under the lock found the file unusable.
    std::optional<Lesefehler> lesefehler;
    /// The records as they are now in the file (or as they were meant to be written).
    Highscoreeintraege daten = leereHighscoreeintraege();
    /// `eintragen`: the place reached in the freshly read records, 1..3 or 4.
    int Platz = 4;

    bool ok() const { return status == Geschrieben || status == Unveraendert; }
    /// The German message naming the file and the reason; empty when ok.
    QString meldung() const { return fehler ? fehler->text() : QString(); }
};

/// The highscore file at one path: 210 records of 27 bytes, nothing else.
/// Every change locks the file itself, re-reads it under the lock and writes it whole, so
/// programs sharing the file (a network folder in a classroom) lose none of each other's
/// entries. Pupils who may write the shared file but not its folder save in place; nothing
/// else is ever created beside it (see `Dateizugriff::aendern`). The package's shared file,
/// which this user may not write, is changed by its helper instead (`Schreibhelfer`). Reading
/// never locks and never waits.
class Highscoredatei
{
public:
    explicit Highscoredatei(QString pfad, int sperrwartezeitMs = Dateizugriff::Wartezeit_ms,
                            Schreibhelfer helfer = {QString(), QString()});
    /// The file of the program's state, with its wait and helper.
    explicit Highscoredatei(const Highscorezustand &zustand);

    const QString &pfad() const { return m_pfad; }

    /// Reads the first 5670 bytes into `daten`; on failure `daten` is left as it was. A symlink
    /// or anything else that is no regular file fails with code 5.
    std::optional<Lesefehler> lesen(Highscoreeintraege &daten) const;

    /// Writes 210 empty records, whatever the file holds.
    Dateiergebnis leeren();

    /// Writes 210 empty records unless the file is (by now) usable; then it is left alone.
    Dateiergebnis erneuernWennUnbrauchbar();

    /// Re-reads the file, places `neu` with score `punkte` among the records `platzindex`
    /// by the usual rules and writes the file when it reached a place. A file that is missing
    /// or unusable by now is rebuilt from `bisher`, the records read when the run was
    /// evaluated (and reported in `lesefehler`).
    Dateiergebnis eintragen(const std::array<int, 3> &platzindex, const HighscoreEintrag &neu, int punkte,
                            const Highscoreeintraege &bisher = leereHighscoreeintraege());

    /// Whether changes go through the helper: the file is the package's shared one and this
    /// user may not write it.
    bool ueberHelfer() const;

private:
    template<typename Aenderung>
    Dateiergebnis unterSperre(Aenderung aenderung);
    /// Runs the helper with `argumente`; `ausgabe` gets what it printed.
    Dateiergebnis helferAufrufen(const QStringList &argumente, QByteArray *ausgabe = nullptr) const;

    QString m_pfad;
    int m_sperrwartezeitMs;
    Schreibhelfer m_helfer;
};

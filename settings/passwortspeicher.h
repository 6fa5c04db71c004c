#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

/// Accepted by the prompt besides the stored password; never unlocks a password change.
inline const QString Masterpasswort = QStringLiteral("Tafelkreide2.50");

/// Upper-cases the letters a to z only (passwords compare this way; "ä" stays "ä").
QString grossAZ(const QString &text);

/// The three places that each hold the scrambled password, so that a change in one of them
/// is noticed and outvoted.
enum class Passwortort { Registry, WinIni, QuadrimundoIni };

/// The scrambled texts of the three places, in the order of `Passwortort`; empty where an
/// entry is missing.
using Passworttexte = std::array<QByteArray, 3>;

/// Where the three scrambled texts are kept (files in the program, memory in tests).
class Passwortablage
{
public:
    /// What a change writes, given the texts as they are now; nothing: write nothing.
    using Aenderung = std::function<std::optional<Passworttexte>(const Passworttexte &jetzt)>;

    virtual ~Passwortablage() = default;
    /// The three texts, read together: never halfway through another program's change.
    virtual Passworttexte lesen() = 0;
    /// One read–change–write of all three places under one lock. False when the texts could
    /// not be read or written; then none is written.
    virtual bool aendern(const Aenderung &aenderung) = 0;
};

/// Scrambling keys of the stored text per place.
int passwortSchluessel(Passwortort ort);

struct Passwortladung
{
    QString passwort;
    /// The three places disagreed: the majority (or, with three different texts, the empty
    /// password) was written back to all three.
    bool manipuliert = false;
    /// The repair could not be written everywhere.
    bool reparaturGescheitert = false;
};

/// Reads the password from the three places by majority and repairs a disagreement. The
/// repair decides again on the texts as they are under the lock, so a password being changed
/// by another program meanwhile is neither reported nor reverted.
Passwortladung LoadPass(Passwortablage &ablage);

/// Writes `p` scrambled to all three places, or to none; false then.
bool SavePass(Passwortablage &ablage, const QString &p);

enum class Passworteignung { Ok, ZuLang, UnzulaessigesZeichen };
/// Whether `p` (already upper-cased) can be stored so that it reads back at the next start:
/// Latin-1 characters only, at most 126 of them, and short enough for the check sums.
Passworteignung passwortSpeicherbar(const QString &p);

/// The program's three places: the settings store and "Win.ini" and "Quadrimundo.ini" of the
/// system folder. In a folder shared by a group (the machine-wide one) the settings store's
/// value lives in "Passwort.ini" instead, and all three are written readable by the group
/// only; a user who may not read them there reads the empty password, without a message.
/// Errors of reading and writing are collected in German for the user.
class Passwortdateien : public Passwortablage
{
public:
    static constexpr const char *Passwortdateiname = "Passwort.ini";

    /// `nurLesen`: this user may not change the system folder, so `aendern` writes nothing
    /// and reports nothing (a repair is left to a user who may).
    explicit Passwortdateien(const QString &systemordner, bool nurLesen = false);
    Passworttexte lesen() override;
    bool aendern(const Aenderung &aenderung) override;

    /// The text of one place.
    QByteArray lesen(Passwortort ort);
    /// Writes one place alone.
    bool schreiben(Passwortort ort, const QByteArray &text);

    QString pfad(Passwortort ort) const;
    /// The last `lesen` found a password value in the shared folder's settings store, where
    /// everybody reads it; any change by a teacher (`altlastEntfernen`) moves it out.
    bool altlast() const { return m_altlast; }
    /// Moves such a value to its own file; false when that failed (reported in `fehler`).
    bool altlastEntfernen() { return aendern([](const Passworttexte &) { return std::optional<Passworttexte>(); }); }
    /// Messages of failed reads and writes since construction.
    QStringList fehler;

private:
    QStringList pfade() const;
    QString einstellungspfad() const;

    QString m_systemordner;
    bool m_nurLesen = false;
    bool m_gruppenordner = false;
    bool m_altlast = false;
};

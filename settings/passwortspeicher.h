#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Accepted by the prompt besides the stored password; never unlocks a password change.
inline const QString Masterpasswort = QStringLiteral("Tafelkreide2.50");

/// Upper-cases the letters a to z only (passwords compare this way; "ä" stays "ä").
QString grossAZ(const QString &text);

/// The three places that each hold the scrambled password, so that a change in one of them
/// is noticed and outvoted.
enum class Passwortort { Registry, WinIni, QuadrimundoIni };

/// Where the three scrambled texts are kept (files in the program, memory in tests).
class Passwortablage
{
public:
    virtual ~Passwortablage() = default;
    /// The stored scrambled text of `ort`; empty when the entry is missing.
    virtual QByteArray lesen(Passwortort ort) = 0;
    /// False when it could not be written.
    virtual bool schreiben(Passwortort ort, const QByteArray &text) = 0;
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

/// Reads the password from the three places by majority and repairs a disagreement.
Passwortladung LoadPass(Passwortablage &ablage);

/// Writes `p` scrambled to all three places, the registry first; false when one failed
/// (the others are still written).
bool SavePass(Passwortablage &ablage, const QString &p);

enum class Passworteignung { Ok, ZuLang, UnzulaessigesZeichen };
/// Whether `p` (already upper-cased) can be stored so that it reads back at the next start:
/// Latin-1 characters only, at most 126 of them, and short enough for the check sums.
Passworteignung passwortSpeicherbar(const QString &p);

/// The program's three places: the settings store and "Win.ini" and "Quadrimundo.ini" of the
/// system folder. Errors of reading and writing are collected in German for the user.
class Passwortdateien : public Passwortablage
{
public:
    explicit Passwortdateien(const QString &systemordner);
    QByteArray lesen(Passwortort ort) override;
    bool schreiben(Passwortort ort, const QByteArray &text) override;

    QString pfad(Passwortort ort) const;
    /// Messages of failed reads and writes since construction.
    QStringList fehler;

private:
    QString m_systemordner;
};

#pragma once

#include "base/dateizugriff.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <functional>
#include <optional>

/// An initialisation file kept byte for byte: section lines "[name]" (the name runs to the
/// last "]"), key lines "key=value" (the key runs to the first "="). Names may hold any byte
/// from 33 to 255, "/", "\", "=" and "]" included; they compare ignoring the case of a to z
/// only. Lines the file holds besides ours stay as they are.
class IniDatei
{
public:
    IniDatei() = default;
    /// From the bytes of a file (line ends LF or CR LF).
    static IniDatei ausBytes(const QByteArray &bytes);
    /// The file's bytes, lines ended with LF.
    QByteArray bytes() const;

    /// The value of `schluessel` in section `abschnitt`; nothing when either is missing.
    std::optional<QByteArray> wert(const QByteArray &abschnitt, const QByteArray &schluessel) const;

    /// Sets a value, adding the section and the key when missing. False (and nothing
    /// changed) when the names or the value cannot be written so that they read back:
    /// empty names, line breaks or NUL, leading or trailing blanks, "=" in a key or a key
    /// starting with "[".
    bool setzen(const QByteArray &abschnitt, const QByteArray &schluessel, const QByteArray &wert);

    /// Removes the key from the section; false when it is not there.
    bool entfernen(const QByteArray &abschnitt, const QByteArray &schluessel);

    static bool abschnittZulaessig(const QByteArray &abschnitt);
    static bool schluesselZulaessig(const QByteArray &schluessel);
    static bool wertZulaessig(const QByteArray &wert);

    /// Reads a file, without waiting for any lock; a missing file is an empty one. False with a German reason in `fehler`
    /// when the file exists but cannot be read, is larger than 1 MiB, or is a symbolic link or
    /// no plain file.
    static bool laden(const QString &pfad, IniDatei &ziel, QString *fehler = nullptr);

    /// The file of a reading (a missing file is an empty one), or why there is none.
    static std::optional<Dateizugriff::Fehler> ausLesung(const QString &pfad, const Dateizugriff::Lesung &lesung,
                                                         IniDatei &ziel);

    /// Changes the file on disk in one locked read–change–replace (`Dateizugriff::aendern`):
    /// re-reads it, lets `aendern` change it and writes it whole. False with a German reason
    /// in `fehler`, and nothing written, when it cannot be read, locked or written, when it is
    /// a symbolic link or no plain file, or when `aendern` returns false. `weise`: which lock
    /// keeps other writers out and the mode of the file written.
    static bool aendern(const QString &pfad, const std::function<bool(IniDatei &)> &aendern,
                        QString *fehler = nullptr, const Dateizugriff::Schreibweise &weise = {});

    /// `aendern` for one value.
    static bool wertSchreiben(const QString &pfad, const QByteArray &abschnitt, const QByteArray &schluessel,
                              const QByteArray &wert, QString *fehler = nullptr);

private:
    /// Index of the header line of the section, or -1.
    int abschnittsZeile(const QByteArray &abschnitt) const;
    /// Index of the key line within the section starting at `kopf`, or -1.
    int schluesselZeile(int kopf, const QByteArray &schluessel) const;

    QByteArrayList m_zeilen;
};

/// Equal when only the case of the letters a to z differs.
bool gleichOhneGrossKleinAZ(const QByteArray &a, const QByteArray &b);

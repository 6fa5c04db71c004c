#pragma once

#include "settings/inidatei.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

/// The machine-wide settings store: one key with named values of three kinds (text, 32-bit
/// integer, boolean as 0 or 1), kept in the file "Einstellungen.ini" of the system folder,
/// section "[Software\Quadrimundo]". Names and texts are UTF-8; "%", control characters,
/// outer blanks and, in names, "=" and a leading "[" are written as "%XX", so any text,
/// scrambled names included, reads back unchanged.
class Einstellungsspeicher
{
public:
    static constexpr const char *Dateiname = "Einstellungen.ini";
    static constexpr const char *Schluessel = "Software\\Quadrimundo";
    /// In a folder shared by a group: the lock of every writer of the settings and password
    /// files, which only the group can open.
    static constexpr const char *Sperrdateiname = "Einstellungen.sperre";

    /// How the files of `systemordner` are written. In a folder shared by a group (the
    /// machine-wide one) under `Sperrdateiname`, each file with its mode of `modi`, so readers
    /// who may not write cannot hold the writers up; elsewhere each file locks itself.
    static Dateizugriff::Schreibweise schreibweise(const QString &systemordner, const QList<int> &modi);

    /// Opens the key: reads the file once, without waiting for any lock. A missing file is an empty key; a file that cannot
    /// be read (or is larger than 1 MiB) is an empty key with `lesefehler`.
    explicit Einstellungsspeicher(const QString &systemordner);

    /// German reason when the file exists but could not be read (the key then looks empty).
    QString lesefehler() const { return m_lesefehler; }
    QString pfad() const { return m_pfad; }

    bool existiert(const QString &name) const;
    /// The text of a value; nothing when missing.
    std::optional<QString> liesText(const QString &name) const;
    /// A 32-bit integer; false when the value is missing or not a whole decimal number in range.
    bool liesGanzzahl(const QString &name, qint32 &wert) const;
    /// A boolean (any integer other than 0 is true); false when missing or not an integer.
    bool liesWahrheitswert(const QString &name, bool &wert) const;

    /// Writes are collected and go to disk together with `schliessen`.
    void schreibeText(const QString &name, const QString &wert);
    void schreibeGanzzahl(const QString &name, qint32 wert);
    void schreibeWahrheitswert(const QString &name, bool wert);

    /// Writes the collected values (re-reading the file under a lock, so values written by
    /// others meanwhile stay). False with a German reason in `fehler` when that fails.
    bool schliessen(QString *fehler = nullptr);

    /// A value of the key in the bytes of a store file; nothing when missing.
    static std::optional<QString> wertIn(const IniDatei &datei, const QString &name);
    /// Sets a value of the key in the bytes of a store file.
    static bool setzeIn(IniDatei &datei, const QString &name, const QString &wert);

    /// The escaping of names and texts (public for the tests of the file format).
    static QByteArray kodieren(const QString &text, bool alsName);
    static QString dekodieren(const QByteArray &bytes);

private:
    QString m_pfad;
    QString m_systemordner;
    QString m_lesefehler;
    IniDatei m_datei;
    QList<QPair<QString, QString>> m_ausstehend;
};

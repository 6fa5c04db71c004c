#pragma once

#include <QString>

/// The folder of the settings store and the two initialisation files: the machine-wide
/// "/var/lib/quadrimundo" whenever it exists (the installed package creates it for all users
/// of a classroom PC; only members of the group quadrimundo may change it), else the user's
/// configuration folder, as for a build run from the source tree.
QString systemordnerWaehlen();

/// Whether this user may change the settings kept in `systemordner`.
bool systemordnerAenderbar(const QString &systemordner);

/// The message for a user who may not.
inline QString Text_nur_Gruppe_quadrimundo()
{
    return QStringLiteral("Nur Mitglieder der Gruppe \u201Equadrimundo\u201C dürfen die Einstellungen dieses PCs "
                          "ändern. Es wurde nichts gespeichert.");
}

#include "settings/systemordner.h"

#include "base/dateizugriff.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString systemordnerWaehlen()
{
    // Also when this user may not write it: a pupil reads the teachers' settings and password.
    const QFileInfo maschinenweit(QStringLiteral("/var/lib/quadrimundo"));
    if (maschinenweit.isDir())
        return maschinenweit.absoluteFilePath();
    QString benutzer = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (benutzer.isEmpty())
        benutzer = QDir::home().filePath(QStringLiteral(".config/Quadrimundo"));
    QDir().mkpath(benutzer);
    return benutzer;
}

bool systemordnerAenderbar(const QString &systemordner)
{
    return Dateizugriff::ordnerBeschreibbar(systemordner);
}

#include "settings/systemordner.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString systemordnerWaehlen()
{
    const QFileInfo maschinenweit(QStringLiteral("/var/lib/quadrimundo"));
    if (maschinenweit.isDir() && maschinenweit.isWritable())
        return maschinenweit.absoluteFilePath();
    QString benutzer = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (benutzer.isEmpty())
        benutzer = QDir::home().filePath(QStringLiteral(".config/Quadrimundo"));
    QDir().mkpath(benutzer);
    return benutzer;
}

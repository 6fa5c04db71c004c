#include "base/datum.h"

#include <QDate>
#include <QString>

QString datumText(const QDate &datum)
{
    // A fixed format: the system's locale may be anything but German.
    return datum.toString(QStringLiteral("dd.MM.yyyy"));
}

#include "auxiliary/fenster/drucken.h"

#include "base/datum.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {
Druckdialog &ersatz()
{
    static Druckdialog d;
    return d;
}
} // namespace

bool druckdialogZeigen(QPrinter &drucker, QWidget *besitzer, int seiten)
{
    if (ersatz())
        return ersatz()(drucker, besitzer);
    QPrintDialog dialog(&drucker, besitzer);
    // The whole job, no selection or page range; the page size stays choosable, since a
    // landscape page gives a wide drawing area a larger print.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, std::max(1, seiten));
    return dialog.exec() == QDialog::Accepted;
}

void setzeDruckdialog(Druckdialog dialog)
{
    ersatz() = std::move(dialog);
}

QString druckauftragstitel(const QDate &datum)
{
    return QStringLiteral("Quadrimundo ") + datumText(datum);
}

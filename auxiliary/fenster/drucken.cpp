#include "auxiliary/fenster/drucken.h"

#include "base/datum.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
Druckdialog &ersatz()
{
    static Druckdialog d;
    return d;
}
} // namespace

bool druckdialogZeigen(QPrinter &drucker, QWidget *besitzer)
{
    if (ersatz())
        return ersatz()(drucker, besitzer);
    QPrintDialog dialog(&drucker, besitzer);
    // One page, no selection or range; the page size stays choosable, since a landscape
    // page gives a wide drawing area a larger print.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, 1);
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

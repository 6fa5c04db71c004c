#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

/// Shows the print dialog for `drucker` (printing to a file allowed) for a job of `seiten`
/// pages and returns true when the user confirmed. Goes through a replaceable function, so
/// tests can print to a PDF file without a display.
bool druckdialogZeigen(QPrinter &drucker, QWidget *besitzer, int seiten = 1);

/// Replaces the print dialog (tests); an empty function restores the real one.
using Druckdialog = std::function<bool(QPrinter &drucker, QWidget *besitzer)>;
void setzeDruckdialog(Druckdialog dialog);

/// Name of the print job in the queue: "Quadrimundo " and the date as the status bar shows it.
QString druckauftragstitel(const QDate &datum);

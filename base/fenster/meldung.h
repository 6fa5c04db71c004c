#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

/// One message box as the program wants to show it.
struct Meldung
{
    QWidget *besitzer = nullptr; ///< owner window; nullptr = none
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString titel;
    QString text; ///< lines broken with "\r" as the program's texts have them
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    QMessageBox::StandardButton standard = QMessageBox::NoButton; ///< Enter's button; none: Qt's choice
};

/// Shows a message box modally and returns the button pressed. Every message of the
/// program goes through here, so tests can answer them without a display.
QMessageBox::StandardButton meldungZeigen(const Meldung &m);

/// Convenience: an OK box.
void meldungZeigen(QWidget *besitzer, QMessageBox::Icon symbol, const QString &titel, const QString &text);

/// Replaces the real message box (tests); an empty function restores it.
using Meldungsbeantworter = std::function<QMessageBox::StandardButton(const Meldung &)>;
void setzeMeldungsbeantworter(Meldungsbeantworter beantworter);

/// The program's texts break lines with "\r"; Qt's labels and boxes want "\n".
QString zeilenumbruecheFuerQt(QString text);

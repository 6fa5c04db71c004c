#pragma once

#include <QObject>

class QPrinter;
class QWidget;
class TTafel;
struct TAktionen;

/// "Drucken" and "Druckvorschau": the board's picture drawn anew for the page at the printer's
/// resolution (not the screen's pixels stretched), as large as the page allows and centred,
/// on one page.
class TDrucksteuerung : public QObject
{
    Q_OBJECT
public:
    /// Connects itself to the two print items of `aktionen`. `besitzer` owns the print dialog,
    /// the preview and the messages.
    TDrucksteuerung(TTafel &tafel, const TAktionen &aktionen, QWidget *besitzer, QObject *parent = nullptr);

public slots:
    void Bildschirm_ausdruckenClick();
    /// "Druckvorschau": the page as "Drucken" would print it, in Qt's print preview.
    void DruckvorschauClick();

private:
    void druckerVorbereiten(QPrinter &drucker) const;
    bool seiteDrucken(QPrinter &drucker);

    TTafel &m_tafel;
    QWidget *m_besitzer;
};

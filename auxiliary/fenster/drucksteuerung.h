#pragma once

#include <QObject>

class QPrinter;
class QWidget;
class TArbeitsblattDialog;
class TTafel;
struct Ansicht;
struct Einstellungswerte;
struct TAktionen;

/// "Drucken" and "Druckvorschau": the board's picture drawn anew for the page at the printer's
/// resolution (not the screen's pixels stretched), as large as the page allows and centred,
/// on one page; in the screen's colours or, with "Schwarz auf Weiß drucken", in black on white.
/// "Arbeitsblatt drucken…": a worksheet and its solutions on two pages.
class TDrucksteuerung : public QObject
{
    Q_OBJECT
public:
    /// Connects itself to the print items of `aktionen` and sets "Schwarz auf Weiß drucken" as
    /// this user last left it. `ansicht` gives the worksheet its range in force, `werte` the
    /// colours the black-on-white print starts from. `besitzer` owns the dialogs and messages.
    TDrucksteuerung(TTafel &tafel, const TAktionen &aktionen, const Ansicht &ansicht, const Einstellungswerte &werte,
                    QWidget *besitzer, QObject *parent = nullptr);

    bool schwarzAufWeiss() const { return m_schwarzAufWeiss; }
    /// The worksheet dialog, made when first needed.
    TArbeitsblattDialog &arbeitsblattdialog();

public slots:
    void Bildschirm_ausdruckenClick();
    /// "Druckvorschau": the page as "Drucken" would print it, in Qt's print preview.
    void DruckvorschauClick();
    /// "Schwarz auf Weiß drucken" switched: remembered for this user.
    void Schwarz_auf_Weiss_druckenClick(bool an);
    /// "Arbeitsblatt drucken…": the sheet chosen in its dialog, then Qt's print dialog or preview.
    void Arbeitsblatt_druckenClick();

private:
    void druckerVorbereiten(QPrinter &drucker) const;
    bool seiteDrucken(QPrinter &drucker);

    TTafel &m_tafel;
    const Ansicht &m_ansicht;
    const Einstellungswerte &m_werte;
    QWidget *m_besitzer;
    TArbeitsblattDialog *m_blattdialog = nullptr;
    bool m_schwarzAufWeiss = false;
};

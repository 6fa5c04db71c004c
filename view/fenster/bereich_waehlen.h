#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

/// "Eingabe der Koordinatengrenze": the custom range, shown without waiting.
class TBereich_waehlen : public QDialog
{
    Q_OBJECT
public:
    explicit TBereich_waehlen(QWidget *parent);

    /// The range in force (grid units), which the fields show when the dialog opens.
    void bereichSetzen(int xBegin, int xEnde, int yBegin, int yEnde);

    QSpinBox *SpinEdit_X_Begin = nullptr;
    QSpinBox *SpinEdit_X_Ende = nullptr;
    QSpinBox *SpinEdit_Y_Begin = nullptr;
    QSpinBox *SpinEdit_Y_Ende = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *Abbrechen = nullptr;

    void FormShow();
    void OKButtonClick();
    void AbbrechenClick();

protected:
    void showEvent(QShowEvent *event) override;
    /// Escape and the title bar's close button cancel like "Abbrechen".
    void reject() override;

signals:
    /// OK with a valid range xBegin..xEnde × yBegin..yEnde (grid units).
    void bereichGewaehlt(int xBegin, int xEnde, int yBegin, int yEnde);
    /// "Abbrechen", Escape or the close button: the range stays.
    void abgebrochen();

private:
    int m_bereich[4] = {0, 0, 0, 0};
};

#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;
class THauptfenster;

/// "Eingabe der Koordinatengrenze": the custom range, shown without waiting.
class TBereich_waehlen : public QDialog
{
    Q_OBJECT
public:
    explicit TBereich_waehlen(THauptfenster &hauptfenster);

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

private:
    THauptfenster &m_hauptfenster;
};

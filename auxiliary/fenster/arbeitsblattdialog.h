#pragma once

#include "auxiliary/arbeitsblatt.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

/// "Arbeitsblatt drucken…": kind of sheet, number of points, range and sheet number. It keeps
/// its choice between showings, so the same sheet is printed again by confirming.
class TArbeitsblattDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TArbeitsblattDialog(QWidget *parent = nullptr);

    /// The range in force (grid units), offered as the first choice of the range list.
    void setzeBereich(int xBegin, int xEnde, int yBegin, int yEnde);

    /// The choice as it stands.
    Arbeitsblattwahl wahl() const;
    /// Whether the dialog was closed with "Vorschau…" rather than "Drucken…".
    bool vorschauGewaehlt() const { return m_vorschau; }

    QComboBox *blattart() const { return m_art; }
    QSpinBox *punktanzahl() const { return m_anzahl; }
    QComboBox *blattbereich() const { return m_bereich; }
    QSpinBox *blattnummer() const { return m_nummer; }

private:
    QComboBox *m_art = nullptr;
    QSpinBox *m_anzahl = nullptr;
    QComboBox *m_bereich = nullptr;
    QSpinBox *m_nummer = nullptr;
    int m_aktuell[4] = {0, 9, 0, 9};
    bool m_vorschau = false;
};

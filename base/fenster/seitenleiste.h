#pragma once

class QLabel;
class QLineEdit;
class QTextEdit;

/// The main window's side panel as the controllers see it: the task texts, the two coordinate
/// fields laid over `Punkt`, the result line and the log. The window owns and lays them out.
struct TSeitenleiste
{
    QLabel *Titel = nullptr;
    QLabel *Anweisung = nullptr;
    QLabel *Punkt = nullptr;
    QLabel *Anweisung2 = nullptr;
    QLineEdit *x_Koordinate = nullptr;
    QLineEdit *Y_Koordinate = nullptr;
    QLabel *Panel3 = nullptr; ///< the result line: "Richtig", "Falsch", hits, tries
    QLabel *TextTitel = nullptr;
    QTextEdit *Textfeld = nullptr;
};

#pragma once

#include <QDialog>

#include <cstdint>

class THauptfenster;
struct Highscorezustand;

/// "Highscore Auswertung": evaluates a finished run and asks for the pupil's name.
class THighscore : public QDialog
{
    Q_OBJECT
public:
    THighscore(THauptfenster &hauptfenster, Highscorezustand &highscore);

    /// Scores the run that has just ended (read from the exercise state).
    void Highscore_auswerten(uint8_t Spielart);

private:
    THauptfenster &m_hauptfenster;
    Highscorezustand &m_highscore;
};

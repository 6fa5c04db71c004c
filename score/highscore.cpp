/*
 * A dialog tied to the main window and the shared highscore state; evaluating a run marks the game
 * in the main window's state as no longer active.
 */
#include "score/highscore.h"

#include "app/hauptfenster.h"
#include "score/highscorezustand.h"

THighscore::THighscore(THauptfenster &hauptfenster, Highscorezustand &highscore)
    : QDialog(&hauptfenster), m_hauptfenster(hauptfenster), m_highscore(highscore)
{
    setObjectName(QStringLiteral("Highscore"));
    setWindowTitle(QStringLiteral("Highscore Auswertung"));
}

void THighscore::Highscore_auswerten(uint8_t)
{
    m_hauptfenster.zustand().Spiel_aktiv = false;
}

/*
 * A dialog that holds a reference to the shared highscore state, parented to the given widget.
 */
#include "score/highscoretabelle.h"

#include "score/highscorezustand.h"

THighscoreTabelle::THighscoreTabelle(Highscorezustand &highscore, QWidget *parent)
    : QDialog(parent), m_highscore(highscore)
{
    setObjectName(QStringLiteral("HighscoreTabelle"));
    setWindowTitle(QStringLiteral("Highscore Tabelle"));
}

void THighscoreTabelle::clearhi() {}

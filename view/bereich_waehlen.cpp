/*
 * Dialog for entering the coordinate bounds, a child of the main window it keeps a reference to.
 */
#include "view/bereich_waehlen.h"

#include "app/hauptfenster.h"

TBereich_waehlen::TBereich_waehlen(THauptfenster &hauptfenster)
    : QDialog(&hauptfenster), m_hauptfenster(hauptfenster)
{
    setObjectName(QStringLiteral("Bereich_waehlen"));
    setWindowTitle(QStringLiteral("Eingabe der Koordinatengrenze"));
}

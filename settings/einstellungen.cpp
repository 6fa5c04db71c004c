/*
 * Builds the settings dialog as a child of the main window; creating it runs FormCreate, which
 * only calls the main window's Punkt_anklicken_MenueClick.
 */
#include "settings/einstellungen.h"

#include "app/hauptfenster.h"
#include "score/highscorezustand.h"

TEinstellungen::TEinstellungen(THauptfenster &hauptfenster, Highscorezustand &highscore, const QString &systemordner)
    : QDialog(&hauptfenster), m_hauptfenster(hauptfenster), m_highscore(highscore), m_systemordner(systemordner)
{
    setObjectName(QStringLiteral("Einstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    FormCreate();
}

void TEinstellungen::FormCreate()
{
    m_hauptfenster.Punkt_anklicken_MenueClick();
}

#pragma once

#include <QDialog>

class THauptfenster;

/// "Eingabe der Koordinatengrenze": the custom range, shown without waiting.
class TBereich_waehlen : public QDialog
{
    Q_OBJECT
public:
    explicit TBereich_waehlen(THauptfenster &hauptfenster);

private:
    THauptfenster &m_hauptfenster;
};

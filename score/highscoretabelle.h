#pragma once

#include <QDialog>

struct Highscorezustand;

/// "Highscore Tabelle": the hall of fame, one page per exercise kind with and without help.
class THighscoreTabelle : public QDialog
{
    Q_OBJECT
public:
    THighscoreTabelle(Highscorezustand &highscore, QWidget *parent);

    /// Rewrites the highscore file with empty entries.
    void clearhi();

private:
    Highscorezustand &m_highscore;
};

#pragma once

#include <QDialog>
#include <QString>

class THauptfenster;
struct Highscorezustand;

/// "Einstellungen": the teacher's settings. Creating it reads and applies the settings.
class TEinstellungen : public QDialog
{
    Q_OBJECT
public:
    /// `systemordner`: where the settings store and the two initialisation files live.
    TEinstellungen(THauptfenster &hauptfenster, Highscorezustand &highscore, const QString &systemordner);

    /// The program's password (upper case); empty means none.
    QString Passwort() const { return m_passwort; }

    void FormCreate();

private:
    THauptfenster &m_hauptfenster;
    Highscorezustand &m_highscore;
    QString m_systemordner;
    QString m_passwort;
};

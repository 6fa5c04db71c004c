#pragma once

#include <QDialog>

class THauptfenster;

/// The password prompt in front of the settings dialog.
class TPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPasswordDlg(THauptfenster &hauptfenster);

private:
    THauptfenster &m_hauptfenster;
};

/// "Neues Passwort": changes the password.
class TNewPassForm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewPassForm(THauptfenster &hauptfenster);

private:
    THauptfenster &m_hauptfenster;
};

/// "Neues Passwort" (repetition).
class TNewPassRepeat : public QDialog
{
    Q_OBJECT
public:
    explicit TNewPassRepeat(QWidget *parent);
};

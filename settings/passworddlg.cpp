/*
 * Constructs the three password dialogs as named windows with their titles; the first two get the
 * main window as parent and keep a reference to it, while the third takes any parent.
 */
#include "settings/passworddlg.h"

#include "app/hauptfenster.h"

TPasswordDlg::TPasswordDlg(THauptfenster &hauptfenster) : QDialog(&hauptfenster), m_hauptfenster(hauptfenster)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral(" "));
}

TNewPassForm::TNewPassForm(THauptfenster &hauptfenster) : QDialog(&hauptfenster), m_hauptfenster(hauptfenster)
{
    setObjectName(QStringLiteral("NewPassForm"));
    setWindowTitle(QStringLiteral("Neues Passwort"));
}

TNewPassRepeat::TNewPassRepeat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewPassRepeat"));
    setWindowTitle(QStringLiteral("Neues Passwort"));
}

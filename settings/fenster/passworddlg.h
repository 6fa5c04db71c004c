#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class THauptfenster;

/// The password prompt in front of the settings dialog.
class TPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPasswordDlg(THauptfenster &hauptfenster);

    /// Accepts (the caller then opens the settings) when the field holds the password or the
    /// master password, both ignoring the case of a to z; otherwise says so and rejects.
    void OKBtnClick();

    QLineEdit *Password = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    THauptfenster &m_hauptfenster;
};

/// "Neues Passwort": changes the password; the old one must be typed first.
class TNewPassForm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewPassForm(THauptfenster &hauptfenster);

    void OldPassChange();
    void OKButtonClick();

    QLabel *Label1 = nullptr;
    QLineEdit *OldPass = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *NewPass = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void neuesFreigeben(bool frei);
    QString passwort() const;

    THauptfenster &m_hauptfenster;
};

/// "Neues Passwort" (repetition).
class TNewPassRepeat : public QDialog
{
    Q_OBJECT
public:
    explicit TNewPassRepeat(QWidget *parent);

    /// Asks for the password again; true when the repetition equals `p` ignoring the case
    /// of a to z (and the dialog was confirmed).
    bool RepeatPassword(const QString &p);

    QLineEdit *NewPass = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

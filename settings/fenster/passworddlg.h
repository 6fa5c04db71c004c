#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TNewPassRepeat;

/// Tells the program's password (upper case); empty means none.
using Passwortabfrage = std::function<QString()>;
/// Sets and stores a new password; false when it could not be stored (already reported).
using Passwortspeicherung = std::function<bool(const QString &)>;

/// The password prompt in front of the settings dialog.
class TPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    TPasswordDlg(Passwortabfrage passwort, QWidget *parent);

    /// Accepts (the caller then opens the settings) when the field holds the password or the
    /// master password, both ignoring the case of a to z; otherwise says so and rejects.
    void OKBtnClick();

    QLineEdit *Password = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Passwortabfrage m_passwort;
};

/// "Neues Passwort": changes the password; the old one must be typed first.
class TNewPassForm : public QDialog
{
    Q_OBJECT
public:
    /// `wiederholung` asks for the new password a second time.
    TNewPassForm(Passwortabfrage passwort, Passwortspeicherung speichern, TNewPassRepeat *wiederholung,
                 QWidget *parent);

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

    Passwortabfrage m_passwort;
    Passwortspeicherung m_speichern;
    TNewPassRepeat *m_wiederholung;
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

#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

/// About box; at start-up it is also the splash screen with a progress bar.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Comments = nullptr;
    QPushButton *OKButton = nullptr;
    QProgressBar *ProgressBar = nullptr;

    /// Splash mode: OK hidden, progress bar shown, not modal.
    void splashZeigen();
    void schritt();
    /// Leaves splash mode, so "&Info" later shows OK and no bar.
    void splashSchliessen();

    void OKButtonClick();
    /// Opens the web shortcut "velmora.url" beside the executable.
    void Label1Click();

    /// The URL of an "[InternetShortcut]" file's `URL=` line; empty when there is none.
    static QString urlAusVerknuepfung(const QString &pfad);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
};

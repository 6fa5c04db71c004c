#pragma once

#include <QObject>
#include <QSet>

class QWidget;

/// Keeps a key that was already held down when a dialog appeared from acting in it: a pupil
/// who answered with Enter and keeps it down (or presses it on while the window is busy) must
/// not confirm a dialog they have not even seen. While the dialog is shown, a key press reaches
/// it only if the key went down after it appeared; the auto-repeats of a key held from before,
/// and its release, are swallowed. A fresh press works as always, and so do the auto-repeats of
/// keys pressed inside the dialog (a held Backspace in a text field).
class TTastensperre : public QObject
{
    Q_OBJECT
public:
    /// Guards `dialog` from now on, for every time it is shown; the guard is its child.
    explicit TTastensperre(QWidget *dialog);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool gehoertZumDialog(QObject *objekt) const;

    QWidget *m_dialog;
    QSet<int> m_gedrueckt; ///< keys pressed since the dialog appeared and not released yet
    bool m_aktiv = false;
};

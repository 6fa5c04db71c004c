#include "base/fenster/tastensperre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TTastensperre::TTastensperre(QWidget *dialog) : QObject(dialog), m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

bool TTastensperre::gehoertZumDialog(QObject *objekt) const
{
    for (auto *w = qobject_cast<QWidget *>(objekt); w; w = w->parentWidget())
        if (w == m_dialog)
            return true;
    return false;
}

bool TTastensperre::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dialog) {
        // Key events go to the focused child first: the whole application is watched while
        // the dialog is shown, and only then.
        if (event->type() == QEvent::Show && !m_aktiv) {
            m_gedrueckt.clear();
            m_aktiv = true;
            qApp->installEventFilter(this);
        } else if (event->type() == QEvent::Hide && m_aktiv) {
            m_aktiv = false;
            qApp->removeEventFilter(this);
        }
    }
    if (!m_aktiv || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease
                     && event->type() != QEvent::ShortcutOverride))
        return false;
    if (!gehoertZumDialog(watched))
        return false;
    const auto *taste = static_cast<QKeyEvent *>(event);
    const int key = taste->key();
    if (!taste->isAutoRepeat()) {
        if (event->type() == QEvent::KeyPress)
            m_gedrueckt.insert(key);
        else if (event->type() == QEvent::KeyRelease && !m_gedrueckt.remove(key))
            return true; // held from before: its release must not act (a button clicks on the release of Space)
        return false;
    }
    // An auto-repeat of a key held from before the dialog appeared: not even a shortcut.
    if (m_gedrueckt.contains(key))
        return false;
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    return true;
}

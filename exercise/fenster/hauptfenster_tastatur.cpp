// The game by keyboard, the verdict on the board and the announcements of the main window.
#include "app/hauptfenster.h"

#include "app/ansage.h"
#include "app/anzeige.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

namespace {

bool imBereich(const Ansicht &z, QPoint p)
{
    return z.imBereich(p.x(), p.y());
}

} // namespace

QPoint THauptfenster::Fokuspunkt() const
{
    // A zoom may have left the cross outside the view; it waits at the nearest edge.
    return fokusVerschoben(m_z, m_fokus, 0, 0);
}

void THauptfenster::ueberlagerungNeuZeichnen(QPoint punkt)
{
    // Only the box around the grid point: a held arrow key moves the cross many times.
    const Punktinfo &p = m_z.Punkte(punkt.x(), punkt.y());
    Anzeige->update(ueberlagerungsfeld(QPoint(p.Pixel_X, p.Pixel_Y), Massstab()));
}

void THauptfenster::fokuspunktSetzen(QPoint p)
{
    const QPoint alt = Fokuspunkt();
    const QPoint neu = fokusVerschoben(m_z, p, 0, 0);
    const bool anders = neu != m_fokus;
    m_fokus = neu;
    ueberlagerungNeuZeichnen(alt);
    ueberlagerungNeuZeichnen(neu);
    if (anders)
        Anzeige->fokuspunktGeaendert();
}

void THauptfenster::fokusAufPixel(int X, int Y)
{
    int x = Kein_Punkt, y = Kein_Punkt;
    Koordinate_angeklickt(X, Y, x, y);
    if (m_z.bereichGesetzt() && imBereich(m_z, QPoint(x, y)))
        fokuspunktSetzen(QPoint(x, y));
}

void THauptfenster::eingabefokusSetzen()
{
    m_fokus = fokusMitte(m_z);
    Anzeige->fokuspunktGeaendert();
    if (m_z.Spielart == Spielart::Koordinaten_eingeben && x_Koordinate->isEnabled()) {
        x_Koordinate->setFocus(Qt::OtherFocusReason);
        x_Koordinate->selectAll();
    } else {
        Anzeige->setFocus(Qt::OtherFocusReason);
    }
    Anzeige->update();
}

bool THauptfenster::AnzeigeKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    if (!m_z.bereichGesetzt())
        return false;
    const int schritt = (Shift & Qt::ShiftModifier) ? 5 : 1;
    auto schieben = [this](int dx, int dy) {
        fokuspunktSetzen(fokusVerschoben(m_z, Fokuspunkt(), dx, dy));
        return true;
    };
    switch (Key) {
    case Qt::Key_Left:
        return schieben(-schritt, 0);
    case Qt::Key_Right:
        return schieben(schritt, 0);
    case Qt::Key_Up:
        return schieben(0, schritt);
    case Qt::Key_Down:
        return schieben(0, -schritt);
    case Qt::Key_PageUp:
        return schieben(0, 5);
    case Qt::Key_PageDown:
        return schieben(0, -5);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // A click at the cross: press and release at its pixel, through the mouse's handlers,
        // so it is judged, counted and paced as a click is (or zooms, in zoom mode).
        const QPoint punkt = Fokuspunkt();
        const Punktinfo p = m_z.Punkte(punkt.x(), punkt.y());
        const Qt::KeyboardModifiers umschalt = Shift & Qt::ShiftModifier;
        AnzeigeMouseDown(Qt::LeftButton, umschalt, p.Pixel_X, p.Pixel_Y);
        AnzeigeMouseUp(Qt::LeftButton, umschalt, p.Pixel_X, p.Pixel_Y);
        return true;
    }
    case Qt::Key_Plus:
    case Qt::Key_Minus: {
        // As a click in zoom mode at the cross would zoom, without entering zoom mode.
        if (m_z.Gummiband_aktiv)
            return true;
        const QPoint punkt = Fokuspunkt();
        const Zoomansicht neu = m_z.zoomziel(punkt.x(), punkt.y(), punkt.x(), punkt.y(), Key == Qt::Key_Plus ? 1 : -1);
        Zoomen(neu.xBegin, neu.yBegin, neu.xEnde, neu.yEnde);
        fokuspunktSetzen(punkt);
        return true;
    }
    default:
        return false;
    }
}

void THauptfenster::ansagen(const QString &text)
{
    Ansage->ansagen(text);
}

void THauptfenster::rueckmeldungZeigen(Rueckmeldung art, int x, int y, int ms)
{
    // A point without a cell of its own (typed outside the range) has no place on the board.
    if (!imBereich(m_z, QPoint(x, y)))
        return;
    rueckmeldungLoeschen();
    m_rueckmeldung = art;
    m_rueckmeldungsPunkt = QPoint(x, y);
    if (ms >= 0)
        m_rueckmeldungsUhr->start(ms);
    ueberlagerungNeuZeichnen(m_rueckmeldungsPunkt);
}

void THauptfenster::rueckmeldungLoeschen()
{
    m_rueckmeldungsUhr->stop();
    if (m_rueckmeldung == Rueckmeldung::Keine)
        return;
    m_rueckmeldung = Rueckmeldung::Keine;
    ueberlagerungNeuZeichnen(m_rueckmeldungsPunkt);
}

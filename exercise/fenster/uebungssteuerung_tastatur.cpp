// The game by keyboard, the verdict on the board and the announcements.
#include "exercise/fenster/uebungssteuerung.h"

#include "base/einstellungswerte.h"
#include "base/fenster/ansage.h"
#include "base/fenster/seitenleiste.h"
#include "view/ansicht.h"
#include "view/fenster/anzeige.h"
#include "view/fenster/tafel.h"
#include "view/tafelzustand.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

bool imBereich(const Ansicht &z, QPoint p)
{
    return z.imBereich(p.x(), p.y());
}

} // namespace

QPoint TUebungssteuerung::Fokuspunkt() const
{
    // A zoom may have left the cross outside the view; it waits at the nearest edge.
    return fokusVerschoben(m_ansicht, m_fokus, 0, 0);
}

void TUebungssteuerung::ueberlagern(QPainter &painter, double faktor)
{
    auto pixel = [this](QPoint punkt) {
        const Punktinfo &p = m_ansicht.Punkte(punkt.x(), punkt.y());
        return QPoint(p.Pixel_X, p.Pixel_Y);
    };
    if (m_tafel.anzeige().hasFocus())
        fokuskreuzZeichnen(painter, pixel(Fokuspunkt()), faktor);
    if (m_rueckmeldung != Rueckmeldung::Keine)
        rueckmeldungZeichnen(painter, pixel(m_rueckmeldungsPunkt), m_rueckmeldung, faktor,
                             m_werte.Hintergrundfarbe.aufloesen());
}

void TUebungssteuerung::ueberlagerungNeuZeichnen(QPoint punkt)
{
    // Only the box around the grid point: a held arrow key moves the cross many times.
    const Punktinfo &p = m_ansicht.Punkte(punkt.x(), punkt.y());
    m_tafel.neuZeichnen(ueberlagerungsfeld(QPoint(p.Pixel_X, p.Pixel_Y), m_tafel.Massstab()));
}

void TUebungssteuerung::fokuspunktSetzen(QPoint p)
{
    fokusBewegen(p, Fokusschritt{});
}

void TUebungssteuerung::fokusBewegen(QPoint p, const Fokusschritt &schritt)
{
    const QPoint alt = Fokuspunkt();
    const QPoint neu = fokusVerschoben(m_ansicht, p, 0, 0);
    const bool anders = neu != m_fokus;
    m_fokus = neu;
    m_fokusschritt = schritt;
    ueberlagerungNeuZeichnen(alt);
    ueberlagerungNeuZeichnen(neu);
    // A key that met the edge is told as well: a pupil counting the steps must hear it.
    if (anders || schritt.vonTaste)
        m_tafel.anzeige().fokuspunktGeaendert();
}

void TUebungssteuerung::fokusAufPixel(int X, int Y)
{
    int x = Kein_Punkt, y = Kein_Punkt;
    m_tafel.Koordinate_angeklickt(X, Y, x, y);
    if (m_ansicht.bereichGesetzt() && imBereich(m_ansicht, QPoint(x, y)))
        fokuspunktSetzen(QPoint(x, y));
}

void TUebungssteuerung::eingabefokusSetzen()
{
    m_fokus = fokusMitte(m_ansicht);
    m_fokusschritt = Fokusschritt{};
    m_tafel.anzeige().fokuspunktGeaendert();
    if (m_lauf.Spielart == Spielart::Koordinaten_eingeben && m_seite.x_Koordinate->isEnabled()) {
        m_seite.x_Koordinate->setFocus(Qt::OtherFocusReason);
        m_seite.x_Koordinate->selectAll();
    } else {
        m_tafel.anzeige().setFocus(Qt::OtherFocusReason);
    }
    m_tafel.neuZeichnen();
}

bool TUebungssteuerung::AnzeigeKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    if (!m_ansicht.bereichGesetzt())
        return false;
    const int schritt = (Shift & Qt::ShiftModifier) ? 5 : 1;
    auto schieben = [this](int dx, int dy) {
        const QPoint von = Fokuspunkt();
        const QPoint nach = fokusVerschoben(m_ansicht, von, dx, dy);
        Fokusschritt schritt;
        schritt.vonTaste = true;
        schritt.dx = nach.x() - von.x();
        schritt.dy = nach.y() - von.y();
        schritt.amRand = nach != von + QPoint(dx, dy);
        fokusBewegen(nach, schritt);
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
    case Qt::Key_Home: {
        // To the origin, a fixed point to count from (or as near to it as the view allows).
        Fokusschritt schritt;
        schritt.vonTaste = true;
        schritt.zumUrsprung = true;
        fokusBewegen(fokusVerschoben(m_ansicht, QPoint(0, 0), 0, 0), schritt);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // A click at the cross: press and release at its pixel, through the mouse's handlers,
        // so it is judged, counted and paced as a click is (or zooms, in zoom mode).
        const QPoint punkt = Fokuspunkt();
        const Punktinfo p = m_ansicht.Punkte(punkt.x(), punkt.y());
        const Qt::KeyboardModifiers umschalt = Shift & Qt::ShiftModifier;
        antwortAlsKlick(Antwortweg::Tastatur, umschalt, p.Pixel_X, p.Pixel_Y);
        emit anzeigeLosgelassen(Qt::LeftButton, umschalt, p.Pixel_X, p.Pixel_Y);
        return true;
    }
    case Qt::Key_Plus:
    case Qt::Key_Minus: {
        // As a click in zoom mode at the cross would zoom, without entering zoom mode.
        if (m_bilder.Gummiband_aktiv)
            return true;
        // The cross stays on its grid point, which the new view keeps in sight.
        const QPoint punkt = Fokuspunkt();
        const Zoomansicht neu = m_ansicht.zoomzielUm(punkt.x(), punkt.y(), Key == Qt::Key_Plus ? 1 : -1);
        emit zoomenGewuenscht(neu.xBegin, neu.yBegin, neu.xEnde, neu.yEnde);
        fokuspunktSetzen(punkt);
        return true;
    }
    default:
        return false;
    }
}

void TUebungssteuerung::ansagen(const QString &text)
{
    m_ansage.ansagen(text);
}

void TUebungssteuerung::rueckmeldungZeigen(Rueckmeldung art, int x, int y, int ms)
{
    // A point without a cell of its own (typed outside the range) has no place on the board.
    if (!imBereich(m_ansicht, QPoint(x, y)))
        return;
    rueckmeldungLoeschen();
    m_rueckmeldung = art;
    m_rueckmeldungsPunkt = QPoint(x, y);
    if (ms >= 0)
        m_rueckmeldungsUhr->start(ms);
    ueberlagerungNeuZeichnen(m_rueckmeldungsPunkt);
}

void TUebungssteuerung::rueckmeldungLoeschen()
{
    m_rueckmeldungsUhr->stop();
    if (m_rueckmeldung == Rueckmeldung::Keine)
        return;
    m_rueckmeldung = Rueckmeldung::Keine;
    ueberlagerungNeuZeichnen(m_rueckmeldungsPunkt);
}

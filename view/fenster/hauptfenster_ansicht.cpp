// Range commands, mapping, drawing and zoom of the main window.
#include "app/anzeige.h"
#include "app/hauptfenster.h"
#include "base/bereiche.h"
#include "view/koordinatensystem.h"
#include "view/massstab.h"

#include <QAction>
#include <QCoreApplication>
#include <QPainter>

namespace {

bool zeigtCursor(const QWidget *w, const QCursor &c)
{
    const QCursor jetzt = w->cursor();
    return jetzt.shape() == Qt::BitmapCursor && c.shape() == Qt::BitmapCursor
           && jetzt.pixmap().cacheKey() == c.pixmap().cacheKey();
}

} // namespace

// ---- Range --------------------------------------------------------------------------

void THauptfenster::Array_initalisieren(int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde)
{
    m_z.abbilden(xBegin, xEnde, yBegin, yEnde, Anzeige->width(), Anzeige->height(), m_z.Achsenskalierung);
    Koordinatensystem_zeichnen();
}

void THauptfenster::festenBereichSetzen(int index)
{
    const Standardbereich b = Standardbereiche[std::size_t(index)];
    Bereich_x_x->setChecked(false);
    m_bereichAktion[index]->setChecked(true);
    Fenster_loeschen();
    Array_initalisieren(b.begin, b.ende, b.begin, b.ende);
    Spiel_initalisieren(Spielart{});
}

void THauptfenster::Bereich_0_9Click() { festenBereichSetzen(0); }
void THauptfenster::Bereich_0_49Click() { festenBereichSetzen(1); }
void THauptfenster::Bereich_0_99Click() { festenBereichSetzen(2); }
void THauptfenster::Bereich_m9_9Click() { festenBereichSetzen(3); }
void THauptfenster::Bereich_m19_19Click() { festenBereichSetzen(4); }
void THauptfenster::Bereich_m49_49Click() { festenBereichSetzen(5); }

void THauptfenster::Bereich_x_xClick()
{
    for (QAction *a : m_bereichAktion)
        a->setChecked(false);
    Bereich_x_x->setChecked(true);
    Fenster_loeschen();
    emit benutzerbereichGewuenscht(m_z.X_Begin, m_z.X_Ende, m_z.Y_Begin, m_z.Y_Ende);
}

void THauptfenster::bereichUebernehmen(int xBegin, int xEnde, int yBegin, int yEnde)
{
    m_z.X_Begin = xBegin;
    m_z.X_Ende = xEnde;
    m_z.Y_Begin = yBegin;
    m_z.Y_Ende = yEnde;
    Array_initalisieren(xBegin, xEnde, yBegin, yEnde);
    Spiel_initalisieren(Spielart{});
    AnzeigePaint();
}

void THauptfenster::bereichBeibehalten()
{
    // "Benutzerdefiniert" stays checked. The range command blanked the picture before the dialog opened; bring the unchanged
    // view back instead of leaving it empty.
    Koordinatensystem_zeichnen();
    AnzeigePaint();
}

void THauptfenster::Koordinate_angeklickt(int X, int Y, int &x, int &y) const
{
    const Gitterpunkt p = m_z.angeklickt(X, Y);
    x = p.x;
    y = p.y;
}

// ---- Drawing ------------------------------------------------------------------------

void THauptfenster::Fenster_loeschen()
{
    // The drawing area's size at its device resolution, like `Anzeigebild`: nothing outside
    // it is ever shown, and a larger picture would only cost filling.
    const QSize groesse = Anzeige->size().expandedTo(QSize(1, 1));
    const double dpr = m_z.Anzeigebild.isNull() ? Anzeige->devicePixelRatioF() : m_z.Anzeigebild.devicePixelRatio();
    if (logischeGroesse(m_z.Koordinatenbild) != groesse || m_z.Koordinatenbild.devicePixelRatio() != dpr
        || m_z.Koordinatenbild.format() != QImage::Format_RGB32)
        m_z.Koordinatenbild = tafelbildAnlegen(groesse, dpr);
    // Blank in the background colour, so a repaint before the next drawing shows no flash.
    m_z.Koordinatenbild.fill(m_z.Hintergrundfarbe.aufloesen());
}

void THauptfenster::Koordinatensystem_zeichnen()
{
    // Start from a blank picture: the fill only reaches what is connected to the corner, so
    // after a colour change the inside of a "0" or "8" would keep the old background.
    Fenster_loeschen();
    koordinatensystemZeichnen(m_z.Koordinatenbild, m_z, m_z,
                              m_z.Anzeigebild.isNull() ? Anzeige->height() : logischeGroesse(m_z.Anzeigebild).height(),
                              m_massstab);
}

void THauptfenster::AnzeigePaint()
{
    // The main window's client area and its drawing area take the background colour.
    const QColor hintergrund = m_z.Hintergrundfarbe.aufloesen();
    for (QWidget *w : {centralWidget(), static_cast<QWidget *>(Anzeige)}) {
        if (w && w->palette().color(QPalette::Window) != hintergrund) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, hintergrund);
            w->setPalette(p);
        }
    }
    anzeigebildZusammensetzen(m_z.Anzeigebild, m_z.Koordinatenbild, m_z, m_z, m_massstab);
    Hilfslinien_zeichnen();
    Anzeige->update();
    // Lets the picture reach the screen at once. Not while the window is still being shown:
    // events run in the middle of showing its children can pull widgets from under it.
    if (Anzeige->isVisible())
        QCoreApplication::processEvents();
}

void THauptfenster::AnzeigeZeigen(QPainter &painter)
{
    // The picture has the screen's device resolution, so it is copied pixel for pixel. Moved to
    // a screen of another ratio, the window draws it anew for that one.
    if (!m_druckbildInArbeit && m_z.Anzeigebild.devicePixelRatio() != Anzeige->devicePixelRatioF())
        QMetaObject::invokeMethod(this, &THauptfenster::FormResize, Qt::QueuedConnection);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, m_z.Anzeigebild);
    const QRect bild(QPoint(0, 0), logischeGroesse(m_z.Anzeigebild));
    const QColor hintergrund = Anzeige->palette().color(QPalette::Window);
    if (Anzeige->width() > bild.width())
        painter.fillRect(QRect(bild.width(), 0, Anzeige->width() - bild.width(), Anzeige->height()), hintergrund);
    if (Anzeige->height() > bild.height())
        painter.fillRect(QRect(0, bild.height(), bild.width(), Anzeige->height() - bild.height()), hintergrund);

    // The focus cross and the verdict lie over the picture, never in it: they go with the
    // next repaint after their time, and printing never sees them.
    if (m_z.bereichGesetzt()) {
        // The board's own scale, so the verdict and the focus cross grow with its markers.
        const double faktor = Massstab();
        auto pixel = [this](QPoint punkt) {
            const Punktinfo &p = m_z.Punkte(punkt.x(), punkt.y());
            return QPoint(p.Pixel_X, p.Pixel_Y);
        };
        if (Anzeige->hasFocus())
            fokuskreuzZeichnen(painter, pixel(Fokuspunkt()), faktor);
        if (m_rueckmeldung != Rueckmeldung::Keine)
            rueckmeldungZeichnen(painter, pixel(m_rueckmeldungsPunkt), m_rueckmeldung, faktor,
                                 m_z.Hintergrundfarbe.aufloesen());
    }

    // The zoom rectangle lies over the picture, inverted, so every repaint during the drag
    // shows it where it is and it leaves nothing behind.
    if (!m_z.Gummiband_aktiv)
        return;
    const Gummibandrechteck &g = m_z.Gummiband;
    if (g.StartX == g.EndeX && g.StartY == g.EndeY)
        return;
    const int links = std::min(g.StartX, g.EndeX), rechts = std::max(g.StartX, g.EndeX);
    const int oben = std::min(g.StartY, g.EndeY), unten = std::max(g.StartY, g.EndeY);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    const QColor schwarz(Qt::black);
    painter.fillRect(QRect(links, oben, rechts - links + 1, 1), schwarz);
    if (unten != oben)
        painter.fillRect(QRect(links, unten, rechts - links + 1, 1), schwarz);
    if (unten - oben > 1) {
        painter.fillRect(QRect(links, oben + 1, 1, unten - oben - 1), schwarz);
        if (rechts != links)
            painter.fillRect(QRect(rechts, oben + 1, 1, unten - oben - 1), schwarz);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void THauptfenster::Gitter_anzeigenClick()
{
    Gitter_anzeigen->toggle();
}

void THauptfenster::gitterZeigen(bool an)
{
    m_z.Gitter = an;
    Fenster_loeschen();
    QCoreApplication::processEvents();
    Koordinatensystem_zeichnen();
    AnzeigePaint();
}

// ---- Zoom ---------------------------------------------------------------------------

void THauptfenster::Ausschnittzoomen1Click()
{
    Ausschnittzoomen1->toggle();
}

void THauptfenster::zoommodusSetzen(bool an)
{
    if (an)
        Anzeige->setCursor(cursorZoomIn());
    else
        Anzeige->setCursor(m_z.Spielart == Spielart::Koordinaten_eingeben ? Qt::ForbiddenCursor : Qt::ArrowCursor);
}

void THauptfenster::GesamtansichtClick()
{
    Zoomen(m_z.X_Begin, m_z.Y_Begin, m_z.X_Ende, m_z.Y_Ende);
}

void THauptfenster::Zoomen(int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde)
{
    const QSize flaeche = logischeGroesse(m_z.Anzeigebild);
    m_z.zoomen(vxBegin, vyBegin, vxEnde, vyEnde, flaeche.width(), flaeche.height(), m_z.Achsenskalierung);
    Koordinatensystem_zeichnen();
    AnzeigePaint();
}

void THauptfenster::AnzeigeMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y)
{
    if (!m_z.Gummiband_aktiv || !(buttons & Qt::LeftButton) || (shift & Qt::ShiftModifier))
        return;
    m_z.Gummiband.EndeX = X;
    m_z.Gummiband.EndeY = Y;
    Anzeige->update();
}

void THauptfenster::AnzeigeMouseUp(Qt::MouseButton, Qt::KeyboardModifiers shift, int, int)
{
    if (!m_z.Gummiband_aktiv)
        return;
    m_z.Gummiband_aktiv = false;
    Anzeige->update(); // the rectangle goes
    if (!m_z.bereichGesetzt())
        return;
    int x1, y1, x2, y2;
    Koordinate_angeklickt(m_z.Gummiband.StartX, m_z.Gummiband.StartY, x1, y1);
    Koordinate_angeklickt(m_z.Gummiband.EndeX, m_z.Gummiband.EndeY, x2, y2);
    if (shift & Qt::ShiftModifier)
        m_z.Zoomrichtung = -1;
    const Zoomansicht neu = m_z.zoomziel(x1, y1, x2, y2, m_z.Zoomrichtung);
    Zoomen(neu.xBegin, neu.yBegin, neu.xEnde, neu.yEnde);
    m_z.Gummiband_aktiv = false;
}

void THauptfenster::FormKeyDown(Qt::KeyboardModifiers shift)
{
    if (Ausschnittzoomen1->isChecked() && (shift & Qt::ShiftModifier) && !zeigtCursor(Anzeige, cursorZoomOut())) {
        Anzeige->setCursor(cursorZoomOut());
        QCursor::setPos(QCursor::pos()); // shows the new shape without waiting for a move
    }
}

void THauptfenster::FormKeyUp(Qt::KeyboardModifiers shift)
{
    if (Ausschnittzoomen1->isChecked() && !(shift & Qt::ShiftModifier) && !zeigtCursor(Anzeige, cursorZoomIn())) {
        Anzeige->setCursor(cursorZoomIn());
        QCursor::setPos(QCursor::pos());
    }
}

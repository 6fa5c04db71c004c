// The board: drawing, composing and showing its picture, and mapping its pixels.
#include "view/fenster/tafel.h"

#include "base/einstellungswerte.h"
#include "view/ansicht.h"
#include "view/fenster/anzeige.h"
#include "view/koordinatensystem.h"
#include "view/massstab.h"
#include "view/tafelzustand.h"

#include <QCoreApplication>
#include <QPainter>

#include <QRegion>

#include <algorithm>
#include <utility>

TTafel::TTafel(TAnzeige &anzeige, QWidget &flaeche, Ansicht &ansicht, const Einstellungswerte &werte,
               Tafelzustand &bilder, QObject *parent)
    : QObject(parent), m_anzeige(anzeige), m_flaeche(flaeche), m_ansicht(ansicht), m_werte(werte), m_bilder(bilder)
{
    connect(&m_anzeige, &TAnzeige::malen, this, &TTafel::AnzeigeZeigen);
}

void TTafel::anlegen()
{
    m_angelegt = true;
}

void TTafel::bilderAnlegen()
{
    if (!m_angelegt)
        return; // still being built
    // At the screen's device resolution; the geometry stays in logical pixels.
    m_bilder.Schichten.koordinatenbildBeginnen(m_anzeige.size(), m_anzeige.devicePixelRatioF(),
                                               m_werte.Hintergrundfarbe.aufloesen());
    Array_initalisieren(m_ansicht.X_Begin, m_ansicht.X_Ende, m_ansicht.Y_Begin, m_ansicht.Y_Ende);
    AnzeigePaint();
}

void TTafel::neuZeichnen()
{
    m_anzeige.update();
}

void TTafel::neuZeichnen(const QRect &rechteck)
{
    m_anzeige.update(rechteck);
}

// ---- Mapping ------------------------------------------------------------------------

void TTafel::Array_initalisieren(int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde)
{
    m_ansicht.abbilden(xBegin, xEnde, yBegin, yEnde, m_anzeige.width(), m_anzeige.height(), m_werte.Achsenskalierung);
    Koordinatensystem_zeichnen();
}

void TTafel::Koordinate_angeklickt(int X, int Y, int &x, int &y) const
{
    const Gitterpunkt p = m_ansicht.angeklickt(X, Y);
    x = p.x;
    y = p.y;
}

// ---- Drawing ------------------------------------------------------------------------

void TTafel::Fenster_loeschen()
{
    // Blank in the background colour; shown with the markers and help figures at the next
    // `AnzeigePaint`.
    m_bilder.Schichten.koordinatenbildLeeren(m_werte.Hintergrundfarbe.aufloesen());
}

void TTafel::Koordinatensystem_zeichnen()
{
    // Drawn straight into `Anzeigebild`, of the drawing area's size: nothing outside it is ever
    // shown, and a second picture of that size would cost filling and memory. The layers
    // follow at the next `AnzeigePaint`.
    const QSize groesse = m_anzeige.size().expandedTo(QSize(1, 1));
    const double dpr = m_bilder.Anzeigebild.isNull() ? m_anzeige.devicePixelRatioF()
                                                     : m_bilder.Anzeigebild.devicePixelRatio();
    QImage &bild = m_bilder.Schichten.koordinatenbildBeginnen(groesse, dpr, m_werte.Hintergrundfarbe.aufloesen());
    koordinatensystemZeichnen(bild, m_ansicht, m_werte, groesse.height(), m_massstab);
    m_bilder.Schichten.koordinatenbildUebernehmen();
}

void TTafel::AnzeigePaint()
{
    // The main window's client area and its drawing area take the background colour.
    const QColor hintergrund = m_werte.Hintergrundfarbe.aufloesen();
    for (QWidget *w : {&m_flaeche, static_cast<QWidget *>(&m_anzeige)}) {
        if (w->palette().color(QPalette::Window) != hintergrund) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, hintergrund);
            w->setPalette(p);
        }
    }
    // One pass over the range for the markers and the help figures.
    const std::vector<MarkierterPunkt> markiert = markiertePunkte(m_ansicht);
    Ebenenfiguren figuren;
    emit hilfsfigurenGesucht(markiert, figuren);
    m_bilder.Schichten.markierungenSetzen(markiertePixel(markiert), m_werte.Markierungsfarbe.aufloesen(), m_massstab);
    m_bilder.Schichten.figurenSetzen(std::move(figuren));
    const QRegion geaendert = m_bilder.Schichten.aktualisieren();
    if (geaendert.isEmpty())
        return;
    m_anzeige.update(geaendert);
    // Lets the picture reach the screen at once. Not while the window is still being shown:
    // events run in the middle of showing its children can pull widgets from under it.
    if (m_anzeige.isVisible())
        QCoreApplication::processEvents();
}

QImage TTafel::Anzeigebild_zeichnen(double dichte, const Einstellungswerte *farben)
{
    const Einstellungswerte &werte = farben ? *farben : m_werte;
    // The same layers as on the screen, on pictures of the requested density; the board's own
    // pictures stay as they are.
    QImage seite;
    Lauflaengenbild sauber;
    Tafelbild schichten(seite, sauber);
    const QSize logisch = logischeGroesse(m_bilder.Anzeigebild);
    QImage &bild = schichten.koordinatenbildBeginnen(logisch, dichte, werte.Hintergrundfarbe.aufloesen());
    koordinatensystemZeichnen(bild, m_ansicht, werte, logisch.height(), m_massstab);
    schichten.koordinatenbildUebernehmen();
    const std::vector<MarkierterPunkt> markiert = markiertePunkte(m_ansicht);
    Ebenenfiguren figuren;
    emit hilfsfigurenGesucht(markiert, figuren);
    schichten.markierungenSetzen(markiertePixel(markiert), werte.Markierungsfarbe.aufloesen(), m_massstab);
    schichten.figurenSetzen(std::move(figuren));
    schichten.aktualisieren();
    return seite;
}

void TTafel::AnzeigeZeigen(QPainter &painter)
{
    // The picture has the screen's device resolution, so it is copied pixel for pixel. Moved to
    // a screen of another ratio, the window draws it anew for that one.
    if (m_bilder.Anzeigebild.devicePixelRatio() != m_anzeige.devicePixelRatioF())
        emit bilderVeraltet();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, m_bilder.Anzeigebild);
    const QRect bild(QPoint(0, 0), logischeGroesse(m_bilder.Anzeigebild));
    const QColor hintergrund = m_anzeige.palette().color(QPalette::Window);
    if (m_anzeige.width() > bild.width())
        painter.fillRect(QRect(bild.width(), 0, m_anzeige.width() - bild.width(), m_anzeige.height()), hintergrund);
    if (m_anzeige.height() > bild.height())
        painter.fillRect(QRect(0, bild.height(), bild.width(), m_anzeige.height() - bild.height()), hintergrund);

    // The focus cross and the verdict lie over the picture, never in it: they go with the
    // next repaint after their time, and printing never sees them. The board's own scale, so
    // they grow with its markers.
    if (m_ansicht.bereichGesetzt())
        emit ueberlagern(painter, m_massstab);

    // The zoom rectangle lies over the picture, inverted, so every repaint during the drag
    // shows it where it is and it leaves nothing behind.
    if (!m_bilder.Gummiband_aktiv)
        return;
    const Gummibandrechteck &g = m_bilder.Gummiband;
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

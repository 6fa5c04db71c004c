#pragma once
// The board's picture in layers: the clean coordinate picture, the markers of the marked
// points over it and the help figures over those. `Anzeigebild` holds their composition and
// is redrawn only where a layer changed, so a repaint copies a finished picture.

#include "view/lauflaengenbild.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

#include <memory>
#include <vector>

class QPainter;
struct Ansicht;

/// What a figure is drawn on: the picture's logical size, its device pixel ratio and the
/// board's scale f.
struct Zeichenflaeche
{
    QSize groesse;
    double dpr = 1.0;
    double f = 1.0;
    /// One-pixel lines without smoothing: f = 1 on a picture of device pixel ratio 1.
    bool einfach() const { return f <= 1.0 && dpr == 1.0; }
};

/// One figure of the help layer.
class Ebenenfigur
{
public:
    virtual ~Ebenenfigur() = default;
    /// Draws the figure with `maler` (on a picture as `flaeche` describes it, logical pixels).
    /// The painter carries a clip; the figure leaves its state as it found it.
    virtual void zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const = 0;
    /// Adds rectangles (logical pixels) that hold every pixel the figure may paint.
    virtual void bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const = 0;
    /// The same figure: same kind, points and colours.
    virtual bool gleich(const Ebenenfigur &andere) const = 0;
};

using Ebenenfiguren = std::vector<std::shared_ptr<const Ebenenfigur>>;

/// Rectangles (logical pixels) along the line from `a` to `b` that hold every pixel a line
/// of `breite` pixels between them may paint: a chain of short pieces, so a long slanted
/// line is not taken for the whole picture.
void linienbereich(std::vector<QRect> &rechtecke, QPointF a, QPointF b, double breite);

/// A marked point of the range: grid coordinates and its pixel (logical, y down).
struct MarkierterPunkt
{
    int x = 0;
    int y = 0;
    QPoint pixel;
};

/// The marked points of the range, x then y ascending: the markers' order.
std::vector<MarkierterPunkt> markiertePunkte(const Ansicht &ansicht);
/// Their pixels, in that order.
std::vector<QPoint> markiertePixel(const std::vector<MarkierterPunkt> &punkte);
std::vector<QPoint> markiertePixel(const Ansicht &ansicht);

/// The layers over two pictures it is given: `anzeigebild`, the composition the drawing area
/// shows (logical size, device pixel ratio), and `koordinatenbild`, the clean picture.
class Tafelbild
{
public:
    Tafelbild(QImage &anzeigebild, Lauflaengenbild &koordinatenbild)
        : m_anzeigebild(anzeigebild), m_sauber(koordinatenbild)
    {
    }
    Tafelbild(const Tafelbild &) = delete;
    Tafelbild &operator=(const Tafelbild &) = delete;

    const QImage &anzeigebild() const { return m_anzeigebild; }
    /// For what is drawn into the picture outside the layers (a passing marker): say where with
    /// `uebermalt`, or erase it with `koordinatenbildKopieren`.
    QImage &anzeigebildZumZeichnen() { return m_anzeigebild; }
    /// Rectangle `r` (logical pixels) of `Anzeigebild` was drawn over outside the layers: the
    /// next `aktualisieren` draws it anew.
    void uebermalt(const QRect &r);

    /// A picture of `logisch` pixels at `dpr`, blank in `hintergrund`, to draw the coordinate
    /// system into; then `koordinatenbildUebernehmen`. Its size is that of `Anzeigebild`.
    QImage &koordinatenbildBeginnen(QSize logisch, double dpr, const QColor &hintergrund);
    /// The picture begun is the new clean coordinate picture; the layers are drawn over it anew.
    void koordinatenbildUebernehmen();
    /// The clean picture becomes blank in `hintergrund` (size unchanged); shown at the next
    /// `aktualisieren`.
    void koordinatenbildLeeren(const QColor &hintergrund);
    /// The clean picture, for tests and printing.
    QImage koordinatenbild() const { return m_sauber.bild(); }
    /// Copies the clean picture into rectangle `r` (logical pixels) of `Anzeigebild`: erases
    /// whatever is drawn there until the next `aktualisieren`, which draws it again.
    void koordinatenbildKopieren(const QRect &r);

    /// The markers for the next `aktualisieren`: one at every pixel, in this order, in `farbe`,
    /// at the board's scale `f`.
    void markierungenSetzen(std::vector<QPoint> pixel, const QColor &farbe, double f);
    /// The help figures for the next `aktualisieren`, drawn in this order over the markers.
    void figurenSetzen(Ebenenfiguren figuren);

    /// The pictures were replaced from outside: the next `aktualisieren` draws every layer anew.
    void vergessen();

    /// Brings `Anzeigebild` up to date with the layers set. Returns what changed, logical pixels.
    QRegion aktualisieren();

    /// Bytes held by the pictures.
    std::size_t speicher() const;

private:
    Zeichenflaeche flaeche() const;
    QRect ganz() const;
    void markierungenStempeln(QPainter &maler, const QRect &grenze);
    QRect markierungsfeld(QPoint pixel) const;
    QRect weiter(const QRect &r) const;
    void figurenbereich(QRegion &region, const Ebenenfigur &figur) const;

    QImage &m_anzeigebild;
    Lauflaengenbild &m_sauber;
    bool m_ganzNeu = false;    ///< every layer is drawn anew
    bool m_nurSauber = false;  ///< `Anzeigebild` holds just the clean picture
    QRegion m_unsauber;        ///< drawn over outside the layers

    // The layers as last drawn and as set for the next update.
    std::vector<QPoint> m_markierungen, m_neueMarkierungen;
    QColor m_markierungsfarbe, m_neueMarkierungsfarbe;
    double m_f = 1.0, m_neuesF = 1.0;
    Ebenenfiguren m_figuren, m_neueFiguren;

    QImage m_stempel; ///< one marker, to be copied onto every marked point
    QColor m_stempelfarbe;
    double m_stempelF = 0, m_stempelDpr = 0;
};

/*
 * Draws the program's icons as vector strokes on a 16×16 grid. malen maps that grid onto any
 * rectangle and picks a picture by its index. TBildmaschine, a QIconEngine that holds only an
 * index, calls malen whenever Qt paints the icon or asks for a pixmap, so each icon is drawn anew
 * at every size and pixel ratio. bild, programmsymbol and weiterpfeil wrap an index into a QIcon,
 * with 100 to 103 kept for the program symbol and the overflow chevrons.
 */
#include "base/fenster/werkzeugbilder.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

// Indices from 100 upwards stay clear of the tool pictures 0 to 14 that callers pass to bild.
constexpr int Programmsymbol = 100;
constexpr int WeiterRechts = 101;
constexpr int WeiterLinks = 102;
constexpr int WeiterUnten = 103;

class TBildmaschine : public QIconEngine
{
public:
    explicit TBildmaschine(int index) : m_index(index) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        // Disabled is the only mode drawn differently, at 35 % opacity; the other modes draw like
        // Normal, and the state is ignored.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        Werkzeugbilder::malen(*painter, rect, m_index);
        painter->restore();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The pixmap holds size times scale device pixels but is painted in logical units: 16×16
        // at scale 2 gives 32×32 pixels, while the painter still sees a 16×16 rectangle.
        QPixmap pm(size * scale);
        pm.setDevicePixelRatio(scale);
        // A new QPixmap's content is undefined, and the drawings leave most of the square
        // uncovered, so it is cleared to transparent first.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // The index is the engine's whole state, so a copy needs nothing else.
    QIconEngine *clone() const override { return new TBildmaschine(m_index); }

private:
    int m_index;
};

const QColor Tinte(40, 40, 60);
const QColor Blau(30, 90, 200);
const QColor Rot(200, 40, 40);
const QColor Gruen(30, 140, 60);
const QColor Gold(220, 170, 20);

// Both axes end in arrowheads. The y axis runs at x 2.5 and the x axis at y 13.5; half-unit
// coordinates put 1-unit lines on pixel centres at 16 px.
void achsen(QPainter &p)
{
    p.setPen(QPen(Tinte, 1.0));
    p.drawLine(QPointF(2.5, 14), QPointF(2.5, 1.5));
    p.drawLine(QPointF(2, 13.5), QPointF(14.5, 13.5));
    p.drawLine(QPointF(2.5, 1.5), QPointF(1, 3.5));
    p.drawLine(QPointF(2.5, 1.5), QPointF(4, 3.5));
    p.drawLine(QPointF(14.5, 13.5), QPointF(12.5, 12));
    p.drawLine(QPointF(14.5, 13.5), QPointF(12.5, 15));
}

// A mouse pointer whose tip lies exactly at spitze and that reaches down and to the right, white
// with a black outline.
void pfeilzeiger(QPainter &p, QPointF spitze)
{
    QPainterPath pfad;
    pfad.moveTo(spitze);
    pfad.lineTo(spitze + QPointF(0, 8));
    pfad.lineTo(spitze + QPointF(2, 6));
    pfad.lineTo(spitze + QPointF(3.5, 9));
    pfad.lineTo(spitze + QPointF(5, 8.3));
    pfad.lineTo(spitze + QPointF(3.6, 5.5));
    pfad.lineTo(spitze + QPointF(6, 5.5));
    pfad.closeSubpath();
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::white);
    p.drawPath(pfad);
}

// The lens has radius 4.5 round (6.5, 6.5), with a round-capped handle to the lower right; mitPlus
// adds a blue plus inside the lens.
void lupe(QPainter &p, bool mitPlus)
{
    p.setPen(QPen(Tinte, 1.4));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(Tinte, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    if (mitPlus) {
        p.setPen(QPen(Blau, 1.3));
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
    }
}

} // namespace

namespace Werkzeugbilder {

void malen(QPainter &p, const QRectF &rahmen, int index)
{
    // Saving and restoring keeps the caller's transform, pen and brush intact. Translating, then
    // scaling, maps the grid onto rahmen: for a 24×24 rectangle at (10, 10), grid point (8, 8)
    // lands at (22, 22). Non-square rectangles stretch the picture.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(rahmen.topLeft());
    p.scale(rahmen.width() / 16.0, rahmen.height() / 16.0);
    switch (index) {
    case 0: // Punkt anklicken: grid point with a pointer
        achsen(p);
        p.setPen(QPen(Rot, 1.2));
        p.drawLine(QPointF(5, 6), QPointF(11, 6));
        p.drawLine(QPointF(8, 3), QPointF(8, 9));
        pfeilzeiger(p, QPointF(8, 6));
        break;
    case 1: { // Koordinaten eingeben: "(x|y)"
        p.setPen(QPen(Tinte, 1));
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(0.5, 3.5, 15, 9), 1.5, 1.5);
        // Drawn as strokes, not as text: a font of its own would be loaded for this one
        // picture at start-up, and strokes stay as sharp at every tool-bar size.
        p.setPen(QPen(Blau, 1.35, Qt::SolidLine, Qt::RoundCap));
        // Two crossing strokes make the x and one vertical stroke the bar. For the y, a short left
        // arm meets a longer right one that runs down to y 12.
        const QLineF striche[] = {{2.3, 6.2, 5.7, 10.3},   {5.7, 6.2, 2.3, 10.3},    // x
                                  {8.0, 4.8, 8.0, 11.6},                             // |
                                  {10.2, 6.2, 11.95, 10.3}, {13.7, 6.2, 11.2, 12.0}}; // y
        p.drawLines(striche, 5);
        break;
    }
    case 2: // Winkel
        achsen(p);
        p.setPen(QPen(Rot, 1.4));
        p.drawLine(QPointF(3, 13), QPointF(14, 3));
        p.setPen(QPen(Blau, 1.1));
        // drawArc counts in sixteenths of a degree. The circle is centred at (3, 13), where the
        // red line starts, and the 42° arc from the 3 o'clock direction spans the angle between
        // the x direction and that line.
        p.drawArc(QRectF(-4, 6, 14, 14), 0, 42 * 16);
        break;
    case 3: // Entfernung
        achsen(p);
        p.setPen(QPen(Blau, 1.2));
        p.setBrush(Qt::NoBrush);
        // The red radius goes 4 across and 3 up from the centre, a length of 5, so it ends on the
        // circle of radius 5.
        p.drawEllipse(QPointF(9, 7.5), 5, 5);
        p.setPen(QPen(Rot, 1.2));
        p.drawLine(QPointF(9, 7.5), QPointF(13, 4.5));
        break;
    case 4: // Sektor
        achsen(p);
        p.setPen(QPen(Blau, 0.9));
        p.setBrush(QBrush(Blau, Qt::BDiagPattern));
        // The hatched rectangle has its corner at (8, 8), and the two lines redrawn after it mark
        // the sector's edges.
        p.drawRect(QRectF(8, 2, 7, 6));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8, 8), QPointF(8, 2));
        p.drawLine(QPointF(8, 8), QPointF(15, 8));
        break;
    case 5: // Zoomen
        lupe(p, true);
        break;
    case 6: // Gesamtansicht: four arrows outwards
        p.setPen(QPen(Tinte, 1.3));
        p.setBrush(QColor(220, 235, 255));
        p.drawRect(QRectF(4.5, 4.5, 7, 7));
        p.setPen(QPen(Blau, 1.3));
        // Each arrow runs from the near corner of the inner square out to a picture corner. Its
        // head is two 3-unit strokes pointing back along the edges: for (15, 1), the line starts
        // at (11.5, 4.5) and the strokes reach (12, 1) and (15, 4).
        for (const QPointF &ecke : {QPointF(1, 1), QPointF(15, 1), QPointF(1, 15), QPointF(15, 15)}) {
            const QPointF innen(ecke.x() < 8 ? 4.5 : 11.5, ecke.y() < 8 ? 4.5 : 11.5);
            p.drawLine(innen, ecke);
            const double dx = ecke.x() < 8 ? 3 : -3, dy = ecke.y() < 8 ? 3 : -3;
            p.drawLine(ecke, ecke + QPointF(dx, 0));
            p.drawLine(ecke, ecke + QPointF(0, dy));
        }
        break;
    case 7: { // Beenden: door with arrow
        p.setPen(QPen(Tinte, 1));
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(QRectF(2.5, 1.5, 8, 13));
        p.setBrush(Gold);
        p.drawEllipse(QPointF(8.5, 8.5), 0.9, 0.9);
        p.setPen(QPen(Rot, 1.6));
        p.drawLine(QPointF(9, 8), QPointF(15, 8));
        p.drawLine(QPointF(15, 8), QPointF(12.5, 5.5));
        p.drawLine(QPointF(15, 8), QPointF(12.5, 10.5));
        break;
    }
    case 8: // Gitter
        p.setPen(Qt::NoPen);
        p.setBrush(Tinte);
        // Sixteen dots in 4 rows and columns, 3.7 apart from 2.5, so the last lies at 2.5 + 3 ×
        // 3.7 = 13.6.
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                p.drawEllipse(QPointF(2.5 + x * 3.7, 2.5 + y * 3.7), 0.9, 0.9);
        break;
    case 9: // Drucken
        p.setPen(QPen(Tinte, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(170, 170, 180));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        // A pen made from a colour alone is 1 unit wide, so drawPoint makes a single green dot on
        // the printer body.
        p.setPen(Gruen);
        p.drawPoint(QPointF(12.5, 8.5));
        break;
    case 10: { // Hilfe verwenden: help line through a point
        achsen(p);
        p.setPen(QPen(Gruen, 1.1, Qt::DashLine));
        p.drawLine(QPointF(2.5, 6), QPointF(10, 6));
        p.drawLine(QPointF(10, 6), QPointF(10, 13.5));
        p.setPen(QPen(Rot, 1.2));
        p.drawLine(QPointF(8, 6), QPointF(12, 6));
        p.drawLine(QPointF(10, 4), QPointF(10, 8));
        break;
    }
    // Index 11 falls through and draws the same cup as 12.
    case 11: // question mark (no item uses it)
    case 12: { // Ruhmeshalle: cup
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(Gold);
        QPainterPath becher;
        becher.moveTo(3.5, 1.5);
        becher.lineTo(12.5, 1.5);
        becher.cubicTo(12.5, 7, 10.5, 9.5, 8, 9.5);
        becher.cubicTo(5.5, 9.5, 3.5, 7, 3.5, 1.5);
        p.drawPath(becher);
        p.drawRect(QRectF(7, 9.5, 2, 3));
        p.drawRect(QRectF(4.5, 12.5, 7, 2));
        p.setBrush(Qt::NoBrush);
        // The handles are half ellipses: the left one from 90° through 180° round the left side,
        // the right one from −90° round the right side.
        p.drawArc(QRectF(0.5, 2.5, 4, 4.5), 90 * 16, 180 * 16);
        p.drawArc(QRectF(11.5, 2.5, 4, 4.5), -90 * 16, 180 * 16);
        break;
    }
    case 13: // Benutzerdefiniert: axes with a range bracket
        achsen(p);
        p.setPen(QPen(Blau, 1.2));
        p.drawLine(QPointF(5, 10.5), QPointF(12, 10.5));
        p.drawLine(QPointF(5, 9), QPointF(5, 12));
        p.drawLine(QPointF(12, 9), QPointF(12, 12));
        p.drawLine(QPointF(5.5, 3.5), QPointF(5.5, 8.5));
        p.drawLine(QPointF(4, 3.5), QPointF(7, 3.5));
        break;
    case 14: { // Neu: blank sheet with a star
        p.setPen(QPen(Tinte, 1));
        p.setBrush(Qt::white);
        QPainterPath blatt;
        blatt.moveTo(3.5, 1.5);
        blatt.lineTo(10, 1.5);
        blatt.lineTo(13.5, 5);
        blatt.lineTo(13.5, 14.5);
        blatt.lineTo(3.5, 14.5);
        blatt.closeSubpath();
        p.drawPath(blatt);
        p.drawLine(QPointF(10, 1.5), QPointF(10, 5));
        p.drawLine(QPointF(10, 5), QPointF(13.5, 5));
        p.setPen(QPen(Gold, 1.4));
        p.drawLine(QPointF(6, 9), QPointF(11, 9));
        p.drawLine(QPointF(8.5, 6.5), QPointF(8.5, 11.5));
        break;
    }
    case Programmsymbol: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 248, 255));
        p.drawRoundedRect(QRectF(0.3, 0.3, 15.4, 15.4), 2.5, 2.5);
        p.setPen(QPen(QColor(180, 190, 210), 0.4));
        // Light grid lines at 4, 7, 10 and 13 on both axes, drawn first so the axes at 8 and the
        // red mark lie over them.
        for (int i = 4; i < 16; i += 3) {
            p.drawLine(QPointF(i, 1), QPointF(i, 15));
            p.drawLine(QPointF(1, i), QPointF(15, i));
        }
        p.setPen(QPen(Tinte, 0.9));
        p.drawLine(QPointF(8, 15), QPointF(8, 1.5));
        p.drawLine(QPointF(1, 8), QPointF(14.5, 8));
        p.setPen(QPen(Rot, 1.3));
        p.drawLine(QPointF(9.5, 4.5), QPointF(13.5, 4.5));
        p.drawLine(QPointF(11.5, 2.5), QPointF(11.5, 6.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(11.5, 4.5), 1.5, 1.5);
        break;
    }
    case WeiterRechts: // more tools or menus beyond the edge: a double chevron
    case WeiterLinks:
    case WeiterUnten: {
        p.setPen(QPen(Tinte, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Only the right-pointing shape is defined; the other two come from rotating it. For
        // WeiterUnten, the shift by 16 and then a 90° turn map grid (x, y) to (16 − y, x), so the
        // tips at (7.5, 8) and (12.5, 8) land at (8, 7.5) and (8, 12.5), pointing down.
        // WeiterLinks maps (x, y) to (16 − x, 16 − y).
        if (index == WeiterUnten) {
            p.translate(16, 0);
            p.rotate(90);
        } else if (index == WeiterLinks) {
            p.translate(16, 16);
            p.rotate(180);
        }
        // Two chevrons, each 3.5 units deep and 7 tall, the second starting 5 units to the right
        // of the first.
        for (double x : {4.0, 9.0}) {
            const QPointF winkel[] = {{x, 4.5}, {x + 3.5, 8}, {x, 11.5}};
            p.drawPolyline(winkel, 3);
        }
        break;
    }
    // An index with no picture draws nothing, leaving the icon blank.
    default:
        break;
    }
    p.restore();
}

QIcon bild(int index)
{
    return QIcon(new TBildmaschine(index));
}

QIcon programmsymbol()
{
    return QIcon(new TBildmaschine(Programmsymbol));
}

QIcon weiterpfeil(Qt::Orientation richtung, Qt::LayoutDirection schreibrichtung)
{
    // A vertical overflow always shows the downward chevron; a horizontal one points left only in
    // right-to-left layouts.
    if (richtung == Qt::Vertical)
        return QIcon(new TBildmaschine(WeiterUnten));
    return QIcon(new TBildmaschine(schreibrichtung == Qt::RightToLeft ? WeiterLinks : WeiterRechts));
}

} // namespace Werkzeugbilder

/*
 * Draws the two overlays (a tick or cross as verdict, and the keyboard's focus cross) and gives
 * the pixel box either may cover, for partial repaints. It also picks the focus grid point and
 * moves it inside the current view. Every drawn size scales with `faktor`. Both drawing functions
 * save the painter's state before changing it and restore it afterwards.
 */
#include "view/ueberlagerung.h"

#include "base/runden.h"
#include "view/ansicht.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

/// Half the size of a verdict at factor 1, pixels; a marker reaches 8 pixels from its point.
constexpr double Rueckmeldungsgroesse = 18.0;
/// Half the side of the focus cross's frame and the length of its ticks at factor 1, pixels.
constexpr double Fokusrahmen = 12.0;
constexpr double Fokusstrich = 7.0;

// Rounds to whole pixels but never below 1, so a small factor still draws visible lines: at faktor
// 0.1, `innen` is 0.2, which rounds to 0 and becomes 1.
int ganz(double pixel)
{
    return std::max(1, int(std::lround(pixel)));
}

/// Black on light backgrounds, white on dark ones.
QColor kontrast(const QColor &hintergrund)
{
    // The split is at half lightness; a background of exactly 0.5 gets white.
    return hintergrund.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

void rueckmeldungZeichnen(QPainter &maler, QPoint mitte, Rueckmeldung art, double faktor, const QColor &hintergrund)
{
    if (art == Rueckmeldung::Keine)
        return;
    // At faktor 1, s is 18, so the tick runs from 13.5 pixels left of the centre to 14.4 pixels
    // right of it.
    const double s = Rueckmeldungsgroesse * faktor;
    const QPointF m(mitte);
    QPainterPath form;
    QColor farbe;
    if (art == Rueckmeldung::Haken) {
        form.moveTo(m + QPointF(-0.75 * s, 0.0));
        form.lineTo(m + QPointF(-0.25 * s, 0.55 * s));
        form.lineTo(m + QPointF(0.8 * s, -0.6 * s));
        farbe = QColor(0, 170, 60);
    } else {
        form.moveTo(m + QPointF(-0.6 * s, -0.6 * s));
        form.lineTo(m + QPointF(0.6 * s, 0.6 * s));
        form.moveTo(m + QPointF(-0.6 * s, 0.6 * s));
        form.lineTo(m + QPointF(0.6 * s, -0.6 * s));
        farbe = QColor(225, 30, 30);
    }
    const double breite = 4.0 * faktor;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setBrush(Qt::NoBrush);
    // The contrast stroke is 4·faktor wider and drawn first, so a 2·faktor band shows on each side
    // of the coloured stroke.
    maler.setPen(QPen(kontrast(hintergrund), breite + 4.0 * faktor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.drawPath(form);
    maler.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.drawPath(form);
    maler.restore();
}

void fokuskreuzZeichnen(QPainter &maler, QPoint mitte, double faktor)
{
    // At faktor 1: r 12, strich 7, innen 2, rand 1. That gives a 24-pixel frame with ticks
    // reaching 19 pixels from the centre, and a 4-pixel white pen under a 2-pixel black one.
    const int r = ganz(Fokusrahmen * faktor);
    const int strich = ganz(Fokusstrich * faktor);
    const int innen = ganz(2.0 * faktor);
    const int rand = ganz(faktor);
    const QRect rahmen(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r);
    const QLine striche[] = {
        {mitte.x() - r - strich, mitte.y(), mitte.x() - r, mitte.y()},
        {mitte.x() + r, mitte.y(), mitte.x() + r + strich, mitte.y()},
        {mitte.x(), mitte.y() - r - strich, mitte.x(), mitte.y() - r},
        {mitte.x(), mitte.y() + r, mitte.x(), mitte.y() + r + strich},
    };
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setBrush(Qt::NoBrush);
    // A light band under a dark line: visible on every background colour.
    for (const auto &[farbe, breite] : {std::pair{QColor(Qt::white), innen + 2 * rand}, std::pair{QColor(Qt::black), innen}}) {
        maler.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        maler.drawRect(rahmen);
        maler.drawLines(striche, 4);
    }
    maler.restore();
}

QRect ueberlagerungsfeld(QPoint mitte, double faktor)
{
    // Covers the larger reach, max(18, 12+7) = 19, plus 6·faktor for pen widths and 2 spare
    // pixels. At faktor 1, r is 27 and the box is 55 pixels square.
    const int r = int(std::ceil(std::max(Rueckmeldungsgroesse, Fokusrahmen + Fokusstrich) * faktor + 6.0 * faktor)) + 2;
    return QRect(mitte.x() - r, mitte.y() - r, 2 * r + 1, 2 * r + 1);
}

QPoint fokusMitte(const Ansicht &z)
{
    // The sum is taken in long double, so two large int bounds cannot overflow. Passing a zero
    // offset only clamps the result into the view.
    const int x = rundenInt((static_cast<long double>(z.Ansicht_X_Begin) + z.Ansicht_X_Ende) / 2.0L);
    const int y = rundenInt((static_cast<long double>(z.Ansicht_Y_Begin) + z.Ansicht_Y_Ende) / 2.0L);
    return fokusVerschoben(z, QPoint(x, y), 0, 0);
}

QPoint fokusVerschoben(const Ansicht &z, QPoint p, int dx, int dy)
{
    // Taking min and max accepts a view whose begin lies above its end; the clamp includes both
    // bounds.
    const int xMin = std::min(z.Ansicht_X_Begin, z.Ansicht_X_Ende), xMax = std::max(z.Ansicht_X_Begin, z.Ansicht_X_Ende);
    const int yMin = std::min(z.Ansicht_Y_Begin, z.Ansicht_Y_Ende), yMax = std::max(z.Ansicht_Y_Begin, z.Ansicht_Y_Ende);
    return QPoint(std::clamp(p.x() + dx, xMin, xMax), std::clamp(p.y() + dy, yMin, yMax));
}

QString fokusText(QPoint p)
{
    return QStringLiteral("Punkt ( %1 / %2 )").arg(p.x()).arg(p.y());
}

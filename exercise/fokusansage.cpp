/*
 * Turns the focus cross's last key move into what a screen reader hears in kind 2: steps and
 * direction, "Rand" when the edge cut them short, the origin or its coordinates after Pos1, and
 * the marked point, joined by commas.
 */
#include "exercise/fokusansage.h"

#include "view/ueberlagerung.h"

#include <QStringList>

#include <cstdlib>

QString blindpunkttext(const Fokusschritt &schritt, QPoint punkt, bool markiert)
{
    QStringList teile;
    if (schritt.zumUrsprung) {
        teile << (punkt == QPoint(0, 0) ? QStringLiteral("Ursprung") : fokusText(punkt));
    } else if (schritt.vonTaste) {
        // Only one axis moves per key, so dx = -5, dy = 0 gives "5 links"; n = 0 adds no step.
        const int n = schritt.dx != 0 ? std::abs(schritt.dx) : std::abs(schritt.dy);
        const QString richtung = schritt.dx > 0   ? QStringLiteral("rechts")
                                 : schritt.dx < 0 ? QStringLiteral("links")
                                 : schritt.dy > 0 ? QStringLiteral("hoch")
                                                  : QStringLiteral("runter");
        if (n == 1)
            teile << richtung;
        else if (n > 1)
            teile << QString::number(n) + QLatin1Char(' ') + richtung;
        // Said every time it stops short, so no step is counted that was not made.
        if (schritt.amRand)
            teile << QStringLiteral("Rand");
    }
    if (markiert)
        teile << QStringLiteral("markierter Punkt");
    return teile.join(QStringLiteral(", "));
}

#include "exercise/rueckblick.h"

#include "exercise/hinweistexte.h"
#include "view/ansicht.h"
#include "view/massstab.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QString Trenner = QStringLiteral(" \u00B7 ");

/// Colours the review wishes for; each is adjusted to the teacher's background.
const QColor Hakenfarbe(0, 150, 50);
const QColor Kreuzfarbe(215, 0, 0);
const QColor Versteckfarbe(150, 0, 190);

double kanal(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double leuchtdichte(const QColor &farbe)
{
    const QColor c = farbe.toRgb();
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

/// Black or white, whichever stands out more from `hintergrund` (always at least 4.5:1).
QColor schriftfarbe(const QColor &hintergrund)
{
    return kontrastverhaeltnis(Qt::black, hintergrund) >= kontrastverhaeltnis(Qt::white, hintergrund)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

QString anzahl(int n, const QString &einzahl, const QString &mehrzahl)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? einzahl : mehrzahl);
}

QString wegtext(Antwortweg weg)
{
    switch (weg) {
    case Antwortweg::Eingegeben:
        return QStringLiteral("eingegeben");
    case Antwortweg::Tastatur:
        return QStringLiteral("mit Tasten gewählt");
    case Antwortweg::Geklickt:
        break;
    }
    return QStringLiteral("geklickt");
}

/// The part of the board a review point may be drawn on: the grid points of the view.
struct Sichtfeld
{
    const Ansicht &ansicht;

    bool zeigt(QPoint p) const
    {
        const int xMin = std::min(ansicht.Ansicht_X_Begin, ansicht.Ansicht_X_Ende);
        const int xMax = std::max(ansicht.Ansicht_X_Begin, ansicht.Ansicht_X_Ende);
        const int yMin = std::min(ansicht.Ansicht_Y_Begin, ansicht.Ansicht_Y_Ende);
        const int yMax = std::max(ansicht.Ansicht_Y_Begin, ansicht.Ansicht_Y_Ende);
        return p.x() >= xMin && p.x() <= xMax && p.y() >= yMin && p.y() <= yMax && ansicht.imBereich(p.x(), p.y());
    }
    /// Pixel of a grid point inside the range (outside the view it lies beyond the margins).
    QPointF pixel(QPoint p) const
    {
        const Punktinfo &i = ansicht.Punkte(p.x(), p.y());
        return QPointF(i.Pixel_X + 0.5, i.Pixel_Y + 0.5);
    }
    /// The pixel rectangle the view's grid points span.
    QRectF rahmen() const
    {
        const QPointF a = pixel(QPoint(ansicht.Ansicht_X_Begin, ansicht.Ansicht_Y_Begin));
        const QPointF b = pixel(QPoint(ansicht.Ansicht_X_Ende, ansicht.Ansicht_Y_Ende));
        return QRectF(a, b).normalized();
    }
};

void hakenZeichnen(QPainter &maler, QPointF m, double s)
{
    QPainterPath form;
    form.moveTo(m + QPointF(-0.75 * s, 0.0));
    form.lineTo(m + QPointF(-0.25 * s, 0.55 * s));
    form.lineTo(m + QPointF(0.8 * s, -0.6 * s));
    maler.drawPath(form);
}

void kreuzZeichnen(QPainter &maler, QPointF m, double s)
{
    maler.drawLine(m + QPointF(-0.6 * s, -0.6 * s), m + QPointF(0.6 * s, 0.6 * s));
    maler.drawLine(m + QPointF(-0.6 * s, 0.6 * s), m + QPointF(0.6 * s, -0.6 * s));
}

/// The box a review mark at pixel `p` covers, at scale f.
QRect markenfeld(QPointF p, double f)
{
    const int r = int(std::ceil(13.0 * f));
    return QRect(int(std::floor(p.x())) - r, int(std::floor(p.y())) - r, 2 * r + 1, 2 * r + 1);
}

QFont reviewschrift(double f, int pixel, bool fett, bool glatt)
{
    QFont schrift;
    schrift.setPixelSize(std::max(pixel, int(std::lround(pixel * f))));
    schrift.setBold(fett);
    if (!glatt)
        schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

} // namespace

int Rueckblick::treffer() const
{
    return int(std::count_if(Versuche.cbegin(), Versuche.cend(), [](const Versuchseintrag &v) { return v.richtig; }));
}

bool Rueckblick::gefunden() const
{
    return !Versuche.isEmpty() && Versuche.last().richtig;
}

Rueckblick rueckblickAufnehmen(const Lauf &lauf, std::optional<int> punkte)
{
    Rueckblick r;
    r.Spielart = lauf.Spielart;
    r.Versuche = lauf.Verlauf;
    r.Ziel = QPoint(lauf.Ziel_X, lauf.Ziel_Y);
    r.Sekunden = std::max<int64_t>(0, lauf.Laufzeit_s);
    r.Punkte = punkte;
    return r;
}

QString zusammenfassung(const Rueckblick &r)
{
    const QString zeit = QString::number(r.Sekunden) + QStringLiteral(" s");
    QString text;
    if (!istSuchspiel(r.Spielart))
        text = QStringLiteral("Ergebnis: %1 von %2 richtig").arg(r.treffer()).arg(r.Versuche.size()) + Trenner + zeit;
    else if (r.gefunden())
        // Every guess the pupil made, the finding one included.
        text = QStringLiteral("Gefunden nach ")
               + anzahl(int(r.Versuche.size()), QStringLiteral("Versuch"), QStringLiteral("Versuchen")) + Trenner + zeit;
    else
        text = QStringLiteral("Nicht gefunden. Der Punkt lag bei ") + punkttext(r.Ziel.x(), r.Ziel.y());
    if (r.Punkte)
        text += Trenner + anzahl(*r.Punkte, QStringLiteral("Punkt"), QStringLiteral("Punkte"));
    return text;
}

QString weiterhinweis()
{
    return QStringLiteral("Neu (Strg+N): nächste Runde");
}

QString versuchsansage(const Rueckblick &r, int index)
{
    if (index < 0 || index >= r.Versuche.size())
        return QString();
    const Versuchseintrag &v = r.Versuche.at(index);
    return QStringLiteral("Versuch %1 von %2: ").arg(index + 1).arg(r.Versuche.size()) + wegtext(v.weg)
           + QLatin1Char(' ') + punkttext(v.antwort.x(), v.antwort.y()) + QStringLiteral(", gesucht ")
           + punkttext(v.ziel.x(), v.ziel.y()) + QStringLiteral(", ")
           + (v.richtig ? QStringLiteral("richtig") : QStringLiteral("falsch"));
}

double kontrastverhaeltnis(const QColor &a, const QColor &b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor abgehobeneFarbe(const QColor &wunsch, const QColor &hintergrund, double mindestens)
{
    if (kontrastverhaeltnis(wunsch, hintergrund) >= mindestens)
        return wunsch.toRgb();
    // Towards the end, black or white, that stands out more; its end always reaches 4.5:1.
    const QColor ende = schriftfarbe(hintergrund);
    const QColor w = wunsch.toRgb();
    for (int schritt = 1; schritt <= 20; ++schritt) {
        const double t = schritt / 20.0;
        const QColor c = QColor::fromRgbF(float(w.redF() + (ende.redF() - w.redF()) * t),
                                          float(w.greenF() + (ende.greenF() - w.greenF()) * t),
                                          float(w.blueF() + (ende.blueF() - w.blueF()) * t));
        if (kontrastverhaeltnis(c, hintergrund) >= mindestens)
            return c;
    }
    return ende;
}

QRect zusammenfassungsplatz(const QRect &flaeche, const QSize &groesse, const QList<QRect> &meiden)
{
    const int rand = 4;
    const int links = flaeche.left() + rand, oben = flaeche.top() + rand;
    const int rechts = std::max(links, flaeche.right() - rand - groesse.width() + 1);
    const int unten = std::max(oben, flaeche.bottom() - rand - groesse.height() + 1);
    auto bedeckt = [&](const QRect &kasten) {
        return int(std::count_if(meiden.cbegin(), meiden.cend(), [&](const QRect &m) { return m.intersects(kasten); }));
    };
    // Top right first: in the ranges from 0 the axes' arrows and labels lie left and below.
    QList<QPoint> orte = {{rechts, oben}, {links, oben}, {rechts, unten}, {links, unten}};
    // Then the edges and the inside, in steps of a few pixels.
    const int schritt = 8;
    for (int y = oben; y <= unten; y += schritt)
        for (int x = links; x <= rechts; x += schritt)
            orte.append(QPoint(x, y));
    // Fewest points covered first; among those, nearest an edge of the area, so the box keeps
    // out of the middle of the board where it can.
    QRect bester;
    int wenigste = -1, randnaechste = 0;
    for (const QPoint &ort : orte) {
        const QRect kasten(ort, groesse);
        const int n = bedeckt(kasten);
        const int abstand = std::min(std::min(ort.x() - links, rechts - ort.x()), std::min(ort.y() - oben, unten - ort.y()));
        if (wenigste < 0 || n < wenigste || (n == wenigste && abstand < randnaechste)) {
            bester = kasten;
            wenigste = n;
            randnaechste = abstand;
            if (n == 0 && abstand == 0)
                break;
        }
    }
    return bester;
}

QRect rueckblickZeichnen(QPainter &maler, const Rueckblick &r, const Ansicht &ansicht, double f,
                         const QColor &hintergrund, const QRect &flaeche)
{
    f = std::max(1.0, f);
    const qreal dpr = maler.device() ? maler.device()->devicePixelRatio() : 1.0;
    const Sichtfeld sicht{ansicht};
    const QColor schrift = schriftfarbe(hintergrund);
    const QColor haken = abgehobeneFarbe(Hakenfarbe, hintergrund);
    const QColor kreuz = abgehobeneFarbe(Kreuzfarbe, hintergrund);
    const QColor versteckt = abgehobeneFarbe(Versteckfarbe, hintergrund);
    const double s = 9.0 * f;       // half the size of a tick or cross
    const double strich = 3.0 * f;  // their line width
    QList<QRect> belegt;            // what the summary box must not cover

    maler.save();
    // Smoothed on screen; at print density hard edges, so the page keeps exactly these colours.
    maler.setRenderHint(QPainter::Antialiasing, glaetten(dpr));
    maler.setRenderHint(QPainter::TextAntialiasing, glaetten(dpr));
    maler.setBrush(Qt::NoBrush);

    if (!istSuchspiel(r.Spielart)) {
        // A thin line from each wrong answer to its target, clipped to the view; a dot marks
        // the answer's end.
        maler.save();
        maler.setClipRect(sicht.rahmen().adjusted(-1, -1, 1, 1));
        for (const Versuchseintrag &v : r.Versuche) {
            if (v.richtig || !ansicht.imBereich(v.antwort.x(), v.antwort.y()) || !ansicht.imBereich(v.ziel.x(), v.ziel.y()))
                continue;
            maler.setPen(QPen(kreuz, std::max(1.0, f), Qt::SolidLine, Qt::RoundCap));
            maler.drawLine(sicht.pixel(v.antwort), sicht.pixel(v.ziel));
            if (sicht.zeigt(v.antwort)) {
                maler.setPen(Qt::NoPen);
                maler.setBrush(kreuz);
                maler.drawEllipse(sicht.pixel(v.antwort), 2.5 * f, 2.5 * f);
                maler.setBrush(Qt::NoBrush);
                belegt.append(markenfeld(sicht.pixel(v.antwort), f));
            }
        }
        maler.restore();
        // Each target once: a tick for its task solved, a cross for the task left unsolved. A
        // miss keeps the task, so only the run's last one can be unsolved; where a target came
        // up twice, that cross wins over the earlier tick.
        QList<QPoint> ziele;
        QList<bool> getroffen;
        for (const Versuchseintrag &v : r.Versuche) {
            if (!ziele.contains(v.ziel)) {
                ziele.append(v.ziel);
                getroffen.append(true);
            }
        }
        if (!r.Versuche.isEmpty() && !r.Versuche.last().richtig)
            getroffen[ziele.indexOf(r.Versuche.last().ziel)] = false;
        for (qsizetype i = 0; i < ziele.size(); ++i) {
            if (!sicht.zeigt(ziele.at(i)))
                continue;
            const QPointF p = sicht.pixel(ziele.at(i));
            maler.setPen(QPen(getroffen.at(i) ? haken : kreuz, strich, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            if (getroffen.at(i))
                hakenZeichnen(maler, p, s);
            else
                kreuzZeichnen(maler, p, s);
            belegt.append(markenfeld(p, f));
        }
    } else {
        // The hidden point: a filled diamond, nothing like the circle and cross of a guess.
        if (sicht.zeigt(r.Ziel)) {
            const QPointF p = sicht.pixel(r.Ziel);
            const double d = 10.0 * f;
            QPainterPath raute;
            raute.moveTo(p + QPointF(0, -d));
            raute.lineTo(p + QPointF(d, 0));
            raute.lineTo(p + QPointF(0, d));
            raute.lineTo(p + QPointF(-d, 0));
            raute.closeSubpath();
            maler.setPen(QPen(schrift, std::max(1.0, f)));
            maler.setBrush(versteckt);
            maler.drawPath(raute);
            maler.setBrush(Qt::NoBrush);
            belegt.append(markenfeld(p, f));
        }
        // The guesses numbered in order, above and to the right of each.
        maler.setFont(reviewschrift(f, 11, true, glaetten(dpr)));
        const QFontMetrics masse(maler.font());
        maler.setPen(schrift);
        for (qsizetype i = 0; i < r.Versuche.size(); ++i) {
            const QPoint g = r.Versuche.at(i).antwort;
            if (!sicht.zeigt(g))
                continue;
            const QPointF p = sicht.pixel(g);
            const QString nummer = QString::number(i + 1);
            const QPointF grundlinie = p + QPointF(7.0 * f, -7.0 * f);
            const QRect schild = masse.boundingRect(nummer).translated(grundlinie.toPoint()).adjusted(-1, 0, 1, 0);
            // On a plate of the background, as the summary is: the number stays legible where a
            // page is printed on another background than the screen's.
            maler.fillRect(schild, hintergrund);
            maler.drawText(grundlinie, nummer);
            belegt.append(markenfeld(p, f));
            belegt.append(schild);
        }
    }

    // The summary, with what to do next below it, in a box that covers none of the above.
    const QString zeilen[2] = {zusammenfassung(r), weiterhinweis()};
    const QFont fett = reviewschrift(f, 13, true, glaetten(dpr));
    const QFont normal = reviewschrift(f, 12, false, glaetten(dpr));
    const int innen = int(std::lround(6.0 * f));
    const int hoechstbreite = std::max(40, flaeche.width() - 8 - 2 * innen);
    auto textfeld = [&](const QFont &schriftart, const QString &text) {
        return QFontMetrics(schriftart).boundingRect(QRect(0, 0, hoechstbreite, 10000), Qt::TextWordWrap, text);
    };
    const QRect feld1 = textfeld(fett, zeilen[0]);
    const QRect feld2 = textfeld(normal, zeilen[1]);
    const QSize groesse(std::max(feld1.width(), feld2.width()) + 2 * innen,
                        feld1.height() + feld2.height() + 2 * innen + innen / 2);
    const QRect kasten = zusammenfassungsplatz(flaeche, groesse, belegt);
    maler.setPen(QPen(schrift, std::max(1.0, f)));
    maler.setBrush(hintergrund);
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.drawRect(QRectF(kasten).adjusted(0.5, 0.5, -0.5, -0.5));
    maler.setBrush(Qt::NoBrush);
    const QRect text1(kasten.left() + innen, kasten.top() + innen, kasten.width() - 2 * innen, feld1.height());
    const QRect text2(text1.left(), text1.bottom() + 1 + innen / 2, text1.width(), feld2.height());
    maler.setFont(fett);
    maler.drawText(text1, Qt::TextWordWrap | Qt::AlignLeft, zeilen[0]);
    maler.setFont(normal);
    maler.drawText(text2, Qt::TextWordWrap | Qt::AlignLeft, zeilen[1]);
    maler.restore();
    return kasten;
}

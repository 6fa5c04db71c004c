#include "view/tafelbild.h"

#include "view/ansicht.h"
#include "view/markierung.h"
#include "view/massstab.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

/// The smallest whole number of logical pixels that is a whole number of device pixels at
/// `dpr`; 0 when there is none worth using. Redrawn rectangles are widened to it, so their
/// edges fall between device pixels and a clip covers exactly what was restored.
int raster(double dpr)
{
    for (int n = 1; n <= 8; ++n)
        if (std::abs(n * dpr - std::round(n * dpr)) < 1e-9)
            return n;
    return 0;
}

QRect ausgerichtet(const QRect &r, int n)
{
    if (n <= 1)
        return r;
    auto ab = [n](int v) { return v >= 0 ? v / n * n : -((-v + n - 1) / n * n); };
    const int links = ab(r.left()), oben = ab(r.top());
    const int rechts = ab(r.right() + n), unten = ab(r.bottom() + n);
    return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
}

QRect geraeterechteck(const QRect &logisch, double dpr)
{
    if (dpr == 1.0)
        return logisch;
    return QRect(QPoint(int(std::floor(logisch.left() * dpr + 1e-9)), int(std::floor(logisch.top() * dpr + 1e-9))),
                 QPoint(int(std::ceil((logisch.right() + 1) * dpr - 1e-9)) - 1,
                        int(std::ceil((logisch.bottom() + 1) * dpr - 1e-9)) - 1));
}

bool kleiner(const QPoint &a, const QPoint &b)
{
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

} // namespace

void linienbereich(std::vector<QRect> &rechtecke, QPointF a, QPointF b, double breite)
{
    // Pieces of at most this many pixels along the line: short enough that a slanted line's
    // rectangles stay thin, long enough that there are few of them.
    constexpr double Stueck = 48.0;
    const double rand = std::ceil(breite / 2.0) + 2.0;
    const double laenge = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    const int teile = std::max(1, int(std::ceil(laenge / Stueck)));
    QPointF von = a;
    for (int i = 1; i <= teile; ++i) {
        const QPointF bis = i == teile ? b : a + (b - a) * (double(i) / teile);
        const QRectF kasten = QRectF(von, bis).normalized().adjusted(-rand, -rand, rand + 1, rand + 1);
        rechtecke.push_back(kasten.toAlignedRect());
        von = bis;
    }
}

std::vector<MarkierterPunkt> markiertePunkte(const Ansicht &ansicht)
{
    std::vector<MarkierterPunkt> punkte;
    if (!Punkttabelle::enthaelt(ansicht.X_Begin, ansicht.Y_Begin) || !Punkttabelle::enthaelt(ansicht.X_Ende, ansicht.Y_Ende))
        return punkte;
    // Column by column through the table's memory: this runs at every repaint.
    for (int x = ansicht.X_Begin; x <= ansicht.X_Ende; ++x) {
        const Punktinfo *spalte = ansicht.Punkte.spalte(x) - Koordinate_Min;
        for (int y = ansicht.Y_Begin; y <= ansicht.Y_Ende; ++y)
            if (spalte[y].Markiert)
                punkte.push_back({x, y, QPoint(spalte[y].Pixel_X, spalte[y].Pixel_Y)});
    }
    return punkte;
}

std::vector<QPoint> markiertePixel(const std::vector<MarkierterPunkt> &punkte)
{
    std::vector<QPoint> pixel;
    pixel.reserve(punkte.size());
    for (const MarkierterPunkt &p : punkte)
        pixel.push_back(p.pixel);
    return pixel;
}

std::vector<QPoint> markiertePixel(const Ansicht &ansicht)
{
    return markiertePixel(markiertePunkte(ansicht));
}

Zeichenflaeche Tafelbild::flaeche() const
{
    return {logischeGroesse(m_anzeigebild), m_anzeigebild.devicePixelRatio(), m_neuesF};
}

QRect Tafelbild::ganz() const
{
    return QRect(QPoint(0, 0), logischeGroesse(m_anzeigebild));
}

QImage &Tafelbild::koordinatenbildBeginnen(QSize logisch, double dpr, const QColor &hintergrund)
{
    logisch = logisch.expandedTo(QSize(1, 1));
    if (m_anzeigebild.isNull() || logischeGroesse(m_anzeigebild) != logisch
        || m_anzeigebild.devicePixelRatio() != std::max(1.0, dpr)) {
        m_anzeigebild = QImage(); // the old picture goes first: never two at once
        m_anzeigebild = tafelbildAnlegen(logisch, dpr);
    }
    m_anzeigebild.fill(hintergrund);
    return m_anzeigebild;
}

void Tafelbild::koordinatenbildUebernehmen()
{
    m_sauber.aufnehmen(m_anzeigebild, m_anzeigebild.isNull() ? 0 : m_anzeigebild.pixel(0, 0));
    // Which colour is left out matters only for memory: the top left pixel lies in the margin,
    // in the background colour, unless the picture was drawn otherwise.
    m_ganzNeu = true;
    m_nurSauber = true;
    m_unsauber = QRegion();
}

void Tafelbild::koordinatenbildLeeren(const QColor &hintergrund)
{
    if (m_anzeigebild.isNull())
        return;
    m_sauber.leeren(m_anzeigebild.size(), m_anzeigebild.devicePixelRatio(), hintergrund.rgb());
    m_ganzNeu = true;
    m_nurSauber = false;
}

void Tafelbild::koordinatenbildKopieren(const QRect &r)
{
    if (m_anzeigebild.isNull())
        return;
    const int n = raster(m_anzeigebild.devicePixelRatio());
    if (n == 0) {
        m_sauber.kopieren(m_anzeigebild, geraeterechteck(r, m_anzeigebild.devicePixelRatio()));
        m_ganzNeu = true;
        m_nurSauber = false;
        return;
    }
    const QRect feld = ausgerichtet(r, n) & ganz();
    m_sauber.kopieren(m_anzeigebild, geraeterechteck(feld, m_anzeigebild.devicePixelRatio()));
    // What was drawn there may reach a little past `r`: the next update draws that anew too.
    m_unsauber += ausgerichtet(weiter(r), n) & ganz();
}

void Tafelbild::uebermalt(const QRect &r)
{
    if (m_anzeigebild.isNull())
        return;
    const int n = raster(m_anzeigebild.devicePixelRatio());
    if (n == 0) {
        m_ganzNeu = true;
        m_nurSauber = false;
        return;
    }
    m_unsauber += ausgerichtet(weiter(r), n) & ganz();
}

void Tafelbild::vergessen()
{
    m_ganzNeu = true;
    m_nurSauber = false;
    m_unsauber = QRegion();
    m_markierungen.clear();
    m_figuren.clear();
}

void Tafelbild::markierungenSetzen(std::vector<QPoint> pixel, const QColor &farbe, double f)
{
    m_neueMarkierungen = std::move(pixel);
    m_neueMarkierungsfarbe = farbe;
    m_neuesF = f;
}

void Tafelbild::figurenSetzen(Ebenenfiguren figuren)
{
    m_neueFiguren = std::move(figuren);
}

QRect Tafelbild::markierungsfeld(QPoint p) const
{
    return weiter(markierungsquadrat(p.x(), p.y(), m_neuesF));
}

QRect Tafelbild::weiter(const QRect &r) const
{
    // Smoothed, a marker reaches half a pixel past its square, and copied to a fractional
    // device position it may move by one device pixel more.
    return flaeche().einfach() ? r : r.adjusted(-2, -2, 2, 2);
}

void Tafelbild::figurenbereich(QRegion &region, const Ebenenfigur &figur) const
{
    std::vector<QRect> rechtecke;
    figur.bereich(rechtecke, flaeche());
    for (const QRect &r : rechtecke)
        region += r;
}

void Tafelbild::markierungenStempeln(QPainter &maler, const QRect &grenze)
{
    if (m_neueMarkierungen.empty())
        return;
    // One marker drawn once, copied onto every marked point: a smoothed circle costs far more
    // than copying its pixels.
    const QRect quadrat = markierungsquadrat(0, 0, m_neuesF);
    const double dpr = m_anzeigebild.devicePixelRatio();
    if (m_stempel.isNull() || m_stempelfarbe != m_neueMarkierungsfarbe || m_stempelF != m_neuesF || m_stempelDpr != dpr) {
        m_stempel = QImage(QSize(int(std::ceil(quadrat.width() * dpr)), int(std::ceil(quadrat.height() * dpr))),
                           QImage::Format_ARGB32_Premultiplied);
        m_stempel.setDevicePixelRatio(dpr);
        m_stempel.fill(Qt::transparent);
        QPainter stift(&m_stempel);
        stift.translate(-quadrat.topLeft());
        markierungZeichnen(stift, 0, 0, m_neueMarkierungsfarbe, m_neuesF);
        m_stempelfarbe = m_neueMarkierungsfarbe;
        m_stempelF = m_neuesF;
        m_stempelDpr = dpr;
    }
    for (const QPoint &p : m_neueMarkierungen)
        if (grenze.intersects(quadrat.translated(p)))
            maler.drawImage(p + quadrat.topLeft(), m_stempel);
}

QRegion Tafelbild::aktualisieren()
{
    if (m_anzeigebild.isNull()) {
        m_markierungen = m_neueMarkierungen;
        m_figuren = m_neueFiguren;
        return QRegion();
    }
    if (m_sauber.groesse() != m_anzeigebild.size() || m_sauber.dpr() != m_anzeigebild.devicePixelRatio()) {
        // A picture put in from outside: it is taken as the clean picture.
        m_sauber.aufnehmen(m_anzeigebild, m_anzeigebild.pixel(0, 0));
        m_ganzNeu = true;
        m_nurSauber = true;
    }
    const Zeichenflaeche fl = flaeche();
    const int n = raster(fl.dpr);
    bool ganzNeu = m_ganzNeu || n == 0 || m_neueMarkierungsfarbe != m_markierungsfarbe || m_neuesF != m_f;

    QRegion neu = m_unsauber; // to draw anew: clean picture, markers, figures
    Ebenenfiguren oben;       // figures that come last: drawn over what is there
    if (!ganzNeu) {
        // Markers that came or went.
        std::vector<QPoint> alt = m_markierungen, jetzt = m_neueMarkierungen;
        std::sort(alt.begin(), alt.end(), kleiner);
        std::sort(jetzt.begin(), jetzt.end(), kleiner);
        std::vector<QPoint> anders;
        std::set_symmetric_difference(alt.begin(), alt.end(), jetzt.begin(), jetzt.end(), std::back_inserter(anders),
                                      kleiner);
        for (const QPoint &p : anders)
            neu += markierungsfeld(p);

        // Figures: the old ones kept in their order, the rest came or went.
        std::size_t gemeinsam = 0;
        while (gemeinsam < m_figuren.size() && gemeinsam < m_neueFiguren.size()
               && m_figuren[gemeinsam]->gleich(*m_neueFiguren[gemeinsam]))
            ++gemeinsam;
        if (gemeinsam == m_figuren.size()) {
            // Only added at the end: drawn over the rest, as a full redraw would.
            oben.assign(m_neueFiguren.begin() + std::ptrdiff_t(gemeinsam), m_neueFiguren.end());
        } else {
            std::vector<bool> behalten(m_neueFiguren.size(), false);
            std::size_t letzte = 0; // kept figures must keep their order
            for (std::size_t i = gemeinsam; i < m_figuren.size() && !ganzNeu; ++i) {
                std::size_t j = std::max(letzte, gemeinsam);
                while (j < m_neueFiguren.size() && (behalten[j] || !m_figuren[i]->gleich(*m_neueFiguren[j])))
                    ++j;
                if (j < m_neueFiguren.size()) {
                    behalten[j] = true;
                    letzte = j + 1;
                } else {
                    figurenbereich(neu, *m_figuren[i]);
                }
            }
            for (std::size_t j = gemeinsam; j < m_neueFiguren.size(); ++j)
                if (!behalten[j])
                    figurenbereich(neu, *m_neueFiguren[j]);
        }
        // Widened to whole device pixels; a region that covers most of the picture is
        // cheaper redrawn as a whole.
        QRegion ausgerichtet_;
        for (const QRect &r : neu)
            ausgerichtet_ += ausgerichtet(r, n);
        neu = ausgerichtet_ & ganz();
        qint64 flaecheNeu = 0;
        for (const QRect &r : neu)
            flaecheNeu += qint64(r.width()) * r.height();
        if (flaecheNeu * 2 > qint64(fl.groesse.width()) * fl.groesse.height())
            ganzNeu = true;
    }

    QRegion geaendert;
    if (ganzNeu || !neu.isEmpty() || !oben.empty()) {
        QPainter maler(&m_anzeigebild);
        if (ganzNeu) {
            if (!m_nurSauber)
                m_sauber.kopieren(m_anzeigebild, m_anzeigebild.rect());
            maler.setClipRect(ganz());
            markierungenStempeln(maler, ganz());
            for (const auto &figur : m_neueFiguren)
                figur->zeichnen(maler, fl);
            geaendert = ganz();
        } else {
            if (!neu.isEmpty()) {
                if (!fl.einfach()) {
                    // Qt cuts a smoothed line to the bounding box of the clip before it
                    // rasterizes it, which shifts the line's edge pixels by a shade; a region
                    // reaching into two opposite corners keeps that box the whole picture, as
                    // in a full redraw.
                    const QRect g = ganz();
                    neu += ausgerichtet(QRect(g.topLeft(), QSize(1, 1)), n) & g;
                    neu += ausgerichtet(QRect(g.bottomRight(), QSize(1, 1)), n) & g;
                }
                for (const QRect &r : neu)
                    m_sauber.kopieren(m_anzeigebild, geraeterechteck(r, fl.dpr));
                // Rectangle by rectangle: under a rectangular clip Qt copies a picture to a
                // fractional device position the way it does without one; under a region it
                // may round that position the other way.
                for (const QRect &r : neu) {
                    maler.setClipRect(r);
                    markierungenStempeln(maler, r);
                }
                maler.setClipRegion(neu);
                const std::size_t unten = m_neueFiguren.size() - oben.size();
                for (std::size_t i = 0; i < unten; ++i)
                    m_neueFiguren[i]->zeichnen(maler, fl);
                geaendert = neu;
            }
            if (!oben.empty()) {
                maler.setClipRect(ganz());
                for (const auto &figur : oben) {
                    figur->zeichnen(maler, fl);
                    figurenbereich(geaendert, *figur);
                }
                geaendert &= ganz();
            }
        }
    }
    m_ganzNeu = false;
    m_nurSauber = false;
    m_unsauber = QRegion();
    m_markierungen = m_neueMarkierungen;
    m_markierungsfarbe = m_neueMarkierungsfarbe;
    m_f = m_neuesF;
    m_figuren = m_neueFiguren;
    return geaendert;
}

std::size_t Tafelbild::speicher() const
{
    return std::size_t(m_anzeigebild.sizeInBytes()) + m_sauber.speicher() + std::size_t(m_stempel.sizeInBytes());
}

#include "exercise/hilfslinien.h"

#include "base/einstellungswerte.h"
#include "base/runden.h"
#include "exercise/hinweistexte.h"
#include "exercise/lauf.h"
#include "view/ansicht.h"
#include "view/markierung.h"
#include "view/massstab.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

namespace {

constexpr double Pi = 3.14159265358979323846;

/// Line width in logical pixels: one pixel at f = 1 on a picture of ratio 1, otherwise f
/// on whole device pixels.
double linienbreite(const Zeichenflaeche &fl)
{
    return fl.einfach() ? 1.0 : std::max(1.0, std::round(std::max(1.0, fl.f) * fl.dpr)) / fl.dpr;
}

/// The painter's pen for one figure: solid, `linienbreite` wide; lines leave out their end
/// pixel, so a line to the edge coordinate W or H stops at the last column or row. Gives the
/// painter back as it found it.
class Stift
{
public:
    Stift(QPainter &maler, const Zeichenflaeche &fl, const QColor &farbe) : m_maler(maler), m_einfach(fl.einfach())
    {
        m_maler.save();
        m_maler.setBrush(Qt::NoBrush);
        if (!m_einfach) {
            // Lines through the pixels' centres, a whole number of device pixels wide.
            m_maler.setRenderHint(QPainter::Antialiasing, glaetten(fl.dpr));
            m_maler.setPen(QPen(farbe, linienbreite(fl), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            m_maler.translate(0.5, 0.5);
            return;
        }
        m_maler.setRenderHint(QPainter::Antialiasing, false);
        m_maler.setPen(QPen(farbe, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    ~Stift() { m_maler.restore(); }
    Stift(const Stift &) = delete;
    Stift &operator=(const Stift &) = delete;

    QPainter &painter() { return m_maler; }
    bool skaliert() const { return !m_einfach; }
    void linie(QPoint von, QPoint bis)
    {
        if (von == bis)
            return;
        if (!m_einfach) {
            m_maler.drawLine(von, bis);
            return;
        }
        // Qt draws both ends of the line. It paints one pixel per column when the line runs
        // more across than up or down, else one per row; so a clip that ends just before the
        // end pixel's column (or row) leaves out that pixel and nothing else.
        constexpr int weit = 1 << 24;
        const int dx = bis.x() - von.x(), dy = bis.y() - von.y();
        QRect ohneEnde;
        if (std::abs(dx) >= std::abs(dy))
            ohneEnde = dx > 0 ? QRect(QPoint(-weit, -weit), QPoint(bis.x() - 1, weit))
                              : QRect(QPoint(bis.x() + 1, -weit), QPoint(weit, weit));
        else
            ohneEnde = dy > 0 ? QRect(QPoint(-weit, -weit), QPoint(weit, bis.y() - 1))
                              : QRect(QPoint(-weit, bis.y() + 1), QPoint(weit, weit));
        m_maler.save();
        m_maler.setClipRect(ohneEnde, Qt::IntersectClip);
        m_maler.drawLine(von, bis);
        m_maler.restore();
    }

private:
    QPainter &m_maler;
    bool m_einfach;
};

/// An outline whose box runs from (links, oben) to (rechts, unten), right and bottom edge
/// excluded; Qt's outlined rectangle covers one pixel more in each direction.
QRect kastenOhneRechtsUnten(int links, int oben, int rechts, int unten)
{
    return QRect(links, oben, rechts - links - 1, unten - oben - 1);
}

/// Hatches the device pixels `flaeche` in `farbe` with `maler` (on a picture of ratio `dpr`):
/// lines of `breite` device pixels every `abstand` device pixels (along a row or column),
/// anchored at the picture's corner so the quadrants of all guesses share one grid; the
/// pixels between stay as they are. Drawn as a tile of that grid, so the painter's clip holds.
void schraffieren(QPainter &maler, double dpr, const QRect &flaeche, const QColor &farbe, Qt::BrushStyle schraffur,
                  int breite, int abstand)
{
    if (flaeche.isEmpty() || abstand <= 0)
        return;
    breite = std::clamp(breite, 1, abstand);
    auto an = [&](int x, int y) {
        int wert = 0;
        switch (schraffur) {
        case Qt::BDiagPattern: // rising to the right: y down, so x + y is constant on a line
            wert = x + y;
            break;
        case Qt::FDiagPattern:
            wert = x - y;
            break;
        case Qt::HorPattern:
            wert = y;
            break;
        default:
            wert = x;
            break;
        }
        return ((wert % abstand) + abstand) % abstand < breite;
    };
    // One period of the grid; a texture brush repeats it from the device origin.
    QImage kachel(abstand, abstand, QImage::Format_ARGB32_Premultiplied);
    const QRgb voll = farbe.rgb() | 0xff000000u;
    for (int y = 0; y < abstand; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(kachel.scanLine(y));
        for (int x = 0; x < abstand; ++x)
            zeile[x] = an(x, y) ? voll : 0u;
    }
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setTransform(QTransform::fromScale(1.0 / dpr, 1.0 / dpr)); // device pixels
    maler.setBrushOrigin(0, 0);
    maler.fillRect(flaeche, QBrush(kachel));
    maler.restore();
}

/// A painter on all of `bild`, as the board's layer gives it to a figure.
class Bildmaler
{
public:
    Bildmaler(QImage &bild, double f) : m_maler(&bild), m_flaeche{logischeGroesse(bild), bild.devicePixelRatio(), f}
    {
        m_maler.setClipRect(QRect(QPoint(0, 0), m_flaeche.groesse));
    }
    QPainter &maler() { return m_maler; }
    const Zeichenflaeche &flaeche() const { return m_flaeche; }

private:
    QPainter m_maler;
    Zeichenflaeche m_flaeche;
};

bool gleicherPunkt(const Hilfspunkt &g, const Hilfspunkt &t)
{
    return g.x == t.x && g.y == t.y;
}

/// Where the ray of guess `g` towards `t` ends, on the edge of a picture of `groesse`;
/// false when there is no ray.
bool strahlende(const Hilfspunkt &g, const Hilfspunkt &t, QSize groesse, QPoint &ende)
{
    if (gleicherPunkt(g, t))
        return false;
    const int W = groesse.width(), H = groesse.height();
    const int px = g.pixel.x(), py = g.pixel.y();
    const int qx = t.pixel.x(), qy = t.pixel.y();
    // Guess and target on one pixel column (only in a cramped view) would divide by zero;
    // the ray is then vertical.
    if (g.x != t.x && px != qx) {
        const long double steigung = static_cast<long double>(py - qy) / static_cast<long double>(px - qx);
        if (g.x < t.x)
            ende = QPoint(W, rundenInt(py + static_cast<long double>(W - px) * steigung));
        else
            ende = QPoint(0, rundenInt(py + static_cast<long double>(-px) * steigung));
        return true;
    }
    if (g.y == t.y)
        return false;
    ende = QPoint(px, g.y < t.y ? 0 : H);
    return true;
}

/// The boxes of the two circles around `g`: outer, then inner; an empty box draws nothing.
std::array<QRect, 2> kreiskaesten(const Hilfspunkt &g, const Hilfspunkt &t, double skalaX, double skalaY)
{
    const int r = radius(t.x - g.x, t.y - g.y);
    const long double px = g.pixel.x(), py = g.pixel.y();
    std::array<QRect, 2> kaesten;
    for (int i = 0; i < 2; ++i) {
        const int rr = r - i;
        const long double rx = rr * static_cast<long double>(skalaX);
        const long double ry = rr * static_cast<long double>(skalaY);
        const int links = rundenInt(px - rx), oben = rundenInt(py - ry);
        const int rechts = rundenInt(px + rx), unten = rundenInt(py + ry);
        kaesten[std::size_t(i)] = QRect(QPoint(links, oben), QPoint(rechts, unten)); // right and bottom: the end values
    }
    return kaesten;
}

template <class T>
const T *alsGleicheArt(const Ebenenfigur &figur)
{
    return typeid(figur) == typeid(T) ? static_cast<const T *>(&figur) : nullptr;
}

} // namespace

Farbe sektorfarbe(int k)
{
    static constexpr Farbe farben[Sektormusteranzahl] = {Farbe::bgr(0x00FF0000), Farbe::bgr(0x000000FF),
                                                         Farbe::bgr(0x00008000), Farbe::bgr(0x00FFFF00)};
    return farben[((k % Sektormusteranzahl) + Sektormusteranzahl) % Sektormusteranzahl];
}

Qt::BrushStyle sektorschraffur(int k)
{
    static constexpr Qt::BrushStyle schraffuren[Sektormusteranzahl] = {Qt::BDiagPattern, Qt::FDiagPattern,
                                                                       Qt::HorPattern, Qt::VerPattern};
    return schraffuren[((k % Sektormusteranzahl) + Sektormusteranzahl) % Sektormusteranzahl];
}

// ---- Angle ray ----------------------------------------------------------------------------

void Winkelstrahl::zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const
{
    QPoint ende;
    if (!strahlende(m_g, m_t, flaeche.groesse, ende))
        return;
    Stift stift(maler, flaeche, m_farbe);
    stift.linie(m_g.pixel, ende);
}

void Winkelstrahl::bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const
{
    QPoint ende;
    if (strahlende(m_g, m_t, flaeche.groesse, ende))
        linienbereich(rechtecke, m_g.pixel, ende, linienbreite(flaeche));
}

bool Winkelstrahl::gleich(const Ebenenfigur &andere) const
{
    const auto *o = alsGleicheArt<Winkelstrahl>(andere);
    return o && o->m_g == m_g && o->m_t == m_t && o->m_farbe == m_farbe;
}

void winkelstrahlZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe, double f)
{
    Bildmaler b(bild, f);
    Winkelstrahl(g, t, farbe).zeichnen(b.maler(), b.flaeche());
}

// ---- Distance circles ---------------------------------------------------------------------

void Entfernungskreise::zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const
{
    if (gleicherPunkt(m_g, m_t))
        return;
    Stift stift(maler, flaeche, m_farbe);
    for (const QRect &k : kreiskaesten(m_g, m_t, m_skalaX, m_skalaY)) {
        const int links = k.left(), oben = k.top(), rechts = k.right(), unten = k.bottom();
        // An empty box (radius 0) draws nothing.
        if (rechts > links && unten > oben) {
            if (stift.skaliert())
                stift.painter().drawEllipse(QRectF(links, oben, rechts - links, unten - oben));
            else
                stift.painter().drawEllipse(kastenOhneRechtsUnten(links, oben, rechts, unten));
        }
    }
}

void Entfernungskreise::bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const
{
    if (gleicherPunkt(m_g, m_t))
        return;
    // A chain of chords around each ellipse, widened by how far the arc bulges past a chord.
    constexpr int Sehnen = 48;
    const double breite = linienbreite(flaeche);
    for (const QRect &k : kreiskaesten(m_g, m_t, m_skalaX, m_skalaY)) {
        if (k.right() <= k.left() || k.bottom() <= k.top())
            continue;
        const QPointF mitte(k.left() + (k.right() - k.left()) / 2.0 + 0.5, k.top() + (k.bottom() - k.top()) / 2.0 + 0.5);
        const double rx = (k.right() - k.left()) / 2.0, ry = (k.bottom() - k.top()) / 2.0;
        const double bauch = std::max(rx, ry) * (1.0 - std::cos(Pi / Sehnen)) + 1.0;
        QPointF vorher = mitte + QPointF(rx, 0);
        for (int i = 1; i <= Sehnen; ++i) {
            const double w = 2.0 * Pi * i / Sehnen;
            const QPointF jetzt = mitte + QPointF(rx * std::cos(w), ry * std::sin(w));
            linienbereich(rechtecke, vorher, jetzt, breite + 2.0 * bauch);
            vorher = jetzt;
        }
    }
}

bool Entfernungskreise::gleich(const Ebenenfigur &andere) const
{
    const auto *o = alsGleicheArt<Entfernungskreise>(andere);
    return o && o->m_g == m_g && o->m_t == m_t && o->m_skalaX == m_skalaX && o->m_skalaY == m_skalaY
           && o->m_farbe == m_farbe;
}

void entfernungskreiseZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, double skalaX, double skalaY,
                               const QColor &farbe, double f)
{
    Bildmaler b(bild, f);
    Entfernungskreise(g, t, skalaX, skalaY, farbe).zeichnen(b.maler(), b.flaeche());
}

// ---- Sector -------------------------------------------------------------------------------

void Sektorfigur::zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const
{
    if (gleicherPunkt(m_g, m_t))
        return;
    Stift stift(maler, flaeche, m_farbe);
    const int W = flaeche.groesse.width();
    const int H = flaeche.groesse.height();
    const QPoint p = m_g.pixel;
    if (m_g.y > m_t.y)
        stift.linie(p, {p.x(), H});
    else if (m_g.y < m_t.y)
        stift.linie(p, {p.x(), 0});
    if (m_g.x < m_t.x)
        stift.linie(p, {W, p.y()});
    else if (m_g.x > m_t.x)
        stift.linie(p, {0, p.y()});
    if (m_g.x == m_t.x || m_g.y == m_t.y)
        return;

    QRect kasten;
    if (m_g.x > m_t.x && m_g.y > m_t.y)
        kasten = kastenOhneRechtsUnten(0, p.y(), p.x(), H);
    else if (m_g.x > m_t.x)
        kasten = kastenOhneRechtsUnten(0, 0, p.x(), p.y());
    else if (m_g.y > m_t.y)
        kasten = kastenOhneRechtsUnten(p.x(), p.y(), W, H);
    else
        kasten = kastenOhneRechtsUnten(p.x(), 0, W, p.y());
    // Only the hatch lines are painted, so the quadrants of earlier guesses show through.
    // They are laid on whole device pixels: lines round(f) pixels wide every round(8 f), so
    // the gaps stay even at any scale (a scaled brush pattern would give uneven gaps and
    // doubled lines).
    const double dpr = flaeche.dpr;
    const double k = std::max(1.0, flaeche.f) * dpr;
    const QRect geraet(QPoint(int(std::lround(kasten.left() * dpr)), int(std::lround(kasten.top() * dpr))),
                       QPoint(int(std::lround((kasten.right() + 1) * dpr)) - 1,
                              int(std::lround((kasten.bottom() + 1) * dpr)) - 1));
    const QRect bild(QPoint(0, 0), QSize(int(std::lround(flaeche.groesse.width() * dpr)),
                                         int(std::lround(flaeche.groesse.height() * dpr))));
    schraffieren(maler, dpr, geraet & bild, m_farbe, m_schraffur, std::max(1, int(std::lround(k))),
                 std::max(1, int(std::lround(8 * k))));
    if (kasten.width() >= 0 && kasten.height() >= 0)
        stift.painter().drawRect(kasten);
}

void Sektorfigur::bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const
{
    if (gleicherPunkt(m_g, m_t))
        return;
    const int rand = int(std::ceil(linienbreite(flaeche))) + 2;
    const int W = flaeche.groesse.width(), H = flaeche.groesse.height();
    const QPoint p = m_g.pixel;
    auto kasten = [&](int links, int oben, int rechts, int unten) {
        rechtecke.push_back(QRect(QPoint(std::min(links, rechts), std::min(oben, unten)),
                                  QPoint(std::max(links, rechts), std::max(oben, unten)))
                                .adjusted(-rand, -rand, rand, rand));
    };
    if (m_g.y != m_t.y)
        kasten(p.x(), p.y(), p.x(), m_g.y > m_t.y ? H : 0);
    if (m_g.x != m_t.x)
        kasten(p.x(), p.y(), m_g.x < m_t.x ? W : 0, p.y());
    if (m_g.x != m_t.x && m_g.y != m_t.y)
        kasten(p.x(), p.y(), m_g.x < m_t.x ? W : 0, m_g.y > m_t.y ? H : 0);
}

bool Sektorfigur::gleich(const Ebenenfigur &andere) const
{
    const auto *o = alsGleicheArt<Sektorfigur>(andere);
    return o && o->m_g == m_g && o->m_t == m_t && o->m_farbe == m_farbe && o->m_schraffur == m_schraffur;
}

bool sektorZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe,
                    Qt::BrushStyle schraffur, double f)
{
    if (gleicherPunkt(g, t))
        return false;
    Bildmaler b(bild, f);
    Sektorfigur(g, t, farbe, schraffur).zeichnen(b.maler(), b.flaeche());
    return true;
}

// ---- Dashed lines of the typing kind ------------------------------------------------------

void Eingabelinien::zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const
{
    const int W = flaeche.groesse.width();
    const int H = flaeche.groesse.height();
    const double dpr = flaeche.dpr;
    // Each dash filled as a 10-pixel strip, f wide on whole device pixels at a larger scale.
    const double breite = linienbreite(flaeche);
    const double mitteY = m_pixel.y() + 0.5, mitteX = m_pixel.x() + 0.5;
    for (int i = 0; i <= W / 20; ++i)
        maler.fillRect(geraster(QRectF(20 * i, mitteY - breite / 2, 10, breite), dpr), m_farbe);
    for (int j = 0; j <= H / 20; ++j)
        maler.fillRect(geraster(QRectF(mitteX - breite / 2, 20 * j, breite, 10), dpr), m_farbe);
}

void Eingabelinien::bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const
{
    const int rand = int(std::ceil(linienbreite(flaeche))) + 2;
    const int W = flaeche.groesse.width(), H = flaeche.groesse.height();
    rechtecke.push_back(QRect(0, m_pixel.y() - rand, W + 20, 2 * rand + 1));
    rechtecke.push_back(QRect(m_pixel.x() - rand, 0, 2 * rand + 1, H + 20));
}

bool Eingabelinien::gleich(const Ebenenfigur &andere) const
{
    const auto *o = alsGleicheArt<Eingabelinien>(andere);
    return o && o->m_pixel == m_pixel && o->m_farbe == m_farbe;
}

void eingabelinienZeichnen(QImage &bild, QPoint pixel, const QColor &farbe, double f)
{
    Bildmaler b(bild, f);
    Eingabelinien(pixel, farbe).zeichnen(b.maler(), b.flaeche());
}

// ---- Marker of kind 1 ---------------------------------------------------------------------

void Markierungsfigur::zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const
{
    markierungZeichnen(maler, m_pixel.x(), m_pixel.y(), m_farbe, flaeche.f);
}

void Markierungsfigur::bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const
{
    rechtecke.push_back(markierungsquadrat(m_pixel.x(), m_pixel.y(), flaeche.f));
}

bool Markierungsfigur::gleich(const Ebenenfigur &andere) const
{
    const auto *o = alsGleicheArt<Markierungsfigur>(andere);
    return o && o->m_pixel == m_pixel && o->m_farbe == m_farbe;
}

// ---- The run's figures --------------------------------------------------------------------

Ebenenfiguren hilfsfiguren(const Ansicht &ansicht, const Lauf &lauf, const Einstellungswerte &werte,
                           const std::vector<MarkierterPunkt> *markiert)
{
    Ebenenfiguren figuren;
    auto punkt = [&ansicht](int x, int y) {
        const Punktinfo &p = ansicht.Punkte(x, y);
        return Hilfspunkt{x, y, QPoint(p.Pixel_X, p.Pixel_Y)};
    };
    const Hilfspunkt ziel = punkt(lauf.Ziel_X, lauf.Ziel_Y);
    switch (lauf.Spielart) {
    case Spielart::Punkt_anklicken:
    case Spielart::Koordinaten_eingeben:
    case Spielart::Punkt_suchen_Winkel:
    case Spielart::Punkt_suchen_Entfernung: {
        if (!lauf.Hilfe_an)
            break;
        const QColor hilfslinie = werte.Hilfslinienfarbe.aufloesen();
        const QColor markierung = werte.Markierungsfarbe.aufloesen();
        std::vector<MarkierterPunkt> selbst;
        if (!markiert) {
            selbst = markiertePunkte(ansicht);
            markiert = &selbst;
        }
        figuren.reserve(markiert->size());
        for (const MarkierterPunkt &m : *markiert) {
            const Hilfspunkt g{m.x, m.y, m.pixel};
            switch (lauf.Spielart) {
            case Spielart::Punkt_anklicken:
                figuren.push_back(std::make_shared<Markierungsfigur>(g.pixel, markierung));
                break;
            case Spielart::Koordinaten_eingeben:
                figuren.push_back(std::make_shared<Eingabelinien>(g.pixel, hilfslinie));
                break;
            case Spielart::Punkt_suchen_Winkel:
                if (!gleicherPunkt(g, ziel))
                    figuren.push_back(std::make_shared<Winkelstrahl>(g, ziel, hilfslinie));
                break;
            default:
                if (!gleicherPunkt(g, ziel))
                    figuren.push_back(
                        std::make_shared<Entfernungskreise>(g, ziel, ansicht.Skala_X, ansicht.Skala_Y, hilfslinie));
                break;
            }
        }
        break;
    }
    case Spielart::Punkt_suchen_Sektor: {
        if (!lauf.Hilfe_an)
            break;
        int k = 0;
        for (int i = 1; i <= lauf.Versuche; ++i) {
            const Versuchspunkt v = lauf.Versuchspunkte[i];
            const Hilfspunkt g = punkt(v.x, v.y);
            if (gleicherPunkt(g, ziel))
                continue;
            figuren.push_back(
                std::make_shared<Sektorfigur>(g, ziel, sektorfarbe(k).aufloesen(), sektorschraffur(k)));
            k = (k + 1) % Sektormusteranzahl;
        }
        break;
    }
    default:
        break;
    }
    return figuren;
}

#include "view/koordinatensystem.h"

#include "base/einstellungswerte.h"
#include "view/ansicht.h"
#include "view/markierung.h"
#include "view/massstab.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

Schritte schritte(int d)
{
    if (d > 150)
        return {10, 20};
    if (d > 80)
        return {5, 10};
    if (d > 50)
        return {5, 5};
    if (d > 30)
        return {2, 4};
    if (d >= 20)
        return {1, 2};
    return {1, 1};
}

namespace {

bool hat32Bit(const QImage &bild)
{
    return bild.depth() == 32;
}

inline void punkt(QImage &bild, int x, int y, QRgb farbe)
{
    if (x >= 0 && y >= 0 && x < bild.width() && y < bild.height())
        reinterpret_cast<QRgb *>(bild.scanLine(y))[x] = farbe;
}

} // namespace

void fuellen(QImage &bild, int x, int y, QRgb farbe)
{
    if (!hat32Bit(bild) || x < 0 || y < 0 || x >= bild.width() || y >= bild.height())
        return;
    const int breite = bild.width(), hoehe = bild.height();
    const qsizetype zeilenlaenge = bild.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *basis = reinterpret_cast<QRgb *>(bild.bits());
    if (bild.format() == QImage::Format_RGB32)
        farbe |= 0xff000000u;
    const QRgb alt = basis[y * zeilenlaenge + x];
    if (alt == farbe)
        return;

    // Scanline fill: fill a whole run, then seed one point per run of the old colour above
    // and below it.
    std::vector<std::pair<int, int>> stapel;
    stapel.emplace_back(x, y);
    while (!stapel.empty()) {
        auto [sx, sy] = stapel.back();
        stapel.pop_back();
        QRgb *zeile = basis + sy * zeilenlaenge;
        if (zeile[sx] != alt)
            continue;
        int links = sx, rechts = sx;
        while (links > 0 && zeile[links - 1] == alt)
            --links;
        while (rechts < breite - 1 && zeile[rechts + 1] == alt)
            ++rechts;
        std::fill(zeile + links, zeile + rechts + 1, farbe);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= hoehe)
                continue;
            const QRgb *nachbar = basis + ny * zeilenlaenge;
            bool inLauf = false;
            for (int i = links; i <= rechts; ++i) {
                if (nachbar[i] == alt) {
                    if (!inLauf)
                        stapel.emplace_back(i, ny);
                    inLauf = true;
                } else {
                    inLauf = false;
                }
            }
        }
    }
}

void linie(QImage &bild, int x0, int y0, int x1, int y1, QRgb farbe)
{
    if (!hat32Bit(bild))
        return;
    if (bild.format() == QImage::Format_RGB32)
        farbe |= 0xff000000u;
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int fehler = dx + dy;
    while (x0 != x1 || y0 != y1) {
        punkt(bild, x0, y0, farbe);
        const int f2 = 2 * fehler;
        if (f2 >= dy) {
            fehler += dy;
            x0 += sx;
        }
        if (f2 <= dx) {
            fehler += dx;
            y0 += sy;
        }
    }
}

QFont beschriftungsschrift()
{
    QFont schrift = QGuiApplication::font();
    schrift.setPixelSize(10);
    schrift.setBold(false);
    schrift.setItalic(false);
    schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

namespace {

/// One label: its text and where its ink lies, logical pixels.
struct Beschriftung
{
    QString text;
    int groesse = 10; ///< pixel size of its font
    QRectF tinte;
    QPointF grundlinie; ///< where drawText puts the text's origin
};

/// The coordinate system for f > 1 or a device pixel ratio above 1. Positions come from
/// `z.Punkte` as at design size; a logical pixel x is centred at x + 0.5. Lines are filled
/// rectangles on whole device pixels, so they stay sharp at any ratio.
class SkalierteZeichnung
{
public:
    SkalierteZeichnung(QImage &bild, const Ansicht &ansicht, const Einstellungswerte &werte, int hoehe, double f)
        : m_bild(bild), m_z(ansicht), m_werte(werte), m_hoehe(hoehe), m_f(f), m_dpr(bild.devicePixelRatio()),
          m_groesse(logischeGroesse(bild))
    {
        m_linie = std::max(1.0, std::round(f * m_dpr)) / m_dpr;
        // The labels share the fixed 35-pixel margins with the ticks: ticks and the gap stop
        // growing early, so the margin keeps room for legible digits at every scale.
        m_strich = std::min(5 * f, GroessterStrich);
        // Rounded up: the gap must hold the pixel `frei` keeps clear around a label, also at
        // print densities, where a rounded-down gap left no label room at all.
        m_abstand = std::max(1.0, std::ceil(std::min(f, 2.0) * m_dpr)) / m_dpr;
    }

    void zeichnen()
    {
        const int vxB = m_z.Ansicht_X_Begin, vxE = m_z.Ansicht_X_Ende;
        const int vyB = m_z.Ansicht_Y_Begin, vyE = m_z.Ansicht_Y_Ende;
        if (vxE == vxB || vyE == vyB)
            return;
        const Schritte sx = schritte(vxE - vxB), sy = schritte(vyE - vyB);
        auto P = [this](int x, int y) -> const Punktinfo & { return m_z.Punkte(x, y); };

        const bool xNullSichtbar = vxB <= 0 && 0 <= vxE;
        const int spalte = xNullSichtbar ? 0 : vxB;
        m_a = xNullSichtbar ? P(0, vyB).Pixel_X : P(vxB, vyB).Pixel_X - 7;
        const int t = P(spalte, vyE).Pixel_Y;
        const bool yNullSichtbar = vyB <= 0 && 0 <= vyE;
        m_b = yNullSichtbar ? P(vxB, 0).Pixel_Y : P(vxB, vyB).Pixel_Y + 7;
        const int r = P(vxE, yNullSichtbar ? 0 : vyB).Pixel_X;

        // Lines: both axes, ticks, arrow heads. The tips stay inside the 35-pixel margins.
        const double spitzeOben = std::min(15 * m_f, mitte(t) - 2 * m_linie);
        const double spitzeRechts = std::min(15 * m_f, Bildrand + 0.5 - 2 * m_linie);
        m_achsen.append(senkrecht(m_a, mitte(t) - spitzeOben, mitte(m_hoehe - Bildrand)));
        m_achsen.append(waagrecht(m_b, Bildrand + 0.5 - m_linie / 2, mitte(r) + spitzeRechts));
        m_spitzeOben = QPointF(mitte(m_a), mitte(t) - spitzeOben);
        m_spitzeRechts = QPointF(mitte(r) + spitzeRechts, mitte(m_b));
        // An arrow head no wider than the ticks, so it never reaches into the top label.
        const double pfeil = std::min({10 * m_f, 2 * GroessterStrich, spitzeOben, spitzeRechts});
        const double breitePfeil = std::min(pfeil / 2, GroessterStrich - m_linie / 2);
        // The boxes hold the strokes too: the pen reaches half its width beyond the corners.
        const double rand = m_linie / 2;
        m_achsen.append(QRectF(m_spitzeOben.x() - breitePfeil, m_spitzeOben.y(), 2 * breitePfeil, pfeil)
                            .adjusted(-rand, -rand, rand, rand));
        m_achsen.append(QRectF(m_spitzeRechts.x() - pfeil, m_spitzeRechts.y() - breitePfeil, pfeil, 2 * breitePfeil)
                            .adjusted(-rand, -rand, rand, rand));
        m_pfeil = pfeil;

        for (int y = vyB; y <= vyE; ++y)
            if (y % sy.strich == 0)
                m_striche.append(waagrechtMitte(P(spalte, y).Pixel_Y, mitte(m_a), m_strich));
        for (int x = vxB; x <= vxE; ++x)
            if (x % sx.strich == 0)
                m_striche.append(senkrechtMitte(P(x, vyB).Pixel_X, mitte(m_b), m_strich));

        // Grid points: every multiple of the tick steps; their columns and rows, sorted, let a
        // label be tested against all of them at once.
        const double seite = std::max(1.0, std::ceil(m_f * m_dpr)) / m_dpr;
        for (int x = vxB; x <= vxE; ++x)
            if (x % sx.strich == 0)
                m_gitterSpalten.push_back(geraster(QRectF(mitte(P(x, vyB).Pixel_X) - seite / 2, 0, seite, 1), m_dpr));
        for (int y = vyB; y <= vyE; ++y)
            if (y % sy.strich == 0)
                m_gitterZeilen.push_back(geraster(QRectF(0, mitte(P(vxB, y).Pixel_Y) - seite / 2, 1, seite), m_dpr));

        // Labels: all in one size, as large as f asks, smaller until they fit.
        QFont schrift = beschriftungsschrift();
        schrift.setStyleStrategy(glaetten(m_dpr) ? QFont::PreferAntialias : QFont::NoAntialias);
        auto legenIn = [&](int groesse) {
            schrift.setPixelSize(groesse);
            return beschriftungenLegen(schrift, groesse, sx, sy, xNullSichtbar, yNullSichtbar, spalte);
        };
        int groesse = std::max(Uebliche_Groesse, int(std::lround(10 * m_f)));
        QList<Beschriftung> beschriftungen = legenIn(groesse);
        while (!passen(beschriftungen) && groesse > Uebliche_Groesse)
            beschriftungen = legenIn(--groesse);
        if (!passen(beschriftungen))
            beschriftungen = einzelnEinpassen(beschriftungen, legenIn);

        QPainter maler(&m_bild);
        const QColor achse = m_werte.Achsenfarbe.aufloesen();
        for (int i = 0; i < 2; ++i)
            maler.fillRect(geraster(m_achsen[i], m_dpr), achse);
        for (const QRectF &strich : std::as_const(m_striche))
            maler.fillRect(geraster(strich, m_dpr), achse);
        maler.setRenderHint(QPainter::Antialiasing, glaetten(m_dpr));
        QPen stift(achse, m_linie, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        maler.setPen(stift);
        maler.drawPolyline(QPolygonF({m_spitzeOben + QPointF(-breitePfeil, pfeil), m_spitzeOben,
                                      m_spitzeOben + QPointF(breitePfeil, pfeil)}));
        maler.drawPolyline(QPolygonF({m_spitzeRechts + QPointF(-pfeil, -breitePfeil), m_spitzeRechts,
                                      m_spitzeRechts + QPointF(-pfeil, breitePfeil)}));

        maler.setPen(m_werte.Achsenbeschriftungsfarbe.aufloesen());
        for (const Beschriftung &b : std::as_const(beschriftungen)) {
            schrift.setPixelSize(b.groesse);
            maler.setFont(schrift);
            maler.drawText(b.grundlinie, b.text);
        }

        if (m_werte.Gitter && m_z.Skala_X != 0.0 && m_z.Skala_Y != 0.0) {
            maler.setRenderHint(QPainter::Antialiasing, false);
            const QColor gitter = m_werte.Gitterpunktfarbe.aufloesen();
            for (const QRectF &s : m_gitterSpalten)
                for (const QRectF &z : m_gitterZeilen)
                    maler.fillRect(QRectF(s.left(), z.top(), s.width(), z.height()), gitter);
        }
    }

private:
    static double mitte(int pixel) { return pixel + 0.5; }

    /// A line of the current width along column `spalte` from `von` to `bis` (logical y).
    QRectF senkrecht(int spalte, double von, double bis) const
    {
        return QRectF(mitte(spalte) - m_linie / 2, von, m_linie, bis - von);
    }
    QRectF waagrecht(int zeile, double von, double bis) const
    {
        return QRectF(von, mitte(zeile) - m_linie / 2, bis - von, m_linie);
    }
    /// A tick across row `zeile`, reaching `halb` to both sides of `x`.
    QRectF waagrechtMitte(int zeile, double x, double halb) const
    {
        return QRectF(x - halb, mitte(zeile) - m_linie / 2, 2 * halb, m_linie);
    }
    QRectF senkrechtMitte(int spalte, double y, double halb) const
    {
        return QRectF(mitte(spalte) - m_linie / 2, y - halb, m_linie, 2 * halb);
    }

    static Beschriftung beschriftung(const QFontMetricsF &fm, int groesse, int wert)
    {
        Beschriftung b;
        b.text = QString::number(wert);
        b.groesse = groesse;
        b.tinte = fm.tightBoundingRect(b.text);
        return b;
    }
    /// Moves the label so its ink's top left lands at `links`, `oben`; ink and origin move
    /// together, so a label may be moved again.
    static void legen(Beschriftung &b, double links, double oben)
    {
        const QPointF weg = QPointF(links, oben) - b.tinte.topLeft();
        b.grundlinie += weg;
        b.tinte.translate(weg);
    }

    /// Every label of the view in the font `schrift` of pixel size `groesse`: the vertical
    /// axis's from bottom to top, then the horizontal axis's from left to right.
    QList<Beschriftung> beschriftungenLegen(const QFont &schrift, int groesse, Schritte sx, Schritte sy,
                                            bool xNullSichtbar, bool yNullSichtbar, int spalte) const
    {
        const QFontMetricsF fm(schrift);
        QList<Beschriftung> liste;
        const double achseLinks = mitte(m_a) - m_linie / 2, achseUnten = mitte(m_b) + m_linie / 2;
        const int vxB = m_z.Ansicht_X_Begin, vxE = m_z.Ansicht_X_Ende;
        const int vyB = m_z.Ansicht_Y_Begin, vyE = m_z.Ansicht_Y_Ende;
        // Vertical axis: right-aligned left of the ticks, centred on the row; the origin's "0"
        // below and left of the crossing.
        for (int y = vyB; y <= vyE; ++y) {
            if (y % sy.strich != 0 || y % sy.beschriftung != 0)
                continue;
            Beschriftung b = beschriftung(fm, groesse, y);
            const double p = mitte(m_z.Punkte(spalte, y).Pixel_Y);
            if (y == 0 && xNullSichtbar) {
                legen(b, achseLinks - m_abstand - b.tinte.width(), achseUnten + m_abstand);
            } else {
                legen(b, mitte(m_a) - m_strich - m_abstand - b.tinte.width(), p - b.tinte.height() / 2);
                // Never across the horizontal axis: a label there moves up.
                const double achseOben = mitte(m_b) - m_linie / 2 - m_abstand;
                if (b.tinte.bottom() > achseOben && b.tinte.top() < achseUnten + m_abstand && y != 0)
                    legen(b, b.tinte.left(), achseOben - b.tinte.height());
            }
            liste.append(b);
        }
        // Horizontal axis: centred below the ticks.
        for (int x = vxB; x <= vxE; ++x) {
            if (x % sx.strich != 0 || x % sx.beschriftung != 0)
                continue;
            if (yNullSichtbar && x == 0)
                continue; // the vertical axis writes the origin's "0"
            Beschriftung b = beschriftung(fm, groesse, x);
            const double q = mitte(m_z.Punkte(x, vyB).Pixel_X);
            legen(b, q - b.tinte.width() / 2, mitte(m_b) + m_strich + m_abstand);
            liste.append(b);
        }
        return liste;
    }

    bool trifftGitter(const QRectF &r) const
    {
        auto schneidet = [](const std::vector<QRectF> &reihe, double von, double bis, bool waagrecht) {
            for (const QRectF &g : reihe) {
                const double a = waagrecht ? g.left() : g.top(), e = waagrecht ? g.right() : g.bottom();
                if (a < bis && von < e)
                    return true;
            }
            return false;
        };
        return schneidet(m_gitterSpalten, r.left(), r.right(), true)
               && schneidet(m_gitterZeilen, r.top(), r.bottom(), false);
    }

    /// Whether `b` lies inside the picture, clear of ticks, axes, arrow heads, grid points
    /// (unless `gitterErlaubt`) and of the labels in `andere` (with a pixel to spare for the
    /// smoothing).
    bool frei(const Beschriftung &b, const QList<Beschriftung> &andere, bool gitterErlaubt = false) const
    {
        const QRectF bild = QRectF(0, 0, m_groesse.width(), std::min<double>(m_groesse.height(), m_hoehe))
                                .adjusted(1, 1, -1, -1);
        const QRectF r = b.tinte.adjusted(-1, -1, 1, 1);
        if (!bild.contains(b.tinte))
            return false;
        for (const QRectF &s : m_striche)
            if (r.intersects(s))
                return false;
        for (const QRectF &a : m_achsen)
            if (r.intersects(a))
                return false;
        if (!gitterErlaubt && trifftGitter(r))
            return false;
        for (const Beschriftung &o : andere)
            if (r.intersects(o.tinte))
                return false;
        return true;
    }

    bool passen(const QList<Beschriftung> &liste) const
    {
        QList<Beschriftung> davor;
        for (const Beschriftung &b : liste) {
            if (!frei(b, davor))
                return false;
            davor.append(b);
        }
        return true;
    }

    /// `liste` (in the usual size) with every label that does not fit set smaller on its own,
    /// the others keeping their size; `legenIn(groesse)` lays out all labels in that size, in
    /// the same order. A label is never left out: where no smaller size clears the grid points,
    /// it takes the largest size that clears everything else, the grid points drawn over it as
    /// on the design-size board; where nothing fits, the smallest size, moved inside the
    /// picture.
    template<typename LegenIn>
    QList<Beschriftung> einzelnEinpassen(const QList<Beschriftung> &liste, LegenIn legenIn) const
    {
        std::vector<QList<Beschriftung>> kleiner; // [i]: all labels in size Uebliche_Groesse − 1 − i
        for (int g = Uebliche_Groesse - 1; g >= Kleinste_Groesse; --g)
            kleiner.push_back(legenIn(g));
        QList<Beschriftung> gelegt;
        std::vector<int> offen;
        for (int i = 0; i < liste.size(); ++i) {
            if (frei(liste[i], gelegt))
                gelegt.append(liste[i]);
            else
                offen.push_back(i);
        }
        for (const int i : offen) {
            const Beschriftung *wahl = nullptr;
            for (const QList<Beschriftung> &k : kleiner)
                if (!wahl && frei(k[i], gelegt))
                    wahl = &k[i];
            if (!wahl && frei(liste[i], gelegt, true))
                wahl = &liste[i];
            for (const QList<Beschriftung> &k : kleiner)
                if (!wahl && frei(k[i], gelegt, true))
                    wahl = &k[i];
            Beschriftung b = wahl ? *wahl : kleiner.back()[i];
            if (!wahl)
                insBild(b);
            gelegt.append(b);
        }
        return gelegt;
    }

    /// Moves `b` inside the picture where it reaches beyond an edge.
    void insBild(Beschriftung &b) const
    {
        const double breite = m_groesse.width(), hoehe = std::min<double>(m_groesse.height(), m_hoehe);
        const double links = std::clamp(b.tinte.left(), 1.0, std::max(1.0, breite - 1 - b.tinte.width()));
        const double oben = std::clamp(b.tinte.top(), 1.0, std::max(1.0, hoehe - 1 - b.tinte.height()));
        legen(b, links, oben);
    }

    /// Half a tick's length at most, pixels: beyond it a tick would only take the labels' room.
    static constexpr double GroessterStrich = 8.0;
    /// Label sizes, pixels: the design-size board's, and the smallest a label is set in where
    /// that one does not fit (the digits still about six pixels high).
    static constexpr int Uebliche_Groesse = 10;
    static constexpr int Kleinste_Groesse = 8;

    QImage &m_bild;
    const Ansicht &m_z;
    const Einstellungswerte &m_werte;
    int m_hoehe;
    double m_f, m_dpr;
    QSize m_groesse;
    double m_linie = 1, m_strich = 5, m_abstand = 2, m_pfeil = 10;
    int m_a = 0, m_b = 0;
    QPointF m_spitzeOben, m_spitzeRechts;
    QList<QRectF> m_achsen; ///< both axis lines, then the boxes of both arrow heads
    QList<QRectF> m_striche;
    std::vector<QRectF> m_gitterSpalten, m_gitterZeilen;
};

void skaliertZeichnen(QImage &bild, const Ansicht &ansicht, const Einstellungswerte &werte, int hoehe, double f)
{
    SkalierteZeichnung(bild, ansicht, werte, hoehe, f).zeichnen();
}

} // namespace

void koordinatensystemZeichnen(QImage &bild, const Ansicht &ansicht, const Einstellungswerte &werte, int hoehe,
                               double f)
{
    if (bild.isNull())
        return;
    if (!hat32Bit(bild))
        bild = bild.convertToFormat(QImage::Format_RGB32);
    fuellen(bild, 0, 0, werte.Hintergrundfarbe.aufloesen().rgb());
    if (f > 1.0 || bild.devicePixelRatio() != 1.0) {
        skaliertZeichnen(bild, ansicht, werte, hoehe, std::max(1.0, f));
        return;
    }

    const int vxB = ansicht.Ansicht_X_Begin, vxE = ansicht.Ansicht_X_Ende, vyB = ansicht.Ansicht_Y_Begin, vyE = ansicht.Ansicht_Y_Ende;
    if (vxE == vxB || vyE == vyB)
        return;
    const Schritte sx = schritte(vxE - vxB), sy = schritte(vyE - vyB);
    const QRgb achse = werte.Achsenfarbe.aufloesen().rgb();
    auto P = [&ansicht](int x, int y) -> const Punktinfo & { return ansicht.Punkte(x, y); };

    QPainter maler(&bild);
    maler.setFont(beschriftungsschrift());
    maler.setPen(werte.Achsenbeschriftungsfarbe.aufloesen());
    const int oberlaenge = maler.fontMetrics().ascent();
    auto text = [&](int links, int oben, int wert) {
        maler.drawText(QPoint(links, oben + oberlaenge), QString::number(wert));
    };

    // Vertical axis: through 0, or 7 pixels left of the first column when 0 is not in view.
    const bool xNullSichtbar = vxB <= 0 && 0 <= vxE;
    const int spalte = xNullSichtbar ? 0 : vxB;
    const int a = xNullSichtbar ? P(0, vyB).Pixel_X : P(vxB, vyB).Pixel_X - 7;
    const int t = P(spalte, vyE).Pixel_Y;
    linie(bild, a, hoehe - Bildrand, a, t - 15, achse);
    linie(bild, a - 5, t - 5, a, t - 15, achse);
    linie(bild, a, t - 15, a + 5, t - 5, achse);
    for (int y = vyB; y <= vyE; ++y) {
        if (y % sy.strich != 0)
            continue;
        const int p = P(spalte, y).Pixel_Y;
        linie(bild, a + 5, p, a - 5, p, achse);
        if (y % sy.beschriftung != 0)
            continue;
        if (y == 0 && xNullSichtbar)
            text(a - 8, p + 2, 0); // the origin, below and left of it
        else
            text(a - (y <= -10 ? 24 : y < 0 ? 18 : y <= 9 ? 12 : 18), p - 6, y);
    }

    // Horizontal axis: through 0, or 7 pixels below the bottom row.
    const bool yNullSichtbar = vyB <= 0 && 0 <= vyE;
    const int b = yNullSichtbar ? P(vxB, 0).Pixel_Y : P(vxB, vyB).Pixel_Y + 7;
    const int r = P(vxE, yNullSichtbar ? 0 : vyB).Pixel_X;
    linie(bild, Bildrand, b, r + 15, b, achse);
    linie(bild, r + 5, b - 5, r + 15, b, achse);
    linie(bild, r + 15, b, r + 5, b + 5, achse);
    for (int x = vxB; x <= vxE; ++x) {
        if (x % sx.strich != 0)
            continue;
        const int q = P(x, vyB).Pixel_X;
        linie(bild, q, b - 5, q, b + 5, achse);
        if (x % sx.beschriftung != 0)
            continue;
        if (yNullSichtbar) {
            if (x == 0)
                continue; // the vertical axis writes the origin's "0"
            text(q - (x <= -10 ? 8 : x < 0 ? 6 : x <= 10 ? 3 : 6), b + 5, x);
        } else {
            text(q - (x <= -10 ? 9 : x < 0 ? 6 : x <= 9 ? 3 : 6), b + 5, x);
        }
    }
    maler.end();

    if (werte.Gitter && ansicht.Skala_X != 0.0 && ansicht.Skala_Y != 0.0) {
        QRgb gitter = werte.Gitterpunktfarbe.aufloesen().rgb();
        for (int x = vxB; x <= vxE; ++x) {
            if (x % sx.strich != 0)
                continue;
            for (int y = vyB; y <= vyE; ++y)
                if (y % sy.strich == 0)
                    punkt(bild, P(x, y).Pixel_X, P(x, y).Pixel_Y, gitter);
        }
    }
}

void anzeigebildZusammensetzen(QImage &anzeigebild, const QImage &koordinatenbild, const Ansicht &ansicht,
                                const Einstellungswerte &werte, double f)
{
    if (anzeigebild.isNull())
        return;
    const bool gleichesFormat = koordinatenbild.format() == anzeigebild.format();
    const int breite = gleichesFormat ? std::min(anzeigebild.width(), koordinatenbild.width()) : 0;
    const int hoehe = gleichesFormat ? std::min(anzeigebild.height(), koordinatenbild.height()) : 0;
    if (breite < anzeigebild.width() || hoehe < anzeigebild.height())
        anzeigebild.fill(werte.Hintergrundfarbe.aufloesen());
    const std::size_t bytes = std::size_t(breite) * std::size_t(anzeigebild.depth() / 8);
    if (breite == anzeigebild.width() && anzeigebild.bytesPerLine() == koordinatenbild.bytesPerLine()) {
        // One block: large copies bypass the cache, row by row they would not.
        std::memcpy(anzeigebild.bits(), koordinatenbild.constBits(), std::size_t(anzeigebild.bytesPerLine()) * hoehe);
    } else {
        for (int y = 0; y < hoehe; ++y)
            std::memcpy(anzeigebild.scanLine(y), koordinatenbild.constScanLine(y), bytes);
    }

    // One pass over the range: the marked points, in the order they are drawn.
    std::vector<QPoint> markiert;
    for (int x = ansicht.X_Begin; x <= ansicht.X_Ende; ++x)
        for (int y = ansicht.Y_Begin; y <= ansicht.Y_Ende; ++y) {
            const Punktinfo &p = ansicht.Punkte(x, y);
            if (p.Markiert)
                markiert.emplace_back(p.Pixel_X, p.Pixel_Y);
        }
    if (markiert.empty())
        return;
    QPainter maler(&anzeigebild);
    const QColor farbe = werte.Markierungsfarbe.aufloesen();
    if (f <= 1.0 && anzeigebild.devicePixelRatio() == 1.0) {
        for (const QPoint &p : markiert)
            markierungZeichnen(maler, p.x(), p.y(), farbe, f);
        return;
    }
    // A smoothed marker costs far more than a copy of its pixels: draw it once (and again
    // only when colour, scale or device ratio change), stamp it on every marked point.
    const QRect quadrat = markierungsquadrat(0, 0, f);
    const double dpr = anzeigebild.devicePixelRatio();
    struct Stempel
    {
        QImage bild;
        QRgb farbe = 0;
        double f = 0, dpr = 0;
    };
    thread_local Stempel stempel;
    if (stempel.bild.isNull() || stempel.farbe != farbe.rgba() || stempel.f != f || stempel.dpr != dpr) {
        stempel.bild = QImage(QSize(int(std::ceil(quadrat.width() * dpr)), int(std::ceil(quadrat.height() * dpr))),
                              QImage::Format_ARGB32_Premultiplied);
        stempel.bild.setDevicePixelRatio(dpr);
        stempel.bild.fill(Qt::transparent);
        QPainter stift(&stempel.bild);
        stift.translate(-quadrat.topLeft());
        markierungZeichnen(stift, 0, 0, farbe, f);
        stempel.farbe = farbe.rgba();
        stempel.f = f;
        stempel.dpr = dpr;
    }
    for (const QPoint &p : markiert)
        maler.drawImage(p + quadrat.topLeft(), stempel.bild);
}

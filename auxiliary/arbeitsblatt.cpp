/*
 * Builds worksheets of named grid points and prints them on A4. arbeitsblattErstellen clamps the
 * choice, sorts the range's grid points into pots by quadrant, draws from them in turn with a
 * generator seeded from the choice, then shuffles and names the points A, B, C and so on.
 * arbeitsblattLage lays the sheet out both ways and keeps the orientation with larger grid
 * squares, and arbeitsblattSeiteEinrichten sets that orientation on the device.
 * arbeitsblattDrucken then paints two pages from the device's layout as it stands, the sheet and
 * its solutions, each through Seitenzeichner in millimetres scaled by device units per millimetre.
 */
#include "auxiliary/arbeitsblatt.h"

#include "exercise/hinweistexte.h"
#include "view/ansicht.h"
#include "view/koordinatensystem.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

// ---- The points ---------------------------------------------------------------------------

/// A 32-bit seed from the whole choice (FNV-1a over its values), so every part of the choice
/// gives its own sheet.
std::uint32_t saat(const Arbeitsblattwahl &w)
{
    // Each value is hashed as four bytes, low byte first, in the order listed; a negative
    // coordinate enters as its two's-complement bit pattern.
    std::uint32_t h = 2166136261u;
    for (const int wert : {int(w.art), w.anzahl, w.xBegin, w.xEnde, w.yBegin, w.yEnde, w.nummer}) {
        const auto u = std::uint32_t(wert);
        for (int i = 0; i < 4; ++i) {
            h ^= (u >> (8 * i)) & 0xffu;
            h *= 16777619u;
        }
    }
    return h;
}

/// A whole number in 0 .. n − 1 from the generator, evenly spread (rejection of the top
/// remainder). Written out, since the library's distributions may differ between libraries.
int zufallszahl(std::mt19937 &gen, int n)
{
    // bereich is 2^32, the count of values mt19937 yields, and grenze is the largest multiple of n
    // not above it, so every remainder comes from equally many raw values. Example n = 3: 2^32 mod
    // 3 = 1, so only the top value 2^32 − 1 is drawn again. n must be at least 1.
    const std::uint64_t bereich = std::uint64_t(std::mt19937::max()) + 1;
    const std::uint64_t grenze = bereich - bereich % std::uint64_t(n);
    std::uint64_t r;
    do
        r = gen();
    while (r >= grenze);
    return int(r % std::uint64_t(n));
}

// The tick step on each axis; only coordinates that are multiples of it become candidates.
struct Gitter
{
    int schrittX = 1, schrittY = 1;
};

Gitter gitterDes(const Arbeitsblattwahl &w)
{
    // Uses the same schritte step that tafel() draws its grid lines with, so every chosen point
    // lies on a drawn line.
    return {schritte(w.xEnde - w.xBegin).strich, schritte(w.yEnde - w.yBegin).strich};
}

/// Whether two grid points of the sheet lie so close that their names would crowd each other.
bool nah(const Blattpunkt &a, int x, int y, const Gitter &g)
{
    // Closer than two steps on both axes counts as crowded. With step 1, (3, 4) and (4, 5) are
    // near, while (3, 4) and (5, 4) are not, since 2 is not below 2.
    return std::abs(a.x - x) < 2 * g.schrittX && std::abs(a.y - y) < 2 * g.schrittY;
}

} // namespace

// The choice is normalised first, so any input gives a sheet. The generator is seeded only from
// that normalised choice, so the same choice always gives the same points and names.
Arbeitsblatt arbeitsblattErstellen(Arbeitsblattwahl wahl)
{
    wahl.anzahl = std::clamp(wahl.anzahl, Arbeitsblatt_Mindestpunkte, Arbeitsblatt_Hoechstpunkte);
    wahl.nummer = std::clamp(wahl.nummer, 1, Arbeitsblatt_Hoechstnummer);
    for (int *v : {&wahl.xBegin, &wahl.xEnde, &wahl.yBegin, &wahl.yEnde})
        *v = std::clamp(*v, Koordinate_Min, Koordinate_Max);
    // A range given as 5 .. −3 becomes −3 .. 5 once both bounds are clamped.
    if (wahl.xBegin > wahl.xEnde)
        std::swap(wahl.xBegin, wahl.xEnde);
    if (wahl.yBegin > wahl.yEnde)
        std::swap(wahl.yBegin, wahl.yEnde);

    Arbeitsblatt blatt;
    // The sheet keeps the normalised choice; the page draws its range and sheet number from it,
    // not from the input.
    blatt.wahl = wahl;
    const Gitter g = gitterDes(wahl);

    // Candidates by quadrant (I to IV), then those on an axis; never the origin.
    std::array<std::vector<QPoint>, 5> toepfe;
    // The remainder test works for negatives too, since a negative multiple leaves remainder 0;
    // for example −4 % 2 is 0 and −3 % 2 is −1.
    for (int x = wahl.xBegin; x <= wahl.xEnde; ++x) {
        if (x % g.schrittX != 0)
            continue;
        for (int y = wahl.yBegin; y <= wahl.yEnde; ++y) {
            if (y % g.schrittY != 0 || (x == 0 && y == 0))
                continue;
            // Pot 0 holds x > 0, y > 0, pot 1 x < 0, y > 0, pot 2 both negative, pot 3 x > 0, y <
            // 0, and pot 4 the points on an axis. For example (−2, 3) goes to pot 1 and (0, 5) to
            // pot 4.
            const int topf = x == 0 || y == 0 ? 4 : x > 0 ? (y > 0 ? 0 : 3) : (y > 0 ? 1 : 2);
            toepfe[std::size_t(topf)].emplace_back(x, y);
        }
    }

    // Seeded from the choice, so printing the same sheet again gives the same points.
    std::mt19937 gen(saat(wahl));
    QList<Blattpunkt> gewaehlt;
    // One from each quadrant in turn; a point away from those chosen where there is one.
    auto ziehen = [&](std::vector<QPoint> &topf) {
        // frei holds the indices of the pot's points that are not near any point chosen so far.
        // When all are near, the whole pot is drawn from instead. The drawn point is erased from
        // its pot, so no point is chosen twice.
        std::vector<std::size_t> frei;
        for (std::size_t i = 0; i < topf.size(); ++i)
            if (std::none_of(gewaehlt.cbegin(), gewaehlt.cend(),
                             [&](const Blattpunkt &p) { return nah(p, topf[i].x(), topf[i].y(), g); }))
                frei.push_back(i);
        const std::size_t i = frei.empty() ? std::size_t(zufallszahl(gen, int(topf.size())))
                                           : frei[std::size_t(zufallszahl(gen, int(frei.size())))];
        // The name stays empty until after the shuffle.
        gewaehlt.append({QString(), topf[i].x(), topf[i].y()});
        topf.erase(topf.begin() + std::ptrdiff_t(i));
    };
    // quadrant carries over between rounds. The for loop's step also runs after a successful draw,
    // so the next round starts one pot further on and the quadrants take turns. Points on the axes
    // are drawn only once all four quadrant pots are empty.
    std::size_t quadrant = 0;
    while (gewaehlt.size() < wahl.anzahl) {
        bool gezogen = false;
        for (std::size_t versuch = 0; versuch < 4 && !gezogen; ++versuch, quadrant = (quadrant + 1) % 4) {
            if (!toepfe[quadrant].empty()) {
                ziehen(toepfe[quadrant]);
                gezogen = true;
            }
        }
        if (!gezogen) {
            // The sheet may then hold fewer than wahl.anzahl points. With both ranges 0..1 and
            // step 1, only (0, 1), (1, 0) and (1, 1) exist.
            if (toepfe[4].empty())
                break; // the range has no more grid points
            ziehen(toepfe[4]);
        }
    }

    // Shuffled, so the names do not walk round the quadrants.
    for (int i = int(gewaehlt.size()) - 1; i > 0; --i)
        std::swap(gewaehlt[i], gewaehlt[zufallszahl(gen, i + 1)]);
    // Names follow the shuffled order, 'A' plus the index.
    for (int i = 0; i < gewaehlt.size(); ++i)
        gewaehlt[i].name = QString(QChar(u'A' + i));
    blatt.punkte = gewaehlt;
    return blatt;
}

// The name, a space, then the pair as punkttext writes it; the list and eintragsbreite both
// measure this text.
QString blattpunktText(const Blattpunkt &p)
{
    return p.name + QLatin1Char(' ') + punkttext(p.x, p.y);
}

// Any kind other than Punkte_eintragen gets the reading task.
QString arbeitsauftrag(Arbeitsblattart art)
{
    if (art == Arbeitsblattart::Punkte_eintragen)
        return QStringLiteral("Zeichne die Punkte in das Koordinatensystem ein und beschrifte sie mit ihrem Namen.");
    return QStringLiteral("Lies die Koordinaten der Punkte ab und trage sie in die Tabelle ein.");
}

namespace {

// ---- The page -----------------------------------------------------------------------------

/// Sizes on paper, millimetres.
constexpr double Titelhoehe = 9.0;
constexpr double Titelschrift = 7.0;
constexpr double Textschrift = 4.2;
constexpr double Zeilenhoehe = 9.0;
constexpr double Abstand = 4.0;
// The margins around the coordinate system leave room for the tick labels left and below, and for
// the arrow heads and axis names at the top and right.
constexpr double Tafelrand_Links = 10.0, Tafelrand_Unten = 8.0, Tafelrand_Oben = 7.0, Tafelrand_Rechts = 7.0;

// The pixel size is rounded and kept at least 1. Callers pass millimetres times device units per
// millimetre, so the text has the same size on paper on any device; without DejaVu Sans any
// sans-serif font is used.
QFont schrift(double pixel, bool fett = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, int(std::lround(pixel))));
    f.setBold(fett);
    return f;
}

/// One entry of the list: "A ( 3 / -4 )", or the name with room for the pair.
QString eintrag(const Blattpunkt &p, bool mitKoordinaten)
{
    return mitKoordinaten ? blattpunktText(p) : p.name + QStringLiteral(" (");
}

/// Where the parts of a page lie, millimetres from the paint area's top left.
struct Aufteilung
{
    // All rectangles are in millimetres from the paint area's top left.
    QRectF kopf, auftrag, liste, tafel;
    int spalten = 1;
    double spaltenbreite = 40;
};

/// Width of one list entry, millimetres: the widest filled-in pair, at least room to write one.
double eintragsbreite(const Arbeitsblatt &blatt)
{
    // Measuring at ten times the size and dividing back makes pixel rounding matter less: 4.2 px
    // would round to 4, while 42 px stays exact.
    const QFontMetricsF fm(schrift(Textschrift * 10)); // measured at 10 units per mm
    // A sample entry with wide three-digit pairs sets the least width, so a pupil has room to
    // write a pair by hand.
    double breite = fm.horizontalAdvance(QStringLiteral("W (  -99  /  -99  )")) / 10;
    for (const Blattpunkt &p : blatt.punkte)
        breite = std::max(breite, fm.horizontalAdvance(blattpunktText(p)) / 10);
    // 6 mm are added as the gap between columns.
    return breite + 6;
}

/// The page's parts on a paint area of `seite` millimetres. Upright: the list runs in
/// columns below the task; across: beside the coordinate system on the right.
Aufteilung aufteilen(const QSizeF &seite, const Arbeitsblatt &blatt)
{
    Aufteilung a;
    const double breite = seite.width(), hoehe = seite.height();
    // At least 1, so an empty sheet divides by no zero below.
    const int n = std::max<int>(1, int(blatt.punkte.size()));
    a.kopf = QRectF(0, 0, breite, Titelhoehe + Zeilenhoehe);
    a.auftrag = QRectF(0, a.kopf.bottom() + 1, breite, 1.6 * Zeilenhoehe);
    const double oben = a.auftrag.bottom() + Abstand;
    a.spaltenbreite = eintragsbreite(blatt);
    // Landscape, or a square area: the list fills columns at the right edge, top to bottom. For
    // example, 20 points with 12 rows per column give 2 columns, and the board keeps the width
    // that is left, less Abstand.
    if (breite >= hoehe) {
        const int zeilenProSpalte = std::max(1, int((hoehe - oben) / Zeilenhoehe));
        a.spalten = (n + zeilenProSpalte - 1) / zeilenProSpalte;
        const double listenbreite = a.spalten * a.spaltenbreite;
        a.liste = QRectF(breite - listenbreite, oben, listenbreite, hoehe - oben);
        // std::max keeps the board's width from going negative when the list takes the whole
        // width.
        a.tafel = QRectF(0, oben, std::max(0.0, breite - listenbreite - Abstand), hoehe - oben);
    } else {
        // Upright: as many columns as fit, between 1 and the point count, which then share the
        // full width. For example, 180 mm wide with 50 mm entries gives 3 columns of 60 mm, and 10
        // points take 4 rows.
        a.spalten = std::clamp(int(breite / a.spaltenbreite), 1, n);
        const int zeilen = (n + a.spalten - 1) / a.spalten;
        a.spaltenbreite = breite / a.spalten;
        a.liste = QRectF(0, oben, breite, zeilen * Zeilenhoehe);
        const double tafelOben = a.liste.bottom() + Abstand;
        a.tafel = QRectF(0, tafelOben, breite, std::max(0.0, hoehe - tafelOben));
    }
    return a;
}

/// Millimetres per grid unit of the coordinate system in `tafel` (millimetres) on each axis:
/// one tick step is as long on both axes, so the sheet's squares are squares.
struct Einheiten
{
    double x = 0, y = 0;
};

Einheiten einheiten(const QRectF &tafel, const Arbeitsblattwahl &w)
{
    const int sx = schritte(w.xEnde - w.xBegin).strich, sy = schritte(w.yEnde - w.yBegin).strich;
    // Grid squares across and up, half a square more where an axis stands off the range.
    const double nx = double(std::max(1, w.xEnde - w.xBegin)) / sx + (w.xBegin > 0 || w.xEnde < 0 ? 0.5 : 0.0);
    const double ny = double(std::max(1, w.yEnde - w.yBegin)) / sy + (w.yBegin > 0 || w.yEnde < 0 ? 0.5 : 0.0);
    const double bx = tafel.width() - Tafelrand_Links - Tafelrand_Rechts;
    const double by = tafel.height() - Tafelrand_Oben - Tafelrand_Unten;
    // A negative inner size gives 0, and tafel() then draws nothing.
    const double quadrat = std::max(0.0, std::min(bx / nx, by / ny));
    return {quadrat / sx, quadrat / sy};
}

/// A4 paint area in millimetres with 15 mm margins.
QSizeF a4Flaeche(QPageLayout::Orientation lage)
{
    // A4 less 15 mm on every side, the same margins arbeitsblattSeiteEinrichten sets, so
    // orientations are compared on the area that is actually printed.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter) - QSizeF(30, 30);
    return lage == QPageLayout::Landscape ? a4.transposed() : a4;
}

/// Draws one page; every length in millimetres, turned into device units by `mm`.
class Seitenzeichner
{
public:
    // The layout is worked out once, from the paint area converted to millimetres.
    Seitenzeichner(QPainter &maler, const QRectF &seite, double proMm, const Arbeitsblatt &blatt, bool loesungen)
        : m_maler(maler), m_ursprung(seite.topLeft()), m_mm(proMm), m_blatt(blatt), m_loesungen(loesungen),
          m_auf(aufteilen(seite.size() / proMm, blatt))
    {
    }

    void zeichnen()
    {
        m_maler.save();
        m_maler.setRenderHint(QPainter::Antialiasing, true);
        m_maler.setRenderHint(QPainter::TextAntialiasing, true);
        kopf();
        liste();
        tafel();
        m_maler.restore();
    }

private:
    // p and r map millimetres from the paint area's corner to device coordinates.
    QPointF p(double x, double y) const { return m_ursprung + QPointF(x * m_mm, y * m_mm); }
    QRectF r(const QRectF &mm) const { return QRectF(p(mm.left(), mm.top()), mm.size() * m_mm); }
    void stift(double breiteMm, const QColor &farbe = Qt::black)
    {
        // Flat caps and miter joins make a line end exactly at its given end points.
        m_maler.setPen(QPen(farbe, breiteMm * m_mm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        m_maler.setBrush(Qt::NoBrush);
    }
    void text(const QRectF &mm, int ausrichtung, const QString &t, double groesse, bool fett = false)
    {
        m_maler.setFont(schrift(groesse * m_mm, fett));
        m_maler.setPen(Qt::black);
        m_maler.drawText(r(mm), ausrichtung | Qt::TextSingleLine, t);
    }
    /// An axis label on white, so the grid lines do not run through its digits.
    void zahl(const QRectF &mm, int ausrichtung, int wert, double groesse)
    {
        const QString t = QString::number(wert);
        m_maler.setFont(schrift(groesse * m_mm));
        // The white patch covers only the text's ink box, widened by 0.3 mm on each side.
        const QRectF tinte = m_maler.boundingRect(r(mm), ausrichtung | Qt::TextSingleLine, t);
        m_maler.fillRect(tinte.adjusted(-0.3 * m_mm, 0, 0.3 * m_mm, 0), Qt::white);
        text(mm, ausrichtung, t, groesse);
    }
    // The width in millimetres, measured at the device size of the font.
    double textbreite(const QString &t, double groesse, bool fett = false) const
    {
        return QFontMetricsF(schrift(groesse * m_mm, fett)).horizontalAdvance(t) / m_mm;
    }

    void kopf()
    {
        // The title row comes first, then a row with the name and date lines, or with the
        // solution's reference.
        const QRectF k = m_auf.kopf;
        const QRectF titel(k.left(), k.top(), k.width(), Titelhoehe);
        text(titel, Qt::AlignLeft | Qt::AlignVCenter, m_loesungen ? QStringLiteral("Lösungen") : QStringLiteral("Arbeitsblatt"),
             Titelschrift, true);
        text(titel, Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Quadrimundo · Blatt %1").arg(m_blatt.wahl.nummer), Textschrift);
        const QRectF zeile(k.left(), titel.bottom(), k.width(), Zeilenhoehe);
        if (m_loesungen) {
            text(zeile, Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("zum Arbeitsblatt %1: %2").arg(m_blatt.wahl.nummer).arg(art()), Textschrift);
        } else {
            // Lines to write on: name over most of the width, date at the end.
            const double nameBreite = textbreite(QStringLiteral("Name:"), Textschrift);
            const double datumBreite = textbreite(QStringLiteral("Datum:"), Textschrift);
            // The date takes the last 45 mm of the row, and the name line stops 6 mm before it.
            const double datumLinks = k.right() - 45;
            text(zeile, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Name:"), Textschrift);
            text(QRectF(datumLinks, zeile.top(), 45, zeile.height()), Qt::AlignLeft | Qt::AlignBottom,
                 QStringLiteral("Datum:"), Textschrift);
            stift(0.25);
            // 0.3 mm above the row's bottom, just under the bottom-aligned words.
            const double unten = zeile.bottom() - 0.3;
            m_maler.drawLine(p(k.left() + nameBreite + 2, unten), p(datumLinks - 6, unten));
            m_maler.drawLine(p(datumLinks + datumBreite + 2, unten), p(k.right(), unten));
        }
        // Word wrap lets a long task take two lines of its 1.6-line box.
        m_maler.setFont(schrift(Textschrift * m_mm));
        m_maler.drawText(r(m_auf.auftrag), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         m_loesungen ? QStringLiteral("Die Punkte und ihre Koordinaten:")
                                     : arbeitsauftrag(m_blatt.wahl.art));
        // A line under the head sets it off from the task.
        stift(0.35);
        m_maler.drawLine(p(k.left(), k.bottom() + 0.5), p(k.right(), k.bottom() + 0.5));
    }

    QString art() const
    {
        return m_blatt.wahl.art == Arbeitsblattart::Punkte_eintragen ? QStringLiteral("Punkte eintragen")
                                                                      : QStringLiteral("Koordinaten ablesen");
    }

    void liste()
    {
        // Blanks appear only on the pupil's page of the reading task; the drawing task and every
        // solution page list the pairs.
        const bool leer = !m_loesungen && m_blatt.wahl.art == Arbeitsblattart::Koordinaten_ablesen;
        const QList<Blattpunkt> &punkte = m_blatt.punkte;
        // Entries fill column by column. With 7 points in 2 columns, zeilen is 4, so the fifth
        // point (i = 4) starts column 2 at row 0.
        const int zeilen = std::max(1, int((punkte.size() + m_auf.spalten - 1) / m_auf.spalten));
        for (int i = 0; i < punkte.size(); ++i) {
            const double links = m_auf.liste.left() + (i / zeilen) * m_auf.spaltenbreite;
            const double oben = m_auf.liste.top() + (i % zeilen) * Zeilenhoehe;
            const QRectF feld(links, oben, m_auf.spaltenbreite, Zeilenhoehe);
            if (!leer) {
                text(feld, Qt::AlignLeft | Qt::AlignVCenter, eintrag(punkte[i], true), Textschrift);
                continue;
            }
            // "A (  ____ / ____  )": two blanks to fill in.
            const QString anfang = eintrag(punkte[i], false);
            text(feld, Qt::AlignLeft | Qt::AlignVCenter, anfang, Textschrift);
            // The blanks start after the name, the bracket and a space, and end 5 mm before the
            // column's edge. The two fields share what is left, less the slash, the closing
            // bracket and 4 mm of gaps.
            const double x0 = links + textbreite(anfang + QLatin1Char(' '), Textschrift);
            const double ende = links + m_auf.spaltenbreite - 5;
            const double strich = textbreite(QStringLiteral("/"), Textschrift);
            const double feldbreite = (ende - x0 - strich - textbreite(QStringLiteral(")"), Textschrift) - 4) / 2;
            const double unten = oben + Zeilenhoehe * 0.72;
            stift(0.2);
            m_maler.drawLine(p(x0, unten), p(x0 + feldbreite, unten));
            text(QRectF(x0 + feldbreite + 1, oben, strich + 1, Zeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("/"), Textschrift);
            const double x1 = x0 + feldbreite + strich + 3;
            m_maler.drawLine(p(x1, unten), p(x1 + feldbreite, unten));
            text(QRectF(x1 + feldbreite + 1, oben, 5, Zeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral(")"), Textschrift);
        }
    }

    void tafel()
    {
        const Arbeitsblattwahl &w = m_blatt.wahl;
        const Einheiten u = einheiten(m_auf.tafel, w);
        // A board area too small for any square draws no coordinate system.
        if (u.x <= 0 || u.y <= 0)
            return;
        const Schritte sx = schritte(w.xEnde - w.xBegin), sy = schritte(w.yEnde - w.yBegin);
        // An axis is off when 0 lies outside its range; it then runs along the range's edge.
        const bool xVersetzt = w.xBegin > 0 || w.xEnde < 0, yVersetzt = w.yBegin > 0 || w.yEnde < 0;
        const double breite = (w.xEnde - w.xBegin + (xVersetzt ? 0.5 * sx.strich : 0.0)) * u.x;
        const double hoehe = (w.yEnde - w.yBegin + (yVersetzt ? 0.5 * sy.strich : 0.0)) * u.y;
        // Centred in its area, the margins for labels and arrow heads included.
        const double links = m_auf.tafel.left() + Tafelrand_Links
                             + (m_auf.tafel.width() - Tafelrand_Links - Tafelrand_Rechts - breite) / 2;
        const double unten = m_auf.tafel.bottom() - Tafelrand_Unten
                             - (m_auf.tafel.height() - Tafelrand_Oben - Tafelrand_Unten - hoehe) / 2;
        // x0 is where xBegin lies, half a step right of the box's edge when the y axis stands off
        // the range. X and Y turn grid values into millimetres, with Y growing upward.
        const double x0 = links + (xVersetzt ? 0.5 * sx.strich * u.x : 0.0);
        const double y0 = unten - (yVersetzt ? 0.5 * sy.strich * u.y : 0.0);
        auto X = [&](double x) { return x0 + (x - w.xBegin) * u.x; };
        auto Y = [&](double y) { return y0 - (y - w.yBegin) * u.y; };

        // Squares on the grid points' lines, thin and grey, from the first to the last of them.
        auto erstes = [](int begin, int schritt) { return int(std::ceil(double(begin) / schritt)) * schritt; };
        auto letztes = [](int ende, int schritt) { return int(std::floor(double(ende) / schritt)) * schritt; };
        const int gx0 = erstes(w.xBegin, sx.strich), gx1 = letztes(w.xEnde, sx.strich);
        const int gy0 = erstes(w.yBegin, sy.strich), gy1 = letztes(w.yEnde, sy.strich);
        stift(0.15, QColor(0x76, 0x76, 0x76));
        for (int x = gx0; x <= gx1; x += sx.strich)
            m_maler.drawLine(p(X(x), Y(gy0)), p(X(x), Y(gy1)));
        for (int y = gy0; y <= gy1; y += sy.strich)
            m_maler.drawLine(p(X(gx0), Y(y)), p(X(gx1), Y(y)));

        // Axes through 0, or along the range's edge half a unit off it, with arrow heads.
        const double a = xVersetzt ? links : X(0), b = yVersetzt ? unten : Y(0);
        // The axes run 5 mm past the last value to carry the arrow heads.
        const double rechts = X(w.xEnde) + 5, oben = Y(w.yEnde) - 5;
        stift(0.35);
        m_maler.drawLine(p(links, b), p(rechts, b));
        m_maler.drawLine(p(a, unten), p(a, oben));
        pfeil(QPointF(rechts, b), QPointF(1, 0));
        pfeil(QPointF(a, oben), QPointF(0, -1));
        text(QRectF(rechts - 4, b + 1, 4, 5), Qt::AlignRight | Qt::AlignTop, QStringLiteral("x"), Textschrift);
        text(QRectF(a - 6, oben - 1, 4.5, 5), Qt::AlignRight | Qt::AlignTop, QStringLiteral("y"), Textschrift);

        // Ticks and labels at the board's steps, the labels small enough for their spacing.
        const double strich = 1.2;
        // The label size is bounded by the label spacing on both axes and clamped to 2..3.5 mm.
        // With labels every 5 units at 2 mm per unit, 10 / 2.2 ≈ 4.5 and 10 × 0.75 = 7.5, so the
        // size is 3.5.
        const double groesse =
            std::clamp(std::min(sx.beschriftung * u.x / 2.2, sy.beschriftung * u.y * 0.75), 2.0, 3.5);
        for (int x = w.xBegin; x <= w.xEnde; ++x) {
            if (x % sx.strich != 0)
                continue;
            m_maler.drawLine(p(X(x), b - strich), p(X(x), b + strich));
            // x = 0 is labelled here only when the x axis stands off the range; otherwise the y
            // loop writes the single 0 at the origin.
            if (x % sx.beschriftung != 0 || (x == 0 && !yVersetzt))
                continue;
            zahl(QRectF(X(x) - 8, b + strich + 0.4, 16, groesse * 1.4), Qt::AlignHCenter | Qt::AlignTop, x, groesse);
        }
        for (int y = w.yBegin; y <= w.yEnde; ++y) {
            if (y % sy.strich != 0)
                continue;
            m_maler.drawLine(p(a - strich, Y(y)), p(a + strich, Y(y)));
            if (y % sy.beschriftung != 0)
                continue;
            if (y == 0 && !xVersetzt && !yVersetzt) {
                zahl(QRectF(a - 10.6, b + 0.4, 10, groesse * 1.4), Qt::AlignRight | Qt::AlignTop, 0,
                     groesse); // the origin, below and left of it
                continue;
            }
            zahl(QRectF(a - strich - 10.6, Y(y) - groesse, 10, 2 * groesse), Qt::AlignRight | Qt::AlignVCenter, y,
                 groesse);
        }

        // Points are drawn on the solutions and on the reading task; quadrat is the shorter side
        // of a grid square in millimetres.
        if (m_loesungen || w.art == Arbeitsblattart::Koordinaten_ablesen)
            punkte(X, Y, std::min(sx.strich * u.x, sy.strich * u.y));
    }

    void pfeil(const QPointF &spitze, const QPointF &richtung)
    {
        // quer is the direction turned by 90°. The head is a triangle 2.8 mm long and 2.4 mm wide
        // with its tip at spitze.
        const QPointF quer(-richtung.y(), richtung.x());
        const QPointF hinten = spitze - 2.8 * richtung;
        QPainterPath pfad;
        pfad.moveTo(p(spitze.x(), spitze.y()));
        pfad.lineTo(p((hinten + 1.2 * quer).x(), (hinten + 1.2 * quer).y()));
        pfad.lineTo(p((hinten - 1.2 * quer).x(), (hinten - 1.2 * quer).y()));
        pfad.closeSubpath();
        m_maler.fillPath(pfad, Qt::black);
    }

    /// Each point as a filled dot with a cross and its name beside it, where the name covers
    /// no other point or name.
    template<typename FX, typename FY>
    void punkte(FX X, FY Y, double quadrat)
    {
        // The cross's half-size is 30 % of a square, kept between 1 and 1.6 mm.
        const double halb = std::clamp(quadrat * 0.3, 1.0, 1.6);
        const double groesse = 4.0;
        // belegt starts with every point's cross box, so a name also avoids points drawn after it.
        // Each placed name is added as well.
        std::vector<QRectF> belegt;
        for (const Blattpunkt &pt : m_blatt.punkte)
            belegt.emplace_back(X(pt.x) - halb, Y(pt.y) - halb, 2 * halb, 2 * halb);
        for (const Blattpunkt &pt : m_blatt.punkte) {
            const QPointF m(X(pt.x), Y(pt.y));
            stift(0.35);
            m_maler.drawLine(p(m.x() - halb, m.y() - halb), p(m.x() + halb, m.y() + halb));
            m_maler.drawLine(p(m.x() - halb, m.y() + halb), p(m.x() + halb, m.y() - halb));
            m_maler.setBrush(Qt::black);
            m_maler.setPen(Qt::NoPen);
            m_maler.drawEllipse(p(m.x(), m.y()), 0.6 * m_mm, 0.6 * m_mm);

            const double b = textbreite(pt.name, groesse, true) + 0.6, h = groesse * 1.05;
            // Corners are tried top right, top left, bottom right, bottom left; when all of them
            // collide, the top right is used anyway.
            const QRectF ecken[] = {{m.x() + halb, m.y() - halb - h, b, h}, {m.x() - halb - b, m.y() - halb - h, b, h},
                                    {m.x() + halb, m.y() + halb, b, h},     {m.x() - halb - b, m.y() + halb, b, h}};
            QRectF platz = ecken[0];
            for (const QRectF &e : ecken) {
                if (std::none_of(belegt.cbegin(), belegt.cend(), [&](const QRectF &o) { return o.intersects(e); })) {
                    platz = e;
                    break;
                }
            }
            belegt.push_back(platz);
            // White behind the name, so grid lines do not run through its letters.
            m_maler.fillRect(r(platz), Qt::white);
            text(platz, Qt::AlignCenter, pt.name, groesse, true);
        }
    }

    QPainter &m_maler;
    QPointF m_ursprung;
    double m_mm;
    const Arbeitsblatt &m_blatt;
    bool m_loesungen;
    Aufteilung m_auf;
};

} // namespace

QPageLayout::Orientation arbeitsblattLage(const Arbeitsblatt &blatt)
{
    // Keeps the orientation with the larger unit on the x axis. Landscape must beat Portrait by
    // more than 1e-9, so a tie stays upright.
    const QPageLayout::Orientation lagen[] = {QPageLayout::Portrait, QPageLayout::Landscape};
    QPageLayout::Orientation beste = QPageLayout::Portrait;
    double groesste = -1;
    for (const QPageLayout::Orientation lage : lagen) {
        const double u = einheiten(aufteilen(a4Flaeche(lage), blatt).tafel, blatt.wahl).x;
        if (u > groesste + 1e-9) {
            groesste = u;
            beste = lage;
        }
    }
    return beste;
}

void arbeitsblattseiteZeichnen(QPainter &maler, const QRectF &seite, double proMm, const Arbeitsblatt &blatt,
                               bool loesungen)
{
    // Draws nothing for a scale of zero or less, or for an empty area.
    if (proMm <= 0 || seite.isEmpty())
        return;
    Seitenzeichner(maler, seite, proMm, blatt, loesungen).zeichnen();
}

void arbeitsblattSeiteEinrichten(QPagedPaintDevice &geraet, const Arbeitsblatt &blatt)
{
    // The same 15 mm margins that a4Flaeche assumes when the orientation is chosen.
    geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), arbeitsblattLage(blatt), QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

bool arbeitsblattDrucken(QPagedPaintDevice &geraet, const Arbeitsblatt &blatt)
{
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    // The painter's origin is the paint area's top left; its size in device units.
    const QPageLayout layout = geraet.pageLayout();
    // Device units per millimetre come from the logical DPI. The paint area is the device layout's
    // paint rectangle in millimetres times that.
    const double proMm = geraet.logicalDpiX() / 25.4;
    const QRectF flaeche(QPointF(0, 0), layout.paintRect(QPageLayout::Millimeter).size() * proMm);
    arbeitsblattseiteZeichnen(maler, flaeche, proMm, blatt, false);
    // The solutions go on a second page; the result is false if that page cannot be started.
    if (!geraet.newPage())
        return false;
    arbeitsblattseiteZeichnen(maler, flaeche, proMm, blatt, true);
    return maler.end();
}

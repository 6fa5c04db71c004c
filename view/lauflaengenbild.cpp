#include "view/lauflaengenbild.h"

#include <algorithm>
#include <cstring>

namespace {

/// Background gaps up to this length stay inside a run: fewer runs to look through, at the
/// price of a few pixels.
constexpr int Luecke = 8;

/// The colour as a 32-bit picture of `format` stores it.
QRgb gespeichert(QRgb farbe, QImage::Format format)
{
    return format == QImage::Format_RGB32 ? (farbe | 0xff000000u) : farbe;
}

} // namespace

void Lauflaengenbild::leeren(QSize groesse, double dpr, QRgb hintergrund)
{
    m_groesse = groesse;
    m_dpr = dpr;
    m_hintergrund = hintergrund | 0xff000000u;
    m_zeilen.assign(std::size_t(std::max(0, groesse.height())) + 1, 0);
    m_laeufe.clear();
    m_laeufe.shrink_to_fit();
    m_pixel.clear();
    m_pixel.shrink_to_fit();
}

void Lauflaengenbild::aufnehmen(const QImage &bild, QRgb hintergrund)
{
    // The buffers are kept: a picture of the same view needs about as much again.
    m_groesse = bild.size();
    m_dpr = bild.devicePixelRatio();
    m_hintergrund = hintergrund | 0xff000000u;
    m_zeilen.assign(std::size_t(std::max(0, m_groesse.height())) + 1, 0);
    m_laeufe.clear();
    m_pixel.clear();
    if (bild.isNull() || bild.depth() != 32)
        return;
    const QRgb hinten = gespeichert(hintergrund, bild.format());
    const int w = bild.width();
    for (int y = 0; y < bild.height(); ++y) {
        m_zeilen[std::size_t(y)] = uint32_t(m_laeufe.size());
        const QRgb *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        int x = 0;
        while (x < w) {
            // Background eight pixels at a time: most of the picture is background.
            while (x + 8 <= w) {
                QRgb anders = 0;
                for (int k = 0; k < 8; ++k)
                    anders |= zeile[x + k] ^ hinten;
                if (anders)
                    break;
                x += 8;
            }
            while (x < w && zeile[x] == hinten)
                ++x;
            if (x == w)
                break;
            const int anfang = x;
            int ende = x; // one past the last pixel that differs
            while (x < w) {
                if (zeile[x] != hinten) {
                    ende = ++x;
                    continue;
                }
                if (x - ende >= Luecke)
                    break;
                ++x;
            }
            m_laeufe.push_back({anfang, ende - anfang, uint32_t(m_pixel.size())});
            m_pixel.insert(m_pixel.end(), zeile + anfang, zeile + ende);
            x = ende;
        }
    }
    m_zeilen.back() = uint32_t(m_laeufe.size());
}

void Lauflaengenbild::kopieren(QImage &ziel, const QRect &r) const
{
    if (ziel.depth() != 32)
        return;
    const QRect teil = r & ziel.rect() & QRect(QPoint(0, 0), m_groesse);
    if (teil.isEmpty())
        return;
    const QRgb hinten = gespeichert(m_hintergrund, ziel.format());
    const int links = teil.left(), rechts = teil.right() + 1;
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        QRgb *zeile = reinterpret_cast<QRgb *>(ziel.scanLine(y));
        std::fill(zeile + links, zeile + rechts, hinten);
        const Lauf *lauf = m_laeufe.data() + m_zeilen[std::size_t(y)];
        const Lauf *ende = m_laeufe.data() + m_zeilen[std::size_t(y) + 1];
        // Runs lie left to right: skip those that end before the rectangle.
        lauf = std::partition_point(lauf, ende, [links](const Lauf &l) { return l.x + l.laenge <= links; });
        for (; lauf != ende && lauf->x < rechts; ++lauf) {
            const int von = std::max(links, int(lauf->x));
            const int bis = std::min(rechts, int(lauf->x + lauf->laenge));
            std::memcpy(zeile + von, m_pixel.data() + lauf->pixel + (von - lauf->x), std::size_t(bis - von) * sizeof(QRgb));
        }
    }
}

QImage Lauflaengenbild::bild() const
{
    if (isNull())
        return QImage();
    QImage ergebnis(m_groesse, QImage::Format_RGB32);
    ergebnis.setDevicePixelRatio(m_dpr);
    kopieren(ergebnis, ergebnis.rect());
    return ergebnis;
}

std::size_t Lauflaengenbild::speicher() const
{
    return m_zeilen.capacity() * sizeof(uint32_t) + m_laeufe.capacity() * sizeof(Lauf) + m_pixel.capacity() * sizeof(QRgb);
}

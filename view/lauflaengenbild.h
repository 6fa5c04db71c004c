#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

/// A 32-bit picture that is mostly one colour, kept as that colour plus the runs of other
/// pixels of every row: the clean coordinate picture at a fraction of a full picture's memory
/// (axes, ticks, labels and grid points cover a few per cent of it). Any rectangle of it is
/// copied back exactly.
class Lauflaengenbild
{
public:
    Lauflaengenbild() = default;

    /// Takes the pixels of `bild` (32 bit): `hintergrund` is the colour left out.
    void aufnehmen(const QImage &bild, QRgb hintergrund);
    /// A picture of `groesse` device pixels all in `hintergrund`.
    void leeren(QSize groesse, double dpr, QRgb hintergrund);

    bool isNull() const { return m_groesse.isEmpty(); }
    /// Size in device pixels, and the device pixel ratio it was taken at.
    QSize groesse() const { return m_groesse; }
    double dpr() const { return m_dpr; }
    QRgb hintergrund() const { return m_hintergrund; }

    /// Writes the rectangle `r` (device pixels, clipped to both pictures) into the same place of
    /// `ziel` (32 bit).
    void kopieren(QImage &ziel, const QRect &r) const;

    /// The whole picture, for tests and printing.
    QImage bild() const;

    /// Bytes held, the runs' pixels and bookkeeping.
    std::size_t speicher() const;

private:
    struct Lauf
    {
        int32_t x = 0;      ///< first column
        int32_t laenge = 0; ///< pixels
        uint32_t pixel = 0; ///< index of the first pixel in `m_pixel`
    };
    QSize m_groesse;
    double m_dpr = 1.0;
    QRgb m_hintergrund = 0;
    std::vector<uint32_t> m_zeilen; ///< per row the index of its first run; one more at the end
    std::vector<Lauf> m_laeufe;
    std::vector<QRgb> m_pixel;
};

#pragma once

#include "base/farbe.h"
#include "view/tafelbild.h"

#include <QColor>
#include <QImage>
#include <QPoint>

struct Ansicht;
struct Einstellungswerte;
struct Lauf;

/// A grid point of a help figure: its grid coordinates and its pixel in `Anzeigebild`
/// (y down).
struct Hilfspunkt
{
    int x = 0;
    int y = 0;
    QPoint pixel;
    bool operator==(const Hilfspunkt &o) const { return x == o.x && y == o.y && pixel == o.pixel; }
};

/// Number of colour/hatch pairs the sector figures cycle through.
constexpr int Sektormusteranzahl = 4;
/// Pen and brush colour of sector figure `k` (0..3): blue, red, green, aqua.
Farbe sektorfarbe(int k);
/// Hatch of sector figure `k` (0..3): rising and falling diagonals, horizontals, verticals.
Qt::BrushStyle sektorschraffur(int k);

// All figures: positions in logical pixels of `bild`; one-pixel lines at the board's scale
// f = 1 on a picture of device pixel ratio 1, otherwise lines f wide, smoothed, at the
// picture's device resolution.

/// Ray from the guess `g` through the target `t` to the left or right edge (or, on the
/// same column, to the top or bottom edge) of `bild`. Nothing when `g` equals `t`.
void winkelstrahlZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe, double f = 1.0);

/// Two ellipses around the guess `g` (radius r and r − 1, r = the distance to `t` rounded
/// up, in grid units scaled by `skalaX`, `skalaY` pixels per unit), between which `t` lies.
/// Nothing when `g` equals `t`.
void entfernungskreiseZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, double skalaX, double skalaY,
                               const QColor &farbe, double f = 1.0);

/// Half-lines from the guess `g` towards `t` and, unless they share a row or column, the
/// quadrant on the target's side up to the corner of `bild`, outlined and hatched
/// (transparent between the hatch lines). Returns false (nothing drawn) when `g` equals `t`.
bool sektorZeichnen(QImage &bild, const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe,
                    Qt::BrushStyle schraffur, double f = 1.0);

/// Dashed lines through `pixel` parallel to both axes across the whole of `bild`: dashes of
/// 10 pixels every 20 pixels, starting at the left and top edges.
void eingabelinienZeichnen(QImage &bild, QPoint pixel, const QColor &farbe, double f = 1.0);

// The same figures as parts of the board's help layer, drawn with the layer's one painter.

class Winkelstrahl : public Ebenenfigur
{
public:
    Winkelstrahl(const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe) : m_g(g), m_t(t), m_farbe(farbe) {}
    void zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const override;
    void bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const override;
    bool gleich(const Ebenenfigur &andere) const override;

private:
    Hilfspunkt m_g, m_t;
    QColor m_farbe;
};

class Entfernungskreise : public Ebenenfigur
{
public:
    Entfernungskreise(const Hilfspunkt &g, const Hilfspunkt &t, double skalaX, double skalaY, const QColor &farbe)
        : m_g(g), m_t(t), m_skalaX(skalaX), m_skalaY(skalaY), m_farbe(farbe)
    {
    }
    void zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const override;
    void bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const override;
    bool gleich(const Ebenenfigur &andere) const override;

private:
    Hilfspunkt m_g, m_t;
    double m_skalaX, m_skalaY;
    QColor m_farbe;
};

class Sektorfigur : public Ebenenfigur
{
public:
    Sektorfigur(const Hilfspunkt &g, const Hilfspunkt &t, const QColor &farbe, Qt::BrushStyle schraffur)
        : m_g(g), m_t(t), m_farbe(farbe), m_schraffur(schraffur)
    {
    }
    void zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const override;
    void bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const override;
    bool gleich(const Ebenenfigur &andere) const override;

private:
    Hilfspunkt m_g, m_t;
    QColor m_farbe;
    Qt::BrushStyle m_schraffur;
};

class Eingabelinien : public Ebenenfigur
{
public:
    Eingabelinien(QPoint pixel, const QColor &farbe) : m_pixel(pixel), m_farbe(farbe) {}
    void zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const override;
    void bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const override;
    bool gleich(const Ebenenfigur &andere) const override;

private:
    QPoint m_pixel;
    QColor m_farbe;
};

/// The help of kind 1: a marker drawn again in the help layer, over every other marker.
class Markierungsfigur : public Ebenenfigur
{
public:
    Markierungsfigur(QPoint pixel, const QColor &farbe) : m_pixel(pixel), m_farbe(farbe) {}
    void zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const override;
    void bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const override;
    bool gleich(const Ebenenfigur &andere) const override;

private:
    QPoint m_pixel;
    QColor m_farbe;
};

/// Every help figure of the run in the order they are drawn: with help on, kinds 1 to 4 one
/// per marked point of the range (x, then y ascending), kind 5 one per wrong guess in the
/// order of the guesses, the k-th in colour/hatch pair (k − 1) mod 4. Answers on the target
/// draw nothing and, in kind 5, take no pair.
/// `markiert`: the marked points of the range as `markiertePunkte` gives them, when the caller
/// has them already.
Ebenenfiguren hilfsfiguren(const Ansicht &ansicht, const Lauf &lauf, const Einstellungswerte &werte,
                           const std::vector<MarkierterPunkt> *markiert = nullptr);

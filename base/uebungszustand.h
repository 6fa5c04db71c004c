#pragma once

#include "base/einstellungswerte.h"
#include "base/spielart.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

/// Smallest and largest grid coordinate on both axes.
constexpr int Koordinate_Min = -99;
constexpr int Koordinate_Max = 99;
/// "No grid point" as returned by the inverse mapping.
constexpr int Kein_Punkt = -10000;

/// One record per grid point.
struct Punktinfo
{
    int32_t Pixel_X = 0; ///< pixel column in the current view (may lie outside `Anzeige` when zoomed)
    int32_t Pixel_Y = 0; ///< pixel row, y down: a larger grid y gives a smaller row
    bool Markiert = false; ///< a lasting marker is drawn on every repaint
};

/// `Punkte`: the records of every grid point of -99..99 × -99..99, first index x.
/// Indices outside that square are clamped onto its edge, so no caller can leave the array.
class Punkttabelle
{
public:
    static constexpr int Seite = Koordinate_Max - Koordinate_Min + 1; // 199

    static constexpr bool enthaelt(int x, int y)
    {
        return x >= Koordinate_Min && x <= Koordinate_Max && y >= Koordinate_Min && y <= Koordinate_Max;
    }
    Punktinfo &operator()(int x, int y) { return m_punkte[index(x, y)]; }
    const Punktinfo &operator()(int x, int y) const { return m_punkte[index(x, y)]; }

    /// Sets the pixel fields of all 199 × 199 records to 0.
    void pixelLoeschen();
    /// Clears `Markiert` for every point of the rectangle (bounds clamped to the table).
    void markierungenLoeschen(int xBegin, int xEnde, int yBegin, int yEnde);

private:
    static constexpr int klemmen(int v)
    {
        return v < Koordinate_Min ? Koordinate_Min : (v > Koordinate_Max ? Koordinate_Max : v);
    }
    static constexpr std::size_t index(int x, int y)
    {
        return std::size_t(klemmen(x) - Koordinate_Min) * Seite + std::size_t(klemmen(y) - Koordinate_Min);
    }
    std::array<Punktinfo, Seite * Seite> m_punkte{};
};

struct Versuchspunkt
{
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Versuchspunkt &o) const { return x == o.x && y == o.y; }
};

/// `Versuchspunkte`: entry n = guess n of the run, n = 1..99. Writing outside 1..99 is
/// ignored and reading there gives (0, 0), whatever `Versuche` reaches.
class Versuchspunktliste
{
public:
    static constexpr int Anzahl = 99;
    void setzen(int n, Versuchspunkt p)
    {
        if (n >= 1 && n <= Anzahl)
            m_punkte[std::size_t(n - 1)] = p;
    }
    Versuchspunkt operator[](int n) const
    {
        return (n >= 1 && n <= Anzahl) ? m_punkte[std::size_t(n - 1)] : Versuchspunkt{};
    }

private:
    std::array<Versuchspunkt, Anzahl> m_punkte{};
};

/// The zoom rectangle: press point and last mouse position, pixels of `Anzeige`.
struct Gummibandrechteck
{
    int32_t StartX = 0, StartY = 0, EndeX = 0, EndeY = 0;
};

/// The whole state of the coordinate view and of the running exercise, shared by the main
/// window, its dialogs and the scoring; plus the settings in force.
struct Uebungszustand : Einstellungswerte
{
    // Pictures
    QImage Koordinatenbild; ///< background, axes, ticks, labels, grid points
    QImage Anzeigebild;     ///< composition buffer copied to `Anzeige`

    int32_t Letzte_Hoehe = 0;

    // Range and view (grid units)
    int32_t X_Begin = 0, X_Ende = 0, Y_Begin = 0, Y_Ende = 0;
    int32_t Ansicht_X_Begin = 0, Ansicht_X_Ende = 0, Ansicht_Y_Begin = 0, Ansicht_Y_Ende = 0;
    double Skala_X = 0.0, Skala_Y = 0.0; ///< pixels per unit

    Punkttabelle Punkte;

    // Run
    int32_t Ziel_X = 0, Ziel_Y = 0;
    uint16_t Treffer = 0;
    uint16_t Versuche = 0;
    Versuchspunktliste Versuchspunkte;
    ::Spielart Spielart{};
    bool Spiel_aktiv = false;
    bool Beschaeftigt = false;
    bool Eingabe_laeuft = false;
    /// Monotonic milliseconds when the run was set up; at its end the elapsed whole seconds.
    /// 64 bits, so no wrap-around can happen during a run.
    int64_t Startzeit = 0;
    bool Hilfe_an = false;
    bool Hilfe_benutzt = false;
    bool Gummiband_aktiv = false;
    Gummibandrechteck Gummiband;
    int32_t Zoomrichtung = 0; ///< +1 zoom in, -1 out, as the last left or right zoom press set it
    bool Programmstart = false;

    /// Colour/hatch pair index for the next sector figure.
    int32_t Sektormuster = 0;

    /// The range is set (`X_Begin` < `X_Ende`).
    bool bereichGesetzt() const { return X_Ende != X_Begin; }
};

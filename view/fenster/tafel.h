#pragma once

#include <QObject>
#include <QRect>

#include <cstdint>

#include "view/tafelbild.h"

class QImage;
class QPainter;
class QWidget;
class TAnzeige;
struct Ansicht;
struct Einstellungswerte;
struct Tafelzustand;

/// The board: the drawing area `Anzeige` with its two pictures. It draws the coordinate system,
/// composes the picture that is shown (markers included) and shows it; what a run draws into
/// the picture (help lines) and over it (focus cross, verdict) it asks for by signals. It maps
/// pixels to grid points and knows the board's scale. The main window builds it and hands it to
/// the controllers; it holds no rule of the game.
class TTafel : public QObject
{
    Q_OBJECT
public:
    /// `flaeche`: the client area around `anzeige`, which takes the background colour with it.
    TTafel(TAnzeige &anzeige, QWidget &flaeche, Ansicht &ansicht, const Einstellungswerte &werte,
           Tafelzustand &bilder, QObject *parent = nullptr);

    TAnzeige &anzeige() const { return m_anzeige; }
    const Tafelzustand &bilder() const { return m_bilder; }

    /// The board's scale f as the window's last layout set it (`tafelmassstab` of the client
    /// size, 1 at design size and below). Everything drawn over the picture sizes itself by it.
    double Massstab() const { return m_massstab; }
    void massstabSetzen(double f) { m_massstab = f; }

    /// The window is built: from now on `bilderAnlegen` draws.
    void anlegen();
    /// The pictures anew for the drawing area's current size and resolution, the range mapped
    /// onto it and drawn. Nothing while the window is still being built.
    void bilderAnlegen();

    /// Inverse mapping: pixel of `Anzeige` to grid point; `Kein_Punkt` where none applies.
    void Koordinate_angeklickt(int X, int Y, int &x, int &y) const;
    /// Range and view become xBegin..xEnde × yBegin..yEnde on the drawing area, drawn anew.
    void Array_initalisieren(int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde);
    void Fenster_loeschen();
    void Koordinatensystem_zeichnen();
    /// Brings `Anzeigebild` up to date (coordinate system, markers, then the help figures
    /// `hilfsfigurenGesucht` gives) where something changed, and shows the changed part at once.
    void AnzeigePaint();
    /// The composed picture drawn anew at `dichte` device pixels per pixel (for paper); the
    /// board's own pictures stay as they are. Coordinate system and markers take the colours
    /// of `farben` when given (a print in other colours than the screen's).
    QImage Anzeigebild_zeichnen(double dichte, const Einstellungswerte *farben = nullptr);
    /// Paint of `Anzeige`: `Anzeigebild`, over it whatever `ueberlagern` draws, and the zoom
    /// rectangle.
    void AnzeigeZeigen(QPainter &painter);

    /// Repaints the drawing area, or only `rechteck` of it (pixels of `Anzeige`).
    void neuZeichnen();
    void neuZeichnen(const QRect &rechteck);

signals:
    /// The help figures to draw over the markers, in their order: put them into `figuren`.
    /// Asked at every `AnzeigePaint` and for every page.
    /// `markiert`: the marked points of the range, in the markers' order.
    void hilfsfigurenGesucht(const std::vector<MarkierterPunkt> &markiert, Ebenenfiguren &figuren);
    /// Draw over the picture what lies over it and never in it (focus cross, verdict), sized
    /// by the board's scale `faktor`. Only while a range is set.
    void ueberlagern(QPainter &painter, double faktor);
    /// The picture's resolution no longer matches the screen's: the window lays out anew.
    void bilderVeraltet();

private:
    TAnzeige &m_anzeige;
    QWidget &m_flaeche;
    Ansicht &m_ansicht;
    const Einstellungswerte &m_werte;
    Tafelzustand &m_bilder;
    double m_massstab = 1.0;
    bool m_angelegt = false;
};

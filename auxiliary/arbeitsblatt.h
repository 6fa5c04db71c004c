#pragma once

#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

/// What the pupils do with the sheet.
enum class Arbeitsblattart {
    Punkte_eintragen,    ///< a list of named points to draw into an empty coordinate system
    Koordinaten_ablesen, ///< named points drawn, their coordinate pairs to be filled in
};

/// Smallest, largest and usual number of points on a sheet.
constexpr int Arbeitsblatt_Mindestpunkte = 4;
constexpr int Arbeitsblatt_Hoechstpunkte = 20;
constexpr int Arbeitsblatt_Punkte_Standard = 10;
/// Sheet numbers run from 1 to this.
constexpr int Arbeitsblatt_Hoechstnummer = 9999;

/// The teacher's choice: kind, number of points, range (grid units, begin < end on both
/// axes) and sheet number. The same choice always gives the same sheet.
struct Arbeitsblattwahl
{
    Arbeitsblattart art = Arbeitsblattart::Punkte_eintragen;
    int anzahl = Arbeitsblatt_Punkte_Standard;
    int xBegin = 0, xEnde = 9, yBegin = 0, yEnde = 9;
    int nummer = 1;
};

/// A named point of a sheet, grid units.
struct Blattpunkt
{
    QString name;
    int x = 0;
    int y = 0;
    bool operator==(const Blattpunkt &o) const { return name == o.name && x == o.x && y == o.y; }
};

/// A sheet: the choice (count and number clamped into their bounds, range ordered) and its
/// points, named A, B, C, … in order.
struct Arbeitsblatt
{
    Arbeitsblattwahl wahl;
    QList<Blattpunkt> punkte;
};

/// The sheet of `wahl`. Its points lie on the grid of the sheet's coordinate system (the
/// multiples of the tick step of each axis, so they can be read off exactly), are all
/// different, leave out the origin, and are spread over every quadrant the range has (each
/// gets at least one, the rest in turns); points on the axes only where the quadrants have
/// no more room. A range with fewer grid points than asked gives fewer points. The points
/// follow from `wahl` alone, through a generator whose sequence is fixed by the C++ standard,
/// so the same choice gives the same sheet on every machine and with every library.
Arbeitsblatt arbeitsblattErstellen(Arbeitsblattwahl wahl);

/// "A ( 3 / -4 )", as the program writes coordinates.
QString blattpunktText(const Blattpunkt &p);

/// The task line of the sheet's first page.
QString arbeitsauftrag(Arbeitsblattart art);

/// The page orientation in which the sheet's coordinate system is largest on A4.
QPageLayout::Orientation arbeitsblattLage(const Arbeitsblatt &blatt);

/// Draws page 1 (`Arbeitsblatt`: line for name and date, the task, the coordinate system and
/// the list of points or of empty pairs) or, with `loesungen`, page 2 (`Lösungen`: the points
/// drawn and labelled, the pairs filled in) into `seite`, device units of `maler`, with
/// `proMm` device units per millimetre. Black on white, lines and text only.
void arbeitsblattseiteZeichnen(QPainter &maler, const QRectF &seite, double proMm, const Arbeitsblatt &blatt,
                               bool loesungen);

/// Sets `geraet` to A4 in `arbeitsblattLage`, with 15 mm margins.
void arbeitsblattSeiteEinrichten(QPagedPaintDevice &geraet, const Arbeitsblatt &blatt);

/// Prints both pages onto `geraet` (a printer or a PDF writer, set up by the caller) in its
/// paint area. False when the device could not be painted on.
bool arbeitsblattDrucken(QPagedPaintDevice &geraet, const Arbeitsblatt &blatt);

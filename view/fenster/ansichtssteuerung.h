#pragma once

#include "base/spielart.h"

#include <QCursor>
#include <QObject>

#include <cstdint>

class TTafel;
struct Ansicht;
struct Einstellungswerte;
struct TAktionen;
struct Tafelzustand;

/// What the pupil does to the view: the range commands, the grid, zoom mode with its zoom
/// rectangle and cursors, the whole view. It drives the board; a new range asks for a new run
/// by `neuerLaufGewuenscht`.
class TAnsichtssteuerung : public QObject
{
    Q_OBJECT
public:
    /// Connects itself to the range, zoom, whole view and grid items of `aktionen` and to the
    /// board's mouse. `spielart`, the kind that runs, chooses the cursor after zoom mode.
    TAnsichtssteuerung(TTafel &tafel, const TAktionen &aktionen, Ansicht &ansicht, Einstellungswerte &werte,
                       const Spielart &spielart, Tafelzustand &bilder, QObject *parent = nullptr);

    /// The two zoom cursors ("ZOOMIN", "ZOOMOUT"), loaded when first shown: reading the
    /// images is the only image reading start-up would do.
    const QCursor &cursorZoomIn() const;
    const QCursor &cursorZoomOut() const;

signals:
    /// The custom range dialog, showing the range in force (grid units).
    void benutzerbereichGewuenscht(int xBegin, int xEnde, int yBegin, int yEnde);
    /// A new range is in force: a new run of the current kind starts on it.
    void neuerLaufGewuenscht();

public slots:
    /// Standard range `index` (0..5 of `Standardbereiche`) becomes the range; a new run starts.
    void festenBereichSetzen(int index);
    void Bereich_0_9Click();
    void Bereich_0_49Click();
    void Bereich_0_99Click();
    void Bereich_m9_9Click();
    void Bereich_m19_19Click();
    void Bereich_m49_49Click();
    void Bereich_x_xClick();
    void ToolButton10Click();
    /// The custom range dialog confirmed xBegin..xEnde × yBegin..yEnde: it becomes the range
    /// and a new run starts.
    void bereichUebernehmen(int xBegin, int xEnde, int yBegin, int yEnde);
    /// The custom range dialog was cancelled: the range stays and is shown again.
    void bereichBeibehalten();
    /// The settings values have been loaded: the grid follows its item.
    void einstellungenAnwenden();

    /// The grid command: toggles "Gitter anzeigen", which shows or hides the grid.
    void Gitter_anzeigenClick();
    /// The zoom command: toggles "Zoomen", which switches zoom mode.
    void Ausschnittzoomen1Click();
    void GesamtansichtClick();
    void Zoomen(int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde);
    void AnzeigeMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    void AnzeigeMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void FormKeyDown(Qt::KeyboardModifiers shift);
    void FormKeyUp(Qt::KeyboardModifiers shift);

protected:
    /// Shift anywhere in the window switches the zoom cursor.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the checkable items do when their check mark changes, whoever changes it.
    void gitterZeigen(bool an);
    void zoommodusSetzen(bool an);
    void zoomcursorLaden() const;

    TTafel &m_tafel;
    const TAktionen &m_aktionen;
    Ansicht &m_ansicht;
    Einstellungswerte &m_werte;
    const Spielart &m_spielart;
    Tafelzustand &m_bilder;

    mutable QCursor CursorZoomIn;
    mutable QCursor CursorZoomOut;
    mutable bool m_zoomcursorGeladen = false;
};

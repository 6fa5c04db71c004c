// Range commands, grid and zoom.
#include "view/fenster/ansichtssteuerung.h"

#include "base/bereiche.h"
#include "base/einstellungswerte.h"
#include "base/fenster/aktionen.h"
#include "view/ansicht.h"
#include "view/fenster/anzeige.h"
#include "view/fenster/tafel.h"
#include "view/massstab.h"
#include "view/tafelzustand.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPixmap>

namespace {

// True only when both cursors are bitmap cursors sharing one pixmap cache key. A shaped cursor
// such as the arrow never matches, so leaving it always sets a zoom cursor.
bool zeigtCursor(const QWidget *w, const QCursor &c)
{
    const QCursor jetzt = w->cursor();
    return jetzt.shape() == Qt::BitmapCursor && c.shape() == Qt::BitmapCursor
           && jetzt.pixmap().cacheKey() == c.pixmap().cacheKey();
}

} // namespace

// Installs a filter on the whole application, so every key event in the program passes through
// `eventFilter` while this object exists.
TAnsichtssteuerung::TAnsichtssteuerung(TTafel &tafel, const TAktionen &aktionen, Ansicht &ansicht,
                                       Einstellungswerte &werte, const Spielart &spielart, Tafelzustand &bilder,
                                       QObject *parent)
    : QObject(parent), m_tafel(tafel), m_aktionen(aktionen), m_ansicht(ansicht), m_werte(werte), m_spielart(spielart),
      m_bilder(bilder)
{
    connect(m_aktionen.Bereich_x_x, &QAction::triggered, this, &TAnsichtssteuerung::Bereich_x_xClick);
    // Index i of this array, of `Standardbereiche`, of `Bereich` and of `Popup` must all name the
    // same range. The static_assert checks only the count, not the order.
    void (TAnsichtssteuerung::*const bereich[])() = {
        &TAnsichtssteuerung::Bereich_0_9Click,   &TAnsichtssteuerung::Bereich_0_49Click,
        &TAnsichtssteuerung::Bereich_0_99Click,  &TAnsichtssteuerung::Bereich_m9_9Click,
        &TAnsichtssteuerung::Bereich_m19_19Click, &TAnsichtssteuerung::Bereich_m49_49Click};
    static_assert(std::size(bereich) == Standardbereiche.size());
    for (std::size_t i = 0; i < std::size(bereich); ++i) {
        connect(m_aktionen.Bereich[i], &QAction::triggered, this, bereich[i]);
        // The pop-up's items call the same handlers; their own check marks stay as they are.
        connect(m_aktionen.Popup[i], &QAction::triggered, this, bereich[i]);
    }
    // Uses `toggled` rather than `triggered`, so mode and grid follow the check mark however it
    // changes, including `setChecked` from code.
    connect(m_aktionen.Ausschnittzoomen1, &QAction::toggled, this, &TAnsichtssteuerung::zoommodusSetzen);
    connect(m_aktionen.Gesamtansicht, &QAction::triggered, this, &TAnsichtssteuerung::GesamtansichtClick);
    connect(m_aktionen.Gitter_anzeigen, &QAction::toggled, this, &TAnsichtssteuerung::gitterZeigen);

    // Only the move and release signals are connected here; the zoom rectangle's start corner is
    // set elsewhere.
    TAnzeige &anzeige = m_tafel.anzeige();
    connect(&anzeige, &TAnzeige::mausBewegt, this, &TAnsichtssteuerung::AnzeigeMouseMove);
    connect(&anzeige, &TAnzeige::mausLosgelassen, this, &TAnsichtssteuerung::AnzeigeMouseUp);
    // Keyboard preview: Shift is seen before the focused control sees it.
    qApp->installEventFilter(this);
}

// Loaded on the first request, with the hot spot at (11, 11). The methods are const, so the
// cursors and the flag are mutable. The flag is set before loading, so the images are read at most
// once.
void TAnsichtssteuerung::zoomcursorLaden() const
{
    if (m_zoomcursorGeladen)
        return;
    m_zoomcursorGeladen = true;
    CursorZoomIn = QCursor(QPixmap(QStringLiteral(":/cursor/zoomin.png")), 11, 11);
    CursorZoomOut = QCursor(QPixmap(QStringLiteral(":/cursor/zoomout.png")), 11, 11);
}

const QCursor &TAnsichtssteuerung::cursorZoomIn() const
{
    zoomcursorLaden();
    return CursorZoomIn;
}

const QCursor &TAnsichtssteuerung::cursorZoomOut() const
{
    zoomcursorLaden();
    return CursorZoomOut;
}

bool TAnsichtssteuerung::eventFilter(QObject *watched, QEvent *event)
{
    // Only while the drawing area's window is active, so Shift in another window leaves the cursor
    // alone.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && m_tafel.anzeige().window()->isActiveWindow()) {
        auto *taste = static_cast<QKeyEvent *>(event);
        if (taste->key() == Qt::Key_Shift && !taste->isAutoRepeat()) {
            // The modifiers reported with the Shift event itself need not include the change, so
            // Shift is added on press and removed on release. With Ctrl held, releasing Shift
            // passes only Ctrl, and the zoom-in cursor returns. The event is never consumed.
            if (event->type() == QEvent::KeyPress)
                FormKeyDown(taste->modifiers() | Qt::ShiftModifier);
            else
                FormKeyUp(taste->modifiers() & ~Qt::ShiftModifier);
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Range --------------------------------------------------------------------------

void TAnsichtssteuerung::festenBereichSetzen(int index)
{
    // `index` is not checked and must be 0..5. The same begin and end are used on both axes. The
    // custom item is unchecked first, then the picture is blanked and remapped before the new run
    // is requested.
    const Standardbereich b = Standardbereiche[std::size_t(index)];
    m_aktionen.Bereich_x_x->setChecked(false);
    m_aktionen.Bereich[std::size_t(index)]->setChecked(true);
    m_tafel.Fenster_loeschen();
    m_tafel.Array_initalisieren(b.begin, b.ende, b.begin, b.ende);
    emit neuerLaufGewuenscht();
}

void TAnsichtssteuerung::Bereich_0_9Click() { festenBereichSetzen(0); }
void TAnsichtssteuerung::Bereich_0_49Click() { festenBereichSetzen(1); }
void TAnsichtssteuerung::Bereich_0_99Click() { festenBereichSetzen(2); }
void TAnsichtssteuerung::Bereich_m9_9Click() { festenBereichSetzen(3); }
void TAnsichtssteuerung::Bereich_m19_19Click() { festenBereichSetzen(4); }
void TAnsichtssteuerung::Bereich_m49_49Click() { festenBereichSetzen(5); }

// Only clears the check marks and blanks the picture. The range changes later, in
// `bereichUebernehmen` after the dialog's OK, or is redrawn unchanged in `bereichBeibehalten`.
void TAnsichtssteuerung::Bereich_x_xClick()
{
    for (QAction *a : m_aktionen.Bereich)
        a->setChecked(false);
    m_aktionen.Bereich_x_x->setChecked(true);
    m_tafel.Fenster_loeschen();
    emit benutzerbereichGewuenscht(m_ansicht.X_Begin, m_ansicht.X_Ende, m_ansicht.Y_Begin, m_ansicht.Y_Ende);
}

void TAnsichtssteuerung::ToolButton10Click()
{
    Bereich_x_xClick();
}

void TAnsichtssteuerung::bereichUebernehmen(int xBegin, int xEnde, int yBegin, int yEnde)
{
    // Stored before mapping, so `GesamtansichtClick` later returns to this range.
    m_ansicht.X_Begin = xBegin;
    m_ansicht.X_Ende = xEnde;
    m_ansicht.Y_Begin = yBegin;
    m_ansicht.Y_Ende = yEnde;
    m_tafel.Array_initalisieren(xBegin, xEnde, yBegin, yEnde);
    emit neuerLaufGewuenscht();
    m_tafel.AnzeigePaint();
}

void TAnsichtssteuerung::bereichBeibehalten()
{
    // "Benutzerdefiniert" stays checked. The range command blanked the picture before the
    // dialog opened; bring the unchanged view back instead of leaving it empty.
    m_tafel.Koordinatensystem_zeichnen();
    m_tafel.AnzeigePaint();
}

void TAnsichtssteuerung::einstellungenAnwenden()
{
    // The item's toggle redraws, so only on a change.
    m_aktionen.Gitter_anzeigen->setChecked(m_werte.Gitter);
}

// ---- Grid ---------------------------------------------------------------------------

void TAnsichtssteuerung::Gitter_anzeigenClick()
{
    // The check change reaches `gitterZeigen` through the `toggled` connection.
    m_aktionen.Gitter_anzeigen->toggle();
}

void TAnsichtssteuerung::gitterZeigen(bool an)
{
    m_werte.Gitter = an;
    m_tafel.Fenster_loeschen();
    // Runs pending events between blanking and redrawing, so other handlers can run in the middle
    // of this one.
    QCoreApplication::processEvents();
    m_tafel.Koordinatensystem_zeichnen();
    m_tafel.AnzeigePaint();
}

// ---- Zoom ---------------------------------------------------------------------------

void TAnsichtssteuerung::Ausschnittzoomen1Click()
{
    m_aktionen.Ausschnittzoomen1->toggle();
}

void TAnsichtssteuerung::zoommodusSetzen(bool an)
{
    TAnzeige &anzeige = m_tafel.anzeige();
    if (an)
        anzeige.setCursor(cursorZoomIn());
    else
        anzeige.setCursor(m_spielart == Spielart::Koordinaten_eingeben ? Qt::ForbiddenCursor : Qt::ArrowCursor);
}

void TAnsichtssteuerung::GesamtansichtClick()
{
    // The arguments are in x, y, x, y order, unlike the stored range's x begin, x end, y begin, y
    // end.
    Zoomen(m_ansicht.X_Begin, m_ansicht.Y_Begin, m_ansicht.X_Ende, m_ansicht.Y_Ende);
}

void TAnsichtssteuerung::Zoomen(int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde)
{
    // Uses the logical size of the displayed picture, not the widget's current size.
    const QSize flaeche = logischeGroesse(m_bilder.Anzeigebild);
    m_ansicht.zoomen(vxBegin, vyBegin, vxEnde, vyEnde, flaeche.width(), flaeche.height(), m_werte.Achsenskalierung);
    m_tafel.Koordinatensystem_zeichnen();
    m_tafel.AnzeigePaint();
}

void TAnsichtssteuerung::AnzeigeMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y)
{
    // Only a drag with the left button and without Shift moves the end corner.
    if (!m_bilder.Gummiband_aktiv || !(buttons & Qt::LeftButton) || (shift & Qt::ShiftModifier))
        return;
    m_bilder.Gummiband.EndeX = X;
    m_bilder.Gummiband.EndeY = Y;
    m_tafel.neuZeichnen();
}

void TAnsichtssteuerung::AnzeigeMouseUp(Qt::MouseButton, Qt::KeyboardModifiers shift, int, int)
{
    if (!m_bilder.Gummiband_aktiv)
        return;
    // Any button's release ends the drag. With no range set, the rectangle is only removed and
    // nothing is zoomed.
    m_bilder.Gummiband_aktiv = false;
    m_tafel.neuZeichnen(); // the rectangle goes
    if (!m_ansicht.bereichGesetzt())
        return;
    int x1, y1, x2, y2;
    m_tafel.Koordinate_angeklickt(m_bilder.Gummiband.StartX, m_bilder.Gummiband.StartY, x1, y1);
    m_tafel.Koordinate_angeklickt(m_bilder.Gummiband.EndeX, m_bilder.Gummiband.EndeY, x2, y2);
    // Shift at release sets the zoom direction to -1 before `zoomziel` computes the target.
    if (shift & Qt::ShiftModifier)
        m_bilder.Zoomrichtung = -1;
    const Zoomansicht neu = m_ansicht.zoomziel(x1, y1, x2, y2, m_bilder.Zoomrichtung);
    Zoomen(neu.xBegin, neu.yBegin, neu.xEnde, neu.yEnde);
    m_bilder.Gummiband_aktiv = false;
}

void TAnsichtssteuerung::FormKeyDown(Qt::KeyboardModifiers shift)
{
    TAnzeige &anzeige = m_tafel.anzeige();
    // Only in zoom mode. Setting the pointer to its own position makes the new shape appear at
    // once.
    if (m_aktionen.Ausschnittzoomen1->isChecked() && (shift & Qt::ShiftModifier) && !zeigtCursor(&anzeige, cursorZoomOut())) {
        anzeige.setCursor(cursorZoomOut());
        QCursor::setPos(QCursor::pos()); // shows the new shape without waiting for a move
    }
}

void TAnsichtssteuerung::FormKeyUp(Qt::KeyboardModifiers shift)
{
    TAnzeige &anzeige = m_tafel.anzeige();
    // The mirror of `FormKeyDown`: once Shift is up, the zoom-in cursor returns if it is not
    // already shown.
    if (m_aktionen.Ausschnittzoomen1->isChecked() && !(shift & Qt::ShiftModifier) && !zeigtCursor(&anzeige, cursorZoomIn())) {
        anzeige.setCursor(cursorZoomIn());
        QCursor::setPos(QCursor::pos());
    }
}

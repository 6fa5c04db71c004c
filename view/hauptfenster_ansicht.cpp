// Range commands, mapping, drawing and zoom of the main window.
#include "app/hauptfenster.h"
#include "app/anzeige.h"

#include <QPainter>

// Only stores the four bounds in m_z; no mapping or drawing follows here.
void THauptfenster::Array_initalisieren(int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde)
{
    m_z.X_Begin = xBegin;
    m_z.X_Ende = xEnde;
    m_z.Y_Begin = yBegin;
    m_z.Y_Ende = yEnde;
}
void THauptfenster::Bereich_0_9Click() {}
void THauptfenster::Bereich_0_49Click() {}
void THauptfenster::Bereich_0_99Click() {}
void THauptfenster::Bereich_m9_9Click() {}
void THauptfenster::Bereich_m19_19Click() {}
void THauptfenster::Bereich_m49_49Click() {}
void THauptfenster::Bereich_x_xClick() {}
void THauptfenster::Koordinate_angeklickt(int, int, int &x, int &y) const
{
    x = Kein_Punkt;
    y = Kein_Punkt;
}
void THauptfenster::Koordinatensystem_zeichnen() {}
void THauptfenster::AnzeigePaint()
{
    // Without the drawing area nothing is repainted. With it, update only queues a repaint, so the
    // picture reaches the screen at the next paint event rather than during this call.
    if (Anzeige)
        Anzeige->update();
}
void THauptfenster::Fenster_loeschen() {}
void THauptfenster::Gitter_anzeigenClick() {}
void THauptfenster::Ausschnittzoomen1Click() {}
void THauptfenster::GesamtansichtClick() {}
void THauptfenster::Zoomen(int32_t, int32_t, int32_t, int32_t) {}
void THauptfenster::AnzeigeMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
void THauptfenster::AnzeigeMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void THauptfenster::FormKeyDown(Qt::KeyboardModifiers) {}
void THauptfenster::FormKeyUp(Qt::KeyboardModifiers) {}
void THauptfenster::AnzeigeZeigen(QPainter &painter)
{
    // The picture is drawn at the area's top left, unscaled; any part of the area beyond the
    // picture is left as the painter finds it.
    painter.drawImage(0, 0, m_z.Anzeigebild);
}

// Markers, pauses and the two timers of the main window.
#include "app/hauptfenster.h"

void THauptfenster::Markierung_zeichnen(int, int, const Farbe &) {}
void THauptfenster::Markierung_anzeigen(int, int, const Farbe &, int32_t) {}
void THauptfenster::Delay(uint32_t) {}
void THauptfenster::Timer1Timer() {}
void THauptfenster::Timer2Timer() {}

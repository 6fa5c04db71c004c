// Run set-up and answers by click and by typing of the main window.
#include "app/hauptfenster.h"

void THauptfenster::Spiel_initalisieren(uint8_t) {}
void THauptfenster::Punkt_anklicken_MenueClick() {}
void THauptfenster::Koordinaten_eingeben_MenueClick() {}
void THauptfenster::Punkt_suchen_Winkel_MenueClick() {}
void THauptfenster::Punkt_suchen_Entfernung_MenueClick() {}
void THauptfenster::Punkt_suchen_Sektor_MenueClick() {}
void THauptfenster::AnzeigeMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void THauptfenster::x_KoordinateKeyPress(QChar) {}
void THauptfenster::Y_KoordinateKeyPress(QChar) {}

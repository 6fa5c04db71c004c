// Help lines of the main window.
#include "app/hauptfenster.h"

// Each of these main-window members has an empty body: a call draws nothing and leaves the run,
// the actions and the board as they were.
void THauptfenster::Hilfslinien_zeichnen() {}
void THauptfenster::Hilfslinienzeichnen_Winkel(int, int) {}
void THauptfenster::Hilfslinienzeichnen_Entfernung(int, int) {}
void THauptfenster::Hilfslinienzeichnen_Sektor(int, int) {}
void THauptfenster::Hilfslinienzeichnen_Eingeben(int, int) {}
void THauptfenster::Hilfslinien_zeigenClick() {}
void THauptfenster::Menge_schraffierenClick() {}

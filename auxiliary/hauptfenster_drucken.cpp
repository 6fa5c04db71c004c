// "Drucken" of the main window.
#include "app/hauptfenster.h"

void THauptfenster::Bildschirm_ausdruckenClick() {}

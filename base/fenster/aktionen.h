#pragma once

#include <array>

class QAction;

/// The main window's commands: each item of the menus, shared with its tool button. The window
/// creates them and keeps buttons and items in step; the controllers connect to the ones they
/// carry out.
struct TAktionen
{
    // "Datei"
    QAction *Neu = nullptr;
    QAction *Bildschirm_ausdrucken = nullptr;
    QAction *Druckvorschau = nullptr;
    QAction *Schwarz_auf_Weiss_drucken = nullptr; ///< checkable: prints in black on white
    QAction *Arbeitsblatt_drucken = nullptr;
    QAction *Voreinstellungen_aendern = nullptr;
    QAction *Programm_beenden = nullptr;
    // "Auswahl": the exercise kinds, one group
    QAction *Punkt_anklicken_Menue = nullptr;
    QAction *Koordinaten_eingeben_Menue = nullptr;
    QAction *Punkt_suchen_Winkel_Menue = nullptr;
    QAction *Punkt_suchen_Entfernung_Menue = nullptr;
    QAction *Punkt_suchen_Sektor_Menue = nullptr;
    // "Bereich"
    QAction *Bereich_x_x = nullptr; ///< "Benutzerdefiniert"
    /// The standard range items in `Standardbereiche` order (`Bereich_0_9` … `Bereich_m49_49`).
    std::array<QAction *, 6> Bereich{};
    /// Their twins in the range button's drop-down (`PopupMenu1`): same captions, same
    /// commands, no check marks of their own.
    std::array<QAction *, 6> Popup{};
    QAction *Ausschnittzoomen1 = nullptr; ///< "Zoomen", checkable: zoom mode
    QAction *Gesamtansicht = nullptr;
    // "Hilfen"
    QAction *Gitter_anzeigen = nullptr;
    QAction *Hilfslinien_zeigen = nullptr;
    QAction *Menge_schraffieren = nullptr;
    QAction *Benutzerhandbuch = nullptr; ///< the user guide, also F1
    // Menu bar
    QAction *Statistikdaten_zeigen = nullptr; ///< "Ruhmeshalle"
    QAction *Info1 = nullptr;
};

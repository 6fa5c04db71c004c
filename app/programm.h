#pragma once

#include "app/uebungszustand.h"
#include "score/highscorezustand.h"

#include <QString>

#include <functional>
#include <memory>

class THauptfenster;
class TAboutBox;
class TAnsichtssteuerung;
class TDrucksteuerung;
class TRueckblicksteuerung;
class TUebungssteuerung;
class TBereich_waehlen;
class TEinstellungen;
class THighscore;
class THighscoreTabelle;
class THandbuch;
class TPasswordDlg;
class TNewPassForm;
class TNewPassRepeat;

/// Owns the state and every window of the program, starts them in their order, builds the
/// controllers that drive the main window's parts and connects the controllers with each
/// other and with the dialogs (no controller and no dialog knows the main window).
class TProgramm
{
public:
    /// `systemordner`: folder of the settings store and initialisation files.
    explicit TProgramm(const QString &systemordner);
    ~TProgramm();

    /// Start-up in steps: 2 main window, 3 splash shown, 4 its bar set up, 5 the other
    /// windows (stepping the bar after each), 6 main window shown, 7 splash closed.
    /// `beobachter` (tests) is called after each step with its number 2..7. An error on the way is shown like one escaping a handler
    /// (also one caught while a step lets events run); then the result is false and the
    /// program must end.
    bool starten(const std::function<void(int schritt)> &beobachter = {});

    /// Step 2 of start-up, alone (tests): the main window and its controllers, connected with
    /// each other but with no dialog.
    void fensterAufbauen();

    Uebungszustand &zustand() { return *m_zustand; }
    Highscorezustand &highscore() { return m_highscore; }
    THauptfenster &hauptfenster() { return *m_hauptfenster; }
    // The controllers; null until the main window is built.
    TAnsichtssteuerung *ansichtssteuerung() const { return m_ansicht; }
    TUebungssteuerung *uebungssteuerung() const { return m_uebung; }
    TDrucksteuerung *drucksteuerung() const { return m_drucken; }
    TRueckblicksteuerung *rueckblicksteuerung() const { return m_rueckblick; }

    // The dialogs; null until start-up has created them. The rarely used ones (custom
    // range, password prompt and change) are created at their first use, which keeps
    // start-up short.
    TAboutBox *aboutBox() const { return m_aboutBox.get(); }
    TEinstellungen *einstellungen() const { return m_einstellungen; }
    THighscore *highscoreDialog() const { return m_highscoreDialog; }
    THighscoreTabelle *highscoreTabelle() const { return m_highscoreTabelle; }
    /// The user guide's window, built at its first use.
    THandbuch *handbuch();
    TBereich_waehlen *bereichWaehlen();
    TPasswordDlg *passwordDlg();
    TNewPassForm *newPassForm();
    TNewPassRepeat *newPassRepeat();

private:
    void startschritte(const std::function<void(int schritt)> &beobachter);
    void verbinden();
    /// "Einstellungen": behind the password prompt when there is a password.
    void einstellungenOeffnen();

    QString m_systemordner;
    std::unique_ptr<Uebungszustand> m_zustand; // large: 40k point records
    Highscorezustand m_highscore;
    std::unique_ptr<THauptfenster> m_hauptfenster;
    std::unique_ptr<TAboutBox> m_aboutBox;
    // Children of the main window, which deletes them (the controllers after its controls).
    TAnsichtssteuerung *m_ansicht = nullptr;
    TUebungssteuerung *m_uebung = nullptr;
    TDrucksteuerung *m_drucken = nullptr;
    TRueckblicksteuerung *m_rueckblick = nullptr;
    TBereich_waehlen *m_bereichWaehlen = nullptr;
    TEinstellungen *m_einstellungen = nullptr;
    THighscore *m_highscoreDialog = nullptr;
    THighscoreTabelle *m_highscoreTabelle = nullptr;
    THandbuch *m_handbuch = nullptr;
    TPasswordDlg *m_passwordDlg = nullptr;
    TNewPassForm *m_newPassForm = nullptr;
    TNewPassRepeat *m_newPassRepeat = nullptr;
};

#pragma once

class TAboutBox;
class TBereich_waehlen;
class TEinstellungen;
class THighscore;
class THighscoreTabelle;
class TPasswordDlg;
class TNewPassForm;
class TNewPassRepeat;

/// The program's windows besides the main window. Each is created once at start-up by
/// main.cpp and lives until the program ends; a pointer is null until its window exists.
struct Programmfenster
{
    TAboutBox *AboutBox = nullptr;
    TBereich_waehlen *Bereich_waehlen = nullptr;
    TEinstellungen *Einstellungen = nullptr;
    THighscore *Highscore = nullptr;
    THighscoreTabelle *HighscoreTabelle = nullptr;
    TPasswordDlg *PasswordDlg = nullptr;
    TNewPassForm *NewPassForm = nullptr;
    TNewPassRepeat *NewPassRepeat = nullptr;
};

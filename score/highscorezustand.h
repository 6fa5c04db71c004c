#pragma once

#include "base/dateizugriff.h"

#include <QString>

#include <array>
#include <cstdint>

/// One record of the highscore file: 27 bytes, no terminator.
struct HighscoreEintrag
{
    static constexpr int Namenslaenge = 24;
    static constexpr int Punktelaenge = 3;
    static constexpr int Groesse = Namenslaenge + Punktelaenge; // 27

    /// ISO 8859-1 bytes, left-aligned, padded with spaces.
    std::array<char, Namenslaenge> Name{};
    /// Decimal digits, right-aligned, padded on the left with spaces.
    std::array<char, Punktelaenge> Punkte{};

    /// "Leer" + 20 spaces, "  0".
    static HighscoreEintrag leer();
    /// 24 spaces of name, 3 spaces of score.
    static HighscoreEintrag blank();

    bool operator==(const HighscoreEintrag &o) const { return Name == o.Name && Punkte == o.Punkte; }
    bool operator!=(const HighscoreEintrag &o) const { return !(*this == o); }
};

/// Score field as a number: leading spaces are skipped. A field that holds no decimal
/// number (a damaged or foreign file) counts as 0, so any positive score displaces it.
int punkteAusFeld(const std::array<char, HighscoreEintrag::Punktelaenge> &feld);

/// The whole file: 210 records, record k (1..210) at index k − 1.
constexpr int Highscore_Anzahl = 210;
constexpr int Highscore_Dateigroesse = Highscore_Anzahl * HighscoreEintrag::Groesse; // 5670
using Highscoreeintraege = std::array<HighscoreEintrag, Highscore_Anzahl>;

/// All records set to the empty entry.
Highscoreeintraege leereHighscoreeintraege();

/// The hall of fame that the installed package shares between all accounts of a PC, and its
/// only writer: pupils and teachers may read the file but not write it, so they save through
/// the helper, which runs with the file's group.
struct Schreibhelfer
{
    /// The shared file; empty: there is none.
    QString datei = QStringLiteral("/var/lib/quadrimundo/highscore.dat");
    /// The helper; empty: "quadrimundo-highscore" beside the program.
    QString programm;
};

/// What the scoring keeps for the whole run of the program.
struct Highscorezustand
{
    /// Path of the highscore file; relative paths resolve against the working folder.
    QString Highscorepfad = QStringLiteral("highscore.dat");
    /// The 210 records as last read from or written to the file.
    Highscoreeintraege HighscoreDaten = leereHighscoreeintraege();
    /// The record being placed.
    HighscoreEintrag NeuerEintrag = HighscoreEintrag::blank();
    /// Place of the last evaluated run, 1..3, or 4 for none.
    int Platz = 4;
    /// Record numbers (1..210) of places 1, 2, 3 of the last evaluated run's class.
    std::array<int, 3> Platzindex{{1, 2, 3}};
    /// How long reading and saving wait for another program that holds the file, milliseconds.
    int Sperrwartezeit_ms = Dateizugriff::Wartezeit_ms;
    /// Who writes the package's shared hall of fame.
    Schreibhelfer Helfer;
};

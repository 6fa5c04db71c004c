#pragma once

#include "base/einstellungswerte.h"

#include <QStringList>

#include <array>
#include <variant>

class Einstellungsspeicher;

/// One setting of the store: its name there, its type (the kind of member it points to)
/// and what it falls back to when it is missing or unreadable.
struct Einstellung
{
    /// A missing or unreadable value keeps what it was (`Bisher`) or takes the value of
    /// a default `Einstellungswerte` (`Vorgabe`).
    enum Rueckfall { Bisher, Vorgabe };

    const char *name;
    std::variant<Farbe Einstellungswerte::*, QString Einstellungswerte::*, int32_t Einstellungswerte::*,
                 bool Einstellungswerte::*>
        feld;
    Rueckfall rueckfall;
    /// "Standart" in the settings dialog resets it.
    bool standart;
};

/// Every setting of the store, in the order the warning about unreadable values names them.
extern const std::array<Einstellung, 11> Einstellungstabelle;

/// What `einstellungenLaden` found.
struct Einstellungsladung
{
    Einstellungswerte werte;
    /// Names of the values that are there but cannot be read, in table order.
    QStringList unlesbar;
};

/// Reads every setting of `speicher`. A missing or unreadable value falls back as its table
/// entry says, starting from `bisher`; a `MaxVersuche` outside 2..50 is kept to that range
/// and named with the unreadable values.
Einstellungsladung einstellungenLaden(const Einstellungsspeicher &speicher, const Einstellungswerte &bisher);

/// Collects every setting of `werte` for writing, in the order OK writes them (the colours
/// as the dialog lays them out, then "Highscoredatei", "Standartspiel", "MaxVersuche",
/// "Gitter", "Achsenskalierung"); `speicher.schliessen()` writes them.
void einstellungenSchreiben(Einstellungsspeicher &speicher, const Einstellungswerte &werte);

/// The settings "Standart" resets take their default in `werte`; the others stay.
void standartwerteEinsetzen(Einstellungswerte &werte);

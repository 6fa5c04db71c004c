/*
 * Maps each stored setting to a member of Einstellungswerte through a table of member pointers
 * held in a variant, so loading, writing and resetting walk the same table and std::visit picks
 * the code for each member type. Loading starts from the caller's values, replaces a Vorgabe entry
 * with its default first, then overwrites it with what the store holds and records the names it
 * could not parse. Writing follows its own fixed name order and only queues values; the caller
 * must call schliessen on the store to put them on disk.
 */
#include "settings/einstellungstabelle.h"

#include "settings/einstellungsspeicher.h"
#include "settings/farbtext.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <tuple>
#include <type_traits>

using E = Einstellungswerte;

// Order here is the order of names in the unreadable-values warning; the third field picks the
// fallback, the fourth whether "Standart" resets the entry.
const std::array<Einstellung, 11> Einstellungstabelle{{
    {"Hilfslinienfarbe", &E::Hilfslinienfarbe, Einstellung::Bisher, true},
    {"Markierungsfarbe", &E::Markierungsfarbe, Einstellung::Bisher, true},
    {"Hintergrundfarbe", &E::Hintergrundfarbe, Einstellung::Bisher, true},
    {"Achsenfarbe", &E::Achsenfarbe, Einstellung::Bisher, true},
    {"Achsenbeschriftungsfarbe", &E::Achsenbeschriftungsfarbe, Einstellung::Bisher, true},
    {"Gitterpunktfarbe", &E::Gitterpunktfarbe, Einstellung::Bisher, true},
    {"Highscoredatei", &E::Highscoredatei, Einstellung::Bisher, false},
    {"MaxVersuche", &E::MaxVersuche, Einstellung::Bisher, true},
    {"Standartspiel", &E::Standartspiel, Einstellung::Vorgabe, true},
    {"Gitter", &E::Gitter, Einstellung::Vorgabe, true},
    {"Achsenskalierung", &E::Achsenskalierung, Einstellung::Vorgabe, false},
}};

Einstellungsladung einstellungenLaden(const Einstellungsspeicher &speicher, const Einstellungswerte &bisher)
{
    // A default-constructed Einstellungswerte, built once, supplies every Vorgabe fallback.
    static const Einstellungswerte vorgaben;
    Einstellungsladung l{bisher, {}};
    for (const Einstellung &e : Einstellungstabelle) {
        const QString name = QString::fromLatin1(e.name);
        bool lesbar = true;
        std::visit(
            [&](auto feld) {
                auto &wert = l.werte.*feld;
                // A Vorgabe entry drops the previous value before reading, so a missing value ends
                // as the default rather than as bisher.
                if (e.rueckfall == Einstellung::Vorgabe)
                    wert = vorgaben.*feld;
                using T = std::decay_t<decltype(wert)>;
                if constexpr (std::is_same_v<T, Farbe>) {
                    // A missing colour keeps its fallback and counts as readable; a text
                    // farbeAusText rejects leaves the fallback and marks the name.
                    if (const auto text = speicher.liesText(name))
                        lesbar = farbeAusText(*text, wert);
                } else if constexpr (std::is_same_v<T, QString>) {
                    // Any text is accepted, so a path is never reported as unreadable.
                    if (const auto text = speicher.liesText(name))
                        wert = *text;
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    // Absence is no error: only a present value that liesGanzzahl rejects marks
                    // the name, and wert then keeps its fallback.
                    lesbar = !speicher.existiert(name) || speicher.liesGanzzahl(name, wert);
                } else {
                    // Booleans are read through the integer reading: "5" gives true, "ja" is
                    // unreadable.
                    lesbar = !speicher.existiert(name) || speicher.liesWahrheitswert(name, wert);
                }
            },
            e.feld);
        // More tasks would overflow the guesses a run can record; fewer make no run. Such a
        // value is kept to 2..50, and named like an unreadable one.
        if (const auto *zahl = std::get_if<int32_t E::*>(&e.feld); zahl && *zahl == &E::MaxVersuche) {
            // The clamp runs after reading and also on a fallback value, so a stored 80 becomes 50
            // and "MaxVersuche" lands in unlesbar although it parsed.
            const int32_t begrenzt = std::clamp<int32_t>(l.werte.MaxVersuche, 2, 50);
            if (begrenzt != l.werte.MaxVersuche) {
                l.werte.MaxVersuche = begrenzt;
                lesbar = false;
            }
        }
        // A name is added at most once, since each table entry is visited once.
        if (!lesbar)
            l.unlesbar << name;
    }
    return l;
}

void einstellungenSchreiben(Einstellungsspeicher &speicher, const Einstellungswerte &werte)
{
    // The order in which OK has always written them: the colours as the dialog lays them
    // out, then path, default kind and count; a store file lists them in that order.
    static constexpr const char *Schreibreihenfolge[] = {
        "Hilfslinienfarbe", "Hintergrundfarbe", "Markierungsfarbe", "Achsenfarbe",
        "Achsenbeschriftungsfarbe", "Gitterpunktfarbe", "Highscoredatei", "Standartspiel",
        "MaxVersuche", "Gitter", "Achsenskalierung"};
    // Only the counts of the two lists are checked at compile time; a name missing from the table
    // is skipped by the continue below.
    static_assert(std::size(Schreibreihenfolge) == std::tuple_size_v<decltype(Einstellungstabelle)>);
    for (const char *name : Schreibreihenfolge) {
        // Each name is looked up by exact, case-sensitive comparison with the table entry.
        const auto e = std::find_if(Einstellungstabelle.begin(), Einstellungstabelle.end(),
                                    [name](const Einstellung &e) { return std::strcmp(e.name, name) == 0; });
        if (e == Einstellungstabelle.end())
            continue;
        const QString text = QString::fromLatin1(name);
        std::visit(
            [&](auto feld) {
                const auto &wert = werte.*feld;
                using T = std::decay_t<decltype(wert)>;
                // Colours are stored as text from farbeZuText, booleans as 0 or 1 through
                // schreibeGanzzahl.
                if constexpr (std::is_same_v<T, Farbe>)
                    speicher.schreibeText(text, farbeZuText(wert));
                else if constexpr (std::is_same_v<T, QString>)
                    speicher.schreibeText(text, wert);
                else if constexpr (std::is_same_v<T, int32_t>)
                    speicher.schreibeGanzzahl(text, wert);
                else
                    speicher.schreibeWahrheitswert(text, wert);
            },
            e->feld);
    }
}

void standartwerteEinsetzen(Einstellungswerte &werte)
{
    // Only entries with standart set are reset; "Highscoredatei" and "Achsenskalierung" keep what
    // the caller passed in.
    static const Einstellungswerte vorgaben;
    for (const Einstellung &e : Einstellungstabelle)
        if (e.standart)
            std::visit([&](auto feld) { werte.*feld = vorgaben.*feld; }, e.feld);
}

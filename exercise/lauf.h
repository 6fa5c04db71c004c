#pragma once

#include "base/spielart.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <array>
#include <cstdint>

struct Versuchspunkt
{
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Versuchspunkt &o) const { return x == o.x && y == o.y; }
};

/// `Versuchspunkte`: entry n = guess n of the run, n = 1..99. Writing outside 1..99 is
/// ignored and reading there gives (0, 0), whatever `Versuche` reaches.
class Versuchspunktliste
{
public:
    static constexpr int Anzahl = 99;
    void setzen(int n, Versuchspunkt p)
    {
        if (n >= 1 && n <= Anzahl)
            m_punkte[std::size_t(n - 1)] = p;
    }
    Versuchspunkt operator[](int n) const
    {
        return (n >= 1 && n <= Anzahl) ? m_punkte[std::size_t(n - 1)] : Versuchspunkt{};
    }

private:
    std::array<Versuchspunkt, Anzahl> m_punkte{};
};

/// How an answer reached the run.
enum class Antwortweg : uint8_t {
    Geklickt,   ///< a click into the drawing area
    Eingegeben, ///< typed into the two coordinate fields
    Tastatur,   ///< the focus cross moved and confirmed with keys
};

/// One try of a run, as the review after it shows it.
struct Versuchseintrag
{
    QPoint ziel;    ///< the task's target (kinds 1, 2) or the hidden point (search kinds), grid units
    QPoint antwort; ///< the point answered, grid units
    Antwortweg weg = Antwortweg::Geklickt;
    bool richtig = false;
    bool operator==(const Versuchseintrag &o) const
    {
        return ziel == o.ziel && antwort == o.antwort && weg == o.weg && richtig == o.richtig;
    }
};

/// What an answer did to the run.
struct Urteil
{
    bool treffer = false; ///< the target was hit (in the search kinds: found)
    bool ende = false;    ///< the run is over
};

/// One run of an exercise: its kind, target, counters, the lines of the side panel's text
/// field and its time. It decides whether an answer hits and whether the run ends; pauses,
/// markers and texts on screen are the window's business.
struct Lauf
{
    ::Spielart Spielart{};
    int32_t Ziel_X = 0, Ziel_Y = 0;
    uint16_t Treffer = 0;
    uint16_t Versuche = 0;
    /// The wrong guesses of the sector kind, for redrawing their figures.
    Versuchspunktliste Versuchspunkte;
    /// Clicks on the drawing area are answers.
    bool Spiel_aktiv = false;
    /// Monotonic milliseconds when the run was set up; at its end the elapsed whole seconds.
    /// 64 bits, so no wrap-around can happen during a run.
    int64_t Startzeit = 0;
    bool Hilfe_an = false;
    bool Hilfe_benutzt = false;
    /// Every try of the run in order, the finding guess of a search kind included (in kinds 4
    /// and 5 it is no try for `Versuche`, but the pupil made it). The scoring leaves it alone.
    QList<Versuchseintrag> Verlauf;
    /// The run's elapsed whole seconds once its clock has stopped; -1 while it runs. Unlike
    /// `Startzeit` the scoring leaves it alone.
    int64_t Laufzeit_s = -1;
    /// The lines of the side panel's text field, latest last: the task counter of kinds 1
    /// and 2, the explanation and then the log of wrong guesses in the search kinds.
    QStringList Zeilen;

    /// Counters, help and the tries back to the start of a run; clicks count as answers.
    void zuruecksetzen();

    /// A new target anywhere in xBegin..xEnde × yBegin..yEnde (grid units), drawn by a
    /// generator seeded with `saat`.
    void zielZiehen(int xBegin, int xEnde, int yBegin, int yEnde, uint32_t saat);

    /// Counts an answer at grid point (x, y) by the rules of the kind: kinds 1 to 3 count
    /// every answer as a try, hit or not; kinds 4 and 5 count only the wrong guesses, and 5
    /// keeps them in `Versuchspunkte`. Kinds 1 and 2 count the hits and end after
    /// `maxVersuche` tries; the search kinds end when the point is found or the tries are
    /// used up. Every answer judged is kept in `Verlauf`, with `weg`.
    Urteil antworten(int x, int y, int maxVersuche, Antwortweg weg = Antwortweg::Geklickt);

    /// Adds the log line of a wrong guess: the first replaces the explanation, then the
    /// latest 9 lines stay.
    void protokollEintragen(const QString &zeile);

    /// Line `index` of `Zeilen` becomes `zeile`, adding empty lines up to it.
    void zeileErsetzen(int index, const QString &zeile);

    /// Stops the clock: `Startzeit` becomes the whole seconds (halves to even) from the set-up
    /// to `jetztMs` (the same monotonic clock); `Laufzeit_s` keeps them.
    void zeitNehmen(int64_t jetztMs);
};

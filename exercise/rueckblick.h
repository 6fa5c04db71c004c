#pragma once
// The review after a run: what the pupil answered, what was asked, and the result, as text
// and drawn over the board.

#include "base/spielart.h"
#include "exercise/lauf.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;
struct Ansicht;

/// A finished run as the review shows it. Taken from the `Lauf` after its evaluation: the
/// tries and the elapsed time are kept apart from the counters the scoring changes.
struct Rueckblick
{
    ::Spielart Spielart{};
    QList<Versuchseintrag> Versuche; ///< every try in order
    QPoint Ziel;                     ///< the search kinds' hidden point (grid units)
    int64_t Sekunden = 0;            ///< the run's elapsed whole seconds
    std::optional<int> Punkte;       ///< the score; none when the run got none (unreadable file)

    /// The tries answered right.
    int treffer() const;
    /// A search kind's hidden point was found (its last guess hit it).
    bool gefunden() const;
};

/// The review of `lauf`, a run whose clock has stopped, with the score `punkte` it got.
Rueckblick rueckblickAufnehmen(const Lauf &lauf, std::optional<int> punkte);

/// The summary line: "Ergebnis: 7 von 10 richtig · 42 s · 120 Punkte" (kinds 1, 2),
/// "Gefunden nach 4 Versuchen · 30 s · 75 Punkte" or "Nicht gefunden. Der Punkt lag bei
/// ( 3 / -4 ) · 17 Punkte" (search kinds). Without a score the last part is left out.
QString zusammenfassung(const Rueckblick &r);

/// The line below the summary: what to do next.
QString weiterhinweis();

/// What a screen reader says for try `index` (0-based) of the review:
/// "Versuch 3 von 10: geklickt ( 4 / 5 ), gesucht ( 4 / 6 ), falsch". Empty outside the tries.
QString versuchsansage(const Rueckblick &r, int index);

/// The contrast ratio of two colours (relative luminance, sRGB), 1 (equal) to 21 (black on
/// white).
double kontrastverhaeltnis(const QColor &a, const QColor &b);

/// `wunsch`, darkened or lightened just enough to stand out from `hintergrund` by a contrast
/// ratio of at least `mindestens` (at most about 4.5 is always reachable).
QColor abgehobeneFarbe(const QColor &wunsch, const QColor &hintergrund, double mindestens = 3.0);

/// Where the summary box goes in a drawing area `flaeche` (logical pixels): a box of `groesse`
/// that covers none of `meiden` (the pixel boxes of the run's points) and lies as near an edge
/// as it can, a corner (top right first) where one is free; where no place is free, the one
/// covering fewest.
QRect zusammenfassungsplatz(const QRect &flaeche, const QSize &groesse, const QList<QRect> &meiden);

/// Draws the review over the board: kinds 1 and 2 a tick on every task's target that was hit
/// and a cross on the one left unsolved, with a thin line from each wrong answer to its
/// target; the search kinds the guesses numbered in order and the hidden point in a marker of
/// its own; and the summary box. Positions come from the pixel fields of `ansicht.Punkte` (points outside the
/// view are left out, lines clipped to it); sizes grow with the board's scale `f`; every
/// colour keeps a contrast of 3:1 to `hintergrund`. `flaeche` is the drawing area in logical
/// pixels. Returns the summary box drawn.
QRect rueckblickZeichnen(QPainter &maler, const Rueckblick &r, const Ansicht &ansicht, double f,
                         const QColor &hintergrund, const QRect &flaeche);

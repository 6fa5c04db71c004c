// Help lines of the main window.
#include "app/hauptfenster.h"

#include "exercise/hilfslinien.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Pairs a grid point with its pixel position from the point table, the form the drawing helpers
// take for both a guess and the target.
Hilfspunkt hilfspunkt(const Uebungszustand &z, int x, int y)
{
    const Punktinfo &p = z.Punkte(x, y);
    return {x, y, QPoint(p.Pixel_X, p.Pixel_Y)};
}

} // namespace

// Draws help into the display picture. For the four kinds with marked points, it visits every
// point of the whole range, inclusive at both ends, and draws the kind's figure at each marked
// one; the sector kind replays every guess in order instead. Nothing is drawn while help is off.
void THauptfenster::Hilfslinien_zeichnen()
{
    switch (m_z.Spielart) {
    case Spielart::Punkt_anklicken:
    case Spielart::Koordinaten_eingeben:
    case Spielart::Punkt_suchen_Winkel:
    case Spielart::Punkt_suchen_Entfernung:
        if (!m_z.Hilfe_an)
            return;
        for (int x = m_z.X_Begin; x <= m_z.X_Ende; ++x) {
            for (int y = m_z.Y_Begin; y <= m_z.Y_Ende; ++y) {
                if (!m_z.Punkte(x, y).Markiert)
                    continue;
                switch (m_z.Spielart) {
                case Spielart::Punkt_anklicken:
                    Markierung_zeichnen(x, y, m_z.Markierungsfarbe);
                    break;
                case Spielart::Koordinaten_eingeben:
                    Hilfslinienzeichnen_Eingeben(x, y);
                    break;
                case Spielart::Punkt_suchen_Winkel:
                    Hilfslinienzeichnen_Winkel(x, y);
                    break;
                default:
                    Hilfslinienzeichnen_Entfernung(x, y);
                    break;
                }
            }
        }
        break;
    case Spielart::Punkt_suchen_Sektor:
        // Every redraw starts the colours afresh, so guess k always gets pair (k - 1) mod 4.
        m_z.Sektormuster = 0;
        if (m_z.Hilfe_an)
            for (int i = 1; i <= m_z.Versuche; ++i) {
                const Versuchspunkt p = m_z.Versuchspunkte[i];
                Hilfslinienzeichnen_Sektor(p.x, p.y);
            }
        break;
    default:
        break;
    }
}

void THauptfenster::Hilfslinienzeichnen_Winkel(int x, int y)
{
    // A guess on the target itself gets no ray; the circles below skip it the same way.
    if (x == m_z.Ziel_X && y == m_z.Ziel_Y)
        return;
    winkelstrahlZeichnen(m_z.Anzeigebild, hilfspunkt(m_z, x, y), hilfspunkt(m_z, m_z.Ziel_X, m_z.Ziel_Y),
                         m_z.Hilfslinienfarbe.aufloesen(), m_massstab);
}

void THauptfenster::Hilfslinienzeichnen_Entfernung(int x, int y)
{
    if (x == m_z.Ziel_X && y == m_z.Ziel_Y)
        return;
    // Many guesses make many circles; the window stays responsive meanwhile.
    QCoreApplication::processEvents();
    entfernungskreiseZeichnen(m_z.Anzeigebild, hilfspunkt(m_z, x, y), hilfspunkt(m_z, m_z.Ziel_X, m_z.Ziel_Y),
                              m_z.Skala_X, m_z.Skala_Y, m_z.Hilfslinienfarbe.aufloesen(), m_massstab);
}

void THauptfenster::Hilfslinienzeichnen_Sektor(int x, int y)
{
    const int k = m_z.Sektormuster;
    // The pattern index moves on only when a figure was drawn, so a guess that draws none leaves
    // its pair to the next guess.
    if (!sektorZeichnen(m_z.Anzeigebild, hilfspunkt(m_z, x, y), hilfspunkt(m_z, m_z.Ziel_X, m_z.Ziel_Y),
                        sektorfarbe(k).aufloesen(), sektorschraffur(k), m_massstab))
        return;
    // Wraps to 0 after the last pair: with k = Sektormusteranzahl - 1, k + 1 - Sektormusteranzahl
    // gives 0.
    m_z.Sektormuster = k + 1 > Sektormusteranzahl - 1 ? k + 1 - Sektormusteranzahl : k + 1;
}

void THauptfenster::Hilfslinienzeichnen_Eingeben(int x, int y)
{
    const Punktinfo &p = m_z.Punkte(x, y);
    eingabelinienZeichnen(m_z.Anzeigebild, QPoint(p.Pixel_X, p.Pixel_Y), m_z.Hilfslinienfarbe.aufloesen(), m_massstab);
}

void THauptfenster::Hilfslinien_zeigenClick()
{
    m_z.Hilfe_an = true;
    m_z.Hilfe_benutzt = true;
    // In the click kind the target is marked, so the redraw below puts a marker on it.
    if (m_z.Spielart == Spielart::Punkt_anklicken)
        m_z.Punkte(m_z.Ziel_X, m_z.Ziel_Y).Markiert = true;
    // Help cannot be switched off within a run; the next run enables it again.
    Hilfslinien_zeigen->setEnabled(false);
    Hilfslinien_zeichnen();
    AnzeigePaint();
}

void THauptfenster::Menge_schraffierenClick()
{
    Menge_schraffieren->toggle();
}

void THauptfenster::schraffurZeigen(bool)
{
    AnzeigePaint();
}

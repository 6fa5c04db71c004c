// Help lines.
#include "exercise/fenster/uebungssteuerung.h"

#include "base/einstellungswerte.h"
#include "base/fenster/aktionen.h"
#include "exercise/ablaufzustand.h"
#include "exercise/hilfslinien.h"
#include "view/ansicht.h"
#include "view/fenster/tafel.h"
#include "view/tafelzustand.h"

#include <QAction>
#include <QCoreApplication>

namespace {

Hilfspunkt hilfspunkt(const Ansicht &z, int x, int y)
{
    const Punktinfo &p = z.Punkte(x, y);
    return {x, y, QPoint(p.Pixel_X, p.Pixel_Y)};
}

} // namespace

void TUebungssteuerung::Hilfslinien_zeichnen()
{
    switch (m_lauf.Spielart) {
    case Spielart::Punkt_anklicken:
    case Spielart::Koordinaten_eingeben:
    case Spielart::Punkt_suchen_Winkel:
    case Spielart::Punkt_suchen_Entfernung:
        if (!m_lauf.Hilfe_an)
            return;
        for (int x = m_ansicht.X_Begin; x <= m_ansicht.X_Ende; ++x) {
            for (int y = m_ansicht.Y_Begin; y <= m_ansicht.Y_Ende; ++y) {
                if (!m_ansicht.Punkte(x, y).Markiert)
                    continue;
                switch (m_lauf.Spielart) {
                case Spielart::Punkt_anklicken:
                    Markierung_zeichnen(x, y, m_werte.Markierungsfarbe);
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
        m_ablauf.Sektormuster = 0;
        if (m_lauf.Hilfe_an)
            for (int i = 1; i <= m_lauf.Versuche; ++i) {
                const Versuchspunkt p = m_lauf.Versuchspunkte[i];
                Hilfslinienzeichnen_Sektor(p.x, p.y);
            }
        break;
    default:
        break;
    }
}

void TUebungssteuerung::Hilfslinienzeichnen_Winkel(int x, int y)
{
    if (x == m_lauf.Ziel_X && y == m_lauf.Ziel_Y)
        return;
    winkelstrahlZeichnen(m_bilder.Anzeigebild, hilfspunkt(m_ansicht, x, y), hilfspunkt(m_ansicht, m_lauf.Ziel_X, m_lauf.Ziel_Y),
                         m_werte.Hilfslinienfarbe.aufloesen(), m_tafel.Massstab());
}

void TUebungssteuerung::Hilfslinienzeichnen_Entfernung(int x, int y)
{
    if (x == m_lauf.Ziel_X && y == m_lauf.Ziel_Y)
        return;
    // Many guesses make many circles; the window stays responsive meanwhile.
    QCoreApplication::processEvents();
    entfernungskreiseZeichnen(m_bilder.Anzeigebild, hilfspunkt(m_ansicht, x, y), hilfspunkt(m_ansicht, m_lauf.Ziel_X, m_lauf.Ziel_Y),
                              m_ansicht.Skala_X, m_ansicht.Skala_Y, m_werte.Hilfslinienfarbe.aufloesen(), m_tafel.Massstab());
}

void TUebungssteuerung::Hilfslinienzeichnen_Sektor(int x, int y)
{
    const int k = m_ablauf.Sektormuster;
    if (!sektorZeichnen(m_bilder.Anzeigebild, hilfspunkt(m_ansicht, x, y), hilfspunkt(m_ansicht, m_lauf.Ziel_X, m_lauf.Ziel_Y),
                        sektorfarbe(k).aufloesen(), sektorschraffur(k), m_tafel.Massstab()))
        return;
    m_ablauf.Sektormuster = k + 1 > Sektormusteranzahl - 1 ? k + 1 - Sektormusteranzahl : k + 1;
}

void TUebungssteuerung::Hilfslinienzeichnen_Eingeben(int x, int y)
{
    const Punktinfo &p = m_ansicht.Punkte(x, y);
    eingabelinienZeichnen(m_bilder.Anzeigebild, QPoint(p.Pixel_X, p.Pixel_Y), m_werte.Hilfslinienfarbe.aufloesen(), m_tafel.Massstab());
}

void TUebungssteuerung::Hilfslinien_zeigenClick()
{
    m_lauf.Hilfe_an = true;
    m_lauf.Hilfe_benutzt = true;
    if (m_lauf.Spielart == Spielart::Punkt_anklicken)
        m_ansicht.Punkte(m_lauf.Ziel_X, m_lauf.Ziel_Y).Markiert = true;
    // Help cannot be switched off within a run; the next run enables it again.
    m_aktionen.Hilfslinien_zeigen->setEnabled(false);
    Hilfslinien_zeichnen();
    m_tafel.AnzeigePaint();
}

void TUebungssteuerung::Menge_schraffierenClick()
{
    m_aktionen.Menge_schraffieren->toggle();
}

void TUebungssteuerung::schraffurZeigen(bool)
{
    m_tafel.AnzeigePaint();
}

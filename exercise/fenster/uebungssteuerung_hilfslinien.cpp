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

void TUebungssteuerung::Hilfslinien_zeichnen(const std::vector<MarkierterPunkt> &markiert, Ebenenfiguren &figuren)
{
    // First: whatever else the board shows of a run (its review) lies over them.
    Ebenenfiguren eigene = hilfsfiguren(m_ansicht, m_lauf, m_werte, &markiert);
    if (m_lauf.Spielart == Spielart::Punkt_suchen_Sektor)
        m_ablauf.Sektormuster = int32_t(eigene.size() % Sektormusteranzahl); // the next guess's pair
    figuren.insert(figuren.begin(), eigene.begin(), eigene.end());
}

void TUebungssteuerung::Hilfslinien_zeigenClick()
{
    m_lauf.Hilfe_an = true;
    m_lauf.Hilfe_benutzt = true;
    if (m_lauf.Spielart == Spielart::Punkt_anklicken)
        m_ansicht.Punkte(m_lauf.Ziel_X, m_lauf.Ziel_Y).Markiert = true;
    // Help cannot be switched off within a run; the next run enables it again.
    m_aktionen.Hilfslinien_zeigen->setEnabled(false);
    m_tafel.AnzeigePaint(); // with the help figures of every earlier answer
}

void TUebungssteuerung::Menge_schraffierenClick()
{
    m_aktionen.Menge_schraffieren->toggle();
}

void TUebungssteuerung::schraffurZeigen(bool)
{
    m_tafel.AnzeigePaint();
}

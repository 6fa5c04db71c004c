// Markers, pauses and the two timers.
#include "exercise/fenster/uebungssteuerung.h"

#include "base/einstellungswerte.h"
#include "base/fenster/aktionen.h"
#include "base/fenster/seitenleiste.h"
#include "base/fenster/statusleiste.h"
#include "exercise/ablaufzustand.h"
#include "view/ansicht.h"
#include "view/fenster/tafel.h"
#include "view/markierung.h"
#include "view/tafelzustand.h"

#include <QAction>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <limits>

void TUebungssteuerung::Markierung_zeichnen(int x, int y, const Farbe &Farbe)
{
    const Punktinfo &p = m_ansicht.Punkte(x, y);
    markierungZeichnen(m_bilder.Anzeigebild, p.Pixel_X, p.Pixel_Y, Farbe.aufloesen(), m_tafel.Massstab());
    // Outside the board's layers: the next repaint draws the square anew from them.
    m_bilder.Schichten.uebermalt(markierungsquadrat(p.Pixel_X, p.Pixel_Y, m_tafel.Massstab()));
}

void TUebungssteuerung::Markierung_anzeigen(int x, int y, const Farbe &Farbe, int32_t Dauer)
{
    const Punktinfo &p = m_ansicht.Punkte(x, y);
    const QRect quadrat = markierungsquadrat(p.Pixel_X, p.Pixel_Y, m_tafel.Massstab());
    Markierung_zeichnen(x, y, Farbe);
    if (Dauer == -1) {
        m_ansicht.Punkte(x, y).Markiert = true;
        return;
    }
    if (Dauer > 0) {
        // Shown for the pause, so the passing marker is actually seen.
        m_tafel.neuZeichnen(quadrat);
        Delay(uint32_t(Dauer));
    }
    // Other negative durations are taken as 0 rather than as a pause of weeks.
    m_bilder.Schichten.koordinatenbildKopieren(quadrat);
    if (Dauer > 0)
        m_tafel.neuZeichnen(quadrat);
}

void TUebungssteuerung::Delay(uint32_t ms)
{
    // A pause inside a pause must not end the outer one's refusal of clicks.
    const bool vorher = m_ablauf.Beschaeftigt;
    m_ablauf.Beschaeftigt = true;
    QElapsedTimer uhr;
    uhr.start();
    // Wait in a nested event loop: events keep running, and the pause costs no CPU.
    for (qint64 rest = qint64(ms); rest > 0; rest = qint64(ms) - uhr.elapsed()) {
        QEventLoop schleife;
        QTimer wecker;
        wecker.setSingleShot(true);
        wecker.setTimerType(Qt::PreciseTimer);
        connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
        wecker.start(int(std::min<qint64>(rest, std::numeric_limits<int>::max())));
        schleife.exec();
        if (wecker.isActive())
            break; // the program is quitting and ended every event loop
    }
    m_ablauf.Beschaeftigt = vorher;
}

void TUebungssteuerung::Timer1Timer()
{
    m_status.StatusPanel1->setText(datumUndUhrzeit(QDateTime::currentDateTime()));
    // The grid and zoom tool buttons show their items' check marks by construction: they
    // are the same actions.
    m_aktionen.Menge_schraffieren->setEnabled(m_lauf.Spielart == Spielart::Punkt_suchen_Sektor && m_lauf.Hilfe_an);
}

void TUebungssteuerung::Timer2Timer()
{
    m_seite.Panel3->setText(QString::number(m_lauf.Treffer) + QStringLiteral(" Treffer"));
    Timer2->stop();
}

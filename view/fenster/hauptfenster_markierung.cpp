// Markers, pauses and the two timers of the main window.
#include "app/hauptfenster.h"

#include "app/anzeige.h"
#include "view/markierung.h"

#include <QAction>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <limits>

void THauptfenster::Markierung_zeichnen(int x, int y, const Farbe &Farbe)
{
    const Punktinfo &p = m_z.Punkte(x, y);
    markierungZeichnen(m_z.Anzeigebild, p.Pixel_X, p.Pixel_Y, Farbe.aufloesen(), m_massstab);
}

void THauptfenster::Markierung_anzeigen(int x, int y, const Farbe &Farbe, int32_t Dauer)
{
    const Punktinfo &p = m_z.Punkte(x, y);
    const QRect quadrat = markierungsquadrat(p.Pixel_X, p.Pixel_Y, m_massstab);
    Markierung_zeichnen(x, y, Farbe);
    if (Dauer == -1) {
        m_z.Punkte(x, y).Markiert = true;
        return;
    }
    if (Dauer > 0) {
        // Shown for the pause, so the passing marker is actually seen.
        Anzeige->update(quadrat);
        Delay(uint32_t(Dauer));
    }
    // Other negative durations are taken as 0 rather than as a pause of weeks.
    rechteckKopieren(m_z.Anzeigebild, m_z.Koordinatenbild, quadrat);
    if (Dauer > 0)
        Anzeige->update(quadrat);
}

void THauptfenster::Delay(uint32_t ms)
{
    // A pause inside a pause must not end the outer one's refusal of clicks.
    const bool vorher = m_z.Beschaeftigt;
    m_z.Beschaeftigt = true;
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
    m_z.Beschaeftigt = vorher;
}

void THauptfenster::Timer1Timer()
{
    StatusPanel1->setText(datumUndUhrzeit(QDateTime::currentDateTime()));
    // The grid and zoom tool buttons show their items' check marks by construction: they
    // are the same actions.
    Menge_schraffieren->setEnabled(m_z.Spielart == Spielart::Punkt_suchen_Sektor && m_z.Hilfe_an);
}

void THauptfenster::Timer2Timer()
{
    Panel3->setText(QString::number(m_z.Treffer) + QStringLiteral(" Treffer"));
    Timer2->stop();
}

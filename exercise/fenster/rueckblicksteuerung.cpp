#include "exercise/fenster/rueckblicksteuerung.h"

#include "base/einstellungswerte.h"
#include "base/fenster/ansage.h"
#include "exercise/lauf.h"
#include "view/ansicht.h"
#include "view/fenster/anzeige.h"
#include "view/fenster/tafel.h"
#include "view/massstab.h"
#include "view/tafelzustand.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

TRueckblicksteuerung::TRueckblicksteuerung(TTafel &tafel, TAnsage &ansage, const Ansicht &ansicht, const Lauf &lauf,
                                           const Einstellungswerte &werte, Tafelzustand &bilder, QObject *parent)
    : QObject(parent), m_tafel(tafel), m_ansage(ansage), m_ansicht(ansicht), m_lauf(lauf), m_werte(werte),
      m_bilder(bilder)
{
    // Drawn into the picture after the help lines: on screen and on every printed page.
    connect(&tafel, &TTafel::bildZusammengesetzt, this, &TRueckblicksteuerung::zeichnen);
    // Installed after the exercise's own handling, so it sees the paging keys first.
    tafel.anzeige().installEventFilter(this);
    // While shown, the summary is what the board says of itself.
    auto bisher = tafel.anzeige().beschreibung();
    tafel.anzeige().beschreibungSetzen([this, bisher]() {
        if (m_gezeigt)
            return beschreibung();
        return bisher ? bisher() : QString();
    });
}

QString TRueckblicksteuerung::beschreibung() const
{
    return m_gezeigt ? zusammenfassung(m_rueckblick) : QString();
}

void TRueckblicksteuerung::zeigen(int punkte)
{
    // Only a run that was played; an evaluation without tries has nothing to show.
    if (m_lauf.Spielart == Spielart{} || m_lauf.Verlauf.isEmpty())
        return;
    m_rueckblick = rueckblickAufnehmen(m_lauf, punkte < 0 ? std::nullopt : std::optional<int>(punkte));
    m_gezeigt = true;
    m_schritt = -1;
    m_tafel.AnzeigePaint();
    m_tafel.anzeige().fokuspunktGeaendert(); // the description has changed
    // Said once the evaluation's own steps are done: after "Ja" to a new run the review is
    // gone at once, and the pupil hears the new task, not a result already told.
    const quint64 nummer = ++m_anzeigenummer;
    QTimer::singleShot(0, this, [this, nummer]() {
        if (m_gezeigt && nummer == m_anzeigenummer)
            m_ansage.ansagen(zusammenfassung(m_rueckblick) + QStringLiteral(". ") + weiterhinweis());
    });
}

void TRueckblicksteuerung::verbergen()
{
    // The set-up repaints the board itself.
    m_gezeigt = false;
    m_schritt = -1;
}

void TRueckblicksteuerung::blaettern(int richtung)
{
    const int anzahl = int(m_rueckblick.Versuche.size());
    if (!m_gezeigt || anzahl == 0)
        return;
    if (m_schritt < 0)
        m_schritt = richtung > 0 ? 0 : anzahl - 1;
    else
        m_schritt = std::clamp(m_schritt + (richtung > 0 ? 1 : -1), 0, anzahl - 1);
    emit fokusGewuenscht(m_rueckblick.Versuche.at(m_schritt).antwort);
    m_ansage.ansagen(versuchsansage(m_rueckblick, m_schritt));
}

bool TRueckblicksteuerung::eventFilter(QObject *watched, QEvent *event)
{
    if (m_gezeigt && watched == &m_tafel.anzeige() && event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(event)->key();
        if (taste == Qt::Key_PageDown || taste == Qt::Key_PageUp) {
            blaettern(taste == Qt::Key_PageDown ? 1 : -1);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TRueckblicksteuerung::zeichnen()
{
    if (!m_gezeigt || m_bilder.Anzeigebild.isNull())
        return;
    QPainter maler(&m_bilder.Anzeigebild);
    m_kasten = rueckblickZeichnen(maler, m_rueckblick, m_ansicht, m_tafel.Massstab(), m_werte.Hintergrundfarbe.aufloesen(),
                       QRect(QPoint(0, 0), logischeGroesse(m_bilder.Anzeigebild)));
}

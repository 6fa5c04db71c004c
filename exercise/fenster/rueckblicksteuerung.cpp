#include "exercise/fenster/rueckblicksteuerung.h"

#include "base/einstellungswerte.h"
#include "base/fenster/ansage.h"
#include "exercise/lauf.h"
#include "view/ansicht.h"
#include "view/fenster/anzeige.h"
#include "view/fenster/tafel.h"
#include "view/massstab.h"
#include "view/tafelzustand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <typeinfo>

namespace {

/// The review as the top figure of the board's help layer: over the help lines, on screen
/// and on every printed page.
class Rueckblickfigur : public Ebenenfigur
{
public:
    Rueckblickfigur(std::shared_ptr<const Rueckblick> rueckblick, quint64 nummer, const Ansicht &ansicht,
                    const QColor &hintergrund, QRect &kasten)
        : m_rueckblick(std::move(rueckblick)), m_nummer(nummer), m_ansicht(ansicht), m_hintergrund(hintergrund),
          m_kasten(kasten)
    {
    }
    void zeichnen(QPainter &maler, const Zeichenflaeche &flaeche) const override
    {
        m_kasten = rueckblickZeichnen(maler, *m_rueckblick, m_ansicht, flaeche.f, m_hintergrund,
                                      QRect(QPoint(0, 0), flaeche.groesse));
    }
    void bereich(std::vector<QRect> &rechtecke, const Zeichenflaeche &flaeche) const override
    {
        rechtecke.push_back(QRect(QPoint(0, 0), flaeche.groesse)); // the summary and the marks of every try
    }
    bool gleich(const Ebenenfigur &andere) const override
    {
        if (typeid(andere) != typeid(Rueckblickfigur))
            return false;
        const auto &o = static_cast<const Rueckblickfigur &>(andere);
        return o.m_nummer == m_nummer && o.m_hintergrund == m_hintergrund;
    }

private:
    std::shared_ptr<const Rueckblick> m_rueckblick;
    quint64 m_nummer;
    const Ansicht &m_ansicht;
    QColor m_hintergrund;
    QRect &m_kasten;
};

} // namespace

TRueckblicksteuerung::TRueckblicksteuerung(TTafel &tafel, TAnsage &ansage, const Ansicht &ansicht, const Lauf &lauf,
                                           const Einstellungswerte &werte, Tafelzustand &bilder, QObject *parent)
    : QObject(parent), m_tafel(tafel), m_ansage(ansage), m_ansicht(ansicht), m_lauf(lauf), m_werte(werte),
      m_bilder(bilder)
{
    // Drawn into the picture after the help lines: on screen and on every printed page.
    connect(&tafel, &TTafel::hilfsfigurenGesucht, this, &TRueckblicksteuerung::zeichnen);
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
    m_gezeichnet = std::make_shared<const Rueckblick>(m_rueckblick);
    m_gezeigt = true;
    m_schritt = -1;
    m_tafel.AnzeigePaint();
    // The keys that step through the tries act on the board: it takes the focus from the
    // fields the end of the run disabled (unless a window of its own has it now).
    TAnzeige &anzeige = m_tafel.anzeige();
    QWidget *fokus = QApplication::focusWidget();
    if (!fokus || fokus->window() == anzeige.window())
        anzeige.setFocus(Qt::OtherFocusReason);
    anzeige.fokuspunktGeaendert(); // the description has changed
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

void TRueckblicksteuerung::zeichnen(const std::vector<MarkierterPunkt> &, Ebenenfiguren &figuren)
{
    if (!m_gezeigt || !m_gezeichnet)
        return;
    figuren.push_back(std::make_shared<Rueckblickfigur>(m_gezeichnet, m_anzeigenummer, m_ansicht,
                                                        m_werte.Hintergrundfarbe.aufloesen(), m_kasten));
}

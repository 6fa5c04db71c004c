#pragma once

#include "exercise/rueckblick.h"
#include "view/tafelbild.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

class TAnsage;
class TTafel;
struct Ansicht;
struct Einstellungswerte;
struct Lauf;
struct Tafelzustand;

/// The review after a run ("Rückblick"): shown on the board as soon as the evaluation is over,
/// drawn into the board's picture (so a repaint, a resize, a zoom and a printed page keep it),
/// gone when the next run is set up. While it is shown, the board describes itself to screen
/// readers by the summary, and Page Down / Page Up step through the tries.
class TRueckblicksteuerung : public QObject
{
    Q_OBJECT
public:
    TRueckblicksteuerung(TTafel &tafel, TAnsage &ansage, const Ansicht &ansicht, const Lauf &lauf,
                         const Einstellungswerte &werte, Tafelzustand &bilder, QObject *parent = nullptr);

    bool gezeigt() const { return m_gezeigt; }
    const Rueckblick &rueckblick() const { return m_rueckblick; }
    /// What a screen reader is told about the board while the review is shown: the summary.
    QString beschreibung() const;
    /// The try stepped to last (0-based); -1 before the first step.
    int schritt() const { return m_schritt; }
    /// Where the summary box was drawn last (logical pixels of the board).
    QRect zusammenfassungsfeld() const { return m_kasten; }

signals:
    /// The focus cross shall go to grid point `p` (the answer of the try stepped to).
    void fokusGewuenscht(QPoint p);

public slots:
    /// The evaluation is over: the review of the run as it ended, with its score (negative:
    /// the run got none).
    void zeigen(int punkte);
    /// A new run is being set up: the review goes.
    void verbergen();
    /// One try forwards (`richtung` 1) or back (-1): the focus cross goes to its answer, and
    /// the try is announced.
    void blaettern(int richtung);

protected:
    /// Page Down / Page Up on the board while the review is shown.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Adds the review, while shown, as the board's top figure.
    void zeichnen(const std::vector<MarkierterPunkt> &markiert, Ebenenfiguren &figuren);

    TTafel &m_tafel;
    TAnsage &m_ansage;
    const Ansicht &m_ansicht;
    const Lauf &m_lauf;
    const Einstellungswerte &m_werte;
    Tafelzustand &m_bilder;
    Rueckblick m_rueckblick;
    std::shared_ptr<const Rueckblick> m_gezeichnet; ///< the review as the board draws it
    bool m_gezeigt = false;
    int m_schritt = -1;
    QRect m_kasten;
    quint64 m_anzeigenummer = 0; ///< counts the reviews shown, so a late announcement knows its own
};

#pragma once

#include "base/spielart.h"
#include "exercise/fokusansage.h"
#include "exercise/lauf.h"
#include "view/ueberlagerung.h"

#include "view/tafelbild.h"

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <optional>

class Farbe;
class QAction;
class QKeyEvent;
class QPainter;
class QTimer;
class TAnsage;
class TTafel;
struct Ablaufzustand;
struct Ansicht;
struct Einstellungswerte;
struct TAktionen;
struct TSeitenleiste;
struct TStatusleiste;
struct Tafelzustand;

/// The exercises in the window: setting up a run of a kind, answers by click, by typing and by
/// keyboard (the focus cross), the pauses and markers of a run, help lines, the verdict on the
/// board, announcements for screen readers, and the run's end, which it hands on by
/// `auswertungGewuenscht`. What it needs of the view it asks for by `zoomenGewuenscht` and
/// `anzeigeLosgelassen`.
class TUebungssteuerung : public QObject
{
    Q_OBJECT
public:
    /// Connects itself to the kind, "Neu", help and hatching items of `aktionen`, to the
    /// board's presses, keys and paint, and to the keys of the two coordinate fields.
    /// `aktionen` also tells whether zoom mode is on. `status` shows the clock on `Timer1`.
    TUebungssteuerung(TTafel &tafel, const TSeitenleiste &seite, const TStatusleiste &status,
                      const TAktionen &aktionen, TAnsage &ansage, Ansicht &ansicht, Lauf &lauf,
                      const Einstellungswerte &werte, Tafelzustand &bilder, Ablaufzustand &ablauf,
                      QObject *parent = nullptr);

    /// The grid point under the focus cross, always inside the view.
    QPoint Fokuspunkt() const;
    /// The verdict shown on the board now, and where (grid point).
    Rueckmeldung rueckmeldung() const { return m_rueckmeldung; }
    QPoint rueckmeldungspunkt() const { return m_rueckmeldungsPunkt; }
    /// The task shown in the side panel, in one line: what a screen reader tells about it.
    QString aufgabe(bool mitTitel = true) const;
    /// The result line's timer: "Richtig" stays one second, then the hits show again.
    QTimer *timer2() const { return Timer2; }

signals:
    /// A new run is being set up (a kind, "Neu", a range): what showed the last one goes.
    void laufEingerichtet();
    /// A run of kind `art` has ended and wants its evaluation.
    void auswertungGewuenscht(Spielart art);
    /// The view shall become vxBegin..vxEnde × vyBegin..vyEnde (grid units).
    void zoomenGewuenscht(int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde);
    /// A press on the board made by key ends here, as a release of the mouse would
    /// (pixels of `Anzeige`): the view closes its zoom rectangle.
    void anzeigeLosgelassen(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

public slots:
    /// A new run of kind `Art`; `Spielart{}` repeats the current kind.
    void Spiel_initalisieren(Spielart Art);
    void NeuClick();
    void Punkt_anklicken_MenueClick();
    void Koordinaten_eingeben_MenueClick();
    void Punkt_suchen_Winkel_MenueClick();
    void Punkt_suchen_Entfernung_MenueClick();
    void Punkt_suchen_Sektor_MenueClick();
    /// The settings values have been loaded: a run of `standartspielart` starts (none for
    /// `Spielart{}`, which only draws anew in the new colours).
    void einstellungenAnwenden(Spielart standartspielart);
    /// The run is over: no more answers until the next run.
    void laufAbschliessen();

    void AnzeigeMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    /// Key press in `Anzeige`: arrows move the focus cross, Enter and Space answer there as a
    /// click does, "+" and "-" zoom around it. False: not ours. (Escape, which leaves zoom
    /// mode, is the window's: it works wherever the focus is.)
    bool AnzeigeKeyDown(int Key, Qt::KeyboardModifiers Shift);
    /// Key-press handlers of the two fields; they see the text before the key is inserted.
    void x_KoordinateKeyPress(QChar Key);
    void Y_KoordinateKeyPress(QChar Key);

    /// Moves the focus cross to grid point `p` (kept inside the view).
    void fokuspunktSetzen(QPoint p);
    /// A press at pixel (X, Y) of `Anzeige` also moves the focus cross there.
    void fokusAufPixel(int X, int Y);
    /// Where the pupil types next after a run set-up: the x field in kind 2, otherwise the
    /// drawing area with the focus cross nearest the centre of the view.
    void eingabefokusSetzen();
    /// Says `text` to a screen reader (see `TAnsage`).
    void ansagen(const QString &text);

    void Markierung_zeichnen(int x, int y, const Farbe &Farbe);
    void Markierung_anzeigen(int x, int y, const Farbe &Farbe, int32_t Dauer);
    /// Pauses `ms` milliseconds while the window stays responsive, without spinning.
    void Delay(uint32_t ms);
    /// The clock in the status bar, and whether hatching can be chosen.
    void Timer1Timer();
    void Timer2Timer();

    /// The help figures of the run, in their order, for the board's help layer (which draws
    /// them at every repaint where they changed, and on the printed page).
    void Hilfslinien_zeichnen(const std::vector<MarkierterPunkt> &markiert, Ebenenfiguren &figuren);
    void Hilfslinien_zeigenClick();
    /// Toggles "Menge schraffieren", which repaints with or without hatching.
    void Menge_schraffierenClick();

protected:
    /// The keys of the two coordinate fields.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// A press on the board: a left press also moves the focus cross there.
    void anzeigeGedrueckt(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void anzeigeTaste(QKeyEvent *taste);
    /// Draws the focus cross and the verdict over the board's picture.
    void ueberlagern(QPainter &painter, double faktor);
    /// What a screen reader is told about the board: the point under the focus cross, then
    /// the task.
    QString beschreibung() const;

    void zielZiehen();
    /// Command of an exercise kind: new run of that kind, its item (and tool button) checked.
    void spielartBefehl(Spielart art, QAction *menuepunkt);
    void textfeldSetzen(const QStringList &zeilen);
    /// Shows the run's lines in `Textfeld`, centred.
    void textfeldZeigen();
    void textfeldZeileErsetzen(int index, const QString &zeile);
    /// Logs the wrong guess (x, y) of the running search kind and says its hint in words.
    void protokollEintragen(int x, int y);
    void laufBeenden(bool zeitGenommen = false);
    bool pauseImLauf(uint32_t ms);
    void antwortAnklicken(int x, int y);
    /// The search kinds' hit: the hidden point shown, the run ends.
    void versteckterPunktGefunden();
    /// The search kinds' common start of an answer: a found point ends the run (no verdict
    /// returned); a miss shows "Falsch", the cross and the guess's marker.
    std::optional<Urteil> suchversuch(int x, int y);
    void antwortWinkel(int x, int y);
    void antwortEntfernung(int x, int y);
    void antwortSektor(int x, int y);
    void antwortEingegeben();
    /// A press at pixel (X, Y) that was given as `weg` (typed or by keys), judged as a click.
    void antwortAlsKlick(Antwortweg weg, Qt::KeyboardModifiers shift, int X, int Y);
    /// "Richtig" or "Falsch" in `Panel3`, also said to a screen reader.
    void urteilZeigen(bool richtig);
    /// Shows a tick or cross at grid point (x, y) for `ms` milliseconds (-1: until cleared).
    void rueckmeldungZeigen(Rueckmeldung art, int x, int y, int ms);
    void rueckmeldungLoeschen();
    /// Moves the focus cross to `p` (kept inside the view) by `schritt`, which kind 2 tells.
    void fokusBewegen(QPoint p, const Fokusschritt &schritt);
    /// Repaints the box of the focus cross or a verdict at grid point `punkt`.
    void ueberlagerungNeuZeichnen(QPoint punkt);
    void schraffurZeigen(bool an);

    TTafel &m_tafel;
    const TSeitenleiste &m_seite;
    const TStatusleiste &m_status;
    const TAktionen &m_aktionen;
    TAnsage &m_ansage;
    Ansicht &m_ansicht;
    Lauf &m_lauf;
    const Einstellungswerte &m_werte;
    Tafelzustand &m_bilder;
    Ablaufzustand &m_ablauf;

    QTimer *Timer2 = nullptr;
    Rueckmeldung m_rueckmeldung = Rueckmeldung::Keine;
    QPoint m_rueckmeldungsPunkt;
    QTimer *m_rueckmeldungsUhr = nullptr;
    QPoint m_fokus;           ///< grid point under the focus cross
    Fokusschritt m_fokusschritt; ///< the cross's last move, told in kind 2
    quint64 m_laufnummer = 0; ///< counts run set-ups, so a pause can tell its run was replaced
    Antwortweg m_antwortweg = Antwortweg::Geklickt; ///< how the answer being judged was given
};

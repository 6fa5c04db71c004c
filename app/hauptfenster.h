#pragma once

#include "app/uebungszustand.h"
#include "view/massstab.h"
#include "view/ueberlagerung.h"

#include <QCursor>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <exception>
#include <optional>

class QAction;
class QActionGroup;
class QElapsedTimer;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QStatusBar;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
class TAnsage;
class TAnzeige;

/// The main window: coordinate view, side panel with the task, menu bar, tool bar and
/// status bar. Its handlers keep their German names; they are defined in the `fenster/` folder
/// of the subsystem they belong to (view/, exercise/, auxiliary/), the window itself in app/.
/// It knows no dialog: it asks for them by signals, and their answers reach its slots
/// (TProgramm connects both).
class THauptfenster : public QMainWindow
{
    Q_OBJECT
    // The drawing area is the window's own part: it reads the task for screen readers.
    friend class TAnzeige;

public:
    /// Client size at design size; fonts and the side panel scale with the client height.
    static constexpr int Entwurfsbreite = ::Entwurfsbreite;
    static constexpr int Entwurfshoehe = ::Entwurfshoehe;
    static constexpr int Seitenleistenbreite = 185;

    explicit THauptfenster(Uebungszustand &zustand, QWidget *parent = nullptr);
    ~THauptfenster() override;

    Uebungszustand &zustand() { return m_z; }

    /// The board's scale f as the last `FormResize` set it (`tafelmassstab` of the client
    /// size, 1 at design size and below). Everything drawn over the picture sizes itself by it.
    double Massstab() const { return m_massstab; }

    // ---- What the window asks of the program's dialogs --------------------------------
signals:
    void infoGewuenscht();
    void ruhmeshalleGewuenscht();
    void einstellungenGewuenscht();
    /// The custom range dialog, showing the range in force (grid units).
    void benutzerbereichGewuenscht(int xBegin, int xEnde, int yBegin, int yEnde);
    /// A run of kind `art` has ended and wants its evaluation.
    void auswertungGewuenscht(Spielart art);

public:
    // ---- Answers of the dialogs ---------------------------------------------------------
    /// The custom range dialog confirmed xBegin..xEnde × yBegin..yEnde: it becomes the range
    /// and a new run starts.
    void bereichUebernehmen(int xBegin, int xEnde, int yBegin, int yEnde);
    /// The custom range dialog was cancelled: the range stays and is shown again.
    void bereichBeibehalten();
    /// The run is over: no more answers until the next run.
    void laufAbschliessen();
    /// The settings values have been loaded into the state: grid, picture and a run of
    /// `standartspielart` (none for `Spielart{}`) follow them.
    void einstellungenAnwenden(Spielart standartspielart);

    // ---- app/: window, commands, start-up, resize ---------------------------------
    /// Lays the client out from its design geometry times the current scale (never from the
    /// previous layout), then rebuilds the pictures for the new drawing area.
    void FormResize();
    /// Shows the message of an error no handler caught and ends the program.
    void AppException(const std::exception &fehler);
    void NeuClick();
    void Programm_beendenClick();
    void InfoClick();
    void Voreinstellungen_aendernClick();
    void Statistikdaten_zeigenClick();
    void ToolButton10Click();

    // ---- view/: range, mapping, drawing, zoom ------------------------------------
    /// Standard range `index` (0..5 of `Standardbereiche`) becomes the range; a new run starts.
    void festenBereichSetzen(int index);
    void Array_initalisieren(int32_t xBegin, int32_t xEnde, int32_t yBegin, int32_t yEnde);
    void Bereich_0_9Click();
    void Bereich_0_49Click();
    void Bereich_0_99Click();
    void Bereich_m9_9Click();
    void Bereich_m19_19Click();
    void Bereich_m49_49Click();
    void Bereich_x_xClick();
    /// Inverse mapping: pixel of `Anzeige` to grid point; `Kein_Punkt` where none applies.
    void Koordinate_angeklickt(int X, int Y, int &x, int &y) const;
    void Koordinatensystem_zeichnen();
    void AnzeigePaint();
    void Fenster_loeschen();
    /// The grid command: toggles "Gitter anzeigen", which shows or hides the grid.
    void Gitter_anzeigenClick();
    /// The zoom command: toggles "Zoomen", which switches zoom mode.
    void Ausschnittzoomen1Click();
    void GesamtansichtClick();
    void Zoomen(int32_t vxBegin, int32_t vyBegin, int32_t vxEnde, int32_t vyEnde);
    void AnzeigeMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    void AnzeigeMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void FormKeyDown(Qt::KeyboardModifiers shift);
    void FormKeyUp(Qt::KeyboardModifiers shift);
    /// Paint event of `Anzeige`: shows `Anzeigebild` and over it the zoom rectangle, the
    /// verdict on the latest answer and, while `Anzeige` has the focus, the focus cross.
    void AnzeigeZeigen(class QPainter &painter);

    // ---- exercise/: the game by keyboard -----------------------------------------
    /// Key press in `Anzeige`: arrows move the focus cross, Enter and Space answer there as a
    /// click does, "+" and "-" zoom around it. False: not ours. (Escape, which leaves zoom
    /// mode, is the window's: it works wherever the focus is.)
    bool AnzeigeKeyDown(int Key, Qt::KeyboardModifiers Shift);
    /// The grid point under the focus cross, always inside the view.
    QPoint Fokuspunkt() const;
    /// Moves the focus cross to grid point `p` (kept inside the view).
    void fokuspunktSetzen(QPoint p);
    /// A press at pixel (X, Y) of `Anzeige` also moves the focus cross there.
    void fokusAufPixel(int X, int Y);
    /// Where the pupil types next after a run set-up: the x field in kind 2, otherwise the
    /// drawing area with the focus cross nearest the centre of the view.
    void eingabefokusSetzen();
    /// Says `text` to a screen reader (see `TAnsage`).
    void ansagen(const QString &text);
    /// The verdict shown on the board now, and where (grid point).
    Rueckmeldung rueckmeldung() const { return m_rueckmeldung; }
    QPoint rueckmeldungspunkt() const { return m_rueckmeldungsPunkt; }

    // ---- exercise/: set-up, answers, markers, pacing, help lines -----------------
    /// A new run of kind `Art`; `Spielart{}` repeats the current kind.
    void Spiel_initalisieren(Spielart Art);
    void Punkt_anklicken_MenueClick();
    void Koordinaten_eingeben_MenueClick();
    void Punkt_suchen_Winkel_MenueClick();
    void Punkt_suchen_Entfernung_MenueClick();
    void Punkt_suchen_Sektor_MenueClick();
    void AnzeigeMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    /// Key-press handlers of the two fields; they see the text before the key is inserted.
    void x_KoordinateKeyPress(QChar Key);
    void Y_KoordinateKeyPress(QChar Key);
    void Markierung_zeichnen(int x, int y, const Farbe &Farbe);
    void Markierung_anzeigen(int x, int y, const Farbe &Farbe, int32_t Dauer);
    /// Pauses `ms` milliseconds while the window stays responsive, without spinning.
    void Delay(uint32_t ms);
    void Timer1Timer();
    void Timer2Timer();
    void Hilfslinien_zeichnen();
    void Hilfslinienzeichnen_Winkel(int x, int y);
    void Hilfslinienzeichnen_Entfernung(int x, int y);
    void Hilfslinienzeichnen_Sektor(int x, int y);
    void Hilfslinienzeichnen_Eingeben(int x, int y);
    void Hilfslinien_zeigenClick();
    /// Toggles "Menge schraffieren", which repaints with or without hatching.
    void Menge_schraffierenClick();

    // ---- auxiliary/: printing ----------------------------------------------------
    void Bildschirm_ausdruckenClick();
    /// "Druckvorschau": the page as "Drucken" would print it, in Qt's print preview.
    void DruckvorschauClick();
    /// The composed picture of the drawing area (coordinate system, markers, help lines) drawn
    /// anew at `dichte` device pixels per pixel; the window's own pictures stay as they are.
    QImage Anzeigebild_zeichnen(double dichte);


    /// Tool button `nummer` 1..15 of the tool bar (object names `ToolButton1` … `ToolButton15`).
    QToolButton *ToolButton(int nummer) const;

    // ---- For the tests: the controls they look at -------------------------------------
    TAnsage *ansage() const { return Ansage; }
    QLabel *anweisung() const { return Anweisung; }
    QLabel *anweisung2() const { return Anweisung2; }
    TAnzeige *anzeige() const { return Anzeige; }
    QAction *ausschnittzoomen1() const { return Ausschnittzoomen1; }
    QAction *benutzerdefiniert() const { return Bereich_x_x; }
    QAction *bildschirmAusdrucken() const { return Bildschirm_ausdrucken; }
    const QCursor &cursorZoomIn() const;
    const QCursor &cursorZoomOut() const;
    QAction *druckvorschau() const { return Druckvorschau; }
    QAction *gesamtansicht() const { return Gesamtansicht; }
    QAction *gitterAnzeigen() const { return Gitter_anzeigen; }
    QAction *hilfslinienZeigen() const { return Hilfslinien_zeigen; }
    QAction *koordinatenEingebenMenue() const { return Koordinaten_eingeben_Menue; }
    QAction *mengeSchraffieren() const { return Menge_schraffieren; }
    QAction *neu() const { return Neu; }
    QFrame *panel1() const { return Panel1; }
    QLabel *panel3() const { return Panel3; }
    QMenu *popupMenu1() const { return PopupMenu1; }
    QLabel *punkt() const { return Punkt; }
    QAction *punktAnklickenMenue() const { return Punkt_anklicken_Menue; }
    QAction *punktSuchenEntfernungMenue() const { return Punkt_suchen_Entfernung_Menue; }
    QAction *punktSuchenSektorMenue() const { return Punkt_suchen_Sektor_Menue; }
    QAction *punktSuchenWinkelMenue() const { return Punkt_suchen_Winkel_Menue; }
    QLabel *statusPanel1() const { return StatusPanel1; }
    QLabel *textTitel() const { return TextTitel; }
    QTextEdit *textfeld() const { return Textfeld; }
    QTimer *timer2() const { return Timer2; }
    QLabel *titel() const { return Titel; }
    QToolBar *werkzeugleiste() const { return ToolBar; }
    QLineEdit *yKoordinate() const { return Y_Koordinate; }
    QLineEdit *xKoordinate() const { return x_Koordinate; }
    /// The item of standard range `index` (0..5, as in `Standardbereiche`) in the "Bereich" menu
    /// and in the range button's drop-down.
    QAction *bereichAktion(int index) const { return m_bereichAktion[index]; }
    QAction *popupAktion(int index) const { return m_popupAktion[index]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // ---- Controls ---------------------------------------------------------------------
    QToolBar *ToolBar = nullptr;
    TAnzeige *Anzeige = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Titel = nullptr;
    QLabel *Anweisung = nullptr;
    QLabel *Punkt = nullptr;
    QLabel *Anweisung2 = nullptr;
    QLineEdit *x_Koordinate = nullptr;
    QLineEdit *Y_Koordinate = nullptr;
    QLabel *Panel3 = nullptr;
    QFrame *Panel4 = nullptr;
    QLabel *TextTitel = nullptr;
    QTextEdit *Textfeld = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusPanel1 = nullptr; ///< status panel 1: date and time
    TAnsage *Ansage = nullptr;      ///< announcements for screen readers, not shown
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // Menu items
    QAction *Neu = nullptr;
    QAction *Bildschirm_ausdrucken = nullptr;
    QAction *Druckvorschau = nullptr;
    QAction *Voreinstellungen_aendern = nullptr;
    QAction *Programm_beenden = nullptr;
    QAction *Punkt_anklicken_Menue = nullptr;
    QAction *Koordinaten_eingeben_Menue = nullptr;
    QAction *Punkt_suchen_Winkel_Menue = nullptr;
    QAction *Punkt_suchen_Entfernung_Menue = nullptr;
    QAction *Punkt_suchen_Sektor_Menue = nullptr;
    QAction *Bereich_x_x = nullptr;
    QAction *Bereich_0_9 = nullptr;
    QAction *Bereich_0_49 = nullptr;
    QAction *Bereich_0_99 = nullptr;
    QAction *Bereich_m9_9 = nullptr;
    QAction *Bereich_m19_19 = nullptr;
    QAction *Bereich_m49_49 = nullptr;
    QAction *Ausschnittzoomen1 = nullptr;
    QAction *Gesamtansicht = nullptr;
    QAction *Gitter_anzeigen = nullptr;
    QAction *Hilfslinien_zeigen = nullptr;
    QAction *Menge_schraffieren = nullptr;
    QAction *Statistikdaten_zeigen = nullptr;
    QAction *Info1 = nullptr;
    /// The items of `PopupMenu1`: same captions, same handlers, own (unchanged) check marks.
    QAction *Popup_0_9 = nullptr, *Popup_0_49 = nullptr, *Popup_0_99 = nullptr;
    QAction *Popup_m9_9 = nullptr, *Popup_m19_19 = nullptr, *Popup_m49_49 = nullptr;


    /// The two zoom cursors ("ZOOMIN", "ZOOMOUT"), loaded when first shown: reading the
    /// images is the only image reading start-up would do.
    mutable QCursor CursorZoomIn;
    mutable QCursor CursorZoomOut;
    mutable bool m_zoomcursorGeladen = false;
    void zoomcursorLaden() const;

    void FormCreate();
    void aktionenAnlegen();
    void menuesAnlegen();
    void werkzeugleisteAnlegen();
    void seitenleisteAnlegen();
    void statusleisteAnlegen();
    /// Fonts at `faktor` times their design size; the task labels' own lines kept within
    /// `textbreite` pixels.
    void schriftenSkalieren(double faktor, int textbreite);
    void tabulatorfolgeSetzen();
    /// Keeps a checkable tool button in step with its item when only the button was toggled
    /// (the accessibility "toggle" action does that): the item is triggered as by a click.
    void knopfMitAktionAbgleichen(QToolButton *knopf, QAction *aktion);
    QSet<QAction *> m_aktionZuerst; ///< items changed before their buttons (see above)
    QSet<QAction *> m_knopfZuerst;  ///< buttons changed before their items
    /// The part of `FormResize` that places the drawing area, the side panel and their fonts;
    /// false while the window is still being built.
    bool clientLegen();
    /// Height of tool bar and status bar, which share the client area with `Anzeige`.
    int leistenhoehe() const;
    void fenstergeometrieSpeichern() const;
    void druckerVorbereiten(QPrinter &drucker) const;
    bool seiteDrucken(QPrinter &drucker);
    bool fenstergeometrieLaden();

    Uebungszustand &m_z;
    QAction *m_werkzeugAktion[16] = {};
    QAction *m_bereichAktion[6] = {}; ///< the standard range items, in `Standardbereiche` order
    QAction *m_popupAktion[6] = {};   ///< their twins in `PopupMenu1`, same order ///< the item behind `ToolButton1` … `ToolButton15`
    QActionGroup *m_spielartGruppe = nullptr;
    QActionGroup *m_bereichGruppe = nullptr;
    QToolButton *m_toolButton10 = nullptr;
    QList<QPair<QWidget *, double>> m_skalierteSchriften; ///< widget and its design point size
    QWidget *m_punktzeile = nullptr; ///< holds `Punkt` and the two fields; its size follows their fonts
    double m_massstab = 1.0;
    QSize m_gelegteGroesse; ///< client size of the last `FormResize`
    bool m_bilderAusstehend = false; ///< a `FormResize` for the pictures is queued
    bool m_druckbildInArbeit = false; ///< `Anzeigebild` holds the page's picture for a moment

    // What the checkable items do when their check mark changes, whoever changes it.
    void gitterZeigen(bool an);
    void zoommodusSetzen(bool an);
    void schraffurZeigen(bool an);

    // ---- exercise/: run set-up and answers ----------------------------------------
    void zielZiehen();
    /// Command of an exercise kind: new run of that kind, its item (and tool button) checked.
    void spielartBefehl(Spielart art, QAction *menuepunkt);
    void textfeldSetzen(const QStringList &zeilen);
    /// Shows the run's lines in `Textfeld`, centred.
    void textfeldZeigen();
    void textfeldZeileErsetzen(int index, const QString &zeile);
    void protokollEintragen(const QString &zeile);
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
    /// "Richtig" or "Falsch" in `Panel3`, also said to a screen reader.
    void urteilZeigen(bool richtig);
    /// Shows a tick or cross at grid point (x, y) for `ms` milliseconds (-1: until cleared).
    void rueckmeldungZeigen(Rueckmeldung art, int x, int y, int ms);
    void rueckmeldungLoeschen();
    /// Repaints the box of the focus cross or a verdict at grid point `punkt`.
    void ueberlagerungNeuZeichnen(QPoint punkt);

    Rueckmeldung m_rueckmeldung = Rueckmeldung::Keine;
    QPoint m_rueckmeldungsPunkt;
    QTimer *m_rueckmeldungsUhr = nullptr;
    QPoint m_fokus; ///< grid point under the focus cross
    quint64 m_laufnummer = 0;     ///< counts run set-ups, so a pause can tell its run was replaced
};

#pragma once

#include "base/fenster/aktionen.h"
#include "base/fenster/seitenleiste.h"
#include "base/fenster/statusleiste.h"
#include "view/massstab.h"

#include <QMainWindow>
#include <QSet>

#include <exception>

class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;
class TAnsage;
class TAnzeige;
class TTafel;
struct Uebungszustand;

/// The main window, a view: drawing area, side panel with the task, menu bar, tool bar and
/// status bar, laid out by `FormResize`. It holds no rule of the game. It hands its parts to
/// the controllers, which TProgramm builds and connects: the board (`tafel`), the side panel,
/// the status bar and the commands (`aktionen`).
class THauptfenster : public QMainWindow
{
    Q_OBJECT

public:
    /// Client size at design size; fonts and the side panel scale with the client height.
    static constexpr int Entwurfsbreite = ::Entwurfsbreite;
    static constexpr int Entwurfshoehe = ::Entwurfshoehe;
    static constexpr int Seitenleistenbreite = 185;

    /// `zustand` gives the board its pictures, its view and its colours, and the grid item its
    /// first check mark.
    explicit THauptfenster(Uebungszustand &zustand, QWidget *parent = nullptr);
    ~THauptfenster() override;

    /// Lays the client out from its design geometry times the current scale (never from the
    /// previous layout), then rebuilds the board's pictures for the new drawing area.
    void FormResize();
    /// Shows the message of an error no handler caught and ends the program.
    void AppException(const std::exception &fehler);

    // ---- The parts the controllers drive ---------------------------------------------
    TTafel &tafel() const { return *m_tafel; }
    TAnzeige *anzeige() const { return Anzeige; }
    const TSeitenleiste &seitenleiste() const { return m_seitenleiste; }
    const TStatusleiste &statusleiste() const { return m_statusleiste; }
    const TAktionen &aktionen() const { return m_aktionen; }
    TAnsage *ansage() const { return Ansage; }

    // ---- Controls the tests look at -----------------------------------------------------
    /// Tool button `nummer` 1..15 of the tool bar (object names `ToolButton1` … `ToolButton15`).
    QToolButton *ToolButton(int nummer) const;
    QToolBar *werkzeugleiste() const { return ToolBar; }
    QMenu *popupMenu1() const { return PopupMenu1; }
    QFrame *panel1() const { return Panel1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // ---- Controls ---------------------------------------------------------------------
    QToolBar *ToolBar = nullptr;
    TAnzeige *Anzeige = nullptr;
    TTafel *m_tafel = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QFrame *Panel4 = nullptr;
    TAnsage *Ansage = nullptr; ///< announcements for screen readers, not shown
    QMenu *PopupMenu1 = nullptr;
    TSeitenleiste m_seitenleiste;
    TStatusleiste m_statusleiste;
    TAktionen m_aktionen;

    void FormCreate();
    void aktionenAnlegen(bool gitter);
    void menuesAnlegen();
    void werkzeugleisteAnlegen();
    void seitenleisteAnlegen(Uebungszustand &zustand);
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
    bool fenstergeometrieLaden();

    QAction *m_werkzeugAktion[16] = {}; ///< the item behind `ToolButton1` … `ToolButton15`
    QActionGroup *m_spielartGruppe = nullptr;
    QActionGroup *m_bereichGruppe = nullptr;
    QToolButton *m_toolButton10 = nullptr;
    QList<QPair<QWidget *, double>> m_skalierteSchriften; ///< widget and its design point size
    QWidget *m_punktzeile = nullptr; ///< holds `Punkt` and the two fields; its size follows their fonts
    QSize m_gelegteGroesse; ///< client size of the last `FormResize`
    bool m_bilderAusstehend = false; ///< a `FormResize` for the pictures is queued
};

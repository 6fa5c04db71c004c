#include "app/hauptfenster.h"

#include "app/ansage.h"
#include "app/anzeige.h"
#include "app/uhr.h"
#include "base/fenster/meldung.h"
#include "app/werkzeugbilder.h"
#include "exercise/hinweistexte.h"
#include "base/bereiche.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

/// Holds `Punkt` and lays the two coordinate fields over the two gaps of its text
/// "(          /          )".
class TPunktzeile : public QWidget
{
public:
    TPunktzeile(QLabel *punkt, QLineEdit *x, QLineEdit *y, QWidget *parent)
        : QWidget(parent), m_punkt(punkt), m_x(x), m_y(y)
    {
        punkt->setParent(this);
        x->setParent(this);
        y->setParent(this);
        x->raise();
        y->raise();
    }
    QSize sizeHint() const override
    {
        const QSize s = m_punkt->sizeHint();
        return {s.width(), std::max(s.height(), m_x->sizeHint().height())};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        m_punkt->setGeometry(rect());
        // The gaps as the label would draw the blank task text, centred.
        const QFontMetrics fm(m_punkt->font());
        const QString leer = QStringLiteral("(          /          )");
        const int gesamt = fm.horizontalAdvance(leer);
        const int links = (width() - gesamt) / 2;
        const int klammer = fm.horizontalAdvance(QLatin1Char('('));
        const int luecke = fm.horizontalAdvance(QStringLiteral("          "));
        const int strich = fm.horizontalAdvance(QLatin1Char('/'));
        const int h = std::min(height(), m_x->sizeHint().height());
        const int oben = (height() - h) / 2;
        m_x->setGeometry(links + klammer + 1, oben, luecke - 2, h);
        m_y->setGeometry(links + klammer + luecke + strich + 1, oben, luecke - 2, h);
    }

private:
    QLabel *m_punkt;
    QLineEdit *m_x;
    QLineEdit *m_y;
};

QFrame *neuesPanel(const QString &name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

} // namespace

THauptfenster::THauptfenster(Uebungszustand &zustand, QWidget *parent)
    : QMainWindow(parent), m_z(zustand)
{
    Q_INIT_RESOURCE(quadrimundo);
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Quadrimundo - Übungen zum Koordinatensystem"));
    setWindowIcon(Werkzeugbilder::programmsymbol());

    aktionenAnlegen();
    menuesAnlegen();
    werkzeugleisteAnlegen();
    seitenleisteAnlegen();
    statusleisteAnlegen();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &THauptfenster::Timer1Timer);
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &THauptfenster::Timer2Timer);
    m_rueckmeldungsUhr = new QTimer(this);
    m_rueckmeldungsUhr->setSingleShot(true);
    connect(m_rueckmeldungsUhr, &QTimer::timeout, this, &THauptfenster::rueckmeldungLoeschen);

    Ansage = new TAnsage(this);
    tabulatorfolgeSetzen();

    FormCreate();
}

THauptfenster::~THauptfenster() = default;

void THauptfenster::FormCreate()
{
    // Hidden until start-up has created every window. The client area (tool bar, drawing area
    // with side panel, status bar) has its design size; the menu bar comes on top. The
    // smallest window, 640 × 480 with frame and caption, is exactly that window, so the design
    // size is the minimum.
    const QSize entwurf(Entwurfsbreite, Entwurfshoehe + menuBar()->sizeHint().height());
    setMinimumSize(entwurf);
    resize(entwurf);
    if (!fenstergeometrieLaden()) {
        if (const QScreen *bildschirm = screen()) {
            const QRect verfuegbar = bildschirm->availableGeometry();
            move(verfuegbar.center() - rect().center());
        }
    }

    // `Koordinatenbild` takes the drawing area's size with every resize (`Fenster_loeschen`);
    // until then a one-pixel picture marks the window as built. A screen-sized
    // picture would be written and filled in full on every redraw, most of it never shown.
    m_z.Koordinatenbild = tafelbildAnlegen(QSize(1, 1), 1.0);

    centralWidget()->resize(entwurf.width(), Entwurfshoehe - leistenhoehe());
    FormResize();

    // Keyboard preview: the window sees Shift before its controls do.
    qApp->installEventFilter(this);
}

void THauptfenster::zoomcursorLaden() const
{
    if (m_zoomcursorGeladen)
        return;
    m_zoomcursorGeladen = true;
    CursorZoomIn = QCursor(QPixmap(QStringLiteral(":/cursor/zoomin.png")), 11, 11);
    CursorZoomOut = QCursor(QPixmap(QStringLiteral(":/cursor/zoomout.png")), 11, 11);
}

const QCursor &THauptfenster::cursorZoomIn() const
{
    zoomcursorLaden();
    return CursorZoomIn;
}

const QCursor &THauptfenster::cursorZoomOut() const
{
    zoomcursorLaden();
    return CursorZoomOut;
}

void THauptfenster::aktionenAnlegen()
{
    // Every caption carries an access key ("&"); the words themselves stay as they were.
    auto aktion = [this](const char *name, const QString &text, const QString &hinweis, int bild) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setStatusTip(hinweis);
        a->setToolTip(hinweis.isEmpty() ? QString(text).remove(QLatin1Char('&')) : hinweis);
        if (bild >= 0)
            a->setIcon(Werkzeugbilder::bild(bild));
        return a;
    };

    Neu = aktion("Neu", QStringLiteral("&Neu"), QStringLiteral("Neu beginnen"), 14);
    Neu->setShortcut(QKeySequence::New);
    connect(Neu, &QAction::triggered, this, &THauptfenster::NeuClick);
    Bildschirm_ausdrucken = aktion("Bildschirm_ausdrucken", QStringLiteral("&Drucken"),
                                   QStringLiteral("Druckt den Bildschirm"), 9);
    Bildschirm_ausdrucken->setShortcut(QKeySequence::Print);
    connect(Bildschirm_ausdrucken, &QAction::triggered, this, &THauptfenster::Bildschirm_ausdruckenClick);
    Druckvorschau = aktion("Druckvorschau", QStringLiteral("Druck&vorschau"),
                           QStringLiteral("Zeigt die Seite vor dem Drucken"), -1);
    connect(Druckvorschau, &QAction::triggered, this, &THauptfenster::DruckvorschauClick);
    Voreinstellungen_aendern = aktion("Voreinstellungen_aendern", QStringLiteral("&Einstellungen"),
                                      QStringLiteral("Ändert die Grundeinstellungen"), -1);
    connect(Voreinstellungen_aendern, &QAction::triggered, this, &THauptfenster::Voreinstellungen_aendernClick);
    Programm_beenden = aktion("Programm_beenden", QStringLiteral("&Beenden"), QStringLiteral("Quadrimundo beenden"), 7);
    Programm_beenden->setShortcut(QKeySequence::Quit);
    Programm_beenden->setMenuRole(QAction::QuitRole);
    connect(Programm_beenden, &QAction::triggered, this, &THauptfenster::Programm_beendenClick);

    m_spielartGruppe = new QActionGroup(this);
    m_spielartGruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    auto spielart = [&](QAction *&ziel, const char *name, const QString &text, const QString &hinweis, int bild,
                        void (THauptfenster::*handler)()) {
        ziel = aktion(name, text, hinweis, bild);
        ziel->setCheckable(true);
        m_spielartGruppe->addAction(ziel);
        connect(ziel, &QAction::triggered, this, handler);
    };
    spielart(Punkt_anklicken_Menue, "Punkt_anklicken_Menue", QStringLiteral("Punkt &anklicken"),
             QStringLiteral("Einen Punkt im Koordinatensystem anklicken"), 0, &THauptfenster::Punkt_anklicken_MenueClick);
    spielart(Koordinaten_eingeben_Menue, "Koordinaten_eingeben_Menue", QStringLiteral("&Koordinaten eingeben"),
             QStringLiteral("Koordinaten eines angezeigten Punktes eingeben"), 1,
             &THauptfenster::Koordinaten_eingeben_MenueClick);
    spielart(Punkt_suchen_Winkel_Menue, "Punkt_suchen_Winkel_Menue", QStringLiteral("Punkt suchen (&Winkel)"),
             QStringLiteral("Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Winkel)"), 2,
             &THauptfenster::Punkt_suchen_Winkel_MenueClick);
    spielart(Punkt_suchen_Entfernung_Menue, "Punkt_suchen_Entfernung_Menue", QStringLiteral("Punkt suchen (&Entfernung)"),
             QStringLiteral("Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Entfernung)"), 3,
             &THauptfenster::Punkt_suchen_Entfernung_MenueClick);
    spielart(Punkt_suchen_Sektor_Menue, "Punkt_suchen_Sektor_Menue", QStringLiteral("Punkt suchen (&Sektor)"),
             QStringLiteral("Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Sektor)"), 4,
             &THauptfenster::Punkt_suchen_Sektor_MenueClick);

    m_bereichGruppe = new QActionGroup(this);
    m_bereichGruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    Bereich_x_x = aktion("Bereich_x_x", QStringLiteral("&Benutzerdefiniert"),
                         QStringLiteral("Stellt den Bereich des Koordinatensystems beliebig ein"), 13);
    Bereich_x_x->setCheckable(true);
    m_bereichGruppe->addAction(Bereich_x_x);
    connect(Bereich_x_x, &QAction::triggered, this, &THauptfenster::Bereich_x_xClick);

    struct Bereichseintrag
    {
        QAction **menue;
        QAction **popup;
        const char *name;
        const char *text;
        const char *hinweisBereich;
        void (THauptfenster::*handler)();
    };
    const Bereichseintrag bereiche[] = {
        {&Bereich_0_9, &Popup_0_9, "Bereich_0_9", "   &0 bis   9", "  0 bis  9", &THauptfenster::Bereich_0_9Click},
        {&Bereich_0_49, &Popup_0_49, "Bereich_0_49", "   0 bis &49", "  0 bis 49", &THauptfenster::Bereich_0_49Click},
        {&Bereich_0_99, &Popup_0_99, "Bereich_0_99", "   0 bis 9&9", "  0 bis 99", &THauptfenster::Bereich_0_99Click},
        {&Bereich_m9_9, &Popup_m9_9, "Bereich_m9_9", "  &-9 bis   9", " -9 bis  9", &THauptfenster::Bereich_m9_9Click},
        {&Bereich_m19_19, &Popup_m19_19, "Bereich_m19_19", "-&19 bis 19", "-19 bis 19", &THauptfenster::Bereich_m19_19Click},
        {&Bereich_m49_49, &Popup_m49_49, "Bereich_m49_49", "-49 &bis 49", "-49 bis 49", &THauptfenster::Bereich_m49_49Click},
    };
    // Captions and hints per standard range, in `Standardbereiche` order.
    static_assert(std::size(bereiche) == Standardbereiche.size());
    for (std::size_t i = 0; i < std::size(bereiche); ++i) {
        const Bereichseintrag &b = bereiche[i];
        const QString hinweis = QStringLiteral("Stellt den Bereich des Koordinatensystems von %1 ein")
                                    .arg(QString::fromLatin1(b.hinweisBereich));
        *b.menue = aktion(b.name, QString::fromLatin1(b.text), hinweis, -1);
        (*b.menue)->setCheckable(true);
        m_bereichGruppe->addAction(*b.menue);
        m_bereichAktion[i] = *b.menue;
        connect(*b.menue, &QAction::triggered, this, b.handler);
        // The pop-up's items call the same handlers; their own check marks stay as they are.
        *b.popup = aktion((QByteArray("Popup_") + (b.name + 8)).constData(), QString::fromLatin1(b.text), hinweis, -1);
        connect(*b.popup, &QAction::triggered, this, b.handler);
        m_popupAktion[i] = *b.popup;
    }

    Ausschnittzoomen1 = aktion("Ausschnittzoomen1", QStringLiteral("&Zoomen"), QStringLiteral("Das Koordinatensystem zoomen"), 5);
    Ausschnittzoomen1->setCheckable(true);
    connect(Ausschnittzoomen1, &QAction::toggled, this, &THauptfenster::zoommodusSetzen);
    Gesamtansicht = aktion("Gesamtansicht", QStringLiteral("&Gesamtansicht"),
                           QStringLiteral("Das gesammte Koordinatensystem anzeigen"), 6);
    connect(Gesamtansicht, &QAction::triggered, this, &THauptfenster::GesamtansichtClick);

    Gitter_anzeigen = aktion("Gitter_anzeigen", QStringLiteral("&Gitter anzeigen"),
                             QStringLiteral("Aktiviert / Deaktiviert die Anzeige eines Gitters im Koordinatensystem"), 8);
    Gitter_anzeigen->setCheckable(true);
    Gitter_anzeigen->setChecked(m_z.Gitter);
    connect(Gitter_anzeigen, &QAction::toggled, this, &THauptfenster::gitterZeigen);
    Hilfslinien_zeigen = aktion("Hilfslinien_zeigen", QStringLiteral("&Hilfe verwenden"),
                                QStringLiteral("Anzeigen von Hilfslinien zum einfacheren Lösen der Probleme"), 10);
    connect(Hilfslinien_zeigen, &QAction::triggered, this, &THauptfenster::Hilfslinien_zeigenClick);
    Menge_schraffieren = aktion("Menge_schraffieren", QStringLiteral("Menge &schraffieren"),
                                QStringLiteral("Aktiviert / Deaktiviert die Schraffierung von Mengen"), -1);
    Menge_schraffieren->setCheckable(true);
    Menge_schraffieren->setVisible(false);
    connect(Menge_schraffieren, &QAction::toggled, this, &THauptfenster::schraffurZeigen);

    Statistikdaten_zeigen = aktion("Statistikdaten_zeigen", QStringLiteral("&Ruhmeshalle"),
                                   QStringLiteral("Zeigt die Statistiken an"), 12);
    connect(Statistikdaten_zeigen, &QAction::triggered, this, &THauptfenster::Statistikdaten_zeigenClick);
    Info1 = aktion("Info1", QStringLiteral("&Info"), QString(), -1);
    Info1->setMenuRole(QAction::AboutRole);
    connect(Info1, &QAction::triggered, this, &THauptfenster::InfoClick);

    // Behind `ToolButton1` … `ToolButton15`.
    m_werkzeugAktion[1] = Punkt_anklicken_Menue;
    m_werkzeugAktion[2] = Koordinaten_eingeben_Menue;
    m_werkzeugAktion[3] = Punkt_suchen_Winkel_Menue;
    m_werkzeugAktion[4] = Punkt_suchen_Entfernung_Menue;
    m_werkzeugAktion[5] = Punkt_suchen_Sektor_Menue;
    m_werkzeugAktion[6] = Gitter_anzeigen;
    m_werkzeugAktion[7] = Hilfslinien_zeigen;
    m_werkzeugAktion[8] = Ausschnittzoomen1;
    m_werkzeugAktion[9] = Gesamtansicht;
    m_werkzeugAktion[10] = Bereich_x_x;
    m_werkzeugAktion[11] = Programm_beenden;
    m_werkzeugAktion[12] = Statistikdaten_zeigen;
    m_werkzeugAktion[13] = Bildschirm_ausdrucken;
    m_werkzeugAktion[15] = Neu;
}

void THauptfenster::menuesAnlegen()
{
    QMenu *datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->addAction(Neu);
    datei->addAction(Bildschirm_ausdrucken);
    datei->addAction(Druckvorschau);
    datei->addAction(Voreinstellungen_aendern);
    datei->addSeparator();
    datei->addAction(Programm_beenden);

    QMenu *auswahl = menuBar()->addMenu(QStringLiteral("&Auswahl"));
    auswahl->addActions(m_spielartGruppe->actions());

    QMenu *bereich = menuBar()->addMenu(QStringLiteral("&Bereich"));
    bereich->addAction(Bereich_x_x);
    QMenu *standart = bereich->addMenu(QStringLiteral("&Standartwerte"));
    standart->addActions({Bereich_0_9, Bereich_0_49, Bereich_0_99, Bereich_m9_9, Bereich_m19_19, Bereich_m49_49});
    bereich->addSeparator();
    bereich->addAction(Ausschnittzoomen1);
    bereich->addAction(Gesamtansicht);

    QMenu *hilfen = menuBar()->addMenu(QStringLiteral("&Hilfen"));
    hilfen->addAction(Gitter_anzeigen);
    hilfen->addAction(Hilfslinien_zeigen);
    hilfen->addAction(Menge_schraffieren);

    // A menu bar shows an item's image instead of its caption: the bar gets a text-only twin
    // of the item, which keeps its image for its tool button.
    auto *ruhmeshalle = menuBar()->addAction(Statistikdaten_zeigen->text());
    ruhmeshalle->setObjectName(QStringLiteral("Statistikdaten_zeigen_Menueleiste"));
    ruhmeshalle->setStatusTip(Statistikdaten_zeigen->statusTip());
    connect(ruhmeshalle, &QAction::triggered, this, &THauptfenster::Statistikdaten_zeigenClick);
    menuBar()->addAction(Info1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({Popup_0_9, Popup_0_49, Popup_0_99, Popup_m9_9, Popup_m19_19, Popup_m49_49});
}

void THauptfenster::werkzeugleisteAnlegen()
{
    ToolBar = addToolBar(QStringLiteral("Werkzeugleiste"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->toggleViewAction()->setVisible(false);
    ToolBar->setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::NoContextMenu);

    // Order and separators of the tool bar; 0 is a separator, the rest are `ToolButton` numbers.
    const int reihenfolge[] = {15, 13, 0, 1, 2, 3, 4, 5, 0, 11, 12, 0, 10, 8, 9, 0, 6, 7};
    for (int nummer : reihenfolge) {
        if (nummer == 0) {
            ToolBar->addSeparator();
            continue;
        }
        if (nummer == 10) {
            // Drop-down of the six standard ranges; the button itself opens the custom range.
            m_toolButton10 = new QToolButton(ToolBar);
            m_toolButton10->setObjectName(QStringLiteral("ToolButton10"));
            m_toolButton10->setDefaultAction(Bereich_x_x);
            m_toolButton10->setMenu(PopupMenu1);
            m_toolButton10->setPopupMode(QToolButton::MenuButtonPopup);
            m_toolButton10->setAutoRaise(true);
            knopfMitAktionAbgleichen(m_toolButton10, Bereich_x_x);
            ToolBar->addWidget(m_toolButton10);
            continue;
        }
        QAction *aktion = m_werkzeugAktion[nummer];
        ToolBar->addAction(aktion);
        if (auto *knopf = qobject_cast<QToolButton *>(ToolBar->widgetForAction(aktion))) {
            knopf->setObjectName(QStringLiteral("ToolButton%1").arg(nummer));
            // Reached by Tab like every other control; Space presses it.
            knopf->setFocusPolicy(Qt::TabFocus);
            // Grid and zoom mode follow their check mark however it is set; the kinds run on
            // "triggered" only and need their buttons kept in step.
            if (aktion->isCheckable() && aktion != Gitter_anzeigen && aktion != Ausschnittzoomen1)
                knopfMitAktionAbgleichen(knopf, aktion);
        }
    }
}

void THauptfenster::knopfMitAktionAbgleichen(QToolButton *knopf, QAction *aktion)
{
    // A click, a key or the program changes the item first, which then sets its button; only
    // a button toggled by itself (the accessibility "toggle" action does that) sets the item
    // from the button, without triggering it, so the item's command never runs. The order of
    // the two signals tells the ways apart: the item's comes first only in the latter.
    connect(aktion, &QAction::toggled, this, [this, aktion]() {
        if (!m_knopfZuerst.remove(aktion))
            m_aktionZuerst.insert(aktion);
    });
    connect(knopf, &QToolButton::toggled, this, [this, aktion](bool an) {
        if (!m_aktionZuerst.remove(aktion)) {
            m_knopfZuerst.insert(aktion);
            return;
        }
        // Once the button's signal is done: back to the old state, then as a click does.
        QTimer::singleShot(0, aktion, [aktion, an]() {
            if (aktion->isChecked() != an)
                return;
            aktion->setChecked(!an);
            aktion->trigger();
        });
    });
}

void THauptfenster::tabulatorfolgeSetzen()
{
    // The board first, then the side panel's fields, then the tool bar as it reads from left
    // to right.
    QList<QWidget *> folge{Anzeige, x_Koordinate, Y_Koordinate};
    for (QAction *a : ToolBar->actions())
        if (auto *knopf = qobject_cast<QToolButton *>(ToolBar->widgetForAction(a)))
            folge << knopf;
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

QToolButton *THauptfenster::ToolButton(int nummer) const
{
    if (nummer == 10)
        return m_toolButton10;
    if (nummer < 1 || nummer > 15 || !m_werkzeugAktion[nummer])
        return nullptr;
    return qobject_cast<QToolButton *>(ToolBar->widgetForAction(m_werkzeugAktion[nummer]));
}

void THauptfenster::seitenleisteAnlegen()
{
    // No layout in the client: `FormResize` places the drawing area and the side panel
    // from the design geometry, so their sizes never depend on an earlier layout.
    auto *mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Hauptflaeche"));
    mitte->setAutoFillBackground(true); // in the background colour, as `AnzeigePaint` sets it
    mitte->installEventFilter(this);

    Anzeige = new TAnzeige(*this, mitte);
    Panel1 = neuesPanel(QStringLiteral("Panel1"), mitte);
    // The side panel keeps the standard face while the window takes the background colour.
    QPalette flaeche = Panel1->palette();
    flaeche.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    Panel1->setPalette(flaeche);
    Panel1->setAutoFillBackground(true);
    auto *spalte = new QVBoxLayout(Panel1);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->setSpacing(2);

    auto label = [](const QString &name, QWidget *parent) {
        auto *l = new QLabel(parent);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };

    Panel2 = neuesPanel(QStringLiteral("Panel2"), Panel1);
    auto *p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(4, 6, 4, 6);
    Titel = label(QStringLiteral("Titel"), Panel2);
    Anweisung = label(QStringLiteral("Anweisung"), Panel2);
    Punkt = label(QStringLiteral("Punkt"), Panel2);
    Punkt->setWordWrap(false);
    Anweisung2 = label(QStringLiteral("Anweisung2"), Panel2);
    auto feld = [this](const QString &name, const QString &vorlesen) {
        auto *e = new QLineEdit(QStringLiteral("0"), this);
        e->setObjectName(name);
        e->setAccessibleName(vorlesen); // no label stands beside the fields
        e->setMaxLength(4);
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
        return e;
    };
    x_Koordinate = feld(QStringLiteral("x_Koordinate"), QStringLiteral("x-Koordinate"));
    Y_Koordinate = feld(QStringLiteral("Y_Koordinate"), QStringLiteral("y-Koordinate"));
    auto *punktzeile = new TPunktzeile(Punkt, x_Koordinate, Y_Koordinate, Panel2);
    m_punktzeile = punktzeile;
    p2->addWidget(Titel);
    p2->addWidget(Anweisung);
    p2->addWidget(punktzeile);
    p2->addWidget(Anweisung2);
    spalte->addWidget(Panel2);

    auto *panel3Rahmen = neuesPanel(QStringLiteral("Panel3Rahmen"), Panel1);
    auto *p3 = new QVBoxLayout(panel3Rahmen);
    p3->setContentsMargins(2, 4, 2, 4);
    Panel3 = label(QStringLiteral("Panel3"), panel3Rahmen);
    Panel3->setWordWrap(false);
    p3->addWidget(Panel3);
    spalte->addWidget(panel3Rahmen);

    Panel4 = neuesPanel(QStringLiteral("Panel4"), Panel1);
    auto *p4 = new QVBoxLayout(Panel4);
    p4->setContentsMargins(2, 2, 2, 2);
    p4->setSpacing(1);
    TextTitel = label(QStringLiteral("TextTitel"), Panel4);
    TextTitel->setWordWrap(false);
    Textfeld = new QTextEdit(Panel4);
    Textfeld->setObjectName(QStringLiteral("Textfeld"));
    Textfeld->setAccessibleName(QStringLiteral("Protokoll"));
    Textfeld->setReadOnly(true);
    Textfeld->setEnabled(false);
    Textfeld->setFrameShape(QFrame::NoFrame);
    Textfeld->setLineWrapMode(QTextEdit::NoWrap);
    Textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Textfeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The log is read in columns, so it keeps its text colour although disabled.
    QPalette pal = Textfeld->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Window));
    Textfeld->setPalette(pal);
    p4->addWidget(TextTitel);
    p4->addWidget(Textfeld, 1);
    spalte->addWidget(Panel4, 1);

    setCentralWidget(mitte);

    // Design fonts; all scale with the client height.
    const QFont grund = QApplication::font();
    auto schrift = [&](QWidget *w, double punkt, bool fett, const QFont &basis) {
        QFont f = basis;
        f.setPointSizeF(punkt);
        f.setBold(fett);
        w->setFont(f);
        m_skalierteSchriften.append({w, punkt});
    };
    const double normal = grund.pointSizeF() > 0 ? grund.pointSizeF() : 9.0;
    schrift(Titel, 15, true, grund);
    schrift(Anweisung, normal, false, grund);
    schrift(Punkt, 15, true, grund);
    schrift(Anweisung2, normal, false, grund);
    schrift(x_Koordinate, normal, false, grund);
    schrift(Y_Koordinate, normal, false, grund);
    schrift(Panel3, normal + 1, true, grund);
    const QFont festbreit = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    schrift(TextTitel, 10, false, festbreit);
    schrift(Textfeld, 10, false, festbreit);
}

void THauptfenster::statusleisteAnlegen()
{
    StatusBar = statusBar();
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    // Panel 0 is the status bar's message area (hints of menu items and tool buttons);
    // panel 1, permanent, keeps date and time visible beside it.
    StatusPanel1 = new TUhr(StatusBar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setAlignment(Qt::AlignCenter);
    StatusPanel1->setFrameShape(QFrame::StyledPanel);
    StatusPanel1->setFrameShadow(QFrame::Sunken);
    StatusBar->addPermanentWidget(StatusPanel1);
}

void THauptfenster::schriftenSkalieren(double faktor, int textbreite)
{
    // The task texts break their lines where they were written to; a font a little too
    // wide for the panel would break them once more and leave a ":" or a word alone.
    auto zeilen = [](QString Spielarttexte::*feld) {
        QStringList alle;
        for (int art = 1; art <= 5; ++art)
            alle += (spielarttexte(Spielart(art)).*feld).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
        return alle;
    };
    const QHash<QWidget *, QStringList> texte = {{Titel, zeilen(&Spielarttexte::titel)},
                                                 {Anweisung, zeilen(&Spielarttexte::anweisung)},
                                                 {Anweisung2, zeilen(&Spielarttexte::anweisung2)}};
    for (const auto &[widget, punkt] : std::as_const(m_skalierteSchriften)) {
        QFont f = widget->font();
        f.setPointSizeF(punkt * faktor);
        if (const auto it = texte.find(widget); it != texte.end()) {
            auto breitesteZeile = [&] {
                const QFontMetricsF fm(f);
                double breite = 0;
                for (const QString &z : *it)
                    breite = std::max(breite, fm.horizontalAdvance(z));
                return breite;
            };
            // Every size measured loads a font, and a font is drawn at whole pixels: the width
            // at full size tells how many pixels fit, and the steps start at the first size
            // that rounds to no more (never past the first size of 6 points or less). The
            // full size is loaded anyway, `Punkt` shows it.
            const double voll = breitesteZeile();
            double breite = voll;
            if (f.pointSizeF() > 6 && voll > textbreite - 2) {
                const double start = f.pointSizeF();
                const double dpi = widget->logicalDpiY();
                auto pixel = [dpi](double punkt) { return qRound(punkt * dpi / 72); };
                const int erlaubt = int(std::floor(pixel(start) * (textbreite - 2) / voll));
                const int bisSechs = int(std::ceil((start - 6) / 0.25));
                int ueberspringen = 0;
                while (ueberspringen < bisSechs && pixel(start - 0.25 * ueberspringen) > erlaubt)
                    ++ueberspringen;
                f.setPointSizeF(start - 0.25 * ueberspringen);
                breite = breitesteZeile();
            }
            while (f.pointSizeF() > 6 && breite > textbreite - 2) {
                f.setPointSizeF(f.pointSizeF() - 0.25);
                breite = breitesteZeile();
            }
        }
        widget->setFont(f);
    }
    // `Punkt` and the fields are laid out by hand inside their row: it has to ask again.
    if (m_punktzeile)
        m_punktzeile->updateGeometry();
}

void THauptfenster::FormResize()
{
    if (!clientLegen())
        return;
    if (m_z.Koordinatenbild.isNull())
        return; // still being built
    Fenster_loeschen();
    // At the screen's device resolution; the geometry stays in logical pixels.
    m_z.Anzeigebild = tafelbildAnlegen(Anzeige->size().expandedTo(QSize(1, 1)), Anzeige->devicePixelRatioF());
    m_z.Anzeigebild.fill(m_z.Hintergrundfarbe.aufloesen());
    Array_initalisieren(m_z.X_Begin, m_z.X_Ende, m_z.Y_Begin, m_z.Y_Ende);
    AnzeigePaint();
}

bool THauptfenster::clientLegen()
{
    QWidget *mitte = centralWidget();
    if (!mitte || !Anzeige || !Panel1)
        return false;
    const QSize client = mitte->size();
    m_gelegteGroesse = client;
    // The scale compares the whole client area, tool bar and status bar included, with its
    // design size.
    m_massstab = tafelmassstab(client.width(), client.height() + leistenhoehe());
    const int leiste = std::min(client.width(), skaliert(Seitenleistenbreite, m_massstab));
    // The labels' room: the panel less two frames and the margins around them.
    schriftenSkalieren(m_massstab, leiste - 16);
    Anzeige->setGeometry(0, 0, client.width() - leiste, client.height());
    Panel1->setGeometry(client.width() - leiste, 0, leiste, client.height());
    // At once, not at the next layout pass: the side panel's texts must fit before anything
    // is shown, and tests look at them right after a resize.
    for (QWidget *w : Panel1->findChildren<QWidget *>())
        if (w->layout())
            w->layout()->invalidate();
    if (QLayout *l = Panel1->layout())
        l->activate();

    // Status panel 1 is permanent, so the message area keeps whatever room is left.
    const QFontMetrics fm(StatusPanel1->font());
    StatusPanel1->setMinimumWidth(fm.horizontalAdvance(StatusPanel1->text()) + 16);
    m_z.Letzte_Hoehe = client.height() + leistenhoehe();
    return true;
}

int THauptfenster::leistenhoehe() const
{
    return ToolBar->sizeHint().height() + StatusBar->sizeHint().height();
}

void THauptfenster::fenstergeometrieSpeichern() const
{
    QSettings ablage(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quadrimundo"),
                     QStringLiteral("fenster"));
    ablage.setValue(QStringLiteral("Hauptfenster/Geometrie"), saveGeometry());
}

bool THauptfenster::fenstergeometrieLaden()
{
    const QSettings ablage(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quadrimundo"),
                           QStringLiteral("fenster"));
    const QByteArray geometrie = ablage.value(QStringLiteral("Hauptfenster/Geometrie")).toByteArray();
    return !geometrie.isEmpty() && restoreGeometry(geometrie);
}

bool THauptfenster::eventFilter(QObject *watched, QEvent *event)
{
    // The client's resize arrives here twice (its own filter and the keyboard preview).
    // The layout at once; the pictures right after the window's own layout pass, since a
    // repaint lets events run, and a second resize inside that pass breaks the main window's
    // tool-bar animation.
    if (event->type() == QEvent::Resize && watched == centralWidget()
        && static_cast<QResizeEvent *>(event)->size() != m_gelegteGroesse) {
        clientLegen();
        if (!m_bilderAusstehend) {
            m_bilderAusstehend = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_bilderAusstehend = false;
                    FormResize();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && (watched == x_Koordinate || watched == Y_Koordinate)) {
        auto *taste = static_cast<QKeyEvent *>(event);
        QChar zeichen;
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
            zeichen = QChar(13);
        else if (!taste->text().isEmpty() && taste->text().at(0).isPrint())
            zeichen = taste->text().at(0).toUpper();
        // Deleting keys clean the field as well, and then delete as usual.
        const bool loeschtaste = taste->key() == Qt::Key_Backspace || taste->key() == Qt::Key_Delete;
        if (loeschtaste)
            zeichen = QChar(taste->key() == Qt::Key_Backspace ? 8 : 127);
        if (!zeichen.isNull()) {
            if (watched == x_Koordinate)
                x_KoordinateKeyPress(zeichen);
            else
                Y_KoordinateKeyPress(zeichen);
            if (zeichen == QChar(13))
                return true;
            if (loeschtaste)
                return QMainWindow::eventFilter(watched, event);
            // The field inserts the character itself, in capitals.
            auto *feld = static_cast<QLineEdit *>(watched);
            if (feld->isEnabled() && feld->isVisible() && !feld->isReadOnly())
                feld->insert(QString(zeichen));
            return true;
        }
    }
    // Escape leaves zoom mode wherever the focus is in this window.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && Ausschnittzoomen1->isChecked() && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        Ausschnittzoomen1->trigger();
        return true;
    }
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && isActiveWindow()) {
        auto *taste = static_cast<QKeyEvent *>(event);
        if (taste->key() == Qt::Key_Shift && !taste->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                FormKeyDown(taste->modifiers() | Qt::ShiftModifier);
            else
                FormKeyUp(taste->modifiers() & ~Qt::ShiftModifier);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void THauptfenster::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program. Only the window's place is kept, in the
    // user's own configuration, so the next start opens where this one ended.
    fenstergeometrieSpeichern();
    event->accept();
    QApplication::quit();
}

void THauptfenster::AppException(const std::exception &fehler)
{
    meldungZeigen(nullptr, QMessageBox::Critical, QApplication::applicationName(), QString::fromUtf8(fehler.what()));
    QCoreApplication::exit(1);
}

void THauptfenster::einstellungenAnwenden(Spielart standartspielart)
{
    // The grid follows its item; the item's toggle redraws, so only on a change.
    Gitter_anzeigen->setChecked(m_z.Gitter);
    switch (standartspielart) {
    case Spielart::Punkt_anklicken: Punkt_anklicken_MenueClick(); break;
    case Spielart::Koordinaten_eingeben: Koordinaten_eingeben_MenueClick(); break;
    case Spielart::Punkt_suchen_Winkel: Punkt_suchen_Winkel_MenueClick(); break;
    case Spielart::Punkt_suchen_Entfernung: Punkt_suchen_Entfernung_MenueClick(); break;
    case Spielart::Punkt_suchen_Sektor: Punkt_suchen_Sektor_MenueClick(); break;
    default:
        // No run to set up, which would draw anew: the repaint shows the new colours (and
        // gives the drawing area the background colour).
        Koordinatensystem_zeichnen();
        AnzeigePaint();
        break;
    }
}

void THauptfenster::NeuClick()
{
    Spiel_initalisieren(Spielart{});
}

void THauptfenster::Programm_beendenClick()
{
    close();
}

void THauptfenster::InfoClick()
{
    emit infoGewuenscht();
}

void THauptfenster::Statistikdaten_zeigenClick()
{
    emit ruhmeshalleGewuenscht();
}

void THauptfenster::ToolButton10Click()
{
    Bereich_x_xClick();
}

void THauptfenster::Voreinstellungen_aendernClick()
{
    emit einstellungenGewuenscht();
}

#include "app/hauptfenster.h"

#include "app/uebungszustand.h"
#include "app/uhr.h"
#include "base/fenster/werkzeugbilder.h"
#include "base/bereiche.h"
#include "base/fenster/ansage.h"
#include "base/fenster/meldung.h"
#include "exercise/hinweistexte.h"
#include "view/fenster/anzeige.h"
#include "view/fenster/tafel.h"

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
    : QMainWindow(parent)
{
    Q_INIT_RESOURCE(quadrimundo);
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Quadrimundo - Übungen zum Koordinatensystem"));
    setWindowIcon(Werkzeugbilder::programmsymbol());

    aktionenAnlegen(zustand.Gitter);
    menuesAnlegen();
    werkzeugleisteAnlegen();
    seitenleisteAnlegen(zustand);
    statusleisteAnlegen();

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

    // The board's pictures take the drawing area's size with every resize; until then a
    // one-pixel picture marks the window as built.
    m_tafel->anlegen();

    centralWidget()->resize(entwurf.width(), Entwurfshoehe - leistenhoehe());
    FormResize();

    // Keyboard preview: Escape leaves zoom mode wherever the focus is.
    qApp->installEventFilter(this);
}

void THauptfenster::aktionenAnlegen(bool gitter)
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

    m_aktionen.Neu = aktion("Neu", QStringLiteral("&Neu"), QStringLiteral("Neu beginnen"), 14);
    m_aktionen.Neu->setShortcut(QKeySequence::New);
    m_aktionen.Bildschirm_ausdrucken = aktion("Bildschirm_ausdrucken", QStringLiteral("&Drucken"),
                                   QStringLiteral("Druckt den Bildschirm"), 9);
    m_aktionen.Bildschirm_ausdrucken->setShortcut(QKeySequence::Print);
    m_aktionen.Druckvorschau = aktion("Druckvorschau", QStringLiteral("Druck&vorschau"),
                           QStringLiteral("Zeigt die Seite vor dem Drucken"), -1);
    m_aktionen.Schwarz_auf_Weiss_drucken =
        aktion("Schwarz_auf_Weiss_drucken", QStringLiteral("&Schwarz auf Weiß drucken"),
               QStringLiteral("Druckt mit weißem Hintergrund und schwarzen Achsen"), -1);
    m_aktionen.Schwarz_auf_Weiss_drucken->setCheckable(true);
    m_aktionen.Arbeitsblatt_drucken = aktion("Arbeitsblatt_drucken", QStringLiteral("&Arbeitsblatt drucken…"),
                                             QStringLiteral("Druckt ein Arbeitsblatt mit Lösungen"), -1);
    m_aktionen.Voreinstellungen_aendern = aktion("Voreinstellungen_aendern", QStringLiteral("&Einstellungen"),
                                      QStringLiteral("Ändert die Grundeinstellungen"), -1);
    m_aktionen.Programm_beenden = aktion("Programm_beenden", QStringLiteral("&Beenden"), QStringLiteral("Quadrimundo beenden"), 7);
    m_aktionen.Programm_beenden->setShortcut(QKeySequence::Quit);
    m_aktionen.Programm_beenden->setMenuRole(QAction::QuitRole);
    connect(m_aktionen.Programm_beenden, &QAction::triggered, this, &QWidget::close);

    m_spielartGruppe = new QActionGroup(this);
    m_spielartGruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    auto spielart = [&](QAction *&ziel, const char *name, const QString &text, const QString &hinweis, int bild) {
        ziel = aktion(name, text, hinweis, bild);
        ziel->setCheckable(true);
        m_spielartGruppe->addAction(ziel);
    };
    spielart(m_aktionen.Punkt_anklicken_Menue, "Punkt_anklicken_Menue", QStringLiteral("Punkt &anklicken"),
             QStringLiteral("Einen Punkt im Koordinatensystem anklicken"), 0);
    spielart(m_aktionen.Koordinaten_eingeben_Menue, "Koordinaten_eingeben_Menue", QStringLiteral("&Koordinaten eingeben"),
             QStringLiteral("Koordinaten eines angezeigten Punktes eingeben"), 1);
    spielart(m_aktionen.Punkt_suchen_Winkel_Menue, "Punkt_suchen_Winkel_Menue", QStringLiteral("Punkt suchen (&Winkel)"),
             QStringLiteral("Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Winkel)"), 2);
    spielart(m_aktionen.Punkt_suchen_Entfernung_Menue, "Punkt_suchen_Entfernung_Menue", QStringLiteral("Punkt suchen (&Entfernung)"),
             QStringLiteral("Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Entfernung)"), 3);
    spielart(m_aktionen.Punkt_suchen_Sektor_Menue, "Punkt_suchen_Sektor_Menue", QStringLiteral("Punkt suchen (&Sektor)"),
             QStringLiteral("Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Sektor)"), 4);

    m_bereichGruppe = new QActionGroup(this);
    m_bereichGruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    m_aktionen.Bereich_x_x = aktion("Bereich_x_x", QStringLiteral("&Benutzerdefiniert"),
                         QStringLiteral("Stellt den Bereich des Koordinatensystems beliebig ein"), 13);
    m_aktionen.Bereich_x_x->setCheckable(true);
    m_bereichGruppe->addAction(m_aktionen.Bereich_x_x);

    struct Bereichseintrag
    {
        const char *name;
        const char *text;
        const char *hinweisBereich;
    };
    const Bereichseintrag bereiche[] = {
        {"Bereich_0_9", "   &0 bis   9", "  0 bis  9"},
        {"Bereich_0_49", "   0 bis &49", "  0 bis 49"},
        {"Bereich_0_99", "   0 bis 9&9", "  0 bis 99"},
        {"Bereich_m9_9", "  &-9 bis   9", " -9 bis  9"},
        {"Bereich_m19_19", "-&19 bis 19", "-19 bis 19"},
        {"Bereich_m49_49", "-49 &bis 49", "-49 bis 49"},
    };
    // Captions and hints per standard range, in `Standardbereiche` order.
    static_assert(std::size(bereiche) == Standardbereiche.size());
    for (std::size_t i = 0; i < std::size(bereiche); ++i) {
        const Bereichseintrag &b = bereiche[i];
        const QString hinweis = QStringLiteral("Stellt den Bereich des Koordinatensystems von %1 ein")
                                    .arg(QString::fromLatin1(b.hinweisBereich));
        QAction *menue = aktion(b.name, QString::fromLatin1(b.text), hinweis, -1);
        menue->setCheckable(true);
        m_bereichGruppe->addAction(menue);
        m_aktionen.Bereich[i] = menue;
        // The pop-up's items do the same; their own check marks stay as they are.
        m_aktionen.Popup[i] = aktion((QByteArray("Popup_") + (b.name + 8)).constData(), QString::fromLatin1(b.text), hinweis, -1);
    }

    m_aktionen.Ausschnittzoomen1 = aktion("Ausschnittzoomen1", QStringLiteral("&Zoomen"), QStringLiteral("Das Koordinatensystem zoomen"), 5);
    m_aktionen.Ausschnittzoomen1->setCheckable(true);
    m_aktionen.Gesamtansicht = aktion("Gesamtansicht", QStringLiteral("&Gesamtansicht"),
                           QStringLiteral("Das gesammte Koordinatensystem anzeigen"), 6);

    m_aktionen.Gitter_anzeigen = aktion("Gitter_anzeigen", QStringLiteral("&Gitter anzeigen"),
                             QStringLiteral("Aktiviert / Deaktiviert die Anzeige eines Gitters im Koordinatensystem"), 8);
    m_aktionen.Gitter_anzeigen->setCheckable(true);
    m_aktionen.Gitter_anzeigen->setChecked(gitter);
    m_aktionen.Hilfslinien_zeigen = aktion("Hilfslinien_zeigen", QStringLiteral("&Hilfe verwenden"),
                                QStringLiteral("Anzeigen von Hilfslinien zum einfacheren Lösen der Probleme"), 10);
    m_aktionen.Menge_schraffieren = aktion("Menge_schraffieren", QStringLiteral("Menge &schraffieren"),
                                QStringLiteral("Aktiviert / Deaktiviert die Schraffierung von Mengen"), -1);
    m_aktionen.Menge_schraffieren->setCheckable(true);
    m_aktionen.Menge_schraffieren->setVisible(false);
    m_aktionen.Benutzerhandbuch = aktion("Benutzerhandbuch", QStringLiteral("&Benutzerhandbuch"),
                                         QStringLiteral("Zeigt das Benutzerhandbuch"), -1);
    m_aktionen.Benutzerhandbuch->setShortcut(QKeySequence::HelpContents);

    m_aktionen.Statistikdaten_zeigen = aktion("Statistikdaten_zeigen", QStringLiteral("&Ruhmeshalle"),
                                   QStringLiteral("Zeigt die Statistiken an"), 12);
    m_aktionen.Info1 = aktion("Info1", QStringLiteral("&Info"), QString(), -1);
    m_aktionen.Info1->setMenuRole(QAction::AboutRole);

    // Behind `ToolButton1` … `ToolButton15`.
    m_werkzeugAktion[1] = m_aktionen.Punkt_anklicken_Menue;
    m_werkzeugAktion[2] = m_aktionen.Koordinaten_eingeben_Menue;
    m_werkzeugAktion[3] = m_aktionen.Punkt_suchen_Winkel_Menue;
    m_werkzeugAktion[4] = m_aktionen.Punkt_suchen_Entfernung_Menue;
    m_werkzeugAktion[5] = m_aktionen.Punkt_suchen_Sektor_Menue;
    m_werkzeugAktion[6] = m_aktionen.Gitter_anzeigen;
    m_werkzeugAktion[7] = m_aktionen.Hilfslinien_zeigen;
    m_werkzeugAktion[8] = m_aktionen.Ausschnittzoomen1;
    m_werkzeugAktion[9] = m_aktionen.Gesamtansicht;
    m_werkzeugAktion[10] = m_aktionen.Bereich_x_x;
    m_werkzeugAktion[11] = m_aktionen.Programm_beenden;
    m_werkzeugAktion[12] = m_aktionen.Statistikdaten_zeigen;
    m_werkzeugAktion[13] = m_aktionen.Bildschirm_ausdrucken;
    m_werkzeugAktion[15] = m_aktionen.Neu;
}

void THauptfenster::menuesAnlegen()
{
    QMenu *datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->addAction(m_aktionen.Neu);
    datei->addAction(m_aktionen.Bildschirm_ausdrucken);
    datei->addAction(m_aktionen.Druckvorschau);
    datei->addAction(m_aktionen.Schwarz_auf_Weiss_drucken);
    datei->addAction(m_aktionen.Arbeitsblatt_drucken);
    datei->addAction(m_aktionen.Voreinstellungen_aendern);
    datei->addSeparator();
    datei->addAction(m_aktionen.Programm_beenden);

    QMenu *auswahl = menuBar()->addMenu(QStringLiteral("&Auswahl"));
    auswahl->addActions(m_spielartGruppe->actions());

    QMenu *bereich = menuBar()->addMenu(QStringLiteral("&Bereich"));
    bereich->addAction(m_aktionen.Bereich_x_x);
    QMenu *standart = bereich->addMenu(QStringLiteral("&Standartwerte"));
    for (QAction *a : m_aktionen.Bereich)
        standart->addAction(a);
    bereich->addSeparator();
    bereich->addAction(m_aktionen.Ausschnittzoomen1);
    bereich->addAction(m_aktionen.Gesamtansicht);

    QMenu *hilfen = menuBar()->addMenu(QStringLiteral("&Hilfen"));
    hilfen->addAction(m_aktionen.Gitter_anzeigen);
    hilfen->addAction(m_aktionen.Hilfslinien_zeigen);
    hilfen->addAction(m_aktionen.Menge_schraffieren);
    hilfen->addSeparator();
    hilfen->addAction(m_aktionen.Benutzerhandbuch);

    // A menu bar shows an item's image instead of its caption: the bar gets a text-only twin
    // of the item, which keeps its image for its tool button.
    auto *ruhmeshalle = menuBar()->addAction(m_aktionen.Statistikdaten_zeigen->text());
    ruhmeshalle->setObjectName(QStringLiteral("Statistikdaten_zeigen_Menueleiste"));
    ruhmeshalle->setStatusTip(m_aktionen.Statistikdaten_zeigen->statusTip());
    connect(ruhmeshalle, &QAction::triggered, m_aktionen.Statistikdaten_zeigen, &QAction::trigger);
    menuBar()->addAction(m_aktionen.Info1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (QAction *a : m_aktionen.Popup)
        PopupMenu1->addAction(a);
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
            m_toolButton10->setDefaultAction(m_aktionen.Bereich_x_x);
            m_toolButton10->setMenu(PopupMenu1);
            m_toolButton10->setPopupMode(QToolButton::MenuButtonPopup);
            m_toolButton10->setAutoRaise(true);
            knopfMitAktionAbgleichen(m_toolButton10, m_aktionen.Bereich_x_x);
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
            if (aktion->isCheckable() && aktion != m_aktionen.Gitter_anzeigen && aktion != m_aktionen.Ausschnittzoomen1)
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
    QList<QWidget *> folge{Anzeige, m_seitenleiste.x_Koordinate, m_seitenleiste.Y_Koordinate};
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

void THauptfenster::seitenleisteAnlegen(Uebungszustand &zustand)
{
    // No layout in the client: `FormResize` places the drawing area and the side panel
    // from the design geometry, so their sizes never depend on an earlier layout.
    auto *mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Hauptflaeche"));
    mitte->setAutoFillBackground(true); // in the background colour, as `AnzeigePaint` sets it
    mitte->installEventFilter(this);

    Anzeige = new TAnzeige(mitte);
    m_tafel = new TTafel(*Anzeige, *mitte, zustand, zustand, zustand, this);
    // Moved to a screen of another ratio: laid out and drawn anew for that one.
    connect(m_tafel, &TTafel::bilderVeraltet, this, &THauptfenster::FormResize, Qt::QueuedConnection);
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
    m_seitenleiste.Titel = label(QStringLiteral("Titel"), Panel2);
    m_seitenleiste.Anweisung = label(QStringLiteral("Anweisung"), Panel2);
    m_seitenleiste.Punkt = label(QStringLiteral("Punkt"), Panel2);
    m_seitenleiste.Punkt->setWordWrap(false);
    m_seitenleiste.Anweisung2 = label(QStringLiteral("Anweisung2"), Panel2);
    auto feld = [this](const QString &name, const QString &vorlesen) {
        auto *e = new QLineEdit(QStringLiteral("0"), this);
        e->setObjectName(name);
        e->setAccessibleName(vorlesen); // no label stands beside the fields
        e->setMaxLength(4);
        e->setAlignment(Qt::AlignCenter);
        return e;
    };
    m_seitenleiste.x_Koordinate = feld(QStringLiteral("x_Koordinate"), QStringLiteral("x-Koordinate"));
    m_seitenleiste.Y_Koordinate = feld(QStringLiteral("Y_Koordinate"), QStringLiteral("y-Koordinate"));
    auto *punktzeile = new TPunktzeile(m_seitenleiste.Punkt, m_seitenleiste.x_Koordinate, m_seitenleiste.Y_Koordinate, Panel2);
    m_punktzeile = punktzeile;
    p2->addWidget(m_seitenleiste.Titel);
    p2->addWidget(m_seitenleiste.Anweisung);
    p2->addWidget(punktzeile);
    p2->addWidget(m_seitenleiste.Anweisung2);
    spalte->addWidget(Panel2);

    auto *panel3Rahmen = neuesPanel(QStringLiteral("Panel3Rahmen"), Panel1);
    auto *p3 = new QVBoxLayout(panel3Rahmen);
    p3->setContentsMargins(2, 4, 2, 4);
    m_seitenleiste.Panel3 = label(QStringLiteral("Panel3"), panel3Rahmen);
    m_seitenleiste.Panel3->setWordWrap(false);
    p3->addWidget(m_seitenleiste.Panel3);
    spalte->addWidget(panel3Rahmen);

    Panel4 = neuesPanel(QStringLiteral("Panel4"), Panel1);
    auto *p4 = new QVBoxLayout(Panel4);
    p4->setContentsMargins(2, 2, 2, 2);
    p4->setSpacing(1);
    m_seitenleiste.TextTitel = label(QStringLiteral("TextTitel"), Panel4);
    m_seitenleiste.TextTitel->setWordWrap(false);
    m_seitenleiste.Textfeld = new QTextEdit(Panel4);
    m_seitenleiste.Textfeld->setObjectName(QStringLiteral("Textfeld"));
    m_seitenleiste.Textfeld->setAccessibleName(QStringLiteral("Protokoll"));
    m_seitenleiste.Textfeld->setReadOnly(true);
    m_seitenleiste.Textfeld->setEnabled(false);
    m_seitenleiste.Textfeld->setFrameShape(QFrame::NoFrame);
    m_seitenleiste.Textfeld->setLineWrapMode(QTextEdit::NoWrap);
    m_seitenleiste.Textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_seitenleiste.Textfeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The log is read in columns, so it keeps its text colour although disabled.
    QPalette pal = m_seitenleiste.Textfeld->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Window));
    m_seitenleiste.Textfeld->setPalette(pal);
    p4->addWidget(m_seitenleiste.TextTitel);
    p4->addWidget(m_seitenleiste.Textfeld, 1);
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
    schrift(m_seitenleiste.Titel, 15, true, grund);
    schrift(m_seitenleiste.Anweisung, normal, false, grund);
    schrift(m_seitenleiste.Punkt, 15, true, grund);
    schrift(m_seitenleiste.Anweisung2, normal, false, grund);
    schrift(m_seitenleiste.x_Koordinate, normal, false, grund);
    schrift(m_seitenleiste.Y_Koordinate, normal, false, grund);
    schrift(m_seitenleiste.Panel3, normal + 1, true, grund);
    const QFont festbreit = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    schrift(m_seitenleiste.TextTitel, 10, false, festbreit);
    schrift(m_seitenleiste.Textfeld, 10, false, festbreit);
}

void THauptfenster::statusleisteAnlegen()
{
    m_statusleiste.StatusBar = statusBar();
    m_statusleiste.StatusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusleiste.StatusBar->setSizeGripEnabled(true);
    // Panel 0 is the status bar's message area (hints of menu items and tool buttons);
    // panel 1, permanent, keeps date and time visible beside it.
    m_statusleiste.StatusPanel1 = new TUhr(m_statusleiste.StatusBar);
    m_statusleiste.StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    m_statusleiste.StatusPanel1->setAlignment(Qt::AlignCenter);
    m_statusleiste.StatusPanel1->setFrameShape(QFrame::StyledPanel);
    m_statusleiste.StatusPanel1->setFrameShadow(QFrame::Sunken);
    m_statusleiste.StatusBar->addPermanentWidget(m_statusleiste.StatusPanel1);
    m_statusleiste.Timer1 = new QTimer(this);
    m_statusleiste.Timer1->setObjectName(QStringLiteral("Timer1"));
    m_statusleiste.Timer1->setInterval(500);
    m_statusleiste.Timer1->start();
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
    const QHash<QWidget *, QStringList> texte = {{m_seitenleiste.Titel, zeilen(&Spielarttexte::titel)},
                                                 {m_seitenleiste.Anweisung, zeilen(&Spielarttexte::anweisung)},
                                                 {m_seitenleiste.Anweisung2, zeilen(&Spielarttexte::anweisung2)}};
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
    m_tafel->bilderAnlegen();
}

bool THauptfenster::clientLegen()
{
    QWidget *mitte = centralWidget();
    if (!mitte || !Anzeige || !Panel1 || !m_tafel)
        return false;
    const QSize client = mitte->size();
    m_gelegteGroesse = client;
    // The scale compares the whole client area, tool bar and status bar included, with its
    // design size.
    const double massstab = tafelmassstab(client.width(), client.height() + leistenhoehe());
    m_tafel->massstabSetzen(massstab);
    const int leiste = std::min(client.width(), skaliert(Seitenleistenbreite, massstab));
    // The labels' room: the panel less two frames and the margins around them.
    schriftenSkalieren(massstab, leiste - 16);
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
    const QFontMetrics fm(m_statusleiste.StatusPanel1->font());
    m_statusleiste.StatusPanel1->setMinimumWidth(fm.horizontalAdvance(m_statusleiste.StatusPanel1->text()) + 16);
    return true;
}

int THauptfenster::leistenhoehe() const
{
    return ToolBar->sizeHint().height() + m_statusleiste.StatusBar->sizeHint().height();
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
    // Escape leaves zoom mode wherever the focus is in this window.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && m_aktionen.Ausschnittzoomen1->isChecked() && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        m_aktionen.Ausschnittzoomen1->trigger();
        return true;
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

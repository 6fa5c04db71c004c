// The main window, its commands, start-up with splash, resizing and the error handler.
#include "app/anwendung.h"
#include "view/fenster/anzeige.h"
#include "app/hauptfenster.h"
#include "app/programm.h"
#include "base/fenster/werkzeugbilder.h"
#include "auxiliary/fenster/aboutbox.h"
#include "auxiliary/fenster/handbuch.h"
#include "base/fenster/meldung.h"
#include "exercise/hinweistexte.h"
#include "score/fenster/highscoretabelle.h"
#include "view/fenster/bereich_waehlen.h"
#include "testhilfe.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSpinBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QSettings>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <random>
#include <stdexcept>

namespace {

// Renders the icon at 16 × 16 with a device pixel ratio of 1 and converts it to ARGB32. Two icons
// from different sources then compare pixel by pixel, because QImage equality also compares the
// format and QIcon has no value equality of its own.
QImage gemalt(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// Where every part of the client lies and how large its fonts are: two layouts are the same
/// exactly when these are.
QStringList layoutVon(THauptfenster &hf, const Uebungszustand &z)
{
    // Builds one line per visible descendant of the client: its objectName, its position relative
    // to the client, its size and its font's point size. The board's own state follows at the end.
    // findChildren returns the same order for one window, so two lists compare element by element.
    QStringList teile;
    QWidget *client = hf.centralWidget();
    for (QWidget *w : client->findChildren<QWidget *>()) {
        // Hidden widgets are skipped, so that only what the user sees has to agree between two
        // ways of reaching a size.
        if (!w->isVisible())
            continue;
        // mapTo gives the position in client coordinates even for nested widgets, so a shifted
        // intermediate container shows up as a difference.
        const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
        teile << QStringLiteral("%1 %2,%3 %4x%5 %6").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width())
                     .arg(r.height()).arg(w->font().pointSizeF());
    }
    // Scale, image size and the pixel place of grid point (9,9) catch a layout whose widgets match
    // but whose drawing was not recomputed for the new size.
    teile << QStringLiteral("Massstab %1 Bild %2x%3 Punkt(9,9) %4,%5")
                 .arg(hf.tafel().Massstab())
                 .arg(z.Anzeigebild.width())
                 .arg(z.Anzeigebild.height())
                 .arg(z.Punkte(9, 9).Pixel_X)
                 .arg(z.Punkte(9, 9).Pixel_Y);
    return teile;
}

// Resizes and waits until the window really has that size. A window manager may apply a resize
// only later.
void groesseSetzen(THauptfenster &hf, const QSize &groesse)
{
    hf.resize(groesse);
    // A request below the minimum size is clamped by Qt, so the expected size is
    // expandedTo(minimumSize()). For example, asking for 600 × 400 with a larger minimum waits for
    // the minimum instead. After 2000 ms without a match the test fails.
    QTRY_COMPARE_WITH_TIMEOUT(hf.size(), groesse.expandedTo(hf.minimumSize()), 2000);
    // Lets pending resize and layout events run before the caller inspects geometry.
    QCoreApplication::processEvents();
}

} // namespace

// Programmumgebung is a protected base, so its helpers are used directly in every test: gestartet,
// m_programm, m_ordner, m_meldungen, beiNaechstemDialog and the message hooks.
class TestApp : public QObject, protected Programmumgebung
{
    Q_OBJECT

private slots:
    // Runs before each test function and cleanup() runs after it. Every test therefore gets a
    // fresh environment, including those that reset m_programm themselves.
    void init() { umgebungAnlegen(); }
    void cleanup() { umgebungAbbauen(); }

    // Supplies the rows; QtTest runs befehlstabelle once per row.
    void befehlstabelle_data();
    void befehlstabelle();
    void werkzeugknoepfeSpiegelnIhrenMenuepunkt();
    void menueleisteHatDieBefehleInIhrerOrdnung();
    void startOrdnungZeigtSplashUndFensterZuletzt();
    void startLaesstStandardspielImBereich0bis9Laufen();
    void groessenaenderungBehaeltLaufUndUhr();
    void groessenfolgenEndenImLayoutDesDirektenWegs();
    void seitenleisteZeigtIhreTexteGanz();
    void fensterplatzWirdProBenutzerGemerkt();
    void fehlerImHandlerZeigtMeldungUndBeendet();
    void infoZeigtVersionOhneFortschrittsbalken();
    void webverknuepfungWirdNebenDemProgrammGesucht();
    void meldungOhneTitelBleibtLeerUndEnterWaehltDenStandardknopf();
    void jederMenuepunktHatEineEigeneZugriffstaste();
    void ruhmeshalleUndInfoOeffnenMitAltTaste();
    void tabulatorErreichtJedesBedienelement();
    void neuerBereichStartetLaufUndLaufZeigtGanzenBereich_data();
    void neuerBereichStartetLaufUndLaufZeigtGanzenBereich();
    void f1UndMenuepunktZeigenDasBenutzerhandbuch();

};

// One row per menu command. The row name doubles as the action's objectName.
void TestApp::befehlstabelle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<int>("bild");        // -1: none
    QTest::addColumn<int>("werkzeugknopf"); // 0: none
    QTest::addColumn<bool>("abhakbar");

    // The name is Latin-1 and serves both as the row tag and as the lookup key. Caption and hint
    // go through fromUtf8 because they contain umlauts and an ellipsis.
    auto zeile = [](const char *name, const char *text, const char *hinweis, int bild, int knopf, bool abhakbar) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << QString::fromUtf8(hinweis)
                            << bild << knopf << abhakbar;
    };
    // As an example, "Neu" must show Werkzeugbilder image 14 and be the default action of
    // ToolButton15. It is not checkable.
    zeile("Neu", "&Neu", "Neu beginnen", 14, 15, false);
    zeile("Bildschirm_ausdrucken", "&Drucken", "Druckt den Bildschirm", 9, 13, false);
    zeile("Druckvorschau", "Druck&vorschau", "Zeigt die Seite vor dem Drucken", -1, 0, false);
    zeile("Schwarz_auf_Weiss_drucken", "&Schwarz auf Weiß drucken", "Druckt mit weißem Hintergrund und schwarzen Achsen",
          -1, 0, true);
    zeile("Arbeitsblatt_drucken", "&Arbeitsblatt drucken…", "Druckt ein Arbeitsblatt mit Lösungen", -1, 0, false);
    zeile("Voreinstellungen_aendern", "&Einstellungen", "Ändert die Grundeinstellungen", -1, 0, false);
    zeile("Programm_beenden", "&Beenden", "Quadrimundo beenden", 7, 11, false);
    zeile("Punkt_anklicken_Menue", "Punkt &anklicken", "Einen Punkt im Koordinatensystem anklicken", 0, 1, true);
    zeile("Koordinaten_eingeben_Menue", "&Koordinaten eingeben", "Koordinaten eines angezeigten Punktes eingeben", 1, 2,
          true);
    zeile("Punkt_suchen_Winkel_Menue", "Punkt suchen (&Winkel)",
          "Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Winkel)", 2, 3, true);
    zeile("Punkt_suchen_Entfernung_Menue", "Punkt suchen (&Entfernung)",
          "Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Entfernung)", 3, 4, true);
    zeile("Punkt_suchen_Sektor_Menue", "Punkt suchen (&Sektor)",
          "Einen im Koordinatensystem versteckten Punkt suchen (Hilfe : Sektor)", 4, 5, true);
    zeile("Bereich_x_x", "&Benutzerdefiniert", "Stellt den Bereich des Koordinatensystems beliebig ein", 13, 10, true);
    zeile("Bereich_0_9", "   &0 bis   9", "Stellt den Bereich des Koordinatensystems von   0 bis  9 ein", -1, 0, true);
    zeile("Bereich_0_49", "   0 bis &49", "Stellt den Bereich des Koordinatensystems von   0 bis 49 ein", -1, 0, true);
    zeile("Bereich_0_99", "   0 bis 9&9", "Stellt den Bereich des Koordinatensystems von   0 bis 99 ein", -1, 0, true);
    zeile("Bereich_m9_9", "  &-9 bis   9", "Stellt den Bereich des Koordinatensystems von  -9 bis  9 ein", -1, 0, true);
    zeile("Bereich_m19_19", "-&19 bis 19", "Stellt den Bereich des Koordinatensystems von -19 bis 19 ein", -1, 0, true);
    zeile("Bereich_m49_49", "-49 &bis 49", "Stellt den Bereich des Koordinatensystems von -49 bis 49 ein", -1, 0, true);
    zeile("Ausschnittzoomen1", "&Zoomen", "Das Koordinatensystem zoomen", 5, 8, true);
    zeile("Gesamtansicht", "&Gesamtansicht", "Das gesammte Koordinatensystem anzeigen", 6, 9, false);
    zeile("Gitter_anzeigen", "&Gitter anzeigen",
          "Aktiviert / Deaktiviert die Anzeige eines Gitters im Koordinatensystem", 8, 6, true);
    zeile("Hilfslinien_zeigen", "&Hilfe verwenden", "Anzeigen von Hilfslinien zum einfacheren Lösen der Probleme", 10, 7,
          false);
    zeile("Menge_schraffieren", "Menge &schraffieren", "Aktiviert / Deaktiviert die Schraffierung von Mengen", -1, 0,
          true);
    zeile("Benutzerhandbuch", "&Benutzerhandbuch", "Zeigt das Benutzerhandbuch", -1, 0, false);
    zeile("Statistikdaten_zeigen", "&Ruhmeshalle", "Zeigt die Statistiken an", 12, 12, false);
    // Info has no status tip: the expected hint is an empty string.
    zeile("Info1", "&Info", "", -1, 0, false);
}

void TestApp::befehlstabelle()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, hinweis);
    QFETCH(int, bild);
    QFETCH(int, werkzeugknopf);
    QFETCH(bool, abhakbar);

    // A bare state and window without a running program, so only what the window sets up on
    // construction is checked.
    Uebungszustand z;
    THauptfenster hf(z);
    // Found by objectName, so a row name that differs from the action's objectName fails at the
    // QVERIFY below.
    auto *aktion = hf.findChild<QAction *>(name);
    QVERIFY(aktion);
    QCOMPARE(aktion->text(), text);
    QCOMPARE(aktion->statusTip(), hinweis);
    QCOMPARE(aktion->isCheckable(), abhakbar);
    // Icons are compared through their rendered pixels; a row with -1 instead demands a null icon.
    if (bild >= 0)
        QCOMPARE(gemalt(aktion->icon()), gemalt(Werkzeugbilder::bild(bild)));
    else
        QVERIFY(aktion->icon().isNull());
    // Column value 0 means no button. Otherwise ToolButton(n) must exist, carry this action as its
    // default action and be named "ToolButton" followed by n.
    if (werkzeugknopf > 0) {
        QToolButton *knopf = hf.ToolButton(werkzeugknopf);
        QVERIFY(knopf);
        QCOMPARE(knopf->defaultAction(), aktion);
        QCOMPARE(knopf->objectName(), QStringLiteral("ToolButton%1").arg(werkzeugknopf));
    }
    // The hidden item stays hidden; all others are visible.
    QCOMPARE(aktion->isVisible(), name != QLatin1String("Menge_schraffieren"));
}

void TestApp::werkzeugknoepfeSpiegelnIhrenMenuepunkt()
{
    Uebungszustand z;
    THauptfenster hf(z);
    // Caption, hint, enabled and checked state follow the item, whoever changes it.
    hf.aktionen().Hilfslinien_zeigen->setEnabled(false);
    // Button 7 carries Hilfslinien_zeigen as its default action, so its enabled state follows the
    // action through QToolButton's default-action link.
    QVERIFY(!hf.ToolButton(7)->isEnabled());
    hf.aktionen().Hilfslinien_zeigen->setEnabled(true);
    QVERIFY(hf.ToolButton(7)->isEnabled());
    hf.aktionen().Gitter_anzeigen->setChecked(false);
    QVERIFY(!hf.ToolButton(6)->isChecked());
    hf.aktionen().Gitter_anzeigen->setChecked(true);
    QVERIFY(hf.ToolButton(6)->isChecked());
    // The kind buttons form one group: pressing one releases the others.
    hf.aktionen().Punkt_suchen_Sektor_Menue->setChecked(true);
    // Sektor is checked first and then Anklicken. Button 5 (Sektor) must then be released and
    // button 1 checked, which proves the kinds are exclusive.
    hf.aktionen().Punkt_anklicken_Menue->setChecked(true);
    QVERIFY(hf.ToolButton(1)->isChecked());
    QVERIFY(!hf.ToolButton(5)->isChecked());
    // A button's tool tip is its action's status tip, not the caption.
    QCOMPARE(hf.ToolButton(3)->toolTip(), hf.aktionen().Punkt_suchen_Winkel_Menue->statusTip());
    // The range button opens the custom range and drops down the six standard ranges.
    QCOMPARE(hf.ToolButton(10)->menu(), hf.popupMenu1());
    QCOMPARE(hf.ToolButton(10)->popupMode(), QToolButton::MenuButtonPopup);
    // The pop-up must hold exactly the six standard ranges in this order, without the custom
    // entry.
    QStringList popup;
    for (QAction *a : hf.popupMenu1()->actions())
        popup << a->text();
    QCOMPARE(popup,
             QStringList({"   &0 bis   9", "   0 bis &49", "   0 bis 9&9", "  &-9 bis   9", "-&19 bis 19", "-49 &bis 49"}));
    // Separators after ToolButton13, ToolButton5, ToolButton12 and ToolButton9.
    QStringList folge;
    // Walks the tool bar in display order. Separators are written as "|" and each button as the
    // number from its objectName.
    for (QAction *a : hf.werkzeugleiste()->actions()) {
        QWidget *w = hf.werkzeugleiste()->widgetForAction(a);
        folge << (a->isSeparator() ? QStringLiteral("|") : w->objectName().remove(QStringLiteral("ToolButton")));
    }
    // The expected order: new, print | the five kinds | quit, hall of fame | range, zoom, whole
    // view | grid, help.
    QCOMPARE(folge.join(QLatin1Char(' ')), QStringLiteral("15 13 | 1 2 3 4 5 | 11 12 | 10 8 9 | 6 7"));
}

void TestApp::menueleisteHatDieBefehleInIhrerOrdnung()
{
    Uebungszustand z;
    THauptfenster hf(z);
    QStringList oben;
    for (QAction *a : hf.menuBar()->actions())
        oben << a->text();
    // The six top-level menus in this order. The access-key and Alt-key tests below rely on these
    // captions.
    QCOMPARE(oben, QStringList({"&Datei", "&Auswahl", "&Bereich", "&Hilfen", "&Ruhmeshalle", "&Info"}));
    // The print preview follows "Drucken".
    const QList<QAction *> datei = hf.menuBar()->actions().first()->menu()->actions();
    // The preview's index must be exactly one more than the print command's index in the first
    // menu.
    QCOMPARE(datei.indexOf(hf.aktionen().Druckvorschau), datei.indexOf(hf.aktionen().Bildschirm_ausdrucken) + 1);
    // The bar shows captions, never images.
    for (QAction *a : hf.menuBar()->actions())
        QVERIFY2(a->icon().isNull(), qPrintable(a->text()));
    QCOMPARE(hf.windowTitle(), QStringLiteral("Quadrimundo - Übungen zum Koordinatensystem"));
    // The overflow buttons of both bars keep a visible arrow; the program draws it.
    for (const char *name : {"qt_menubar_ext_button", "qt_toolbar_ext_button"}) {
        const auto *knopf = hf.findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(knopf, name);
        // Renders the overflow button's icon at 16 × 16 and counts pixels with alpha above 128.
        // More than ten such pixels counts as a visible arrow.
        const QImage bild = knopf->icon().pixmap(16, 16).toImage();
        int deckend = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                deckend += qAlpha(bild.pixel(x, y)) > 128;
        QVERIFY2(deckend > 10, name);
    }
    // Design size: a client of 632 × 434 (tool bar, drawing area and side panel, status bar)
    // with a drawing area 447 wide; the window starts there and cannot be made smaller.
    QCOMPARE(hf.centralWidget()->width(), 632);
    // The design height of 434 is the central widget plus the size hints of the tool bar and the
    // status bar.
    QCOMPARE(hf.centralWidget()->height() + hf.werkzeugleiste()->sizeHint().height() + hf.statusBar()->sizeHint().height(), 434);
    QCOMPARE(hf.anzeige()->width(), 447);
    QCOMPARE(hf.tafel().Massstab(), 1.0);
    // The minimum size equals the starting size, so the window can never be made smaller than its
    // design size.
    QCOMPARE(hf.minimumSize(), hf.size());
}

// F1 and "Hilfen" › "Benutzerhandbuch" show the guide in a window of its own, built only then.
void TestApp::f1UndMenuepunktZeigenDasBenutzerhandbuch()
{
    // Starts the whole program through the environment and returns its main window.
    THauptfenster &hf = gestartet();
    // No guide window exists before it is first asked for.
    QVERIFY(!m_programm->hauptfenster().findChild<THandbuch *>());
    // Index 3 is "&Hilfen", by the menu order checked in menueleisteHatDieBefehleInIhrerOrdnung.
    const QList<QAction *> hilfen = hf.menuBar()->actions().at(3)->menu()->actions();
    QVERIFY(hilfen.contains(hf.aktionen().Benutzerhandbuch));
    // F1 is sent to the focus widget, so the window must be active to have one.
    hf.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hf));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // The guide is a child of the main window but is shown as a separate top-level window.
    THandbuch *handbuch = hf.findChild<THandbuch *>();
    QVERIFY(handbuch);
    QTRY_VERIFY(handbuch->isVisible());
    QCOMPARE(handbuch->windowTitle(), QStringLiteral("Quadrimundo – Benutzerhandbuch"));
    QVERIFY(handbuch->isWindow());
    handbuch->close();
    hf.aktionen().Benutzerhandbuch->trigger();
    QTRY_VERIFY(handbuch->isVisible());
    // The menu command shows the same guide again instead of building a second one.
    QCOMPARE(hf.findChildren<THandbuch *>().size(), 1);
    handbuch->close();
}

void TestApp::startOrdnungZeigtSplashUndFensterZuletzt()
{
    // Builds the program by hand instead of calling gestartet, so that the callback sees every
    // start-up step.
    m_programm = std::make_unique<TProgramm>(m_ordner->systemordner());
    QList<int> schritte;
    // The callback runs at each numbered step of starten and checks what is visible at that
    // moment.
    m_programm->starten([&](int schritt) {
        schritte << schritt;
        THauptfenster &hf = m_programm->hauptfenster();
        TAboutBox *about = m_programm->aboutBox();
        QVERIFY(m_programm->zustand().Programmstart);
        // From step 3 to step 6 the splash shows its progress bar and hides its OK button.
        if (schritt >= 3 && schritt < 7) {
            QVERIFY(about->isVisible());
            QVERIFY(about->ProgressBar->isVisible());
            QVERIFY(!about->OKButton->isVisible());
        }
        // The main window stays hidden until step 6.
        if (schritt < 6)
            QVERIFY(!hf.isVisible());
        if (schritt == 4)
            QCOMPARE(about->ProgressBar->value(), 1);
        // At step 5 progress stands at 8 of 10, and every dialog of the program already exists.
        if (schritt == 5) {
            QCOMPARE(about->ProgressBar->maximum(), 10);
            QCOMPARE(about->ProgressBar->value(), 8);
            TProgramm &p = *m_programm;
            QVERIFY(p.bereichWaehlen() && p.einstellungen() && p.highscoreDialog() && p.highscoreTabelle()
                    && p.passwordDlg() && p.newPassForm() && p.newPassRepeat());
        }
        if (schritt == 6)
            QVERIFY(hf.isVisible());
    });
    // Steps 2 to 7 are each reported once, in order.
    QCOMPARE(schritte, QList<int>({2, 3, 4, 5, 6, 7}));
    // Programmstart is cleared once start-up is over, and the splash is gone.
    QVERIFY(!m_programm->zustand().Programmstart);
    TAboutBox *about = m_programm->aboutBox();
    QVERIFY(!about->isVisible());
}

void TestApp::startLaesstStandardspielImBereich0bis9Laufen()
{
    THauptfenster &hf = gestartet();
    const Uebungszustand &z = m_programm->zustand();
    // The default start is the click kind on range 0 to 9, with the matching menu items checked
    // and a run active.
    QCOMPARE(z.Spielart, Spielart::Punkt_anklicken);
    QCOMPARE((QList<int>{z.X_Begin, z.X_Ende, z.Y_Begin, z.Y_Ende}), (QList<int>{0, 9, 0, 9}));
    QVERIFY(hf.aktionen().Bereich[0]->isChecked());
    QVERIFY(hf.aktionen().Punkt_anklicken_Menue->isChecked());
    QVERIFY(z.Spiel_aktiv);

    // A screen reader hears what the picture is and the task beside it, as it stands now.
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(hf.anzeige());
    QVERIFY(zugang);
    QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Koordinatensystem"));
    const QString aufgabe = zugang->text(QAccessible::Description);
    QVERIFY2(aufgabe.contains(QStringLiteral("Einen Punkt anklicken")), qPrintable(aufgabe));
    // The description carries the current target in the form "( x / y )", for the state's Ziel_X
    // and Ziel_Y.
    QVERIFY2(aufgabe.contains(QStringLiteral("( %1 / %2 )").arg(z.Ziel_X).arg(z.Ziel_Y)), qPrintable(aufgabe));
    // Changing the side panel's text changes the description at once: it is read when queried, not
    // stored.
    hf.seitenleiste().Punkt->setText(QStringLiteral("( 7 / 8 )"));
    QVERIFY(zugang->text(QAccessible::Description).contains(QStringLiteral("( 7 / 8 )")));
    // The keys go to the board from the start, the focus cross nearest the centre.
    QCOMPARE(hf.focusWidget(), hf.anzeige());
    // On range 0 to 9 the focus cross starts at (4, 4), and the description begins with that
    // point.
    QCOMPARE(uebungssteuerung().Fokuspunkt(), QPoint(4, 4));
    QVERIFY2(zugang->text(QAccessible::Description).startsWith(QStringLiteral("Punkt ( 4 / 4 )")),
             qPrintable(zugang->text(QAccessible::Description)));
    // The x field has its own accessible name for screen readers.
    QCOMPARE(QAccessible::queryAccessibleInterface(hf.seitenleiste().x_Koordinate)->text(QAccessible::Name),
             QStringLiteral("x-Koordinate"));
}

void TestApp::groessenaenderungBehaeltLaufUndUhr()
{
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    // One timer tick gives the clock panel text to check after the resize.
    uebungssteuerung().Timer1Timer();
    // A marked point, the target and the kind are all recorded so their survival can be checked
    // after the resize.
    z.Punkte(3, 4).Markiert = true;
    const int zielX = z.Ziel_X, zielY = z.Ziel_Y;
    const Spielart art = z.Spielart;
    const QFont vorher = hf.seitenleiste().Titel->font();
    // Zooms into 2..5 × 3..6 so that the resize has a zoom to drop.
    ansichtssteuerung().Zoomen(2, 3, 5, 6);

    // Resizes without groesseSetzen: a short wait plus processEvents lets the window and the board
    // catch up.
    hf.resize(1280, 900);
    QTest::qWait(50);
    QCoreApplication::processEvents();

    QCOMPARE(z.Spielart, art);
    QCOMPARE(z.Ziel_X, zielX);
    QCOMPARE(z.Ziel_Y, zielY);
    QVERIFY(z.Punkte(3, 4).Markiert);
    // The zoom is dropped: the whole range fills the larger area.
    QCOMPARE((QList<int>{z.Ansicht_X_Begin, z.Ansicht_Y_Begin, z.Ansicht_X_Ende, z.Ansicht_Y_Ende}),
             (QList<int>{0, 0, 9, 9}));
    // Grid column 9 lies 35 pixels left of the board's right edge. For example, on a board 1000
    // wide it sits at x = 965.
    QCOMPARE(z.Punkte(9, 0).Pixel_X, hf.anzeige()->width() - 35);
    // The drawing image is reallocated to the board's new size.
    QCOMPARE(z.Anzeigebild.size(), hf.anzeige()->size());
    // Fonts and the side panel grow with the height; the clock panel stays inside the bar.
    QVERIFY(hf.seitenleiste().Titel->font().pointSizeF() > vorher.pointSizeF());
    // A taller window widens the side panel beyond its design width, Seitenleistenbreite.
    QVERIFY(hf.panel1()->width() > THauptfenster::Seitenleistenbreite);
    QVERIFY(hf.statusleiste().StatusPanel1->isVisible());
    // The clock panel's geometry, in status bar coordinates, lies wholly inside the bar. Its width
    // covers its whole text.
    QVERIFY(hf.statusBar()->rect().contains(hf.statusleiste().StatusPanel1->geometry()));
    QVERIFY(!hf.statusleiste().StatusPanel1->text().isEmpty());
    QVERIFY(hf.statusleiste().StatusPanel1->width() >= hf.statusleiste().StatusPanel1->fontMetrics().horizontalAdvance(hf.statusleiste().StatusPanel1->text()));
}

// The layout comes from the design geometry each time: whatever way the window took to a size,
// maximised and restored included, it ends as a direct resize to that size would leave it.
void TestApp::groessenfolgenEndenImLayoutDesDirektenWegs()
{
    THauptfenster &hf = gestartet();
    QVERIFY(QTest::qWaitForWindowExposed(&hf));
    const QSize start = hf.size();
    // A fixed seed makes the random sizes the same on each run, so a failure can be repeated.
    std::mt19937 zufall(12);
    // Random sizes run from 600 × 400 to 3840 × 2160. Those below the minimum are clamped, and
    // groesseSetzen expects that.
    std::uniform_int_distribution<int> breite(600, 3840), hoehe(400, 2160);
    // Four target sizes, the starting size among them.
    for (const QSize ziel : {start, QSize(1366, 710), QSize(1920, 1050), QSize(700, 1400)}) {
        groesseSetzen(hf, ziel);
        // The reference layout is the one reached by one direct resize to the target.
        const QStringList direkt = layoutVon(hf, m_programm->zustand());
        // Three rounds, each of four random sizes and then back to the target. Every round must
        // end in the reference layout.
        for (int runde = 0; runde < 3; ++runde) {
            for (int i = 0; i < 4; ++i)
                groesseSetzen(hf, QSize(breite(zufall), hoehe(zufall)));
            groesseSetzen(hf, ziel);
            QCOMPARE(layoutVon(hf, m_programm->zustand()), direkt);
        }
    }
    // Back at the start, the drawing area is next to the side panel, not under it, and a
    // click on the far grid column counts there.
    groesseSetzen(hf, start);
    // The board's right edge touches the panel's left edge, and the panel ends at the client's
    // right edge.
    QCOMPARE(hf.anzeige()->geometry().right() + 1, hf.panel1()->geometry().left());
    QCOMPARE(hf.panel1()->geometry().right() + 1, hf.centralWidget()->width());
    const Punktinfo &p = m_programm->zustand().Punkte(9, 5);
    // The pixel of grid point (9,5) lies inside the board and no child widget covers it, so a
    // click there reaches the board itself.
    QVERIFY(hf.anzeige()->rect().contains(p.Pixel_X, p.Pixel_Y));
    QCOMPARE(hf.anzeige()->childAt(p.Pixel_X, p.Pixel_Y), nullptr);
}

// Every label of the side panel has the room its text needs, in the smallest window, on a
// 1920 × 1080 screen and on a 3840 × 2160 one, for the click and the typing kinds.
void TestApp::seitenleisteZeigtIhreTexteGanz()
{
    THauptfenster &hf = gestartet();
    QVERIFY(QTest::qWaitForWindowExposed(&hf));
    // Both kinds are shown, because each fills the side panel with different texts.
    for (QAction *art : {hf.aktionen().Punkt_anklicken_Menue, hf.aktionen().Koordinaten_eingeben_Menue}) {
        art->trigger();
        // Four sizes: the minimum, two screen-sized windows, and a narrow but very tall one.
        for (const QSize groesse : {hf.minimumSize(), QSize(1920, 1050), QSize(3840, 2130), QSize(640, 2130)}) {
            groesseSetzen(hf, groesse);
            const QRect leiste = hf.panel1()->rect();
            for (QLabel *l : {hf.seitenleiste().Titel, hf.seitenleiste().Anweisung, hf.seitenleiste().Punkt, hf.seitenleiste().Anweisung2, hf.seitenleiste().Panel3, hf.seitenleiste().TextTitel}) {
                const QString fall = QStringLiteral("%1 bei %2x%3: \"%4\"")
                                         .arg(l->objectName()).arg(groesse.width()).arg(groesse.height()).arg(l->text());
                // Empty labels are skipped; they have no text to fit.
                if (l->text().isEmpty())
                    continue;
                // The label's rectangle, mapped into panel coordinates, must lie inside the panel.
                QVERIFY2(leiste.contains(QRect(l->mapTo(hf.panel1(), QPoint(0, 0)), l->size())), qPrintable(fall));
                const QFontMetrics fm(l->font());
                // Lays out the text with the label's own alignment and word wrap. The contents
                // rectangle must be at least as tall as the result.
                const QRect text = fm.boundingRect(l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                                   l->text());
                QVERIFY2(l->contentsRect().height() >= text.height(), qPrintable(fall));
                // A label without word wrap must also be wide enough for its text on one line.
                if (!l->wordWrap())
                    QVERIFY2(l->contentsRect().width() >= fm.horizontalAdvance(l->text()), qPrintable(fall));
            }
            // No line of the instructions is a lone ":".
            for (QLabel *l : {hf.seitenleiste().Anweisung, hf.seitenleiste().Anweisung2}) {
                const QFontMetrics fm(l->font());
                // Counts lines as the wrapped height divided by the line spacing.
                const int zeilen = fm.boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text()).height() / fm.lineSpacing();
                // Paragraphs are counted as newlines plus one.
                const int absaetze = int(l->text().count(QLatin1Char('\n'))) + 1;
                // Lays out the same text again with each " :" removed.
                const int ohneDoppelpunkt = fm.boundingRect(l->contentsRect(), Qt::TextWordWrap,
                                                            QString(l->text()).remove(QStringLiteral(" :")))
                                                .height() / fm.lineSpacing();
                // Fewer lines without " :" means a colon was wrapped onto a line of its own. This
                // is allowed only when no paragraph wraps at all. For example, one paragraph
                // taking 2 lines, but 1 without the colon, fails.
                QVERIFY2(zeilen == ohneDoppelpunkt || zeilen <= absaetze,
                         qPrintable(QStringLiteral("%1 / %2 / %3 / %4 %5").arg(l->text()).arg(zeilen).arg(ohneDoppelpunkt).arg(absaetze).arg(l->width())));
            }
        }
    }
}

// Size, place and maximised state are kept in the user's own configuration, not in the
// program's system folder; the first start has the design size, centred.
void TestApp::fensterplatzWirdProBenutzerGemerkt()
{
    {
        THauptfenster &hf = gestartet();
        QCOMPARE(hf.anzeige()->width(), 447);
        // The first start places the frame centred in the screen's available area, within 3 pixels
        // on each axis.
        const QRect verfuegbar = hf.screen()->availableGeometry();
        QVERIFY(qAbs(hf.frameGeometry().center().x() - verfuegbar.center().x()) <= 3);
        QVERIFY(qAbs(hf.frameGeometry().center().y() - verfuegbar.center().y()) <= 3);
        QVERIFY(QTest::qWaitForWindowExposed(&hf));
        // Moves and resizes the window, then waits until the size has taken effect.
        hf.setGeometry(QRect(40, 30, 900, 700));
        QTRY_COMPARE_WITH_TIMEOUT(hf.size(), QSize(900, 700), 2000);
        // Closing the window and destroying the program is when the place is written out.
        hf.close();
        m_programm.reset();
    }
    // The place is stored under the user folder in fenster.ini, and nothing named fenster* may
    // appear in the system folder.
    const QString datei = m_ordner->benutzerordner() + QStringLiteral("/Quadrimundo/fenster.ini");
    QVERIFY2(QFile::exists(datei), qPrintable(datei));
    QVERIFY(QDir(m_ordner->systemordner()).entryList({QStringLiteral("fenster*")}).isEmpty());
    {
        THauptfenster &hf = gestartet();
        // The second start restores the exact geometry set before.
        QCOMPARE(hf.geometry(), QRect(40, 30, 900, 700));
        // The maximised state is saved on close too, and the third start opens maximised.
        hf.setWindowState(Qt::WindowMaximized);
        hf.close();
        m_programm.reset();
    }
    THauptfenster &hf = gestartet();
    QVERIFY(hf.windowState() & Qt::WindowMaximized);
}

void TestApp::fehlerImHandlerZeigtMeldungUndBeendet()
{
    // During start-up no event loop runs yet: the error is shown the same way, and the
    // caller is told to end the program.
    {
        TProgramm programm(m_ordner->systemordner());
        // The callback throws at step 5. starten must catch the exception, show it as a message
        // and return false.
        const bool gelungen = programm.starten([](int schritt) {
            if (schritt == 5)
                throw std::runtime_error("Einstellungen nicht lesbar");
        });
        QVERIFY(!gelungen);
        // The exception text becomes a critical message with the program's name as its title.
        QCOMPARE(m_meldungen->texte().last(), QStringLiteral("Einstellungen nicht lesbar"));
        QCOMPARE(m_meldungen->meldungen.last().titel, QStringLiteral("Quadrimundo"));
        QCOMPARE(m_meldungen->meldungen.last().symbol, QMessageBox::Critical);
    }
    // Likewise one thrown while the splash lets events run.
    {
        TProgramm programm(m_ordner->systemordner());
        const bool gelungen = programm.starten([](int schritt) {
            // The exception is thrown from a zero timer, that is inside the event processing the
            // splash allows. starten must still report failure.
            if (schritt == 2)
                QTimer::singleShot(0, [] { throw std::runtime_error("Zeichenfehler"); });
        });
        QVERIFY(!gelungen);
        QVERIFY(m_meldungen->texte().contains(QStringLiteral("Zeichenfehler")));
    }

    // main creates a TAnwendung, so the cast succeeds. Its handler is used for errors in the
    // running event loop.
    auto *anwendung = qobject_cast<TAnwendung *>(QCoreApplication::instance());
    QVERIFY(anwendung);
    THauptfenster &hf = gestartet();
    anwendung->setzeHauptfenster(&hf);
    m_meldungen->meldungen.clear(); // start-up's own messages (a new highscore file)
    // Using the window as context object ties the timer to it. The handler must show the message
    // and end the loop.
    QTimer::singleShot(0, &hf, [] { throw std::runtime_error("Schreibfehler auf Laufwerk"); });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(0); }); // safety net
    // exec returns 1 when the handler ends the program. The safety-net exit would give 0 and fail
    // the comparison.
    const int ergebnis = QCoreApplication::exec();
    QCOMPARE(ergebnis, 1);
    // Exactly one message, with the program's name as its title.
    QCOMPARE(m_meldungen->texte(), QStringList{QStringLiteral("Schreibfehler auf Laufwerk")});
    QCOMPARE(m_meldungen->meldungen.first().titel, QStringLiteral("Quadrimundo"));
    // Unsets the window again, since the environment destroys it after this test.
    anwendung->setzeHauptfenster(nullptr);
}

void TestApp::infoZeigtVersionOhneFortschrittsbalken()
{
    THauptfenster &hf = gestartet();
    TAboutBox *about = m_programm->aboutBox();
    // The box shows its version, and a changed text must be restored when Info opens it.
    QCOMPARE(about->Version->text(), QStringLiteral("Version 1.00"));
    about->Version->setText(QStringLiteral("Version 0.01"));
    // Checks the box while it is shown modally from Info: version restored, no progress bar, OK
    // button present.
    beiNaechstemDialog([about](QWidget *modal) {
        QCOMPARE(modal, about);
        QCOMPARE(about->Version->text(), QStringLiteral("Version 1.00"));
        QVERIFY(!about->ProgressBar->isVisible());
        QVERIFY(about->OKButton->isVisible());
        QTest::keyClick(about, Qt::Key_Return); // Enter closes it
    });
    // trigger returns once the modal box is closed by the Return key sent in the callback.
    hf.aktionen().Info1->trigger();
    QVERIFY(!about->isVisible());
    QCOMPARE(about->result(), int(QDialog::Accepted));
    // The box keeps a fixed size of 298 × 204.
    QCOMPARE(about->size(), QSize(298, 204));
    QCOMPARE(about->ProductName->foregroundRole(), QPalette::HighlightedText);
    QCOMPARE(about->Version->font().pixelSize(), 16);
    // No line of the banner runs through the version: where its text stands, the banner
    // as last shown is pale background only.
    const QImage banner = about->ProgramIcon->pixmap().toImage();
    // The image is in device pixels and the text rectangle in logical ones, so each coordinate is
    // scaled. With a ratio of 2, a text top of 40 becomes pixel row 80.
    const qreal dpr = banner.devicePixelRatio();
    const QRect text = QFontMetrics(about->Version->font())
                           .boundingRect(about->Version->geometry(), int(about->Version->alignment()),
                                         about->Version->text());
    int dunkel = 0;
    // Counts pixels darker than grey 160 under the version text; there must be none.
    for (int y = int(text.top() * dpr); y < int(text.bottom() * dpr) && y < banner.height(); ++y)
        for (int x = int(text.left() * dpr); x < int(text.right() * dpr); ++x)
            dunkel += qGray(banner.pixel(x, y)) < 160 ? 1 : 0;
    QCOMPARE(dunkel, 0);
}

void TestApp::webverknuepfungWirdNebenDemProgrammGesucht()
{
    // A shortcut in the working folder is not the one beside the program.
    QFile imArbeitsordner(m_ordner->datei(QStringLiteral("velmora.url")));
    // Writes a shortcut file into the working folder and checks that urlAusVerknuepfung reads its
    // URL= line.
    QVERIFY(imArbeitsordner.open(QIODevice::WriteOnly));
    imArbeitsordner.write("[InternetShortcut]\r\nURL=file:///nirgends\r\n");
    imArbeitsordner.close();
    QCOMPARE(TAboutBox::urlAusVerknuepfung(imArbeitsordner.fileName()), QStringLiteral("file:///nirgends"));

    TAboutBox about;
    // With no shortcut beside the executable, a click on the link label must fail with a message.
    if (QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/velmora.url")))
        QSKIP("a shortcut lies beside the test program");
    about.Label1Click();
    // Exactly one message, titled "Fehler", without an icon and without an owner window.
    QCOMPARE(m_meldungen->texte(), QStringList{QStringLiteral("Internet Browser kann nicht gestarten werden!")});
    QCOMPARE(m_meldungen->meldungen.first().titel, QStringLiteral("Fehler"));
    QCOMPARE(m_meldungen->meldungen.first().symbol, QMessageBox::NoIcon);
    QVERIFY(m_meldungen->meldungen.first().besitzer == nullptr);
}

void TestApp::meldungOhneTitelBleibtLeerUndEnterWaehltDenStandardknopf()
{
    setzeMeldungsbeantworter({}); // the real box
    QString titel = QStringLiteral("unberührt");
    QMessageBox::Icon symbol = QMessageBox::Warning;
    // Records the caption and icon the real message box gets, then presses Return.
    beiNaechstemDialog([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        titel = box->windowTitle();
        symbol = box->icon();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Meldung m;
    m.text = QStringLiteral("Frage?");
    m.knoepfe = QMessageBox::Yes | QMessageBox::No;
    // No is the default, so Return must answer No.
    m.standard = QMessageBox::No;
    const QMessageBox::StandardButton antwort = meldungZeigen(m);
    // Qt would show the program's name for an empty caption.
    QVERIFY(!titel.isEmpty() && titel.trimmed().isEmpty());
    QCOMPARE(symbol, QMessageBox::NoIcon);
    QCOMPARE(antwort, QMessageBox::No);
}

void TestApp::jederMenuepunktHatEineEigeneZugriffstaste()
{
    Uebungszustand z;
    THauptfenster hf(z);
    // Every visible item of every menu, the menu bar and the range button's pop-up included,
    // has one access key, and no two items of one menu share it.
    QList<QList<QAction *>> menues{hf.menuBar()->actions(), hf.popupMenu1()->actions()};
    // Gathers each top-level menu and, one level deeper, the submenus inside it.
    for (QAction *oben : hf.menuBar()->actions())
        if (QMenu *menue = oben->menu()) {
            menues << menue->actions();
            for (QAction *a : menue->actions())
                if (a->menu())
                    menues << a->menu()->actions();
        }
    // Seven lists in all: the bar, the pop-up and the menus and submenus found.
    QCOMPARE(menues.size(), 7);
    for (const QList<QAction *> &menue : std::as_const(menues)) {
        QSet<QKeySequence> tasten;
        for (QAction *a : menue) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            // mnemonic turns the "&" letter into an Alt sequence ("&Neu" gives Alt+N). It is empty
            // when the text has no "&".
            const QKeySequence taste = QKeySequence::mnemonic(a->text());
            QVERIFY2(!taste.isEmpty(), qPrintable(a->text()));
            // Two visible items of one menu may not share a key. Items in different menus may.
            QVERIFY2(!tasten.contains(taste), qPrintable(a->text()));
            tasten.insert(taste);
        }
    }
}

void TestApp::ruhmeshalleUndInfoOeffnenMitAltTaste()
{
    THauptfenster &hf = gestartet();
    hf.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hf));
    QWidget *geoeffnet = nullptr;
    // Records which modal was opened and rejects it, so that its exec returns.
    auto schliessen = [&geoeffnet](QWidget *modal) {
        geoeffnet = modal;
        static_cast<QDialog *>(modal)->reject();
    };
    beiNaechstemDialog(schliessen);
    // Alt+R picks "&Ruhmeshalle" in the menu bar and opens the high score table.
    QTest::keyClick(&hf, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(geoeffnet, static_cast<QWidget *>(m_programm->highscoreTabelle()));
    geoeffnet = nullptr;
    hf.activateWindow(); // no window manager gives it back after the dialog
    QVERIFY(QTest::qWaitForWindowActive(&hf));
    beiNaechstemDialog(schliessen);
    QTest::keyClick(&hf, Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(geoeffnet, static_cast<QWidget *>(m_programm->aboutBox()));
}

void TestApp::tabulatorErreichtJedesBedienelement()
{
    THauptfenster &hf = gestartet();
    hf.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hf));
    // Choosing the typing kind moves the focus to the x field.
    hf.aktionen().Koordinaten_eingeben_Menue->trigger();
    QCOMPARE(QApplication::focusWidget(), hf.seitenleiste().x_Koordinate);
    // The side panel's fields, the tool bar from left to right, the board, and round again.
    QStringList folge;
    // Seventeen presses of Tab: sixteen stops make one full round, and the last press returns to
    // the x field.
    for (int i = 0; i < 17; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tool buttons are recorded by their number alone.
        folge << QApplication::focusWidget()->objectName().remove(QStringLiteral("ToolButton"));
    }
    QCOMPARE(folge.join(QLatin1Char(' ')),
             QStringLiteral("Y_Koordinate 15 13 1 2 3 4 5 11 12 10 8 9 6 7 Anzeige x_Koordinate"));
}

void TestApp::neuerBereichStartetLaufUndLaufZeigtGanzenBereich_data()
{
    // Each row gives the expected range as xB, xE, yB, yE.
    QTest::addColumn<bool>("benutzerdefiniert");
    QTest::addColumn<QList<int>>("bereich"); // xB, xE, yB, yE
    QTest::newRow("Standardbereich") << false << QList<int>{-9, 9, -9, 9};
    QTest::newRow("Benutzerdefiniert") << true << QList<int>{-20, 5, 7, 8};
}

// The view and the exercises cooperate only through the program's connections: a new range,
// standard or custom, starts a run on it, and a new run shows its whole range again.
void TestApp::neuerBereichStartetLaufUndLaufZeigtGanzenBereich()
{
    QFETCH(bool, benutzerdefiniert);
    QFETCH(QList<int>, bereich);
    THauptfenster &hf = gestartet();
    Uebungszustand &z = m_programm->zustand();
    // A run that was stopped with attempts counted, so that restart and reset become visible.
    z.Versuche = 3;
    z.Spiel_aktiv = false;
    if (benutzerdefiniert) {
        // The custom range opens its dialog without blocking; its spin boxes are filled and OK
        // applies them.
        hf.aktionen().Bereich_x_x->trigger();
        TBereich_waehlen *dialog = m_programm->bereichWaehlen();
        QVERIFY(dialog->isVisible());
        dialog->SpinEdit_X_Begin->setValue(bereich[0]);
        dialog->SpinEdit_X_Ende->setValue(bereich[1]);
        dialog->SpinEdit_Y_Begin->setValue(bereich[2]);
        dialog->SpinEdit_Y_Ende->setValue(bereich[3]);
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    } else {
        // Index 3 of the standard ranges is -9 to 9, matching the row's data.
        hf.aktionen().Bereich[3]->trigger();
    }
    QCOMPARE((QList<int>{z.X_Begin, z.X_Ende, z.Y_Begin, z.Y_Ende}), bereich);
    QVERIFY(z.Spiel_aktiv);
    QCOMPARE(int(z.Versuche), 0);
    // The new target lies inside the new range, and the side panel shows it in punkttext form.
    QVERIFY(z.imBereich(z.Ziel_X, z.Ziel_Y));
    QCOMPARE(hf.seitenleiste().Punkt->text(), punkttext(z.Ziel_X, z.Ziel_Y));

    // Zooms to a 1 × 1 corner, so that "Neu" has a zoom to undo.
    ansichtssteuerung().Zoomen(bereich[0], bereich[2], bereich[0] + 1, bereich[2] + 1);
    QCOMPARE(z.Ansicht_X_Ende, bereich[0] + 1);
    hf.aktionen().Neu->trigger();
    // A new run shows the whole range again.
    QCOMPARE((QList<int>{z.Ansicht_X_Begin, z.Ansicht_X_Ende, z.Ansicht_Y_Begin, z.Ansicht_Y_Ende}), bereich);
}

int main(int argc, char *argv[])
{
    // A TAnwendung instead of a plain application, because fehlerImHandlerZeigtMeldungUndBeendet
    // uses its error handler.
    TAnwendung anwendung(argc, argv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"

#include "app/programm.h"

#include "app/anwendung.h"
#include "app/hauptfenster.h"
#include "base/fenster/meldung.h"
#include "auxiliary/fenster/aboutbox.h"
#include "score/fenster/highscore.h"
#include "score/fenster/highscoretabelle.h"
#include "settings/fenster/einstellungen.h"
#include "settings/fenster/passworddlg.h"
#include "view/fenster/bereich_waehlen.h"

#include <QApplication>
#include <QProgressBar>

#include <stdexcept>

TProgramm::TProgramm(const QString &systemordner)
    : m_systemordner(systemordner), m_zustand(std::make_unique<Uebungszustand>())
{
}

TProgramm::~TProgramm()
{
    // The dialogs are children of the main window and go with it.
    m_aboutBox.reset();
    m_hauptfenster.reset();
}

bool TProgramm::starten(const std::function<void(int)> &beobachter)
{
    // The event loop does not run yet, so nothing else would catch an error thrown here:
    // the program would abort without a word.
    auto melden = [this](const std::exception &fehler) {
        if (m_hauptfenster)
            m_hauptfenster->AppException(fehler);
        else
            meldungZeigen(nullptr, QMessageBox::Critical, QApplication::applicationName(),
                          QString::fromUtf8(fehler.what()));
    };
    auto *anwendung = qobject_cast<TAnwendung *>(QCoreApplication::instance());
    if (anwendung)
        anwendung->fehlerVergessen();
    try {
        startschritte(beobachter);
        // An error inside a step's own event processing has been shown already.
        return !(anwendung && anwendung->hatteFehler());
    } catch (const std::exception &fehler) {
        melden(fehler);
    } catch (...) {
        melden(std::runtime_error("Unbekannter Fehler"));
    }
    return false;
}

void TProgramm::startschritte(const std::function<void(int)> &beobachter)
{
    auto gemeldet = [&](int schritt) {
        if (beobachter)
            beobachter(schritt);
    };
    m_zustand->Programmstart = true;
    QApplication::setApplicationName(QStringLiteral("Quadrimundo"));

    // Step 2: the main window; it is the application's main window.
    m_hauptfenster = std::make_unique<THauptfenster>(*m_zustand);
    if (auto *anwendung = qobject_cast<TAnwendung *>(QCoreApplication::instance()))
        anwendung->setzeHauptfenster(m_hauptfenster.get());
    Programmfenster &f = m_hauptfenster->fenster();
    gemeldet(2);

    // Step 3: the about box as splash, so the pupil sees the program is coming.
    m_aboutBox = std::make_unique<TAboutBox>();
    f.AboutBox = m_aboutBox.get();
    m_aboutBox->splashZeigen();
    gemeldet(3);

    // Step 4: the splash's bar counts the windows still to come.
    m_aboutBox->ProgressBar->setMaximum(10);
    m_aboutBox->schritt();
    gemeldet(4);

    // Step 5: every other window, the bar stepping after each.
    f.Bereich_waehlen = new TBereich_waehlen(*m_hauptfenster);
    m_aboutBox->schritt();
    f.Einstellungen = new TEinstellungen(*m_hauptfenster, m_highscore, m_systemordner);
    m_aboutBox->schritt();
    f.Highscore = new THighscore(*m_hauptfenster, m_highscore);
    m_aboutBox->schritt();
    f.HighscoreTabelle = new THighscoreTabelle(m_highscore, m_hauptfenster.get());
    m_aboutBox->schritt();
    f.PasswordDlg = new TPasswordDlg(*m_hauptfenster);
    m_aboutBox->schritt();
    f.NewPassForm = new TNewPassForm(*m_hauptfenster);
    m_aboutBox->schritt();
    f.NewPassRepeat = new TNewPassRepeat(m_hauptfenster.get());
    m_aboutBox->schritt();
    gemeldet(5);

    // Step 6: the main window shows; its clock at once, not half a second later.
    m_hauptfenster->Timer1Timer();
    m_hauptfenster->show();
    // The first keys must not get lost: the focus is where the first answer is given.
    m_hauptfenster->eingabefokusSetzen();
    gemeldet(6);

    // Step 7: the splash goes.
    m_aboutBox->splashSchliessen();
    gemeldet(7);

    // The caller runs the event loop.
    m_zustand->Programmstart = false;
}

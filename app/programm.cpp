#include "app/programm.h"

#include "app/anwendung.h"
#include "app/hauptfenster.h"
#include "base/fenster/meldung.h"
#include "auxiliary/fenster/aboutbox.h"
#include "auxiliary/fenster/handbuch.h"
#include "base/fenster/ansage.h"
#include "auxiliary/fenster/drucksteuerung.h"
#include "exercise/fenster/rueckblicksteuerung.h"
#include "exercise/fenster/uebungssteuerung.h"
#include "score/fenster/highscore.h"
#include "score/fenster/highscoretabelle.h"
#include "settings/fenster/einstellungen.h"
#include "settings/fenster/passworddlg.h"
#include "view/fenster/ansichtssteuerung.h"
#include "view/fenster/bereich_waehlen.h"

#include <QAction>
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

    // Step 2: the main window and its controllers; it is the application's main window.
    fensterAufbauen();
    if (auto *anwendung = qobject_cast<TAnwendung *>(QCoreApplication::instance()))
        anwendung->setzeHauptfenster(m_hauptfenster.get());
    gemeldet(2);

    // Step 3: the about box as splash, so the pupil sees the program is coming.
    m_aboutBox = std::make_unique<TAboutBox>();
    m_aboutBox->splashZeigen();
    gemeldet(3);

    // Step 4: the splash's bar counts the windows still to come.
    m_aboutBox->ProgressBar->setMaximum(10);
    m_aboutBox->schritt();
    gemeldet(4);

    // Step 5: every other window, the bar stepping after each.
    THauptfenster *hf = m_hauptfenster.get();
    Uebungszustand &z = *m_zustand;
    // The settings in force are read at once: the later windows (the hall of fame reads the
    // highscore file) depend on them, and a run of the default kind starts.
    m_einstellungen = new TEinstellungen(z, m_highscore, m_systemordner, hf);
    QObject::connect(m_einstellungen, &TEinstellungen::einstellungenUebernommen, hf,
                     [this](Spielart standartspielart) {
                         // The grid first: a run set up next draws with it.
                         m_ansicht->einstellungenAnwenden();
                         m_uebung->einstellungenAnwenden(standartspielart);
                     });
    m_einstellungen->FormCreate();
    m_aboutBox->schritt();
    m_highscoreDialog = new THighscore(z, z, z, m_highscore, hf);
    m_aboutBox->schritt();
    m_highscoreTabelle = new THighscoreTabelle(m_highscore, hf);
    m_aboutBox->schritt();
    // The bar counts the four dialogs made at their first use as well, so it fills as
    // always; one repaint for them.
    m_aboutBox->ProgressBar->setValue(m_aboutBox->ProgressBar->value() + 3);
    m_aboutBox->schritt();
    verbinden();
    gemeldet(5);

    // Step 6: the main window shows; its clock at once, not half a second later.
    m_uebung->Timer1Timer();
    m_hauptfenster->show();
    // The first keys must not get lost: the focus is where the first answer is given.
    m_uebung->eingabefokusSetzen();
    gemeldet(6);

    // Step 7: the splash goes.
    m_aboutBox->splashSchliessen();
    gemeldet(7);

    // The caller runs the event loop.
    m_zustand->Programmstart = false;
}

void TProgramm::fensterAufbauen()
{
    Uebungszustand &z = *m_zustand;
    m_hauptfenster = std::make_unique<THauptfenster>(z);
    THauptfenster *hf = m_hauptfenster.get();
    m_ansicht = new TAnsichtssteuerung(hf->tafel(), hf->aktionen(), z, z, z.Spielart, z, hf);
    m_uebung = new TUebungssteuerung(hf->tafel(), hf->seitenleiste(), hf->statusleiste(), hf->aktionen(),
                                     *hf->ansage(), z, z, z, z, z, hf);
    m_drucken = new TDrucksteuerung(hf->tafel(), hf->aktionen(), z, z, hf, hf);
    // After the exercise: it draws over the help lines and sees the board's keys first.
    m_rueckblick = new TRueckblicksteuerung(hf->tafel(), *hf->ansage(), z, z, z, z, hf);
    // A new range starts a run; a run zooms to its whole range, and a press made by key on
    // the board is released there as well (closing a zoom rectangle).
    QObject::connect(m_ansicht, &TAnsichtssteuerung::neuerLaufGewuenscht, m_uebung, &TUebungssteuerung::NeuClick);
    QObject::connect(m_uebung, &TUebungssteuerung::zoomenGewuenscht, m_ansicht, &TAnsichtssteuerung::Zoomen);
    QObject::connect(m_uebung, &TUebungssteuerung::anzeigeLosgelassen, m_ansicht,
                     &TAnsichtssteuerung::AnzeigeMouseUp);
    // The review goes with the next run; stepping through it moves the focus cross.
    QObject::connect(m_uebung, &TUebungssteuerung::laufEingerichtet, m_rueckblick, &TRueckblicksteuerung::verbergen);
    QObject::connect(m_rueckblick, &TRueckblicksteuerung::fokusGewuenscht, m_uebung,
                     &TUebungssteuerung::fokuspunktSetzen);
}

void TProgramm::verbinden()
{
    THauptfenster *hf = m_hauptfenster.get();
    const TAktionen &aktionen = hf->aktionen();
    QObject::connect(aktionen.Info1, &QAction::triggered, m_aboutBox.get(), &QDialog::exec);
    QObject::connect(aktionen.Statistikdaten_zeigen, &QAction::triggered, m_highscoreTabelle, &QDialog::exec);
    QObject::connect(m_highscoreTabelle, &THighscoreTabelle::ansageGewuenscht, hf->ansage(), &TAnsage::ansagen);
    QObject::connect(aktionen.Benutzerhandbuch, &QAction::triggered, hf, [this]() { handbuch()->zeigen(); });
    QObject::connect(aktionen.Voreinstellungen_aendern, &QAction::triggered, hf, [this]() { einstellungenOeffnen(); });
    QObject::connect(m_ansicht, &TAnsichtssteuerung::benutzerbereichGewuenscht, hf,
                     [this](int xBegin, int xEnde, int yBegin, int yEnde) {
                         TBereich_waehlen *dialog = bereichWaehlen();
                         dialog->bereichSetzen(xBegin, xEnde, yBegin, yEnde);
                         // Not modal: the pupil may keep looking at the window meanwhile.
                         dialog->show();
                         dialog->raise();
                         dialog->activateWindow();
                     });
    QObject::connect(m_uebung, &TUebungssteuerung::auswertungGewuenscht, m_highscoreDialog,
                     &THighscore::Highscore_auswerten);
    QObject::connect(m_highscoreDialog, &THighscore::laufBeendet, m_uebung, &TUebungssteuerung::laufAbschliessen);
    // The review once the evaluation is over, before a new run that "Ja" may start.
    QObject::connect(m_highscoreDialog, &THighscore::auswertungBeendet, m_rueckblick, &TRueckblicksteuerung::zeigen);
    QObject::connect(m_highscoreDialog, &THighscore::neuesSpielGewuenscht, m_uebung, &TUebungssteuerung::NeuClick);
    QObject::connect(m_einstellungen, &TEinstellungen::highscoresLoeschenGewuenscht, m_highscoreTabelle,
                     &THighscoreTabelle::clearhi);
    QObject::connect(m_einstellungen, &TEinstellungen::passwortAendernGewuenscht, hf,
                     [this]() { newPassForm()->exec(); });
}

THandbuch *TProgramm::handbuch()
{
    // Built at its first use: reading the guide and its pictures costs nothing at start-up.
    if (!m_handbuch && m_hauptfenster)
        m_handbuch = new THandbuch(m_hauptfenster.get());
    return m_handbuch;
}

TBereich_waehlen *TProgramm::bereichWaehlen()
{
    if (!m_bereichWaehlen && m_hauptfenster) {
        THauptfenster *hf = m_hauptfenster.get();
        m_bereichWaehlen = new TBereich_waehlen(hf);
        QObject::connect(m_bereichWaehlen, &TBereich_waehlen::bereichGewaehlt, m_ansicht,
                         &TAnsichtssteuerung::bereichUebernehmen);
        QObject::connect(m_bereichWaehlen, &TBereich_waehlen::abgebrochen, m_ansicht,
                         &TAnsichtssteuerung::bereichBeibehalten);
    }
    return m_bereichWaehlen;
}

TPasswordDlg *TProgramm::passwordDlg()
{
    if (!m_passwordDlg && m_hauptfenster)
        m_passwordDlg = new TPasswordDlg([this]() { return m_einstellungen->Passwort(); }, m_hauptfenster.get());
    return m_passwordDlg;
}

TNewPassRepeat *TProgramm::newPassRepeat()
{
    if (!m_newPassRepeat && m_hauptfenster)
        m_newPassRepeat = new TNewPassRepeat(m_hauptfenster.get());
    return m_newPassRepeat;
}

TNewPassForm *TProgramm::newPassForm()
{
    if (!m_newPassForm && m_hauptfenster)
        m_newPassForm = new TNewPassForm(
            [this]() { return m_einstellungen->Passwort(); },
            [this](const QString &neu) {
                // A password that could not be stored (written to no place) is not taken on.
                if (!m_einstellungen->SavePass(neu))
                    return false;
                m_einstellungen->setzePasswort(neu);
                return true;
            },
            newPassRepeat(), m_hauptfenster.get());
    return m_newPassForm;
}

void TProgramm::einstellungenOeffnen()
{
    if (m_einstellungen->Passwort().isEmpty()) {
        m_einstellungen->exec();
        return;
    }
    // The prompt accepts only for the password or the master password.
    if (passwordDlg()->exec() == QDialog::Accepted)
        m_einstellungen->exec();
}

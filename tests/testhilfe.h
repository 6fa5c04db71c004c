#pragma once
// Shared helpers of the test programs: scratch folders, recorded message boxes, answering
// modal dialogs without a display.

#include "app/hauptfenster.h"
#include "base/fenster/meldung.h"
#include "app/programm.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

/// A scratch working folder (the default highscore path "highscore.dat" is relative) and a
/// scratch system folder for the settings store; the old working folder comes back at the end.
class Testordner
{
public:
    Testordner() : m_alt(QDir::currentPath())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("system"));
        QDir::setCurrent(m_dir.path());
    }
    ~Testordner() { QDir::setCurrent(m_alt); }
    QString pfad() const { return m_dir.path(); }
    QString systemordner() const { return m_dir.filePath(QStringLiteral("system")); }
    QString datei(const QString &name) const { return m_dir.filePath(name); }

private:
    QString m_alt;
    QTemporaryDir m_dir;
};

/// Records every message box and answers it with `antwort` (or by `beantworter`).
class Meldungsprotokoll
{
public:
    Meldungsprotokoll()
    {
        setzeMeldungsbeantworter([this](const Meldung &m) {
            meldungen.append(m);
            return beantworter ? beantworter(m) : antwort;
        });
    }
    ~Meldungsprotokoll() { setzeMeldungsbeantworter({}); }
    QStringList texte() const
    {
        QStringList t;
        for (const Meldung &m : meldungen)
            t << m.text;
        return t;
    }
    QList<Meldung> meldungen;
    QMessageBox::StandardButton antwort = QMessageBox::Ok;
    std::function<QMessageBox::StandardButton(const Meldung &)> beantworter;
};

/// Calls `handlung` with the next modal dialog once it is shown (e.g. to fill it and press OK).
/// Gives up after `msGeduld` milliseconds.
inline void beiNaechstemDialog(std::function<void(QWidget *)> handlung, int msGeduld = 5000)
{
    auto *warte = new QTimer;
    auto beginn = std::make_shared<QElapsedTimer>();
    beginn->start();
    warte->setInterval(10);
    QObject::connect(warte, &QTimer::timeout, [warte, beginn, handlung]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            warte->stop();
            warte->deleteLater();
            handlung(modal);
        } else if (beginn->elapsed() > 5000) {
            warte->stop();
            warte->deleteLater();
        }
    });
    Q_UNUSED(msGeduld);
    warte->start();
}

/// Per test function: scratch folders, recorded messages and, on demand, a started program.
/// Test classes derive from it and call `umgebungAnlegen` / `umgebungAbbauen` from their
/// `init` / `cleanup` slots.
class Programmumgebung
{
protected:
    void umgebungAnlegen()
    {
        m_ordner = std::make_unique<Testordner>();
        m_meldungen = std::make_unique<Meldungsprotokoll>();
    }
    void umgebungAbbauen()
    {
        m_programm.reset();
        m_meldungen.reset();
        m_ordner.reset();
    }
    /// The whole program started in the scratch folders; the messages of a first start (a new
    /// highscore file) are forgotten.
    THauptfenster &gestartet()
    {
        m_programm = std::make_unique<TProgramm>(m_ordner->systemordner());
        m_programm->starten();
        m_meldungen->meldungen.clear();
        return m_programm->hauptfenster();
    }

    std::unique_ptr<Testordner> m_ordner;
    std::unique_ptr<Meldungsprotokoll> m_meldungen;
    std::unique_ptr<TProgramm> m_programm;
};

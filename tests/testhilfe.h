#pragma once
// Shared helpers of the test programs: scratch folders, recorded message boxes, answering
// modal dialogs without a display.

#include "app/hauptfenster.h"
#include "base/fenster/meldung.h"
#include "app/programm.h"
#include "view/ansicht.h"
#include "view/koordinatensystem.h"
#include "view/massstab.h"
#include "exercise/fenster/uebungssteuerung.h"
#include "view/fenster/ansichtssteuerung.h"
#include "view/fenster/tafel.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>
#include <memory>

/// The user's own configuration (where the window keeps its place) goes into a scratch folder
/// for the whole test program; each `Testordner` points it at a fresh one of its own.
class Benutzerablage
{
public:
    Benutzerablage() { umleiten(); }
    void umleiten() const { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path()); }

private:
    QTemporaryDir m_dir;
};
inline const Benutzerablage benutzerablage;

/// A scratch working folder (the default highscore path "highscore.dat" is relative) and a
/// scratch system folder for the settings store; the old working folder comes back at the end.
class Testordner
{
public:
    Testordner() : m_alt(QDir::currentPath())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("system"));
        QDir::setCurrent(m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("benutzer")));
    }
    ~Testordner()
    {
        QDir::setCurrent(m_alt);
        benutzerablage.umleiten();
    }
    QString benutzerordner() const { return m_dir.filePath(QStringLiteral("benutzer")); }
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

/// Drives the program's modal dialogs without a display. Each new modal dialog gets the next
/// step, run outside the polling timer, so a step may open a further modal dialog. When the
/// steps are used up, `sonst` (if given) handles every further dialog, e.g. closes it;
/// otherwise the automat waits at most `msGeduld` milliseconds for each next dialog and then
/// gives up, so a dialog that never comes fails the test's own checks instead of hanging it.
/// A dialog left open by a failed check is closed, so the test ends.
class Dialogautomat : public QObject
{
public:
    using Schritt = std::function<void(QWidget *)>;
    explicit Dialogautomat(QList<Schritt> schritte, int msGeduld = 5000, Schritt sonst = {})
        : m_schritte(std::move(schritte)), m_sonst(std::move(sonst)), m_geduld(msGeduld)
    {
        connect(&m_takt, &QTimer::timeout, this, &Dialogautomat::takt);
        m_takt.start(5);
        m_seitLetztem.start();
    }
    /// Deletes itself once its steps are done or its patience is used up; owned by the
    /// application meanwhile, so one whose last dialog closed no event loop is freed at exit.
    void selbstLoeschend()
    {
        m_selbstLoeschend = true;
        setParent(QCoreApplication::instance());
    }

    /// Object names of the dialogs handled, in order.
    QStringList gesehen;

private:
    void takt()
    {
        if (m_schritte.isEmpty() && !m_sonst) {
            if (!m_zuletzt)
                aufhoeren();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_zuletzt) {
            if (!m_zuletzt && !m_schritte.isEmpty() && m_seitLetztem.elapsed() > m_geduld)
                aufhoeren();
            return;
        }
        m_zuletzt = modal;
        gesehen << modal->objectName();
        const Schritt schritt = m_schritte.isEmpty() ? m_sonst : m_schritte.takeFirst();
        QPointer<QWidget> ziel(modal);
        QTimer::singleShot(0, this, [this, schritt, ziel]() {
            if (ziel)
                schritt(ziel);
            if (auto *dialog = qobject_cast<QDialog *>(ziel.data());
                dialog && dialog->isVisible() && QTest::currentTestFailed())
                dialog->reject();
            m_zuletzt = nullptr;
            m_seitLetztem.restart();
        });
    }
    void aufhoeren()
    {
        m_takt.stop();
        if (m_selbstLoeschend)
            deleteLater();
    }

    QList<Schritt> m_schritte;
    Schritt m_sonst;
    int m_geduld;
    QElapsedTimer m_seitLetztem;
    QTimer m_takt;
    QPointer<QWidget> m_zuletzt;
    bool m_selbstLoeschend = false;
};

/// Calls `handlung` with the next modal dialog once it is shown (e.g. to fill it and press OK).
/// Gives up after `msGeduld` milliseconds.
inline void beiNaechstemDialog(std::function<void(QWidget *)> handlung, int msGeduld = 5000)
{
    auto *automat = new Dialogautomat({std::move(handlung)}, msGeduld);
    automat->selbstLoeschend();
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

    /// The main window with its controllers, built and connected as the program builds them,
    /// without the rest of start-up and without dialogs.
    THauptfenster &aufgebaut()
    {
        m_programm = std::make_unique<TProgramm>(m_ordner->systemordner());
        m_programm->fensterAufbauen();
        return m_programm->hauptfenster();
    }
    /// The program's controllers.
    TUebungssteuerung &uebungssteuerung() { return *m_programm->uebungssteuerung(); }
    TAnsichtssteuerung &ansichtssteuerung() { return *m_programm->ansichtssteuerung(); }

    std::unique_ptr<Testordner> m_ordner;
    std::unique_ptr<Meldungsprotokoll> m_meldungen;
    std::unique_ptr<TProgramm> m_programm;
};

// ---- Counting the axis labels of a picture -------------------------------------------------

/// The number of labels in `mit` that `ohne` (the same picture drawn without labels) lacks:
/// the differing pixels, taken per logical pixel, in groups whose members lie at most
/// `abstand` logical pixels apart (the digits and sign of one label), counted.
inline int beschriftungenZaehlen(const QImage &mit, const QImage &ohne, int abstand)
{
    const double dpr = mit.devicePixelRatio();
    const QSize logisch = logischeGroesse(mit);
    const int w = logisch.width(), h = logisch.height();
    std::vector<char> tinte(std::size_t(w) * h, 0);
    for (int y = 0; y < mit.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(mit.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(ohne.constScanLine(y));
        for (int x = 0; x < mit.width(); ++x)
            if (a[x] != b[x])
                tinte[std::size_t(std::min(h - 1, int(y / dpr))) * w + std::min(w - 1, int(x / dpr))] = 1;
    }
    int gruppen = 0;
    std::vector<QPoint> stapel;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (tinte[std::size_t(y) * w + x] != 1)
                continue;
            ++gruppen;
            tinte[std::size_t(y) * w + x] = 2;
            stapel.push_back({x, y});
            while (!stapel.empty()) {
                const QPoint p = stapel.back();
                stapel.pop_back();
                for (int ny = std::max(0, p.y() - abstand); ny <= std::min(h - 1, p.y() + abstand); ++ny)
                    for (int nx = std::max(0, p.x() - abstand); nx <= std::min(w - 1, p.x() + abstand); ++nx)
                        if (tinte[std::size_t(ny) * w + nx] == 1) {
                            tinte[std::size_t(ny) * w + nx] = 2;
                            stapel.push_back({nx, ny});
                        }
            }
        }
    return gruppen;
}

/// The labels the view asks for: every multiple of the label step on both axes, the origin's
/// "0" once.
inline int beschriftungenDerAnsicht(const Ansicht &a)
{
    const Schritte sx = schritte(a.Ansicht_X_Ende - a.Ansicht_X_Begin), sy = schritte(a.Ansicht_Y_Ende - a.Ansicht_Y_Begin);
    const bool yNull = a.Ansicht_Y_Begin <= 0 && 0 <= a.Ansicht_Y_Ende;
    int n = 0;
    for (int y = a.Ansicht_Y_Begin; y <= a.Ansicht_Y_Ende; ++y)
        n += y % sy.beschriftung == 0;
    for (int x = a.Ansicht_X_Begin; x <= a.Ansicht_X_Ende; ++x)
        n += x % sx.beschriftung == 0 && !(yNull && x == 0);
    return n;
}

// "Drucken", "Druckvorschau", "Schwarz auf Weiß drucken" and "Arbeitsblatt drucken…".
#include "auxiliary/fenster/drucksteuerung.h"

#include "auxiliary/arbeitsblatt.h"
#include "auxiliary/druckfarben.h"
#include "auxiliary/druckgeometrie.h"
#include "auxiliary/fenster/arbeitsblattdialog.h"
#include "auxiliary/fenster/drucken.h"
#include "base/einstellungswerte.h"
#include "base/fenster/meldung.h"
#include "base/fenster/aktionen.h"
#include "view/ansicht.h"
#include "view/fenster/tafel.h"
#include "view/massstab.h"
#include "view/tafelzustand.h"

#include <QAction>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>

#include <algorithm>

namespace {

// Every print problem is reported as a warning titled "Drucken", shown over `besitzer`.
void druckfehler(QWidget *besitzer, const QString &text)
{
    meldungZeigen(besitzer, QMessageBox::Warning, QStringLiteral("Drucken"), text);
}

/// A raster finer than this gains nothing on paper, only memory.
constexpr double Hoechste_Druckaufloesung = 300.0;

/// Where this user's print choice is kept: the user's own configuration, as the window's
/// place, not the machine-wide settings a pupil may not change.
QSettings benutzerablage()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quadrimundo"), QStringLiteral("drucken"));
}
const QString Schluessel_SchwarzAufWeiss = QStringLiteral("Drucken/SchwarzAufWeiss");

} // namespace

TDrucksteuerung::TDrucksteuerung(TTafel &tafel, const TAktionen &aktionen, const Ansicht &ansicht,
                                 const Einstellungswerte &werte, QWidget *besitzer, QObject *parent)
    : QObject(parent), m_tafel(tafel), m_ansicht(ansicht), m_werte(werte), m_besitzer(besitzer)
{
    connect(aktionen.Bildschirm_ausdrucken, &QAction::triggered, this, &TDrucksteuerung::Bildschirm_ausdruckenClick);
    connect(aktionen.Druckvorschau, &QAction::triggered, this, &TDrucksteuerung::DruckvorschauClick);
    // Read once here, false when never stored. The action is checked before toggled is connected,
    // so this setChecked does not call Schwarz_auf_Weiss_druckenClick and writes nothing back.
    m_schwarzAufWeiss = benutzerablage().value(Schluessel_SchwarzAufWeiss, false).toBool();
    aktionen.Schwarz_auf_Weiss_drucken->setChecked(m_schwarzAufWeiss);
    connect(aktionen.Schwarz_auf_Weiss_drucken, &QAction::toggled, this,
            &TDrucksteuerung::Schwarz_auf_Weiss_druckenClick);
    connect(aktionen.Arbeitsblatt_drucken, &QAction::triggered, this, &TDrucksteuerung::Arbeitsblatt_druckenClick);
}

void TDrucksteuerung::Schwarz_auf_Weiss_druckenClick(bool an)
{
    // Only a real change is stored, so a toggle that repeats the current state leaves the settings
    // file alone.
    if (an == m_schwarzAufWeiss)
        return;
    m_schwarzAufWeiss = an;
    QSettings ablage = benutzerablage();
    ablage.setValue(Schluessel_SchwarzAufWeiss, an);
}

void TDrucksteuerung::druckerVorbereiten(QPrinter &drucker) const
{
    // The orientation follows the picture's shape: 800 × 500 gives landscape, 500 × 800 or a
    // square picture portrait.
    const QSize bild = logischeGroesse(m_tafel.bilder().Anzeigebild);
    // A wide picture fills a landscape page far better than an upright one.
    drucker.setPageOrientation(bild.width() > bild.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setDocName(druckauftragstitel(QDate::currentDate()));
}

bool TDrucksteuerung::seiteDrucken(QPrinter &drucker)
{
    QPainter leinwand;
    if (!leinwand.begin(&drucker)) {
        druckfehler(m_besitzer, QStringLiteral("Der Druck konnte nicht begonnen werden."));
        return false;
    }
    const QSize bild = logischeGroesse(m_tafel.bilder().Anzeigebild);
    const int seitenBreite = drucker.width();
    const int seitenHoehe = drucker.height();
    // The scale from picture to page and the centred target rectangle come from the page size in
    // printer pixels.
    const double faktor = druckfaktor(bild.width(), bild.height(), seitenBreite, seitenHoehe);
    const Druckrechteck ziel = druckrechteck(bild.width(), bild.height(), seitenBreite, seitenHoehe, faktor);
    // Printer pixels per picture pixel, no finer than 300 dots per inch.
    const double aufloesung = std::max(1, drucker.resolution());
    // With a 1200 dpi printer and faktor 10, dichte = max(1, 10 × min(1, 300 / 1200)) = 2.5, so
    // the picture is drawn at 2.5 times its size and scaled up to the target; at 300 dpi or less
    // dichte equals faktor, and it never drops below 1.
    const double dichte = std::max(1.0, faktor * std::min(1.0, Hoechste_Druckaufloesung / aufloesung));
    QImage seite;
    if (m_schwarzAufWeiss) {
        // The black-on-white colours are a derived set passed to this one drawing; the screen's
        // own values in m_werte are not changed.
        const Einstellungswerte farben = ::schwarzAufWeiss(m_werte);
        seite = m_tafel.Anzeigebild_zeichnen(dichte, &farben);
        // The help lines keep their own colours (and the sector figures their fixed ones):
        // darkened on the page where white paper needs it, as the settings' colours are.
        aufWeissLesbarMachen(seite);
    } else {
        seite = m_tafel.Anzeigebild_zeichnen(dichte);
    }
    // Lossless: the few colours of the picture stay exactly those colours on paper.
    leinwand.setRenderHint(QPainter::LosslessImageRendering);
    leinwand.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Source mode puts the image's pixels on the page as they are, with no blending against what
    // lies beneath; smoothing is off so upscaling from dichte to the page does not blur the few
    // flat colours.
    leinwand.setCompositionMode(QPainter::CompositionMode_Source);
    leinwand.drawImage(QRectF(ziel.alsQRect()), seite, QRectF(seite.rect()));
    // A failed end or a printer left in the error state gives one message and false.
    if (!leinwand.end() || drucker.printerState() == QPrinter::Error) {
        druckfehler(m_besitzer, QStringLiteral("Beim Drucken ist ein Fehler aufgetreten."));
        return false;
    }
    return true;
}

void TDrucksteuerung::Bildschirm_ausdruckenClick()
{
    if (m_tafel.bilder().Anzeigebild.isNull()) {
        druckfehler(m_besitzer, QStringLiteral("Es gibt noch kein Bild zum Drucken."));
        return;
    }
    // Drawn straight for the printer: no bitmap file travels through the temporary folder.
    QPrinter drucker(QPrinter::HighResolution);
    // Orientation and job name are set before the dialog, so it opens with them and the user can
    // still change them.
    druckerVorbereiten(drucker);
    if (!druckdialogZeigen(drucker, m_besitzer))
        return;
    // Lets pending events run, such as repainting where the closed dialog was, before the drawing
    // starts.
    QCoreApplication::processEvents();
    seiteDrucken(drucker);
}

void TDrucksteuerung::DruckvorschauClick()
{
    if (m_tafel.bilder().Anzeigebild.isNull()) {
        druckfehler(m_besitzer, QStringLiteral("Es gibt noch kein Bild zum Drucken."));
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    druckerVorbereiten(drucker);
    QPrintPreviewDialog vorschau(&drucker, m_besitzer);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    // The preview asks for pages whenever it needs them, e.g. after the orientation is changed in
    // it; each request draws the page anew with the current settings.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *d) { seiteDrucken(*d); });
    vorschau.exec();
}

TArbeitsblattDialog &TDrucksteuerung::arbeitsblattdialog()
{
    // Made once and parented to m_besitzer, which owns it; keeping it means its choice carries
    // over from one showing to the next.
    if (!m_blattdialog)
        m_blattdialog = new TArbeitsblattDialog(m_besitzer);
    return *m_blattdialog;
}

void TDrucksteuerung::Arbeitsblatt_druckenClick()
{
    TArbeitsblattDialog &dialog = arbeitsblattdialog();
    // Without a range set in the view, the dialog keeps the range it was last given.
    if (m_ansicht.bereichGesetzt())
        dialog.setzeBereich(m_ansicht.X_Begin, m_ansicht.X_Ende, m_ansicht.Y_Begin, m_ansicht.Y_Ende);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Arbeitsblatt blatt = arbeitsblattErstellen(dialog.wahl());
    QPrinter drucker(QPrinter::HighResolution);
    arbeitsblattSeiteEinrichten(drucker, blatt);
    drucker.setDocName(druckauftragstitel(QDate::currentDate())
                       + QStringLiteral(" Arbeitsblatt %1").arg(blatt.wahl.nummer));
    // The lambda holds `blatt` by reference; that is valid because both preview and printing run
    // before this function returns.
    auto drucken = [this, &blatt](QPrinter &d) {
        if (!arbeitsblattDrucken(d, blatt) || d.printerState() == QPrinter::Error)
            druckfehler(m_besitzer, QStringLiteral("Beim Drucken ist ein Fehler aufgetreten."));
    };
    if (dialog.vorschauGewaehlt()) {
        QPrintPreviewDialog vorschau(&drucker, m_besitzer);
        vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
        connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [&drucken](QPrinter *d) { drucken(*d); });
        vorschau.exec();
        return;
    }
    // Two pages: the task and its solutions, so the dialog offers pages 1 to 2.
    if (!druckdialogZeigen(drucker, m_besitzer, 2))
        return;
    QCoreApplication::processEvents();
    drucken(drucker);
}

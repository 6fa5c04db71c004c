// "Drucken" and "Druckvorschau".
#include "auxiliary/fenster/drucksteuerung.h"

#include "auxiliary/druckgeometrie.h"
#include "auxiliary/fenster/drucken.h"
#include "base/fenster/meldung.h"
#include "base/fenster/aktionen.h"
#include "view/fenster/tafel.h"
#include "view/massstab.h"
#include "view/tafelzustand.h"

#include <QAction>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace {

void druckfehler(QWidget *besitzer, const QString &text)
{
    meldungZeigen(besitzer, QMessageBox::Warning, QStringLiteral("Drucken"), text);
}

/// A raster finer than this gains nothing on paper, only memory.
constexpr double Hoechste_Druckaufloesung = 300.0;

} // namespace

TDrucksteuerung::TDrucksteuerung(TTafel &tafel, const TAktionen &aktionen, QWidget *besitzer, QObject *parent)
    : QObject(parent), m_tafel(tafel), m_besitzer(besitzer)
{
    connect(aktionen.Bildschirm_ausdrucken, &QAction::triggered, this, &TDrucksteuerung::Bildschirm_ausdruckenClick);
    connect(aktionen.Druckvorschau, &QAction::triggered, this, &TDrucksteuerung::DruckvorschauClick);
}

void TDrucksteuerung::druckerVorbereiten(QPrinter &drucker) const
{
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
    const double faktor = druckfaktor(bild.width(), bild.height(), seitenBreite, seitenHoehe);
    const Druckrechteck ziel = druckrechteck(bild.width(), bild.height(), seitenBreite, seitenHoehe, faktor);
    // Printer pixels per picture pixel, no finer than 300 dots per inch.
    const double aufloesung = std::max(1, drucker.resolution());
    const double dichte = std::max(1.0, faktor * std::min(1.0, Hoechste_Druckaufloesung / aufloesung));
    const QImage seite = m_tafel.Anzeigebild_zeichnen(dichte);
    // Lossless: the few colours of the picture stay exactly those colours on paper.
    leinwand.setRenderHint(QPainter::LosslessImageRendering);
    leinwand.setRenderHint(QPainter::SmoothPixmapTransform, false);
    leinwand.setCompositionMode(QPainter::CompositionMode_Source);
    leinwand.drawImage(QRectF(ziel.alsQRect()), seite, QRectF(seite.rect()));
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
    druckerVorbereiten(drucker);
    if (!druckdialogZeigen(drucker, m_besitzer))
        return;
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
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *d) { seiteDrucken(*d); });
    vorschau.exec();
}

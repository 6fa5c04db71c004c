// "Drucken" and "Druckvorschau" of the main window: the picture of the drawing area, drawn anew
// for the page at the printer's resolution (not the screen's pixels stretched), as large as
// the page allows and centred, on one page.
#include "app/hauptfenster.h"
#include "auxiliary/druckgeometrie.h"
#include "auxiliary/fenster/drucken.h"
#include "base/fenster/meldung.h"
#include "view/koordinatensystem.h"
#include "view/massstab.h"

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

QImage THauptfenster::Anzeigebild_zeichnen(double dichte)
{
    // The same procedures as a repaint, on pictures of the requested density; the window's
    // own pictures are put back untouched.
    const QSize logisch = logischeGroesse(m_z.Anzeigebild);
    // Help lines let events run; a repaint meanwhile must not take the page's picture for a
    // screen of another ratio and rebuild it.
    m_druckbildInArbeit = true;
    QImage anzeigebild = std::exchange(m_z.Anzeigebild, tafelbildAnlegen(logisch, dichte));
    QImage koordinatenbild = std::exchange(m_z.Koordinatenbild, tafelbildAnlegen(logisch, dichte));
    m_z.Koordinatenbild.fill(m_z.Hintergrundfarbe.aufloesen());
    koordinatensystemZeichnen(m_z.Koordinatenbild, m_z, m_z, logisch.height(), m_massstab);
    anzeigebildZusammensetzen(m_z.Anzeigebild, m_z.Koordinatenbild, m_z, m_z, m_massstab);
    Hilfslinien_zeichnen();
    QImage ergebnis = std::exchange(m_z.Anzeigebild, std::move(anzeigebild));
    m_z.Koordinatenbild = std::move(koordinatenbild);
    m_druckbildInArbeit = false;
    return ergebnis;
}

void THauptfenster::druckerVorbereiten(QPrinter &drucker) const
{
    const QSize bild = logischeGroesse(m_z.Anzeigebild);
    // A wide picture fills a landscape page far better than an upright one.
    drucker.setPageOrientation(bild.width() > bild.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setDocName(druckauftragstitel(QDate::currentDate()));
}

bool THauptfenster::seiteDrucken(QPrinter &drucker)
{
    QPainter leinwand;
    if (!leinwand.begin(&drucker)) {
        druckfehler(this, QStringLiteral("Der Druck konnte nicht begonnen werden."));
        return false;
    }
    const QSize bild = logischeGroesse(m_z.Anzeigebild);
    const int seitenBreite = drucker.width();
    const int seitenHoehe = drucker.height();
    const double faktor = druckfaktor(bild.width(), bild.height(), seitenBreite, seitenHoehe);
    const Druckrechteck ziel = druckrechteck(bild.width(), bild.height(), seitenBreite, seitenHoehe, faktor);
    // Printer pixels per picture pixel, no finer than 300 dots per inch.
    const double aufloesung = std::max(1, drucker.resolution());
    const double dichte = std::max(1.0, faktor * std::min(1.0, Hoechste_Druckaufloesung / aufloesung));
    const QImage seite = Anzeigebild_zeichnen(dichte);
    // Lossless: the few colours of the picture stay exactly those colours on paper.
    leinwand.setRenderHint(QPainter::LosslessImageRendering);
    leinwand.setRenderHint(QPainter::SmoothPixmapTransform, false);
    leinwand.setCompositionMode(QPainter::CompositionMode_Source);
    leinwand.drawImage(QRectF(ziel.alsQRect()), seite, QRectF(seite.rect()));
    if (!leinwand.end() || drucker.printerState() == QPrinter::Error) {
        druckfehler(this, QStringLiteral("Beim Drucken ist ein Fehler aufgetreten."));
        return false;
    }
    return true;
}

void THauptfenster::Bildschirm_ausdruckenClick()
{
    if (m_z.Anzeigebild.isNull()) {
        druckfehler(this, QStringLiteral("Es gibt noch kein Bild zum Drucken."));
        return;
    }
    // Drawn straight for the printer: no bitmap file travels through the temporary folder.
    QPrinter drucker(QPrinter::HighResolution);
    druckerVorbereiten(drucker);
    if (!druckdialogZeigen(drucker, this))
        return;
    QCoreApplication::processEvents();
    seiteDrucken(drucker);
}

void THauptfenster::DruckvorschauClick()
{
    if (m_z.Anzeigebild.isNull()) {
        druckfehler(this, QStringLiteral("Es gibt noch kein Bild zum Drucken."));
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    druckerVorbereiten(drucker);
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *d) { seiteDrucken(*d); });
    vorschau.exec();
}

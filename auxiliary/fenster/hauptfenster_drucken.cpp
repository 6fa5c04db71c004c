// "Drucken" of the main window: prints the picture of the drawing area as the last repaint
// left it, as large as the page allows and centred, on one page.
#include "app/hauptfenster.h"
#include "base/fenster/meldung.h"
#include "auxiliary/fenster/drucken.h"
#include "auxiliary/druckgeometrie.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

namespace {
void druckfehler(QWidget *besitzer, const QString &text)
{
    meldungZeigen(besitzer, QMessageBox::Warning, QStringLiteral("Drucken"), text);
}
} // namespace

void THauptfenster::Bildschirm_ausdruckenClick()
{
    if (m_z.Anzeigebild.isNull()) {
        druckfehler(this, QStringLiteral("Es gibt noch kein Bild zum Drucken."));
        return;
    }
    // The picture travels through a bitmap file in the temporary folder. QTemporaryFile
    // deletes it on every way out of here, an error included; the explicit remove below
    // only does so as early as possible.
    // An empty temporary path means TMPDIR names a folder that does not exist; without this
    // check the file would silently go to the root folder.
    const QString tempOrdner = QDir::tempPath();
    if (tempOrdner.isEmpty()) {
        druckfehler(this, QStringLiteral("Der Ordner für temporäre Dateien existiert nicht."));
        return;
    }
    QTemporaryFile temporaer(tempOrdner + QStringLiteral("/QMUXXXXXX.bmp"));
    if (!temporaer.open()) {
        druckfehler(this, QStringLiteral("Im Ordner %1 konnte keine temporäre Datei angelegt werden.\r%2")
                              .arg(QDir::toNativeSeparators(tempOrdner), temporaer.errorString()));
        return;
    }
    const QString dateiname = temporaer.fileName();
    temporaer.close();

    QPrinter drucker(QPrinter::HighResolution);
    if (!druckdialogZeigen(drucker, this))
        return;

    QImage kopie = m_z.Anzeigebild.convertToFormat(QImage::Format_RGB32);
    QCoreApplication::processEvents();

    if (!kopie.save(dateiname, "BMP")) {
        druckfehler(this, QStringLiteral("Die temporäre Datei %1 konnte nicht geschrieben werden.")
                              .arg(QDir::toNativeSeparators(dateiname)));
        return;
    }
    if (!kopie.load(dateiname, "BMP")) {
        druckfehler(this, QStringLiteral("Die temporäre Datei %1 konnte nicht gelesen werden.")
                              .arg(QDir::toNativeSeparators(dateiname)));
        return;
    }
    temporaer.remove();

    drucker.setDocName(druckauftragstitel(QDate::currentDate()));
    QPainter leinwand;
    if (!leinwand.begin(&drucker)) {
        druckfehler(this, QStringLiteral("Der Druck konnte nicht begonnen werden."));
        return;
    }
    // Scale and position both from the printed copy: should the drawing area have been
    // resized while events ran above, the print still keeps its aspect ratio.
    const int seitenBreite = drucker.width();
    const int seitenHoehe = drucker.height();
    const double faktor = druckfaktor(kopie.width(), kopie.height(), seitenBreite, seitenHoehe);
    leinwand.setCompositionMode(QPainter::CompositionMode_Source);
    const Druckrechteck ziel = druckrechteck(kopie.width(), kopie.height(), seitenBreite, seitenHoehe, faktor);
    leinwand.drawImage(ziel.alsQRect(), kopie);
    if (!leinwand.end() || drucker.printerState() == QPrinter::Error)
        druckfehler(this, QStringLiteral("Beim Drucken ist ein Fehler aufgetreten."));
}

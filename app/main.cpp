/*
 * Starts the program: the application object, Qt's German dialog texts when they are found, then
 * TProgramm on the chosen system folder and the event loop.
 */
#include "app/anwendung.h"
#include "app/programm.h"
#include "settings/systemordner.h"

#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    TAnwendung anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrimundo"));
    QApplication::setDesktopFileName(QStringLiteral("quadrimundo"));

    // The standard dialogs speak German like the rest of the program.
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDeutsch);

    TProgramm programm(systemordnerWaehlen());
    // starten has already shown any error, and exit code 1 skips the event loop.
    if (!programm.starten())
        return 1;
    return anwendung.exec();
}

#include "app/anwendung.h"

#include "app/hauptfenster.h"

#include <stdexcept>

TAnwendung::TAnwendung(int &argc, char **argv) : QApplication(argc, argv) {}

void TAnwendung::setzeHauptfenster(THauptfenster *hauptfenster)
{
    m_hauptfenster = hauptfenster;
}

bool TAnwendung::notify(QObject *empfaenger, QEvent *ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception &fehler) {
        m_hatteFehler = true;
        if (m_hauptfenster)
            m_hauptfenster->AppException(fehler);
        else
            exit(1);
    } catch (...) {
        m_hatteFehler = true;
        const std::runtime_error unbekannt("Unbekannter Fehler");
        if (m_hauptfenster)
            m_hauptfenster->AppException(unbekannt);
        else
            exit(1);
    }
    return false;
}

#pragma once

#include <QApplication>
#include <QPointer>

class THauptfenster;

/// The application object: an error that escapes an event handler reaches the main
/// window's `AppException` instead of tearing the event loop down unannounced.
class TAnwendung : public QApplication
{
    Q_OBJECT
public:
    TAnwendung(int &argc, char **argv);
    void setzeHauptfenster(THauptfenster *hauptfenster);
    bool notify(QObject *empfaenger, QEvent *ereignis) override;

    /// An error has been caught since the last `fehlerVergessen`. Before the event loop runs
    /// the ending it asks for is lost, so start-up has to look.
    bool hatteFehler() const { return m_hatteFehler; }
    void fehlerVergessen() { m_hatteFehler = false; }

private:
    QPointer<THauptfenster> m_hauptfenster;
    bool m_hatteFehler = false;
};

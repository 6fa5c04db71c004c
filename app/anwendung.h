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

private:
    QPointer<THauptfenster> m_hauptfenster;
};

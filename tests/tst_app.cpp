#include "app/hauptfenster.h"
#include "app/programm.h"

#include <QtTest>

class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void platzhalter() { QVERIFY(true); }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"

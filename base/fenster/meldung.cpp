#include "base/fenster/meldung.h"

#include "base/fenster/tastensperre.h"

namespace {
Meldungsbeantworter &beantworter()
{
    static Meldungsbeantworter b;
    return b;
}
} // namespace

QString zeilenumbruecheFuerQt(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::StandardButton meldungZeigen(const Meldung &m)
{
    if (beantworter())
        return beantworter()(m);
    QMessageBox box(m.symbol, m.titel, zeilenumbruecheFuerQt(m.text), m.knoepfe, m.besitzer);
    // An empty caption would be replaced by the program's name; a blank one stays empty.
    if (m.titel.isEmpty())
        box.setWindowTitle(QStringLiteral(" "));
    if (m.standard != QMessageBox::NoButton)
        box.setDefaultButton(m.standard);
    // Enter still held from the answer before must not pick a button unseen.
    new TTastensperre(&box);
    return QMessageBox::StandardButton(box.exec());
}

void meldungZeigen(QWidget *besitzer, QMessageBox::Icon symbol, const QString &titel, const QString &text)
{
    Meldung m;
    m.besitzer = besitzer;
    m.symbol = symbol;
    m.titel = titel;
    m.text = text;
    meldungZeigen(m);
}

void setzeMeldungsbeantworter(Meldungsbeantworter b)
{
    beantworter() = std::move(b);
}

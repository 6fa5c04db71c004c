/*
 * Announces text to screen readers through TAnsage. ansagen queues each simplified sentence and
 * starts a 30 ms single-shot timer. senden joins what has collected into one text, keeps it as the
 * widget's text and raises NameChanged and ObjectShow for it. A factory installed once per process
 * gives each TAnsage an accessible interface in the Notification role whose name is that text.
 */
#include "base/fenster/ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TAnsageZugang : public QAccessibleWidget
{
public:
    explicit TAnsageZugang(TAnsage *ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name)
            return static_cast<const TAnsage *>(widget())->text();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface *ansageZugang(const QString &, QObject *objekt)
{
    if (auto *ansage = qobject_cast<TAnsage *>(objekt))
        return new TAnsageZugang(ansage);
    return nullptr;
}

} // namespace

TAnsage::TAnsage(QWidget *parent) : QWidget(parent)
{
    // The static initialiser runs once per process, so the factory is installed a single time
    // however many TAnsage objects exist.
    static const bool zugangAngemeldet = [] {
        QAccessible::installFactory(ansageZugang);
        return true;
    }();
    Q_UNUSED(zugangAngemeldet);
    setObjectName(QStringLiteral("Ansage"));
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_sammler.setSingleShot(true);
    m_sammler.setInterval(30);
    connect(&m_sammler, &QTimer::timeout, this, &TAnsage::senden);
}

void TAnsage::ansagen(const QString &text)
{
    const QString t = text.simplified();
    if (t.isEmpty())
        return;
    m_ausstehend.append(t);
    // A running timer is not restarted, so the 30 ms count from the first queued sentence, not the
    // latest.
    if (!m_sammler.isActive())
        m_sammler.start();
}

void TAnsage::senden()
{
    if (m_ausstehend.isEmpty())
        return;
    // One sentence after the other, so a reader pauses between them.
    QString text;
    for (const QString &teil : std::as_const(m_ausstehend)) {
        if (!text.isEmpty())
            text += QStringLiteral(".:!?").contains(text.back()) ? QStringLiteral(" ") : QStringLiteral(". ");
        text += teil;
    }
    m_text = text;
    m_ausstehend.clear();
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent zeigen(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&zeigen);
    emit angesagt(m_text);
}

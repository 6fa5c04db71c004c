/*
 * Gives the clock label an accessible interface of role static text whose description is the
 * label's current text while its name stays fixed; a factory installed with the first clock
 * supplies it.
 */
#include "app/uhr.h"

#include <QAccessibleWidget>

namespace {

class TUhrZugang : public QAccessibleWidget
{
public:
    explicit TUhrZugang(TUhr *uhr) : QAccessibleWidget(uhr, QAccessible::StaticText) {}
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Description)
            return static_cast<const TUhr *>(widget())->text();
        return QAccessibleWidget::text(art);
    }
};

} // namespace

TUhr::TUhr(QWidget *parent) : QLabel(parent)
{
    // Static initialisation runs once, so later clocks add no second factory.
    static const bool zugangAngemeldet = [] {
        QAccessible::installFactory([](const QString &, QObject *objekt) -> QAccessibleInterface * {
            if (auto *uhr = qobject_cast<TUhr *>(objekt))
                return new TUhrZugang(uhr);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(zugangAngemeldet);
    // Also keeps QLabel from sending a name change with every new text.
    setAccessibleName(QStringLiteral("Datum und Uhrzeit"));
}

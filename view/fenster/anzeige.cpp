/*
 * Forwards the drawing area's paint, mouse and key events as signals carrying the pixel position
 * and keyboard state, and paints nothing itself. Focus changes trigger a repaint so the receiver
 * of `malen` can draw or drop the focus cross. A process-wide accessibility factory gives each
 * area a `TAnzeigeZugang`, which asks the callback set by `beschreibungSetzen` for its description
 * each time it is read. `fokuspunktGeaendert` tells screen readers to ask again.
 */
#include "view/fenster/anzeige.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

/// A picture says nothing to a screen reader: it describes itself by what its owner tells,
/// read when asked.
class TAnzeigeZugang : public QAccessibleWidget
{
public:
    explicit TAnzeigeZugang(TAnzeige *anzeige) : QAccessibleWidget(anzeige, QAccessible::Graphic) {}
    QString text(QAccessible::Text art) const override
    {
        const auto *anzeige = static_cast<const TAnzeige *>(widget());
        // Only the description comes from the callback; with no callback set, and for every other
        // text kind, the widget's default text is used.
        if (art == QAccessible::Description && anzeige->m_beschreibung)
            return anzeige->m_beschreibung();
        return QAccessibleWidget::text(art);
    }
};

TAnzeige::TAnzeige(QWidget *parent) : QWidget(parent)
{
    // A function-local static runs the lambda once, at the first construction, so the factory is
    // installed exactly once however many areas exist. For objects of other types it returns
    // nullptr, which leaves them to other factories.
    static const bool zugangAngemeldet = [] {
        QAccessible::installFactory([](const QString &, QObject *objekt) -> QAccessibleInterface * {
            if (auto *anzeige = qobject_cast<TAnzeige *>(objekt))
                return new TAnzeigeZugang(anzeige);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(zugangAngemeldet);
    setObjectName(QStringLiteral("Anzeige"));
    setAccessibleName(QStringLiteral("Koordinatensystem"));
    // Qt then clears no background before `paintEvent`, so whatever a `malen` receiver leaves
    // unpainted shows stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from `Anzeigebild`
    // With tracking on, `mausBewegt` also fires with no button held, so receivers must check
    // `buttons` themselves.
    setMouseTracking(true);
    setCursor(Qt::ForbiddenCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TAnzeige::beschreibungSetzen(std::function<QString()> beschreibung)
{
    m_beschreibung = std::move(beschreibung);
}

void TAnzeige::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    emit malen(painter);
}

void TAnzeige::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mausGedrueckt(event->button(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mausBewegt(event->buttons(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mausLosgelassen(event->button(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::keyPressEvent(QKeyEvent *event)
{
    // The event starts as ignored. A receiver that uses the key accepts it; otherwise the base
    // handler passes it on to the parent.
    event->ignore();
    emit tasteGedrueckt(event);
    if (!event->isAccepted())
        QWidget::keyPressEvent(event);
}

void TAnzeige::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repaints so the `malen` receiver can draw or drop the focus cross for the new focus state.
    update(); // the focus cross appears
}

void TAnzeige::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TAnzeige::fokuspunktGeaendert()
{
    // Screen readers then ask `TAnzeigeZugang::text` for the description again.
    QAccessibleEvent beschreibung(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&beschreibung);
}

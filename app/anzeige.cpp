#include "app/anzeige.h"

#include "app/hauptfenster.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

/// A picture says nothing to a screen reader: it describes itself by the current task,
/// read when asked, since the exercises change the task's labels at any time.
class TAnzeigeZugang : public QAccessibleWidget
{
public:
    explicit TAnzeigeZugang(TAnzeige *anzeige) : QAccessibleWidget(anzeige, QAccessible::Graphic) {}
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Description)
            return static_cast<const TAnzeige *>(widget())->aufgabe();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface *anzeigeZugang(const QString &, QObject *objekt)
{
    if (auto *anzeige = qobject_cast<TAnzeige *>(objekt))
        return new TAnzeigeZugang(anzeige);
    return nullptr;
}

} // namespace

TAnzeige::TAnzeige(THauptfenster &hauptfenster, QWidget *parent)
    : QWidget(parent), m_hauptfenster(hauptfenster)
{
    static const bool zugangAngemeldet = [] {
        QAccessible::installFactory(anzeigeZugang);
        return true;
    }();
    Q_UNUSED(zugangAngemeldet);
    setObjectName(QStringLiteral("Anzeige"));
    setAccessibleName(QStringLiteral("Koordinatensystem"));
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from `Anzeigebild`
    setMouseTracking(true);
    setCursor(Qt::ForbiddenCursor);
}

void TAnzeige::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_hauptfenster.AnzeigeZeigen(painter);
}

void TAnzeige::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_hauptfenster.AnzeigeMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_hauptfenster.AnzeigeMouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_hauptfenster.AnzeigeMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::resizeEvent(QResizeEvent *event)
{
    // The main window's `FormResize` sized this area and rebuilt its pictures already.
    QWidget::resizeEvent(event);
}

QString TAnzeige::aufgabe() const
{
    QStringList teile;
    for (const QLabel *l : {m_hauptfenster.Titel, m_hauptfenster.Anweisung, m_hauptfenster.Punkt,
                            m_hauptfenster.Anweisung2})
        if (l && !l->text().simplified().isEmpty())
            teile << l->text().simplified();
    return teile.join(QLatin1Char(' '));
}

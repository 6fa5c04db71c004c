#include "app/anzeige.h"

#include "app/hauptfenster.h"

#include <QMouseEvent>
#include <QPainter>

TAnzeige::TAnzeige(THauptfenster &hauptfenster, QWidget *parent)
    : QWidget(parent), m_hauptfenster(hauptfenster)
{
    setObjectName(QStringLiteral("Anzeige"));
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
    QWidget::resizeEvent(event);
    m_hauptfenster.FormResize();
}

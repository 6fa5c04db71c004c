#include "settings/fenster/farbfeld.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
constexpr int Fokusrand = 2; // room for the focus frame around the picture
}

TFarbfeld::TFarbfeld(const QString &name, QWidget *parent)
    : QFrame(parent), m_bild(QSize(40, 22), QImage::Format_RGB32)
{
    setObjectName(name);
    // A plain dark edge keeps white and light swatches visible on a light dialog.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    setPalette(pal);
    setFixedSize(m_bild.width() + 2 * (frameWidth() + Fokusrand), m_bild.height() + 2 * (frameWidth() + Fokusrand));
    // The frame hugs the picture; the focus frame goes around it.
    setFrameRect(rect().adjusted(Fokusrand, Fokusrand, -Fokusrand, -Fokusrand));
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab like the other controls, so a colour can be chosen without a mouse.
    setFocusPolicy(Qt::StrongFocus);
    m_bild.fill(Qt::black);
}

void TFarbfeld::malen(const QColor &farbe)
{
    m_bild.fill(farbe);
    update();
}

void TFarbfeld::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter maler(this);
    maler.drawImage(contentsRect(), m_bild);
    if (hasFocus()) {
        // The style's focus frame in the margin around the framed picture.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &maler, this);
    }
}

void TFarbfeld::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doppelklick();
}

void TFarbfeld::keyPressEvent(QKeyEvent *event)
{
    // As a button takes them; Enter here chooses the colour instead of closing the dialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit doppelklick();
            return;
        default:
            break;
        }
    }
    QFrame::keyPressEvent(event);
}

void TFarbfeld::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    update();
}

void TFarbfeld::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

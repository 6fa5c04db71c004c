#include "settings/fenster/farbfeld.h"

#include <QMouseEvent>
#include <QPainter>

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
    setFixedSize(m_bild.width() + 2 * frameWidth(), m_bild.height() + 2 * frameWidth());
    setCursor(Qt::PointingHandCursor);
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
}

void TFarbfeld::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doppelklick();
}

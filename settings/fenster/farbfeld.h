#pragma once

#include <QFrame>
#include <QImage>

/// A colour swatch of the settings dialog: a small framed picture painted wholly in one
/// colour. A double-click, or Space or Enter while it has the focus, asks for a new one.
class TFarbfeld : public QFrame
{
    Q_OBJECT
public:
    explicit TFarbfeld(const QString &name, QWidget *parent = nullptr);

    /// Paints the whole picture in `farbe`.
    void malen(const QColor &farbe);
    /// The colour of the picture's top-left pixel.
    QColor farbe() const { return m_bild.pixelColor(0, 0); }

signals:
    void doppelklick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage m_bild;
};

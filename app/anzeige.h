#pragma once

#include <QWidget>

class THauptfenster;

/// `Anzeige`, the drawing area: forwards paint, mouse and resize events to the main window.
class TAnzeige : public QWidget
{
    Q_OBJECT
public:
    explicit TAnzeige(THauptfenster &hauptfenster, QWidget *parent = nullptr);

    /// The task shown beside the picture, in one line: what a screen reader tells about it.
    QString aufgabe() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    THauptfenster &m_hauptfenster;
};

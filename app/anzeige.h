#pragma once

#include <QWidget>

class THauptfenster;

/// `Anzeige`, the drawing area: forwards paint, mouse, key and resize events to the main window.
/// It takes the focus by Tab and by click, so the whole game can be played by keyboard.
class TAnzeige : public QWidget
{
    Q_OBJECT
public:
    explicit TAnzeige(THauptfenster &hauptfenster, QWidget *parent = nullptr);

    /// The task shown beside the picture, in one line: what a screen reader tells about it.
    QString aufgabe(bool mitTitel = true) const;
    /// Tells a screen reader that the point under the focus cross has changed.
    void fokuspunktGeaendert();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    THauptfenster &m_hauptfenster;
};

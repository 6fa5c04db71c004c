#pragma once

#include <QWidget>

#include <functional>

class QKeyEvent;
class QPainter;

/// `Anzeige`, the drawing area. It draws nothing of its own and knows no window: it asks for
/// its paint by `malen` and reports presses, moves, releases and keys by signals, which the
/// board (`TTafel`) and the controllers take up. It takes the focus by Tab and by click, so
/// the whole game can be played by keyboard.
class TAnzeige : public QWidget
{
    Q_OBJECT
public:
    explicit TAnzeige(QWidget *parent = nullptr);

    /// What a screen reader is told about the picture, asked for when it is read: the point
    /// under the focus cross and the task change at any time. Without it, nothing.
    void beschreibungSetzen(std::function<QString()> beschreibung);
    /// The description set last (empty when none), so a part shown for a while can stand in
    /// for it and hand back to it.
    const std::function<QString()> &beschreibung() const { return m_beschreibung; }
    /// Tells a screen reader that the point under the focus cross has changed.
    void fokuspunktGeaendert();

signals:
    /// Paint the area with `painter` (every pixel of it: the area is opaque).
    void malen(QPainter &painter);
    /// Pixels of `Anzeige`, y down.
    void mausGedrueckt(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void mausBewegt(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    void mausLosgelassen(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    /// A key pressed while the area has the focus; a receiver that uses it accepts it.
    void tasteGedrueckt(QKeyEvent *taste);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class TAnzeigeZugang;
    std::function<QString()> m_beschreibung;
};

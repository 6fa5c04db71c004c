#pragma once

#include <QIcon>

/// The images of the tool bar and menus (index 0..14, as `THauptfenster` numbers them) and the program icon,
/// drawn as vectors at whatever size and device pixel ratio they are asked for, so they stay
/// crisp on high-DPI screens.
namespace Werkzeugbilder {
QIcon bild(int index);
QIcon programmsymbol();
/// The arrow of a tool bar's or menu bar's button for what does not fit: to the right (to
/// the left in right-to-left writing) for a horizontal bar, downwards for a vertical one.
QIcon weiterpfeil(Qt::Orientation richtung, Qt::LayoutDirection schreibrichtung);
/// Paints image `index` into a 16 × 16 design box scaled to `rahmen`.
void malen(class QPainter &painter, const QRectF &rahmen, int index);
}

#include "TShape.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

TShape::TShape(TShapeType shape, TColorName brush, QWidget* parent) : QWidget(parent), shape_(shape), brush_(brush)
{
    setFocusPolicy(Qt::NoFocus);
    // A rectangle covers every pixel of its bounds; a circle leaves its corners to what lies below.
    setAttribute(Qt::WA_OpaquePaintEvent, shape_ == TShapeType::stRectangle);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor black = ColorOf(TColorName::Black, palette());
    const QColor fill = ColorOf(brush_, palette());

    if (shape_ == TShapeType::stRectangle) {
        // The interior in its colour and the outermost pixels in black, as four one-pixel strips
        // that scale with the device-pixel ratio like everything else. Each pixel is filled once;
        // a black rectangle (a wire) is a single fill.
        const QRect all = rect();
        if (fill == black || all.width() <= 2 || all.height() <= 2) {
            painter.fillRect(all, black);
            return;
        }
        painter.fillRect(all.adjusted(1, 1, -1, -1), fill);
        painter.fillRect(QRect(0, 0, all.width(), 1), black);
        painter.fillRect(QRect(0, all.height() - 1, all.width(), 1), black);
        painter.fillRect(QRect(0, 1, 1, all.height() - 2), black);
        painter.fillRect(QRect(all.width() - 1, 1, 1, all.height() - 2), black);
        return;
    }
    QPen outline(black);
    outline.setWidth(1);
    painter.setBrush(fill);
    const int side = std::min(width(), height());
    const QRectF bounds((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.drawEllipse(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
}

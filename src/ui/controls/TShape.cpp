#include "ui/controls/TShape.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

TShape::TShape(const QString& name, const QRect& bounds, TShapeType shape, TColorName brush, QObject* parent)
    : TGraphicControl(name, bounds, parent), shape_(shape), brush_(brush)
{
}

void TShape::Paint(QPainter& painter, const TColorTable& colors) const
{
    const QColor black = colors[TColorName::Black];
    const QColor fill = colors[brush_];
    const int width = BoundsRect().width(), height = BoundsRect().height();

    if (shape_ == TShapeType::stRectangle) {
        // The interior in its colour and the outermost pixels in black, as four one-pixel strips
        // that scale with the device-pixel ratio like everything else. Each pixel is filled once;
        // a black rectangle (a wire) is a single fill.
        const QRect all(0, 0, width, height);
        if (fill == black || width <= 2 || height <= 2) {
            painter.fillRect(all, black);
            return;
        }
        painter.fillRect(all.adjusted(1, 1, -1, -1), fill);
        painter.fillRect(QRect(0, 0, width, 1), black);
        painter.fillRect(QRect(0, height - 1, width, 1), black);
        painter.fillRect(QRect(0, 1, 1, height - 2), black);
        painter.fillRect(QRect(width - 1, 1, 1, height - 2), black);
        return;
    }
    painter.save();
    QPen outline(black);
    outline.setWidth(1);
    painter.setBrush(fill);
    const int side = std::min(width, height);
    const QRectF bounds((width - side) / 2, (height - side) / 2, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.drawEllipse(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

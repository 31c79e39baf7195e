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
    QPen outline(ColorOf(TColorName::Black, palette()));
    outline.setWidth(1);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setBrush(ColorOf(brush_, palette()));

    if (shape_ == TShapeType::stRectangle) {
        // A 1-px pen on the rectangle through the outermost pixel centres covers exactly the edge.
        painter.setPen(outline);
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        return;
    }
    const int side = std::min(width(), height());
    const QRectF bounds((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.drawEllipse(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
}

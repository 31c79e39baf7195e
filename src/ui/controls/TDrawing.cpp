#include "ui/controls/TDrawing.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/Fonts.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TShape.h"

namespace {

TGraphicControl* MakeItem(const TDrawnRow& row, QObject* parent)
{
    const QString name = QString::fromLatin1(row.Name);
    const QRect bounds(row.Left, row.Top, row.Width, row.Height);
    switch (row.Kind) {
    case TDrawnKind::Rectangle:
        return new TShape(name, bounds, TShape::TShapeType::stRectangle, row.Color, parent);
    case TDrawnKind::Circle:
        return new TShape(name, bounds, TShape::TShapeType::stCircle, row.Color, parent);
    case TDrawnKind::Label:
        break;
    }
    return new TLabel(row, WindowFont(row.FontPx), parent);
}

} // namespace

TDrawing::TDrawing(std::span<const TDrawnRow> rows, QWidget* parent) : QWidget(parent), colors_(palette())
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // every exposed pixel is painted
    items_.reserve(rows.size());
    for (const TDrawnRow& row : rows)
        items_.push_back(MakeItem(row, this));
}

void TDrawing::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colors_ = TColorTable(palette());
}

void TDrawing::paintEvent(QPaintEvent* event)
{
    // Straight onto the exposed area, which the painter is clipped to: the face, then in table order
    // each item that meets the area, each over what is already there. A label is clipped to its
    // bounds, as a control of its own would be, since its glyphs may reach past them; shapes stay
    // within theirs by themselves.
    QPainter painter(this);
    painter.fillRect(event->rect(), colors_[TColorName::BtnFace]);
    for (const TGraphicControl* item : items_) {
        const QRect& bounds = item->BoundsRect();
        if (!event->region().intersects(bounds))
            continue;
        painter.save();
        if (qobject_cast<const TLabel*>(item))
            painter.setClipRect(bounds, Qt::IntersectClip);
        painter.translate(bounds.topLeft());
        item->Paint(painter, colors_);
        painter.restore();
    }
}

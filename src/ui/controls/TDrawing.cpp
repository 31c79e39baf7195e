#include "ui/controls/TDrawing.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/Fonts.h"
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
    return new TLabel(name, bounds, row.Color, WindowFont(row.FontPx), row.WordWrap, QString::fromUtf8(row.Text),
                      parent);
}

} // namespace

TDrawing::TDrawing(std::span<const TDrawnRow> rows, QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers every pixel
    items_.reserve(rows.size());
    for (const TDrawnRow& row : rows)
        items_.push_back(MakeItem(row, this));

    // A negation bar is a black rectangle 3 px high that lies just above a label (at most 8 px),
    // over the part of its text that it negates.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* label = qobject_cast<TLabel*>(items_[i]);
        if (!label)
            continue;
        const TDrawnRow& text = rows[i];
        std::vector<std::pair<int, int>> bars;
        for (const TDrawnRow& bar : rows) {
            const int gap = text.Top - (bar.Top + bar.Height);
            const bool over = bar.Left < text.Left + text.Width && text.Left < bar.Left + bar.Width;
            if (bar.Kind == TDrawnKind::Rectangle && bar.Color == TColorName::Black && bar.Height == 3 && gap >= 0 &&
                gap <= 8 && over)
                bars.emplace_back(bar.Left, bar.Left + bar.Width - 1);
        }
        label->SetNegationBars(std::move(bars));
    }
}

void TDrawing::PaintItems(QPainter& painter) const
{
    painter.fillRect(rect(), ColorOf(TColorName::BtnFace, palette()));
    for (const TGraphicControl* item : items_) {
        const QRect& bounds = item->BoundsRect();
        painter.save();
        painter.translate(bounds.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), bounds.size()));
        item->Paint(painter, palette());
        painter.restore();
    }
}

void TDrawing::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The painter's own scale is the device-pixel ratio of what it paints on: the screen, or an
    // image that the window is rendered into.
    const qreal ratio = painter.deviceTransform().m11();
    const QPixmap& picture = pictures_.At(ratio, size(), ColorOf(TColorName::BtnFace, palette()),
                                          [this](QPainter& p) { PaintItems(p); });
    for (const QRect& exposed : event->region())
        painter.drawPixmap(exposed, picture, QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
}

void TDrawing::changeEvent(QEvent* event)
{
    pictures_.Update(event);
    QWidget::changeEvent(event);
}

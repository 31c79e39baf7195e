#include "ui/controls/TDrawing.h"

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

// A filled rectangle that other items lie on: a block of the circuit, or the frame.
bool IsBlock(const TDrawnRow& row) { return row.Kind == TDrawnKind::Rectangle && row.Color != TColorName::Black; }

} // namespace

TDrawing::TDrawing(std::span<const TDrawnRow> rows, QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // every exposed pixel is painted
    items_.reserve(rows.size());
    for (const TDrawnRow& row : rows)
        items_.push_back(MakeItem(row, this));
    // What of each item shows: its bounds less those of the later items that paint every pixel of
    // theirs (rectangles and labels). An item that shows nowhere is not painted, and a rectangle
    // that shows only in part is painted only there; the face shows only where no item lies.
    const auto opaque = [&](std::size_t j) { return rows[j].Kind != TDrawnKind::Circle; };
    shows_.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QRect bounds = items_[i]->BoundsRect();
        // Only the blocks are cut out of what lies below them: cutting out every wire and label
        // would leave a clip of many small pieces that costs more to paint through than it saves.
        QRegion shows(bounds);
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (opaque(j) && items_[j]->BoundsRect().intersects(bounds) &&
                (items_[j]->BoundsRect().contains(bounds) || IsBlock(rows[j])))
                shows -= items_[j]->BoundsRect();
        // A label is clipped to its bounds in any case (its glyphs may reach past them), a circle
        // is painted whole; a rectangle stays within its bounds by itself and is clipped only
        // where it is partly covered.
        if (rows[i].Kind == TDrawnKind::Label || rows[i].Kind == TDrawnKind::Circle)
            shows_[i] = shows.isEmpty() ? QRegion() : QRegion(bounds);
        else
            shows_[i] = shows;
        if (opaque(i))
            covered_ += bounds;
    }
}

void TDrawing::paintEvent(QPaintEvent* event)
{
    // Straight onto the exposed area, in table order: the face where no item lies, then each item
    // that shows in the area, clipped to its bounds as a control of its own would be.
    const QRegion& exposed = event->region();
    QPainter painter(this);
    const QColor face = ColorOf(TColorName::BtnFace, palette());
    for (const QRect& area : exposed - covered_)
        painter.fillRect(area, face);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const QRegion& shows = shows_[i];
        if (shows.isEmpty() || !exposed.intersects(shows))
            continue;
        const QRect& bounds = items_[i]->BoundsRect();
        painter.save();
        if (shows.rectCount() > 1 || shows.boundingRect() != bounds)
            painter.setClipRegion(shows, Qt::IntersectClip); // a shape covered in part
        else if (qobject_cast<const TLabel*>(items_[i]))
            painter.setClipRect(bounds, Qt::IntersectClip);
        painter.translate(bounds.topLeft());
        items_[i]->Paint(painter, palette());
        painter.restore();
    }
}

#include "ui/access/ReadingOrder.h"

#include <algorithm>
#include <utility>

namespace {

struct Placed {
    TReadingItem Item;
    QRect Bounds;
};

template <class Row>
QRect BoundsOf(const Row& row)
{
    return QRect(row.Left, row.Top, row.Width, row.Height);
}

bool IsCaptionOrTitle(TDrawnRef label)
{
    return std::any_of(FieldLayout().begin(), FieldLayout().end(), [&](const TFieldRow& f) { return f.Caption == label; }) ||
           std::any_of(BlockLayout().begin(), BlockLayout().end(), [&](const TBlockRow& b) { return b.Title == label; });
}

std::vector<TReadingItem> Ordered(std::vector<Placed> items, bool columnsFirst)
{
    std::stable_sort(items.begin(), items.end(), [columnsFirst](const Placed& a, const Placed& b) {
        const QPoint p = a.Bounds.topLeft(), q = b.Bounds.topLeft();
        return columnsFirst ? std::pair(p.x(), p.y()) < std::pair(q.x(), q.y())
                            : std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
    });
    std::vector<TReadingItem> ordered;
    for (const Placed& item : items)
        ordered.push_back(item.Item);
    return ordered;
}

template <class Row>
void AddRows(std::vector<Placed>& to, std::span<const Row> rows, TReadingItem::TTable table)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        to.push_back({{table, i}, BoundsOf(rows[i])});
}

} // namespace

TReadingOrder WindowReadingOrder()
{
    using T = TReadingItem::TTable;
    std::vector<Placed> readable;
    for (std::size_t i = 0; i < DrawingLayout().size(); ++i)
        if (DrawingLayout()[i].Kind == TDrawnKind::Label && !IsCaptionOrTitle({i}))
            readable.push_back({{T::Drawing, i}, BoundsOf(DrawingLayout()[i])});
    AddRows(readable, GateLayout(), T::Gates);
    AddRows(readable, FieldLayout(), T::Fields);

    const auto blocks = BlockLayout();
    std::vector<std::vector<Placed>> members(blocks.size());
    std::vector<Placed> outside;
    for (const Placed& item : readable) {
        const int middle = item.Bounds.top() + item.Bounds.height() / 2;
        const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const TBlockRow& b) {
            const TDrawnRow& shape = DrawingLayout()[b.Shape.Index];
            return middle >= shape.Top && middle < shape.Top + shape.Height;
        });
        (block != blocks.end() ? members[std::size_t(block - blocks.begin())] : outside).push_back(item);
    }

    TReadingOrder order;
    order.Before = Ordered(outside, false);
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        QRect bounds;
        for (const Placed& member : members[block])
            bounds |= member.Bounds;
        order.Blocks.push_back({blocks[block], Ordered(members[block], true), bounds});
    }
    for (std::size_t i = 0; i < ButtonLayout().size(); ++i)
        order.After.push_back({T::Buttons, i});
    return order;
}

/*
 * Derives the reading order from the layout tables by geometry. WindowReadingOrder gathers the
 * labels, gate boxes and fields that are read on their own, deals each to the first block level
 * with it or else to the items outside, and has Names sort each group. The buttons follow in table
 * order.
 */
#include "ui/ReadingOrder.h"

#include <algorithm>
#include <cstring>

#include "ui/Layout.h"

namespace {

struct Placed {
    QString Name;
    QRect Bounds;
};

// Compares the characters, since equal string literals need not share an address.
bool IsCaptionOrTitle(const char* name)
{
    for (const TFieldRow& field : FieldLayout())
        if (std::strcmp(field.CaptionLabel, name) == 0)
            return true;
    for (const TBlockRow& block : BlockLayout())
        if (std::strcmp(block.Title, name) == 0)
            return true;
    return false;
}

QStringList Names(std::vector<Placed> items, bool columnsFirst)
{
    // The second coordinate breaks ties: outside the blocks, Label3 and Label2 both have top 88,
    // so left 13 comes before 336. Items with the same corner keep their table order.
    std::stable_sort(items.begin(), items.end(), [columnsFirst](const Placed& a, const Placed& b) {
        const QPoint p = a.Bounds.topLeft(), q = b.Bounds.topLeft();
        return columnsFirst ? std::pair(p.x(), p.y()) < std::pair(q.x(), q.y())
                            : std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
    });
    QStringList names;
    for (const Placed& item : items)
        names << item.Name;
    return names;
}

} // namespace

TReadingOrder WindowReadingOrder()
{
    std::vector<Placed> readable;
    for (const TDrawnRow& row : DrawingLayout())
        if (row.Kind == TDrawnKind::Label && !IsCaptionOrTitle(row.Name))
            readable.push_back({QString::fromLatin1(row.Name), QRect(row.Left, row.Top, row.Width, row.Height)});
    for (const TGateRow& row : GateLayout())
        readable.push_back({QString::fromLatin1(row.Name), QRect(row.Left, row.Top, row.Width, row.Height)});
    for (const TFieldRow& row : FieldLayout())
        readable.push_back({QString::fromLatin1(row.Name), QRect(row.Left, row.Top, row.Width, row.Height)});

    TReadingOrder order;
    std::vector<std::vector<Placed>> members(BlockLayout().size());
    std::vector<Placed> outside;
    for (const Placed& item : readable) {
        // Only the height counts: Edit5 has its middle at 296 + 16 = 312, inside Shape1's 160 to
        // 329, though it lies to the right of that rectangle.
        const int middle = item.Bounds.top() + item.Bounds.height() / 2;
        // Ends at the number of blocks when none matches, which sends the item outside.
        std::size_t block = 0;
        for (; block < BlockLayout().size(); ++block) {
            const char* shape = BlockLayout()[block].Shape;
            const auto row = std::find_if(DrawingLayout().begin(), DrawingLayout().end(),
                                          [shape](const TDrawnRow& r) { return std::strcmp(r.Name, shape) == 0; });
            if (row != DrawingLayout().end() && middle >= row->Top && middle < row->Top + row->Height)
                break;
        }
        (block < members.size() ? members[block] : outside).push_back(item);
    }
    order.Before = Names(outside, false);
    for (std::size_t block = 0; block < members.size(); ++block) {
        // A null rectangle united with another gives the other, so a block without members keeps
        // null bounds.
        QRect bounds;
        for (const Placed& member : members[block])
            bounds |= member.Bounds;
        order.Blocks.push_back({QString::fromLatin1(BlockLayout()[block].Shape),
                                QString::fromLatin1(BlockLayout()[block].Title), Names(members[block], true), bounds});
    }
    for (const TButtonRow& row : ButtonLayout())
        order.After << QString::fromLatin1(row.Name);
    return order;
}

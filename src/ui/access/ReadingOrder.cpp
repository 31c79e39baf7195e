#include "ui/access/ReadingOrder.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

struct Placed {
    TReadingItem Item;
    QRect Bounds;  // where it lies
    QPoint At;     // where it is read: a gate's formula just after its gate, in the signal's flow, a
                   // field's caption just before its field
    int After = 0; // 1 for a gate's formula, read after the gate at the same place; -1 for a caption
    int Block = -1; // the block it is met in, by its row in kBlocks; -1: none
};

template <class Row>
QRect BoundsOf(const Row& row)
{
    return QRect(row.Left, row.Top, row.Width, row.Height);
}

std::vector<TReadingItem> Ordered(std::vector<Placed> items, bool columnsFirst)
{
    std::stable_sort(items.begin(), items.end(), [columnsFirst](const Placed& a, const Placed& b) {
        const QPoint p = a.At, q = b.At;
        return columnsFirst ? std::tuple(p.x(), p.y(), a.After) < std::tuple(q.x(), q.y(), b.After)
                            : std::tuple(p.y(), p.x(), a.After) < std::tuple(q.y(), q.x(), b.After);
    });
    std::vector<TReadingItem> ordered;
    for (const Placed& item : items)
        ordered.push_back(item.Item);
    return ordered;
}

template <class Rows>
void AddRows(std::vector<Placed>& to, const Rows& rows, TReadingItem::TTable table)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        to.push_back({{table, i}, BoundsOf(rows[i]), BoundsOf(rows[i]).topLeft(), 0, int(rows[i].Block.Index)});
}

// The block a label lies level with (its vertical centre within the block's top and bottom), or -1.
int BlockLevelWith(const QRect& bounds)
{
    const int middle = bounds.top() + bounds.height() / 2;
    for (std::size_t b = 0; b < kBlocks.size(); ++b) {
        const TDrawnRow& shape = kDrawing[kBlocks[b].Shape.Index];
        if (middle >= shape.Top && middle < shape.Top + shape.Height)
            return int(b);
    }
    return -1;
}

// What a drawn label is to a reader, from the rows that name it: the field it captions, the block
// it titles (by its row in kBlocks), the gate whose formula it writes, and whether it continues a
// formula that an earlier label of that gate begins (and so is read with that one).
struct TLabelRole {
    const TFieldRow* Captions = nullptr;
    int Titles = -1;
    const TGateRow* Writes = nullptr;
    bool Continues = false;
};

std::vector<TLabelRole> LabelRoles()
{
    std::vector<TLabelRole> roles(kDrawing.size());
    for (const TFieldRow& field : kFields)
        roles[field.Caption.Index].Captions = &field;
    for (std::size_t b = 0; b < kBlocks.size(); ++b)
        roles[kBlocks[b].Title.Index].Titles = int(b);
    for (const TGateRow& gate : kGates)
        for (const TDrawnRef& output : gate.Output) {
            roles[output.Index].Writes = &gate;
            roles[output.Index].Continues = &output != gate.Output.begin();
        }
    return roles;
}

} // namespace

TReadingOrder WindowReadingOrder()
{
    using T = TReadingItem::TTable;
    std::vector<Placed> readable;
    std::vector<TReadingItem> titles(kBlocks.size());
    const std::vector<TLabelRole> roles = LabelRoles();
    for (std::size_t i = 0; i < kDrawing.size(); ++i) {
        if (kDrawing[i].Kind != TDrawnKind::Label)
            continue;
        const QRect bounds = BoundsOf(kDrawing[i]);
        const TLabelRole& role = roles[i];
        if (role.Titles >= 0) {
            titles[std::size_t(role.Titles)] = {T::Drawing, i}; // met first in its block
            continue;
        }
        if (const TFieldRow* field = role.Captions) {
            readable.push_back({{T::Drawing, i}, bounds, QPoint(field->Left, field->Top), -1, int(field->Block.Index)});
            continue;
        }
        if (role.Continues)
            continue; // read with the label that begins its formula
        if (const TGateRow* gate = role.Writes)
            readable.push_back({{T::Drawing, i}, bounds, QPoint(gate->Left, gate->Top), 1, BlockLevelWith(bounds)});
        else
            readable.push_back({{T::Drawing, i}, bounds, bounds.topLeft(), 0, BlockLevelWith(bounds)});
    }
    AddRows(readable, kGates, T::Gates);
    AddRows(readable, kFields, T::Fields);

    std::vector<std::vector<Placed>> members(kBlocks.size());
    std::vector<Placed> outside;
    for (const Placed& item : readable)
        (item.Block >= 0 ? members[std::size_t(item.Block)] : outside).push_back(item);

    TReadingOrder order;
    order.Before = Ordered(outside, false);
    for (std::size_t block = 0; block < kBlocks.size(); ++block) {
        QRect bounds;
        for (const Placed& member : members[block])
            bounds |= member.Bounds;
        bounds |= BoundsOf(kDrawing[kBlocks[block].Title.Index]);
        std::vector<TReadingItem> met{titles[block]};
        std::ranges::copy(Ordered(members[block], true), std::back_inserter(met));
        order.Blocks.push_back({std::move(met), bounds});
    }
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        order.After.push_back({T::Buttons, i});
    return order;
}

#pragma once

#include <QRect>

#include <cstddef>
#include <vector>

#include "ui/layout/Layout.h"

// The order in which a screen reader meets the window's items, derived from the layout tables.
// Wires, dots, bars and the frame are decoration and are not met at all. A block's title is met first
// in its block, and a field's caption just before its field, each as a label of what it names, so
// that a reader reviewing the window's text line by line hears them at their drawn places. A gate's
// formula is met just after its gate, so that formulas come in the order in which the signal flows;
// a formula that the drawing writes over several labels is met once, as its first label.

// An item a reader meets: a row of one of the layout's tables.
struct TReadingItem {
    enum class TTable { Drawing, Gates, Fields, Buttons };
    TTable Table;
    std::size_t Index; // the row's index in its table
    friend bool operator==(const TReadingItem&, const TReadingItem&) = default;
};

struct TReadingBlock {
    std::vector<TReadingItem> Members; // its title, then its labels, gate boxes and fields, left to right,
                                       // then top to bottom
    QRect Bounds;                      // where its members lie together, in the client area
};

struct TReadingOrder {
    std::vector<TReadingItem> Before;  // the labels outside the blocks, top to bottom, then left to right
    std::vector<TReadingBlock> Blocks; // in the order of kBlocks
    std::vector<TReadingItem> After;   // the buttons, in tab order
};

TReadingOrder WindowReadingOrder();

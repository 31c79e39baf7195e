#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// The order in which a screen reader meets the window's items, by name, derived from the layout
// tables. Wires, dots, bars and the frame are decoration and are not met at all; a field's caption
// is read as the field's name and a block's title as the block's name, so neither is met on its own.
struct TReadingBlock {
    QString Shape;       // the block's rectangle, e.g. "Shape1"
    QString Title;       // the label that names it
    QStringList Members; // its labels, gate boxes and fields, left to right, then top to bottom
    QRect Bounds;        // where its members lie together, in the client area
};

struct TReadingOrder {
    QStringList Before;                // the labels outside the blocks, top to bottom, then left to right
    std::vector<TReadingBlock> Blocks; // in the order of BlockLayout()
    QStringList After;                 // the buttons, in tab order
};

TReadingOrder WindowReadingOrder();

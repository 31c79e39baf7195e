#pragma once

#include <QWidget>

#include <span>
#include <utility>
#include <vector>

#include "ui/layout/Colors.h"
#include "ui/layout/Layout.h"

class TGraphicControl;

// The surface of the window's client area: it paints the graphic items of the drawing (shapes and
// labels, made from rows in painting order) over the button-face colour, and holds the windowed
// controls (gate boxes, fields, buttons), which Qt paints above it. Each label keeps its row, so
// the rows outlive the drawing.
//
// A repaint draws the items that meet the exposed area directly, in table order, at the device's
// resolution; nothing is kept between repaints but the colours, worked out when the palette changes.
class TDrawing : public QWidget {
    Q_OBJECT

public:
    explicit TDrawing(std::span<const TDrawnRow> rows, QWidget* parent = nullptr);

    // The graphic items, in painting order; each is a child of this widget named by its row.
    const std::vector<TGraphicControl*>& Items() const { return items_; }
    // What a reader meets on the drawing, in order (labels, block groups, buttons), set once by the
    // window's reader as it is built.
    const std::vector<QObject*>& ReadingOrder() const { return readingOrder_; }
    void SetReadingOrder(std::vector<QObject*> met) { readingOrder_ = std::move(met); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TGraphicControl*> items_;
    std::vector<QObject*> readingOrder_;
    TColorTable colors_; // of the drawing's palette
};

#pragma once

#include <QWidget>

#include <span>
#include <vector>

#include "ui/layout/Layout.h"
#include "ui/controls/PictureCache.h"

class TGraphicControl;

// The surface of the window's client area: it paints the graphic items of the drawing (shapes and
// labels, made from rows in painting order) over the button-face colour, and holds the windowed
// controls (gate boxes, fields, buttons), which Qt paints above it.
//
// Nothing of the drawing changes at run time, so it is rendered once per device-pixel ratio into
// a picture, and every repaint blits the exposed part of that picture (see TPictureCache).
class TDrawing : public QWidget {
    Q_OBJECT

public:
    explicit TDrawing(std::span<const TDrawnRow> rows, QWidget* parent = nullptr);

    // The graphic items, in painting order; each is a child of this widget named by its row.
    const std::vector<TGraphicControl*>& Items() const { return items_; }

    // What a screen reader meets on the drawing, in order: labels, groupings and controls.
    void SetReadingOrder(std::vector<QObject*> order) { readingOrder_ = std::move(order); }
    const std::vector<QObject*>& ReadingOrder() const { return readingOrder_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The background and every item, in painting order, each clipped to its bounds.
    void PaintItems(QPainter& painter) const;

    std::vector<TGraphicControl*> items_;
    TPictureCache pictures_;
    std::vector<QObject*> readingOrder_;
};

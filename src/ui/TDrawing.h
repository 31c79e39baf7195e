#pragma once

#include <QPixmap>
#include <QWidget>

#include <span>
#include <vector>

#include "ui/Layout.h"

class TGraphicControl;

// The surface of the window's client area: it paints the graphic items of the drawing (shapes and
// labels, made from rows in painting order) over the button-face colour, and holds the windowed
// controls (gate boxes, fields, buttons), which Qt paints above it.
//
// Nothing of the drawing changes at run time, so it is rendered once per device-pixel ratio into
// a picture, and every repaint blits the exposed part of that picture. A font or palette change
// drops the pictures.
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
    void resizeEvent(QResizeEvent* event) override;

private:
    const QPixmap& Picture(qreal devicePixelRatio);

    std::vector<TGraphicControl*> items_;
    std::vector<QPixmap> pictures_; // one per device-pixel ratio painted so far
    std::vector<QObject*> readingOrder_;
};

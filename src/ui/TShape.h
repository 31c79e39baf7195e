#pragma once

#include <QWidget>

#include "Colors.h"

// A filled figure of the drawing: a rectangle, or the largest circle centred in its bounds. Filled
// with its colour and outlined by a solid black line one pixel wide on its outermost pixels.
class TShape : public QWidget {
    Q_OBJECT

public:
    enum class TShapeType { stRectangle, stCircle };

    TShape(TShapeType shape, TColorName brush, QWidget* parent);

    TShapeType Shape() const { return shape_; }
    TColorName Brush() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShapeType shape_;
    TColorName brush_;
};

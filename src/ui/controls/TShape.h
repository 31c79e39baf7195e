#pragma once

#include "ui/layout/Colors.h"
#include "ui/controls/TGraphicControl.h"

// A filled figure of the drawing: a rectangle, or the largest circle centred in its bounds. Filled
// with its brush colour and outlined by a solid black line one pixel wide on its outermost pixels.
class TShape : public TGraphicControl {
    Q_OBJECT

public:
    enum class TShapeType { stRectangle, stCircle };

    TShape(const QString& name, const QRect& bounds, TShapeType shape, TColorName brush, QObject* parent);

    void Paint(QPainter& painter, const TColorTable& colors) const override;

private:
    TShapeType shape_;
    TColorName brush_;
};

#pragma once

#include <QString>

#include <QWidget>

#include "ui/layout/Colors.h"
#include "ui/layout/Layout.h"

// A gate box: its interior filled with its colour, a raised one-pixel bevel (light top and left,
// dark bottom and right) and its caption centred on one line, horizontally in the box and
// vertically by the height of the letter "W" in its font. It never takes the focus and does not
// react to input. It is made from its row, which gives its caption and colour.
class TPanel : public QWidget {
    Q_OBJECT

public:
    TPanel(const TGateRow& row, QWidget* parent);

    const TGateRow& Row() const { return row_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBox(QPainter& painter) const;

    const TGateRow& row_;
    QString displayText_;
    TColorName color_;
    TColorTable colors_; // of the box's palette
};

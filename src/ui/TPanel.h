#pragma once

#include <QString>
#include <QWidget>

#include "Colors.h"

// A gate box: its interior filled with its colour, a raised one-pixel bevel (light top and left,
// dark bottom and right) and its caption centred on one line, horizontally in the box and
// vertically by the height of the letter "W" in its font. It carries a tab position but never
// takes the focus, and does not react to input.
class TPanel : public QWidget {
    Q_OBJECT

public:
    TPanel(const QString& caption, TColorName color, int tabOrder, QWidget* parent);

    const QString& Caption() const { return caption_; }
    const QString& DisplayText() const { return displayText_; }
    TColorName Color() const { return color_; }
    int TabOrder() const { return tabOrder_; }
    // Where the caption is drawn, centred as described above.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QString displayText_;
    TColorName color_;
    int tabOrder_;
};

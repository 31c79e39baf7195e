#pragma once

#include <QLineEdit>

#include "ui/layout/Layout.h"

// A single-line digit field with no length limit. Entered by Tab (or Backtab), or given the focus again
// when its window is activated again, it selects its whole text; a mouse click places the cursor
// instead, and a field that lost the focus to a box of the program's own gets it back as it was.
// Without the focus its frame is a black line, as the drawing's outlines are; with the focus the
// style's focus frame shows it, and where the palette's highlight is too faint against the field for
// that (below 3:1), a one-pixel rectangle in the text colour inside the frame shows it too. Shift+F10
// opens the field's context menu, as the Menu key does, for keyboards that have no Menu key.
// It holds the row it was made from: the signal it carries, its caption and its block.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    TEdit(const TFieldRow& row, QWidget* parent);

    const TFieldRow& Row() const { return row_; }

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text longer than kLongText characters (a mistaken paste of megabytes) is painted by the field
    // itself, laid out only kShownAround characters either side of the cursor: the toolkit would lay
    // out and shape all of it at every caret blink. Its caret does not blink: the ticks of the toolkit's
    // blink timer, each of which works out the cursor's place in the whole text, are dropped.
    static constexpr qsizetype kLongText = 65536;
    static constexpr qsizetype kShownAround = 256;
    void PaintLongText();

    const TFieldRow& row_;
    bool selectOnEntry_ = false; // entered by Tab from a button, its text not yet selected
    bool leftForABox_ = false; // the focus went to a modal window of the program's
};

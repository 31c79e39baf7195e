#include "ui/controls/TEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <limits>

#include "ui/layout/Colors.h"

TEdit::TEdit(const TFieldRow& row, QWidget* parent) : QLineEdit(parent), row_(row)
{
    // QLineEdit's default limit is 32767 characters; a field here takes any text.
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    // QLineEdit already selects all on Tab, Backtab and shortcut focus, and not on a mouse click.
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason && !leftForABox_)
        selectAll();
    leftForABox_ = false;
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    leftForABox_ = event->reason() == Qt::ActiveWindowFocusReason && QApplication::activeModalWidget();
    QLineEdit::focusOutEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // Where the Menu key opens it: at the caret.
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
        QApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::PaintLongText()
{
    // Only the characters around the cursor can show in the field: they are laid out alone.
    QPainter painter(this);
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    const QString& all = text();
    const qsizetype cursor = cursorPosition();
    const qsizetype from = std::max<qsizetype>(0, cursor - kShownAround), to = std::min(all.size(), cursor + kShownAround);
    QTextLayout layout(all.mid(from, to - from), font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(2, 1, -2, -1);
    // The cursor in view: the text from its start where that shows it, else ending at the cursor.
    const qreal cursorX = line.cursorToX(int(cursor - from));
    const qreal shift = from == 0 && cursorX < area.width() ? 0 : cursorX - area.width() + 1;
    const QPointF at(area.left() - shift, area.top() + (area.height() - line.height()) / 2);
    QList<QTextLayout::FormatRange> selection;
    if (hasSelectedText()) {
        const qsizetype start = std::clamp<qsizetype>(selectionStart(), from, to);
        const qsizetype end = std::clamp<qsizetype>(selectionStart() + selectionLength(), from, to);
        QTextLayout::FormatRange range;
        range.start = int(start - from);
        range.length = int(end - start);
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection.append(range);
    }
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, at, selection);
    if (hasFocus())
        layout.drawCursor(&painter, at, int(cursor - from), 1);
}

void TEdit::paintEvent(QPaintEvent* event)
{
    if (text().size() > kLongText)
        PaintLongText();
    else
        QLineEdit::paintEvent(event);
    const QPalette& colours = palette();
    QPainter painter(this);
    if (!hasFocus()) {
        // The frame in the drawing's line colour, as the drawing outlines its shapes: the style's own
        // light grey frame reaches only 2:1 against the face around the field.
        painter.setPen(ColorOf(TColorName::Black, colours));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    if (ContrastRatio(colours.color(QPalette::Highlight), colours.color(QPalette::Base)) >= 3.0)
        return;
    painter.setPen(colours.color(QPalette::Text));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

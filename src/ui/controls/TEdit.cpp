#include "ui/controls/TEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <limits>

#include "ui/layout/Colors.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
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

void TEdit::paintEvent(QPaintEvent* event)
{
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

#include "ui/controls/TEdit.h"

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

void TEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const QPalette& colours = palette();
    if (!hasFocus() || ContrastRatio(colours.color(QPalette::Highlight), colours.color(QPalette::Base)) >= 3.0)
        return;
    QPainter painter(this);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

#include "ui/controls/TEdit.h"

#include <limits>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // QLineEdit's default limit is 32767 characters; a field here takes any text.
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    // QLineEdit already selects all on Tab, Backtab and shortcut focus, and not on a mouse click.
}

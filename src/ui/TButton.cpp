/*
 * Builds a push button with autoDefault off even in a QDialog, where Qt turns it on.
 */
#include "ui/TButton.h"

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

#pragma once

#include <QPushButton>

// A command button. It is never a default or cancel button, so Enter and Esc press nothing; Space
// presses it while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& caption, QWidget* parent);
};

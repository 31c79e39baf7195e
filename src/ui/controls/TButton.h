#pragma once

#include <QPushButton>

// A command button. It is never a default or cancel button, so Enter and Esc pressed in a field
// press nothing. While it has the focus, Space, Return and keypad Enter press it: one click each,
// and it shows a dotted rectangle inside its edge in its text colour.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include <QLineEdit>

// A single-line digit field with no length limit. Entered by Tab (or Backtab) it selects its whole
// text; a mouse click places the cursor instead.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);
};

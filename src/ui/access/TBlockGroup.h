#pragma once

#include <QWidget>

// A block of the circuit as a reader meets it: a grouping over the block's gate boxes and fields,
// which are its child widgets, since Qt's own interfaces for a field or a button give the widget's
// parent as theirs. Its name and members are the reader's (see TReader). It draws nothing and takes
// no input of its own: the drawing shows through it.
class TBlockGroup : public QWidget {
    Q_OBJECT

public:
    explicit TBlockGroup(QWidget* parent);
};

#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// A block of the circuit as a reader meets it: a grouping, named by the block's title, over the
// block's gate boxes and fields (its child widgets), which also lists the block's labels. It draws
// nothing and takes no input of its own: the drawing shows through it.
class TBlockGroup : public QWidget {
    Q_OBJECT

public:
    explicit TBlockGroup(QWidget* parent);

    // title: the block's name as read; members: its labels, gate boxes and fields in reading order.
    void SetReading(const QString& title, std::vector<QObject*> members);
    const QString& Title() const { return title_; }
    const std::vector<QObject*>& Members() const { return members_; }

private:
    QString title_;
    std::vector<QObject*> members_;
};

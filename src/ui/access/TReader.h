#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

#include "model/Signals.h"
#include "ui/access/ReadingOrder.h"
#include "ui/layout/Layout.h"

class TDrawing;
class TEdit;
class TPanel;

// All that a screen reader is given of the window, held by the objects it is given of: each label,
// gate box, field and block group keeps its own row, the drawing and each block group what a reader
// meets in them, in order. The accessible interfaces (Accessibility.h) read it from there.

// What a reader hears for a drawn label: its row's spoken text, or the text as drawn.
QString SpokenText(const TDrawnRow& row);

// A block of the circuit as a reader meets it: a grouping over the block's gate boxes and fields,
// which are its child widgets, since Qt's own interfaces for a field or a button give the widget's
// parent as theirs. Named by its row's title. It draws nothing and takes no input of its own: the
// drawing shows through it.
class TBlockGroup : public QWidget {
    Q_OBJECT

public:
    TBlockGroup(const TBlockRow& row, QWidget* parent);

    const TBlockRow& Row() const { return row_; }
    // What a reader meets in the block, in order (its title first), set once by the window's reader.
    const std::vector<QObject*>& ReadingOrder() const { return readingOrder_; }
    void SetReadingOrder(std::vector<QObject*> met) { readingOrder_ = std::move(met); }

private:
    const TBlockRow& row_;
    std::vector<QObject*> readingOrder_;
};

// The line of an announcement, its one child: what a braille display shows of it.
class TAnnouncementLine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

// A message for a listening reader that no control shows, such as what Compute gave: a notification
// that the reader speaks when it appears, wherever the focus is, and shows on a braille display by
// its line. It has no window and takes no room.
class TAnnouncement : public QObject {
    Q_OBJECT

public:
    explicit TAnnouncement(QObject* parent) : QObject(parent), line_(new TAnnouncementLine(this)) {}

    // Replaces the message and tells the reader that it has appeared; emits Announced.
    void Announce(const QString& text);
    const QString& Text() const { return text_; }
    TAnnouncementLine* Line() const { return line_; }

signals:
    void Announced(const QString& text);

private:
    TAnnouncementLine* line_;
    QString text_;
};

// The window's reader, made once its controls exist, from order (WindowReadingOrder()) and the
// controls, each list in its table's row order. It hands the reading order out once (the drawing's
// and each block's children; each label its block and what it names) and names the fields; then
// it announces what Compute and Clear did.
class TReader : public QObject {
    Q_OBJECT

public:
    TReader(TDrawing* drawing, const TReadingOrder& order, const std::vector<TBlockGroup*>& groups,
            const std::vector<TPanel*>& gates, const std::vector<TEdit*>& fields, const std::vector<QWidget*>& buttons);

    // Tells a listening reader what Compute gave, without moving the focus: "P1 = 1, S1 = 0, ...",
    // each output signal once, in the order of the fields.
    void AnnounceResults(const TSignalTexts& results);
    // Tells a listening reader that Clear emptied the fields: "Поля очищены".
    void AnnounceCleared();

private:
    TAnnouncement* announcement_;
};

#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "model/Signals.h"
#include "ui/access/ReadingOrder.h"

class TAnnouncement;
class TBlockGroup;
class TDrawing;

// What a screen reader is given of the window, in one place and from the layout tables: the order
// in which it meets the items, the blocks it meets them in, and every text it hears, with the
// announcement of a Compute's results. The accessible interfaces (Accessibility.h) read it; the
// painted items and the controls know nothing of it.
//
// The window makes one once its controls exist: order is WindowReadingOrder(), groups the widgets of
// the blocks (by the rows of kBlocks) that the blocks' gate boxes and fields are made on, and
// gates, fields and buttons the controls, each list in its table's row order. It names the fields.
class TReader : public QObject {
    Q_OBJECT

public:
    TReader(TDrawing* drawing, TReadingOrder order, std::vector<TBlockGroup*> groups, std::vector<QObject*> gates,
            std::vector<QObject*> fields, std::vector<QObject*> buttons);

    // The reader of the window that object belongs to, or null.
    static TReader* Of(const QObject* object);

    // What is met on the drawing, in order: labels, groups and buttons.
    const std::vector<QObject*>& Drawing() const { return drawing_; }
    // A block's name, as read, and what is met in it, in order.
    QString BlockName(const TBlockGroup* block) const;
    const std::vector<QObject*>& Members(const TBlockGroup* block) const;
    // The group that object is met in, or null where it is met on the drawing.
    TBlockGroup* GroupOf(const QObject* object) const;
    // What a reader hears for a drawn label (its row's spoken text) and for a gate box ("элемент и,
    // P1 = X1 и Y1"). Empty for other objects.
    QString LabelText(const QObject* label) const;
    QString GateText(const QObject* gate) const;
    // What a drawn label names: the field it captions, or the group of the block it titles; null for
    // any other label.
    QObject* LabelFor(const QObject* label) const;
    // A gate box's kind alone ("элемент и"), as a reader reviewing the window's text gets it.
    QString GateKind(const QObject* gate) const;

    // Tells a listening reader what Compute gave, without moving the focus: "P1 = 1, S1 = 0, ...",
    // each output signal once, in the order of the fields.
    void AnnounceResults(const TSignalTexts& results);
    // Tells a listening reader that Clear emptied the fields: "Поля очищены".
    void AnnounceCleared();

private:
    TDrawing* canvas_;
    std::vector<TBlockGroup*> groups_;
    std::vector<std::vector<QObject*>> members_; // by group
    std::vector<QObject*> drawing_;
    std::vector<QObject*> gates_;
    std::vector<QObject*> fields_;
    TAnnouncement* announcement_;
};

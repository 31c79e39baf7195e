/*
 * Turns the reading order's table indices into the window's live controls and links them for a
 * screen reader, then speaks results through a single announcement object. The constructor does
 * all the linking in one pass, so the controls must already exist, each list in its table's row
 * order. After that, an announcement only builds a string and passes it to Announce.
 */
#include "ui/access/TReader.h"

#include <QAccessible>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/controls/TDrawing.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TPanel.h"

namespace {

QString Results(const TSignalTexts& results)
{
    QStringList said;
    std::vector<TSignal> seen;
    for (const TFieldRow& row : kFields) {
        // A signal shown in two fields is said once, at the first of them; the linear search keeps
        // the order of kFields.
        if (IsInput(row.Signal) || std::ranges::find(seen, row.Signal) != seen.end())
            continue;
        seen.push_back(row.Signal);
        said << QString::fromLatin1(SignalName(row.Signal)) + QStringLiteral(" = ") +
                    QString::fromStdString(results[row.Signal]);
    }
    return said.join(QStringLiteral(", "));
}

} // namespace

QString SpokenText(const TDrawnRow& row)
{
    // An empty Spoken selects the drawn text, and only that is trimmed; Spoken is dereferenced, so
    // it must not be null.
    return *row.Spoken ? QString::fromUtf8(row.Spoken) : QString::fromUtf8(row.Text).trimmed();
}

// The row is kept by reference, so it must outlive the group.
TBlockGroup::TBlockGroup(const TBlockRow& row, QWidget* parent) : QWidget(parent), row_(row)
{
    setObjectName(QString::fromLatin1(kDrawing[row.Shape.Index].Name) + QStringLiteral("Block"));
    setFocusPolicy(Qt::NoFocus);
}

void TAnnouncement::Announce(const QString& text)
{
    // Stored before the event goes out, so that a handler asking for Text() gets the new message.
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(text_);
}

TReader::TReader(TDrawing* drawing, const TReadingOrder& order, const std::vector<TBlockGroup*>& groups,
                 const std::vector<TPanel*>& gates, const std::vector<TEdit*>& fields,
                 const std::vector<QWidget*>& buttons)
    : QObject(drawing), announcement_(new TAnnouncement(this))
{
    setObjectName(QStringLiteral("Reader"));
    // The cast is unchecked: the row must be a label, and Items() must run parallel to kDrawing.
    const auto label = [drawing](TDrawnRef row) { return static_cast<TLabel*>(drawing->Items()[row.Index]); };
    const auto objects = [&](const std::vector<TReadingItem>& items) {
        std::vector<QObject*> met;
        for (const TReadingItem& item : items)
            switch (item.Table) {
            case TReadingItem::TTable::Drawing:
                met.push_back(drawing->Items()[item.Index]);
                break;
            case TReadingItem::TTable::Gates:
                met.push_back(gates[item.Index]);
                break;
            case TReadingItem::TTable::Fields:
                met.push_back(fields[item.Index]);
                break;
            case TReadingItem::TTable::Buttons:
                met.push_back(buttons[item.Index]);
                break;
            }
        return met;
    };

    std::vector<QObject*> onDrawing = objects(order.Before);
    // Each group stands as one entry after the labels outside the blocks: with 2 such labels and 3
    // groups, the groups take places 2 to 4 and the buttons follow.
    for (std::size_t b = 0; b < groups.size(); ++b) {
        std::vector<QObject*> met = objects(order.Blocks[b].Members);
        for (QObject* member : met)
            if (auto* drawn = qobject_cast<TLabel*>(member))
                drawn->SetBlock(groups[b]);
        // Moves the list away, so the labels must be given their block before this.
        groups[b]->SetReadingOrder(std::move(met));
        label(groups[b]->Row().Title)->SetBuddy(groups[b]);
        onDrawing.push_back(groups[b]);
    }
    std::ranges::copy(objects(order.After), std::back_inserter(onDrawing));
    drawing->SetReadingOrder(std::move(onDrawing));

    // A field is read as its signal and the caption beside it, "X1, Первый разряд числа X", and where
    // it sits when its signal has two fields.
    for (TEdit* field : fields) {
        const TFieldRow& row = field->Row();
        QString name = QString::fromLatin1(SignalName(row.Signal)) + QStringLiteral(", ") +
                       SpokenText(kDrawing[row.Caption.Index]);
        if (*row.Place)
            name += QStringLiteral(", ") + QString::fromUtf8(row.Place);
        field->setAccessibleName(name);
        label(row.Caption)->SetBuddy(field);
    }
}

void TReader::AnnounceResults(const TSignalTexts& results) { announcement_->Announce(Results(results)); }

void TReader::AnnounceCleared() { announcement_->Announce(QStringLiteral("Поля очищены")); }

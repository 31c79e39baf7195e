#include "ui/access/TReader.h"

#include <QStringList>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>

#include "ui/access/TAnnouncement.h"
#include "ui/access/TBlockGroup.h"
#include "ui/controls/TDrawing.h"
#include "ui/controls/TLabel.h"

namespace {

// What a reader hears for a drawn label: its row's spoken text, or the text as drawn.
QString Spoken(const TDrawnRow& row)
{
    return *row.Spoken ? QString::fromUtf8(row.Spoken) : QString::fromUtf8(row.Text).trimmed();
}

QString Results(const TSignalTexts& results)
{
    QStringList said;
    std::vector<TSignal> seen;
    for (const TFieldRow& row : kFields) {
        if (IsInput(row.Signal) || std::ranges::find(seen, row.Signal) != seen.end())
            continue;
        seen.push_back(row.Signal);
        said << QString::fromLatin1(SignalName(row.Signal)) + QStringLiteral(" = ") +
                    QString::fromStdString(results[row.Signal]);
    }
    return said.join(QStringLiteral(", "));
}

} // namespace

TReader::TReader(TDrawing* drawing, TReadingOrder order, std::vector<TBlockGroup*> groups, std::vector<QObject*> gates,
                 std::vector<QObject*> fields, std::vector<QObject*> buttons)
    : QObject(drawing), canvas_(drawing), groups_(std::move(groups)), gates_(std::move(gates)), fields_(fields),
      announcement_(new TAnnouncement(this))
{
    setObjectName(QStringLiteral("Reader"));
    using TTable = TReadingItem::TTable;
    const auto object = [&](const TReadingItem& item) -> QObject* {
        switch (item.Table) {
        case TTable::Drawing:
            return canvas_->Items()[item.Index];
        case TTable::Gates:
            return gates_[item.Index];
        case TTable::Fields:
            return fields[item.Index];
        case TTable::Buttons:
            return buttons[item.Index];
        }
        return nullptr;
    };
    members_.assign(groups_.size(), {});
    for (const TReadingItem& item : order.Before)
        drawing_.push_back(object(item));
    for (std::size_t b = 0; b < groups_.size(); ++b) {
        for (const TReadingItem& item : order.Blocks[b].Members)
            members_[b].push_back(object(item));
        drawing_.push_back(groups_[b]);
    }
    for (const TReadingItem& item : order.After)
        drawing_.push_back(object(item));

    // A field is read as its signal and the caption beside it, "X1, Первый разряд числа X", and where
    // it sits when its signal has two fields.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const TFieldRow& row = kFields[i];
        QString name = QString::fromLatin1(SignalName(row.Signal)) + QStringLiteral(", ") +
                       Spoken(kDrawing[row.Caption.Index]);
        if (*row.Place)
            name += QStringLiteral(", ") + QString::fromUtf8(row.Place);
        if (auto* field = qobject_cast<QWidget*>(fields[i]))
            field->setAccessibleName(name);
    }
}

TReader* TReader::Of(const QObject* object)
{
    for (; object; object = object->parent())
        if (auto* reader = object->findChild<TReader*>(QString(), Qt::FindDirectChildrenOnly))
            return reader;
    return nullptr;
}

QString TReader::BlockName(const TBlockGroup* block) const
{
    const auto found = std::ranges::find(groups_, block);
    if (found == groups_.end())
        return {};
    return Spoken(kDrawing[kBlocks[std::size_t(found - groups_.begin())].Title.Index]);
}

const std::vector<QObject*>& TReader::Members(const TBlockGroup* block) const
{
    static const std::vector<QObject*> none;
    const auto found = std::ranges::find(groups_, block);
    return found == groups_.end() ? none : members_[std::size_t(found - groups_.begin())];
}

TBlockGroup* TReader::GroupOf(const QObject* object) const
{
    for (std::size_t b = 0; b < groups_.size(); ++b)
        if (std::ranges::find(members_[b], object) != members_[b].end())
            return groups_[b];
    return nullptr;
}

QString TReader::LabelText(const QObject* label) const
{
    const auto& items = canvas_->Items();
    const auto found = std::find(items.begin(), items.end(), label);
    if (found == items.end() || !qobject_cast<const TLabel*>(label))
        return {};
    return Spoken(kDrawing[std::size_t(found - items.begin())]);
}

QObject* TReader::LabelFor(const QObject* label) const
{
    const auto& items = canvas_->Items();
    const auto found = std::find(items.begin(), items.end(), label);
    if (found == items.end())
        return nullptr;
    const TDrawnRef row{std::size_t(found - items.begin())};
    if (const TFieldRow* field = FieldCaptionedBy(row))
        return fields_[std::size_t(field - kFields.data())];
    if (const int block = BlockTitledBy(row); block >= 0)
        return groups_[std::size_t(block)];
    return nullptr;
}

QString TReader::GateKind(const QObject* gate) const
{
    const auto found = std::ranges::find(gates_, gate);
    if (found == gates_.end())
        return {};
    return QStringLiteral("элемент ") + QString::fromUtf8(kGates[std::size_t(found - gates_.begin())].Caption).toLower();
}

QString TReader::GateText(const QObject* gate) const
{
    const auto found = std::ranges::find(gates_, gate);
    if (found == gates_.end())
        return {};
    const TGateRow& row = kGates[std::size_t(found - gates_.begin())];
    return GateKind(gate) + QStringLiteral(", ") + Spoken(kDrawing[row.Output.begin()->Index]);
}

void TReader::AnnounceResults(const TSignalTexts& results) { announcement_->Announce(Results(results)); }

void TReader::AnnounceCleared() { announcement_->Announce(QStringLiteral("Поля очищены")); }

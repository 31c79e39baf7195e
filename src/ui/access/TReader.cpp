#include "ui/access/TReader.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "ui/access/SpokenText.h"
#include "ui/access/TAnnouncement.h"
#include "ui/access/TBlockGroup.h"
#include "ui/controls/TDrawing.h"
#include "ui/controls/TLabel.h"

namespace {

// Where the drawing writes a signal's letter without its digit, the reader hears the signal's name.
struct TWholeName {
    TDrawnRef Label;
    std::string_view Drawn, Name;
};
constexpr auto kWholeNames = std::to_array<TWholeName>({
    {LabelNamed("Label32"), "S", "S2"}, // " S = ( X2 \/ Y2 \/ P1 ) " begins the S2 formula
    {LabelNamed("Label33"), "P", "P2"}, // "&& P \/": P2 under its bar
});

// The columns (left and right edge, across the drawing) of the negation bars over a label: a black
// rectangle 3 px high, lying at most 8 px above the label, over the part of its text it negates.
std::vector<std::pair<int, int>> NegationBars(const TDrawnRow& text)
{
    std::vector<std::pair<int, int>> bars;
    for (const TDrawnRow& bar : DrawingLayout()) {
        const int gap = text.Top - (bar.Top + bar.Height);
        const bool over = bar.Left < text.Left + text.Width && text.Left < bar.Left + bar.Width;
        if (bar.Kind == TDrawnKind::Rectangle && bar.Color == TColorName::Black && bar.Height == 3 && gap >= 0 &&
            gap <= 8 && over)
            bars.emplace_back(bar.Left, bar.Left + bar.Width - 1);
    }
    return bars;
}

QString Results(const TSignalTexts& results)
{
    QStringList said;
    std::vector<TSignal> seen;
    for (const TFieldRow& row : FieldLayout()) {
        if (IsInput(row.Signal) || std::ranges::find(seen, row.Signal) != seen.end())
            continue;
        seen.push_back(row.Signal);
        said << QString::fromLatin1(SignalName(row.Signal)) + QStringLiteral(" = ") +
                    QString::fromStdString(results[row.Signal]);
    }
    return said.join(QStringLiteral(", "));
}

} // namespace

TReader::TReader(TDrawing* drawing)
    : QObject(drawing), canvas_(drawing), order_(WindowReadingOrder()), announcement_(new TAnnouncement(this))
{
    setObjectName(QStringLiteral("Reader"));
    for (const TReadingBlock& block : order_.Blocks) {
        auto* group = new TBlockGroup(drawing);
        group->setObjectName(QString::fromLatin1(DrawingLayout()[block.Row.Shape.Index].Name) + QStringLiteral("Block"));
        group->setGeometry(block.Bounds);
        groups_.push_back(group);
    }
}

QWidget* TReader::ParentFor(TReadingItem item) const
{
    for (std::size_t b = 0; b < groups_.size(); ++b)
        if (std::ranges::find(order_.Blocks[b].Members, item) != order_.Blocks[b].Members.end())
            return groups_[b];
    return canvas_;
}

void TReader::SetControls(std::vector<QObject*> gates, std::vector<QObject*> fields, std::vector<QObject*> buttons)
{
    using TTable = TReadingItem::TTable;
    gates_ = std::move(gates);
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
    drawing_.clear();
    members_.assign(groups_.size(), {});
    for (const TReadingItem& item : order_.Before)
        drawing_.push_back(object(item));
    for (std::size_t b = 0; b < groups_.size(); ++b) {
        for (const TReadingItem& item : order_.Blocks[b].Members)
            members_[b].push_back(object(item));
        drawing_.push_back(groups_[b]);
    }
    for (const TReadingItem& item : order_.After)
        drawing_.push_back(object(item));

    // A field is read as its signal and the caption beside it, "X1, Первый разряд числа X (X1)",
    // and where it sits when its signal has two fields.
    for (std::size_t i = 0; i < FieldLayout().size(); ++i) {
        const TFieldRow& row = FieldLayout()[i];
        QString name = QString::fromLatin1(SignalName(row.Signal)) + QStringLiteral(", ") +
                       SpokenText(QString::fromUtf8(DrawingLayout()[row.Caption.Index].Text));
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
    return SpokenLabel(order_.Blocks[std::size_t(found - groups_.begin())].Row.Title.Index);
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
    const std::size_t row = std::size_t(found - items.begin());
    bool continues = false;
    const TGateRow* gate = GateWriting({row}, continues);
    if (!gate || continues)
        return SpokenLabel(row);
    QStringList whole;
    for (const TDrawnRef output : gate->Output)
        whole << SpokenLabel(output.Index);
    return whole.join(u' ');
}

QString TReader::GateText(const QObject* gate) const
{
    const auto found = std::ranges::find(gates_, gate);
    if (found == gates_.end())
        return {};
    const TGateRow& row = GateLayout()[std::size_t(found - gates_.begin())];
    return QStringLiteral("элемент ") + QString::fromUtf8(row.Caption).toLower() + QStringLiteral(": ") +
           LabelText(canvas_->Items()[row.Output.begin()->Index]);
}

QString TReader::SpokenLabel(std::size_t row) const
{
    if (const auto made = spoken_.find(row); made != spoken_.end())
        return made->second;
    const auto* label = qobject_cast<const TLabel*>(canvas_->Items()[row]);
    if (!label)
        return {};
    // Each character is negated where a bar lies over its middle, as drawn.
    const auto bars = NegationBars(DrawingLayout()[row]);
    std::vector<bool> negated;
    if (!bars.empty())
        for (const qreal middle : label->CharacterMiddles())
            negated.push_back(std::ranges::any_of(bars, [&](const auto& bar) {
                return middle >= bar.first && middle <= bar.second;
            }));
    QString spoken = SpokenText(label->DisplayText(), negated);
    for (const TWholeName& whole : kWholeNames) {
        if (whole.Label.Index != row)
            continue;
        QStringList words = spoken.split(u' ');
        std::ranges::replace(words, QString::fromLatin1(whole.Drawn.data(), qsizetype(whole.Drawn.size())),
                             QString::fromLatin1(whole.Name.data(), qsizetype(whole.Name.size())));
        spoken = words.join(u' ');
    }
    return spoken_[row] = spoken;
}

void TReader::AnnounceResults(const TSignalTexts& results)
{
    announcement_->Announce(Results(results));
}

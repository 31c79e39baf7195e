#include "ui/Unit1.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/Fonts.h"
#include "app/Guard.h"
#include "model/Signals.h"
#include "ui/access/Accessibility.h"
#include "ui/access/ReadingOrder.h"
#include "ui/access/TBlockGroup.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TDrawing.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TPanel.h"
#include "ui/layout/Colors.h"
#include "ui/layout/Layout.h"
#include "ui/placement/ScreenFit.h"

TForm1* Form1 = nullptr;

namespace {

// Which member holds the control of each field and button, by row: a name that is no row of its
// table does not build, nor does a row bound twice or left unbound.
template <class Row, class Member, std::size_t N>
consteval std::array<Member, N> MembersByRow(const std::array<std::pair<TRowRef<Row>, Member>, N>& binding)
{
    std::array<Member, N> members{};
    for (const auto& [row, member] : binding) {
        if (row.Index >= N || members[row.Index] != nullptr)
            throw "a row is bound twice";
        members[row.Index] = member;
    }
    return members;
}

constexpr auto kFieldMembers = MembersByRow<TFieldRow, TEdit* TForm1::*, kFields.size()>({{
    {FieldNamed("Edit1"), &TForm1::Edit1}, {FieldNamed("Edit2"), &TForm1::Edit2}, {FieldNamed("Edit3"), &TForm1::Edit3},
    {FieldNamed("Edit4"), &TForm1::Edit4}, {FieldNamed("Edit5"), &TForm1::Edit5}, {FieldNamed("Edit6"), &TForm1::Edit6},
    {FieldNamed("Edit7"), &TForm1::Edit7}, {FieldNamed("Edit8"), &TForm1::Edit8}, {FieldNamed("Edit9"), &TForm1::Edit9},
}});
constexpr auto kButtonMembers = MembersByRow<TButtonRow, TButton* TForm1::*, kButtons.size()>({{
    {ButtonNamed("Button1"), &TForm1::Button1}, {ButtonNamed("Button2"), &TForm1::Button2},
    {ButtonNamed("Button3"), &TForm1::Button3},
}});

void (TForm1::*HandlerFor(TCommand command))()
{
    switch (command) {
    case TCommand::Compute:
        return &TForm1::Button1Click;
    case TCommand::Clear:
        return &TForm1::Button2Click;
    case TCommand::Close:
        return &TForm1::Button3Click;
    }
    return nullptr; // every command is handled above; -Wswitch says so when one is added
}

// Puts a windowed control at its row's place on the canvas (its parent lies on the canvas at
// origin), in its font; returns its place on the canvas.
template <class Row>
QRect Place(QWidget* control, const Row& row, int fontPx, QPoint origin)
{
    const QRect place(row.Left, row.Top, row.Width, row.Height);
    control->setObjectName(QString::fromLatin1(row.Name));
    control->setGeometry(place.translated(-origin));
    control->setFont(WindowFont(fontPx));
    return place;
}

// The scrolling client area. What the drawing does not cover is the drawing's own face colour, which
// is not always the palette's (see ColorOf); the controls keep the desktop's palette.
class TClientArea : public QScrollArea {
public:
    explicit TClientArea(QWidget* parent) : QScrollArea(parent) { viewport()->setAutoFillBackground(false); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(viewport());
        const QColor face = ColorOf(TColorName::BtnFace, palette());
        const QRegion beside = widget() ? event->region() - widget()->geometry() : event->region();
        for (const QRect& area : beside)
            painter.fillRect(area, face);
    }
};

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kFormCaption));
    setFont(WindowFont(kWindowFontPx));

    // The client area scrolls when the window is smaller than the drawing, and shows only background
    // to the right of and below it when the window is larger.
    clientArea_ = new TClientArea(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientArea_->setFrameShape(QFrame::NoFrame);
    clientArea_->setFocusPolicy(Qt::NoFocus);
    clientArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    clientArea_->setWidgetResizable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(clientArea_);

    InstallAccessibleRoles();
    canvas_ = new TDrawing(DrawingLayout());
    canvas_->setObjectName(QStringLiteral("Canvas"));
    const auto label = [this](TDrawnRef ref) { return qobject_cast<const TLabel*>(canvas_->Items()[ref.Index]); };
    QRect extent(0, 0, 0, 0);
    for (const TGraphicControl* item : canvas_->Items())
        extent |= item->BoundsRect();
    setAccessibleDescription(label(kInstructionLabel)->DisplayText());

    // Each block of the circuit is a grouping for a reader, over the gate boxes and fields that
    // belong to it.
    using TTable = TReadingItem::TTable;
    const TReadingOrder reading = WindowReadingOrder();
    std::vector<TBlockGroup*> groups;
    for (const TReadingBlock& block : reading.Blocks) {
        auto* group = new TBlockGroup(canvas_);
        group->setObjectName(QString::fromLatin1(DrawingLayout()[block.Row.Shape.Index].Name) + QStringLiteral("Block"));
        group->setGeometry(block.Bounds);
        groups.push_back(group);
    }
    const auto parentOf = [&](TTable table, std::size_t index) -> QWidget* {
        for (std::size_t b = 0; b < groups.size(); ++b)
            if (std::ranges::find(reading.Blocks[b].Members, TReadingItem{table, index}) != reading.Blocks[b].Members.end())
                return groups[b];
        return canvas_;
    };
    const auto origin = [this](QWidget* parent) { return parent == canvas_ ? QPoint() : parent->pos(); };

    // The windowed controls, above the drawing. Qt's tab order is the order of creation, which is
    // the order of the rows: the fields, then the buttons. Gate boxes never take the focus.
    std::vector<QObject*> gates, fields, buttons;
    for (std::size_t i = 0; i < GateLayout().size(); ++i) {
        const TGateRow& row = GateLayout()[i];
        QWidget* parent = parentOf(TTable::Gates, i);
        auto* gate = new TPanel(QString::fromUtf8(row.Caption), row.Color, parent);
        extent |= Place(gate, row, kGateFontPx, origin(parent));
        // Read aloud as its gate and what it computes, e.g. "И: Р1 = Х1 И Y1", once a reader asks.
        gate->SetReading([label, gateRow = &row] {
            QStringList formula;
            for (const TDrawnRef output : gateRow->Output)
                formula << label(output)->SpokenText();
            return QString::fromUtf8(gateRow->Caption) + QStringLiteral(": ") + formula.join(u' ');
        });
        gates.push_back(gate);
    }
    for (std::size_t i = 0; i < FieldLayout().size(); ++i) {
        const TFieldRow& row = FieldLayout()[i];
        QWidget* parent = parentOf(TTable::Fields, i);
        auto* edit = new TEdit(parent);
        extent |= Place(edit, row, kFieldFontPx, origin(parent));
        this->*kFieldMembers[i] = edit;
        // Read aloud as its signal and the caption beside it, e.g. "X1, Первый разряд числа Х (Х1)",
        // and where it sits when its signal has two fields.
        QString name = QString::fromLatin1(SignalName(row.Signal)) + QStringLiteral(", ") + label(row.Caption)->DisplayText();
        if (*row.Place)
            name += QStringLiteral(", ") + QString::fromUtf8(row.Place);
        edit->setAccessibleName(name);
        fields.push_back(edit);
    }
    for (std::size_t i = 0; i < ButtonLayout().size(); ++i) {
        const TButtonRow& row = ButtonLayout()[i];
        auto* button = new TButton(QString::fromUtf8(row.Caption), canvas_);
        extent |= Place(button, row, kButtonFontPx, QPoint());
        this->*kButtonMembers[i] = button;
        connect(button, &QPushButton::clicked, this,
                Guarded([this, handler = HandlerFor(row.Command)] { (this->*handler)(); }));
        buttons.push_back(button);
    }

    // What a reader meets, in order: the texts above the blocks, each block with its members, the
    // buttons.
    const auto object = [&](const TReadingItem& item) -> QObject* {
        switch (item.Table) {
        case TTable::Drawing:
            return canvas_->Items()[item.Index];
        case TTable::Gates:
            return gates[item.Index];
        case TTable::Fields:
            return fields[item.Index];
        case TTable::Buttons:
            return buttons[item.Index];
        }
        return nullptr;
    };
    std::vector<QObject*> order;
    for (const TReadingItem& item : reading.Before)
        order.push_back(object(item));
    for (std::size_t b = 0; b < groups.size(); ++b) {
        std::vector<QObject*> members;
        for (const TReadingItem& item : reading.Blocks[b].Members)
            members.push_back(object(item));
        groups[b]->SetReading(label(reading.Blocks[b].Row.Title)->SpokenText(), std::move(members));
        order.push_back(groups[b]);
    }
    for (const TReadingItem& item : reading.After)
        order.push_back(object(item));
    canvas_->SetReadingOrder(std::move(order));

    resize(kClientWidth, kClientHeight);
    move(kFormLeft, kFormTop);
    // The client area takes its size first, so that the canvas, once in, shows no scroll bars it
    // does not need, not even for the first frame.
    layout->activate();
    canvas_->setFixedSize(extent.right() + 1, extent.bottom() + 1);
    clientArea_->setWidget(canvas_);
    // The designed place and size where they fit the screen; moved or shrunk just enough where not.
    new TScreenFit(this, QPoint(kFormLeft, kFormTop), QSize(kClientWidth, kClientHeight));
}

void TForm1::Button1Click()
{
    const auto edit = [this](std::size_t row) { return this->*kFieldMembers[row]; };
    TSignalTexts texts;
    for (std::size_t i = 0; i < FieldLayout().size(); ++i)
        if (IsInput(FieldLayout()[i].Signal))
            texts[FieldLayout()[i].Signal] = edit(i)->text().toStdString();
    // Throws before anything is written when a text is no integer.
    const TSignalTexts results = ComputeSignalTexts(texts);
    for (std::size_t i = 0; i < FieldLayout().size(); ++i)
        if (!IsInput(FieldLayout()[i].Signal))
            edit(i)->setText(QString::fromStdString(results[FieldLayout()[i].Signal]));
}

void TForm1::Button2Click()
{
    for (std::size_t i = 0; i < FieldLayout().size(); ++i)
        (this->*kFieldMembers[i])->clear();
}

void TForm1::Button3Click() { close(); }

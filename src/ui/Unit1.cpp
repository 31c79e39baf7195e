#include "ui/Unit1.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "model/Signals.h"
#include "ui/access/Accessibility.h"
#include "ui/access/ReadingOrder.h"
#include "ui/access/TReader.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TDrawing.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TGraphicControl.h"
#include "ui/controls/TPanel.h"
#include "ui/layout/Colors.h"
#include "ui/layout/Layout.h"
#include "ui/placement/ScreenFit.h"

TForm1* Form1 = nullptr;

namespace {

// What the window binds to each row of a table, by row: a name that is no row of its table does not
// build, nor does a row bound twice or left unbound.
template <class Row, class Bound, std::size_t N>
consteval std::array<Bound, N> BindingsByRow(const std::array<std::pair<TRowRef<Row>, Bound>, N>& binding)
{
    std::array<Bound, N> bindings{};
    for (const auto& [row, bound] : binding) {
        if (row.Index >= N || bindings[row.Index] != Bound{})
            throw "a row is bound twice";
        bindings[row.Index] = bound;
    }
    return bindings;
}

// The member that holds each field.
constexpr auto kFieldMembers = BindingsByRow<TFieldRow, TEdit* TForm1::*, kFields.size()>({{
    {FieldNamed("Edit1"), &TForm1::Edit1}, {FieldNamed("Edit2"), &TForm1::Edit2}, {FieldNamed("Edit3"), &TForm1::Edit3},
    {FieldNamed("Edit4"), &TForm1::Edit4}, {FieldNamed("Edit5"), &TForm1::Edit5}, {FieldNamed("Edit6"), &TForm1::Edit6},
    {FieldNamed("Edit7"), &TForm1::Edit7}, {FieldNamed("Edit8"), &TForm1::Edit8}, {FieldNamed("Edit9"), &TForm1::Edit9},
}});

// The member that holds each button, and its handler.
struct TButtonBinding {
    TButton* TForm1::*Member = nullptr;
    void (TForm1::*Click)() = nullptr;
    friend constexpr bool operator==(const TButtonBinding&, const TButtonBinding&) = default;
};
constexpr auto kButtonBindings = BindingsByRow<TButtonRow, TButtonBinding, kButtons.size()>({{
    {ButtonNamed("Button1"), {&TForm1::Button1, &TForm1::Button1Click}},
    {ButtonNamed("Button2"), {&TForm1::Button2, &TForm1::Button2Click}},
    {ButtonNamed("Button3"), {&TForm1::Button3, &TForm1::Button3Click}},
}});

// A field lays out its empty text as it is made, in the application's font, before it can take its
// own. Made while this scope lends the application the fields' font, it loads no face that nothing
// draws; the application's own font is back when the scope ends, however it ends.
class TApplicationFontScope {
public:
    explicit TApplicationFontScope(const QFont& font) : saved_(QApplication::font()) { QApplication::setFont(font); }
    ~TApplicationFontScope() { QApplication::setFont(saved_); }
    TApplicationFontScope(const TApplicationFontScope&) = delete;
    TApplicationFontScope& operator=(const TApplicationFontScope&) = delete;

private:
    QFont saved_;
};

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
    explicit TClientArea(QWidget* parent) : QScrollArea(parent), colors_(palette())
    {
        viewport()->setAutoFillBackground(false);
    }

    // The designed client area. The toolkit's own hint is counted in lines of the area's font, which
    // draws nothing here: asking for it would load that face for the hint alone.
    QSize sizeHint() const override { return {kClientWidth, kClientHeight}; }

protected:
    void changeEvent(QEvent* event) override
    {
        QScrollArea::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            colors_ = TColorTable(palette());
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(viewport());
        const QColor face = colors_[TColorName::BtnFace];
        const QRegion beside = widget() ? event->region() - widget()->geometry() : event->region();
        for (const QRect& area : beside)
            painter.fillRect(area, face);
    }

private:
    TColorTable colors_; // of the area's palette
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
    // The drawing and its controls are made while the application's font is the fields' own.
    std::optional<TApplicationFontScope> fieldFont(std::in_place, WindowFont(kFieldFontPx));
    canvas_ = new TDrawing(kDrawing);
    canvas_->setObjectName(QStringLiteral("Canvas"));
    QRect extent(0, 0, 0, 0);
    for (const TGraphicControl* item : canvas_->Items())
        extent |= item->BoundsRect();

    // A reader meets each block of the circuit as a group over the gate boxes and fields in it, which
    // are made on it; it lies where its members lie.
    const TReadingOrder order = WindowReadingOrder();
    std::vector<TBlockGroup*> groups;
    for (std::size_t b = 0; b < kBlocks.size(); ++b) {
        auto* group = new TBlockGroup(kBlocks[b], canvas_);
        group->setGeometry(order.Blocks[b].Bounds);
        groups.push_back(group);
    }

    // The windowed controls, above the drawing. Qt's tab order is the order of creation, which is
    // the order of the rows: the fields, then the buttons. Gate boxes never take the focus.
    std::vector<TPanel*> gates;
    std::vector<TEdit*> fields;
    std::vector<QWidget*> buttons;
    for (const TGateRow& row : kGates) {
        TBlockGroup* group = groups[row.Block.Index];
        auto* gate = new TPanel(row, group);
        extent |= Place(gate, row, kGateFontPx, group->pos());
        gates.push_back(gate);
    }
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const TFieldRow& row = kFields[i];
        TBlockGroup* group = groups[row.Block.Index];
        auto* edit = new TEdit(row, group);
        extent |= Place(edit, row, kFieldFontPx, group->pos());
        this->*kFieldMembers[i] = edit;
        fields.push_back(edit);
    }
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const TButtonRow& row = kButtons[i];
        auto* button = new TButton(QString::fromUtf8(row.Caption), canvas_);
        extent |= Place(button, row, kButtonFontPx, QPoint());
        this->*kButtonBindings[i].Member = button;
        connect(button, &QPushButton::clicked, this, Guarded([this, click = kButtonBindings[i].Click] { (this->*click)(); }));
        buttons.push_back(button);
    }
    fieldFont.reset();
    reader_ = new TReader(canvas_, order, groups, gates, fields, buttons);

    resize(kClientWidth, kClientHeight);
    move(kFormLeft, kFormTop);
    // The client area takes its size first, so that the canvas, once in, shows no scroll bars it
    // does not need, not even for the first frame.
    layout->activate();
    canvas_->setFixedSize(extent.right() + 1, extent.bottom() + 1);
    clientArea_->setWidget(canvas_);
    FollowPalette();
    // The designed place and size where they fit the screen; moved or shrunk just enough where not.
    new TScreenFit(this, QPoint(kFormLeft, kFormTop), QSize(kClientWidth, kClientHeight));
}

TForm1::~TForm1() = default;

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

void TForm1::FollowPalette()
{
    canvas_->setPalette(ControlsPalette(palette()));
}

void TForm1::Button1Click()
{
    const auto edit = [this](std::size_t row) { return this->*kFieldMembers[row]; };
    TSignalTexts texts;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (IsInput(kFields[i].Signal))
            texts[kFields[i].Signal] = edit(i)->text().toStdString();
    // Throws, naming its field, before anything is written when a text is no integer.
    const TSignalTexts results = ComputeSignalTexts(texts);
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (!IsInput(kFields[i].Signal))
            edit(i)->setText(QString::fromStdString(results[kFields[i].Signal]));
    reader_->AnnounceResults(results);
}

void TForm1::Button2Click()
{
    for (std::size_t i = 0; i < kFields.size(); ++i)
        (this->*kFieldMembers[i])->clear();
    reader_->AnnounceCleared();
}

void TForm1::Button3Click() { close(); }

#include "ui/Unit1.h"

#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "app/Fonts.h"
#include "app/Guard.h"
#include "model/Adder.h"
#include "ui/Accessibility.h"
#include "ui/Colors.h"
#include "ui/Layout.h"
#include "ui/Placement.h"
#include "ui/ReadingOrder.h"
#include "ui/TBlockGroup.h"
#include "ui/TButton.h"
#include "ui/TDrawing.h"
#include "ui/TEdit.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"

TForm1* Form1 = nullptr;

namespace {

// A window manager frames the window after it is first shown; how long the window looks for that,
// and how often.
constexpr qint64 kFramingMs = 3000;
constexpr int kFramingCheckMs = 50;

// Which member holds the control of each field and button row.
const std::array<std::pair<const char*, TEdit* TForm1::*>, 9> kFieldMembers{{
    {"Edit1", &TForm1::Edit1}, {"Edit2", &TForm1::Edit2}, {"Edit3", &TForm1::Edit3},
    {"Edit4", &TForm1::Edit4}, {"Edit5", &TForm1::Edit5}, {"Edit6", &TForm1::Edit6},
    {"Edit7", &TForm1::Edit7}, {"Edit8", &TForm1::Edit8}, {"Edit9", &TForm1::Edit9},
}};
const std::array<std::pair<const char*, TButton* TForm1::*>, 3> kButtonMembers{{
    {"Button1", &TForm1::Button1}, {"Button2", &TForm1::Button2}, {"Button3", &TForm1::Button3},
}};

template <class Member, std::size_t N>
Member MemberFor(const std::array<std::pair<const char*, Member>, N>& members, const char* name)
{
    for (const auto& [memberName, member] : members)
        if (std::strcmp(memberName, name) == 0)
            return member;
    return nullptr;
}

void (TForm1::*HandlerFor(TCommand command))()
{
    switch (command) {
    case TCommand::Compute:
        return &TForm1::Button1Click;
    case TCommand::Clear:
        return &TForm1::Button2Click;
    case TCommand::Close:
        break;
    }
    return &TForm1::Button3Click;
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

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kFormCaption));
    setFont(WindowFont(kWindowFontPx));
    QPalette face = palette();
    face.setColor(QPalette::Window, ColorOf(TColorName::BtnFace, face));
    setPalette(face);
    setAutoFillBackground(true);

    // The client area scrolls when the window is smaller than the drawing, and shows only background
    // to the right of and below it when the window is larger.
    clientArea_ = new QScrollArea(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientArea_->setFrameShape(QFrame::NoFrame);
    clientArea_->setFocusPolicy(Qt::NoFocus);
    clientArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    clientArea_->setWidgetResizable(false);
    clientArea_->viewport()->setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(clientArea_);

    InstallAccessibleRoles();
    canvas_ = new TDrawing(DrawingLayout());
    canvas_->setObjectName(QStringLiteral("Canvas"));
    QRect extent(0, 0, 0, 0);
    for (const TGraphicControl* item : canvas_->Items())
        extent |= item->BoundsRect();
    if (const auto* instruction = canvas_->findChild<TLabel*>(QString::fromLatin1(kInstructionLabel)))
        setAccessibleDescription(instruction->DisplayText());

    // Each block of the circuit is a grouping for a reader, over the gate boxes and fields that
    // belong to it.
    const TReadingOrder reading = WindowReadingOrder();
    std::vector<std::pair<TBlockGroup*, const TReadingBlock*>> blocks;
    for (const TReadingBlock& block : reading.Blocks) {
        auto* group = new TBlockGroup(canvas_);
        group->setObjectName(block.Shape + QStringLiteral("Block"));
        group->setGeometry(block.Bounds);
        blocks.emplace_back(group, &block);
    }
    const auto parentOf = [&](const char* name) -> QWidget* {
        for (const auto& [group, block] : blocks)
            if (block->Members.contains(QString::fromLatin1(name)))
                return group;
        return canvas_;
    };
    const auto origin = [this](QWidget* parent) { return parent == canvas_ ? QPoint() : parent->pos(); };

    // The windowed controls, above the drawing. Qt's tab order is the order of creation, which is
    // the order of the rows: the fields, then the buttons. Gate boxes never take the focus.
    for (const TGateRow& row : GateLayout()) {
        QWidget* parent = parentOf(row.Name);
        auto* gate = new TPanel(QString::fromUtf8(row.Caption), row.Color, parent);
        extent |= Place(gate, row, kGateFontPx, origin(parent));
        // Read aloud as its gate and what it computes, e.g. "И: Р1 = Х1 И Y1".
        QStringList formula;
        for (const QString& output : QString::fromLatin1(row.Output).split(u' ', Qt::SkipEmptyParts))
            if (const auto* label = canvas_->findChild<TLabel*>(output))
                formula << label->SpokenText();
        gate->setAccessibleName(QString::fromUtf8(row.Caption) + QStringLiteral(": ") + formula.join(u' '));
    }
    for (const TFieldRow& row : FieldLayout()) {
        QWidget* parent = parentOf(row.Name);
        auto* edit = new TEdit(parent);
        extent |= Place(edit, row, kFieldFontPx, origin(parent));
        if (const auto member = MemberFor(kFieldMembers, row.Name))
            this->*member = edit;
        // Read aloud as its signal and the caption beside it, e.g. "X1, Первый разряд числа Х (Х1)",
        // and where it sits when its signal has two fields.
        QString name = QString::fromLatin1(row.Signal);
        if (const auto* caption = canvas_->findChild<TLabel*>(QString::fromLatin1(row.CaptionLabel)))
            name += QStringLiteral(", ") + caption->DisplayText();
        if (*row.Place)
            name += QStringLiteral(", ") + QString::fromUtf8(row.Place);
        edit->setAccessibleName(name);
    }
    for (const TButtonRow& row : ButtonLayout()) {
        auto* button = new TButton(QString::fromUtf8(row.Caption), canvas_);
        extent |= Place(button, row, kButtonFontPx, QPoint());
        if (const auto member = MemberFor(kButtonMembers, row.Name))
            this->*member = button;
        connect(button, &QPushButton::clicked, this,
                Guarded([this, handler = HandlerFor(row.Command)] { (this->*handler)(); }));
    }

    // What a reader meets, in order: the texts above the blocks, each block with its members, the
    // buttons.
    const auto object = [this](const QString& name) { return canvas_->findChild<QObject*>(name); };
    std::vector<QObject*> order;
    for (const QString& name : reading.Before)
        order.push_back(object(name));
    for (const auto& [group, block] : blocks) {
        std::vector<QObject*> members;
        for (const QString& name : block->Members)
            members.push_back(object(name));
        const auto* title = canvas_->findChild<TLabel*>(block->Title);
        group->SetReading(title ? title->SpokenText() : QString(), std::move(members));
        order.push_back(group);
    }
    for (const QString& name : reading.After)
        order.push_back(object(name));
    canvas_->SetReadingOrder(std::move(order));

    resize(kClientWidth, kClientHeight);
    move(kFormLeft, kFormTop);
    // The client area takes its size first, so that the canvas, once in, shows no scroll bars it
    // does not need, not even for the first frame.
    layout->activate();
    canvas_->setFixedSize(extent.right() + 1, extent.bottom() + 1);
    clientArea_->setWidget(canvas_);
}

void TForm1::FitToScreen()
{
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (margins == fittedMargins_ || !screen())
        return;
    fittedMargins_ = margins;
    // At a fractional scale the frame's margins come rounded to whole logical pixels, perhaps down:
    // one more pixel each way keeps the frame's device pixels on the screen.
    QMargins frame = margins;
    const qreal ratio = devicePixelRatioF();
    if (!margins.isNull() && ratio != std::floor(ratio))
        frame += QMargins(1, 1, 1, 1);
    const TFramePlacement place = PlaceFrame(QPoint(kFormLeft, kFormTop), QSize(kClientWidth, kClientHeight), frame,
                                             screen()->availableGeometry());
    // The client area's own place, in one request: moving by the frame's corner would leave it to
    // Qt's idea of the frame, which may be stale just as the frame changes.
    setGeometry(QRect(place.FrameTopLeft + QPoint(frame.left(), frame.top()), place.ClientSize));
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_.isValid())
        return;
    shown_.start();
    FitToScreen();
    framing_ = new QTimer(this);
    framing_->setInterval(kFramingCheckMs);
    connect(framing_, &QTimer::timeout, this, [this] {
        FitToScreen();
        if (shown_.elapsed() >= kFramingMs)
            framing_->stop();
    });
    framing_->start();
}

void TForm1::Button1Click()
{
    const std::array<TEdit*, 4> inputs{Edit1, Edit2, Edit3, Edit4};
    const std::array<TEdit*, 5> outputs{Edit5, Edit6, Edit7, Edit8, Edit9};

    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        texts[i] = inputs[i]->text().toStdString();
    // Throws before anything is written when a text is no integer.
    const std::array<std::string, 5> results = ComputeAdderTexts(texts);
    for (std::size_t i = 0; i < outputs.size(); ++i)
        outputs[i]->setText(QString::fromStdString(results[i]));
}

void TForm1::Button2Click()
{
    for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        edit->clear();
}

void TForm1::Button3Click() { close(); }

#include "Unit1.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Accessibility.h"
#include "Adder.h"
#include "Colors.h"
#include "Fonts.h"
#include "Guard.h"
#include "Layout.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"

TForm1* Form1 = nullptr;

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
    canvas_ = new QWidget;
    canvas_->setObjectName(QStringLiteral("Canvas"));
    canvas_->setFocusPolicy(Qt::NoFocus);

    QRect extent(0, 0, 0, 0);
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const TLayoutRow& row : FormLayout()) {
        QWidget* item = CreateItem(row);
        item->setObjectName(QString::fromLatin1(row.Name));
        item->setGeometry(row.Left, row.Top, row.Width, row.Height);
        if (row.FontPx > 0)
            item->setFont(WindowFont(row.FontPx));
        extent |= item->geometry();
        if (item->focusPolicy() != Qt::NoFocus)
            tabStops.emplace_back(row.TabOrder, item);
    }
    if (const auto* instruction = canvas_->findChild<TLabel*>(QString::fromLatin1(kInstructionLabel)))
        setAccessibleDescription(instruction->DisplayText());
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);

    resize(kClientWidth, kClientHeight);
    move(kFormLeft, kFormTop);
    // The client area takes its size first, so that the canvas, once in, shows no scroll bars it
    // does not need, not even for the first frame.
    layout->activate();
    canvas_->setFixedSize(extent.right() + 1, extent.bottom() + 1);
    clientArea_->setWidget(canvas_);
}

QWidget* TForm1::CreateItem(const TLayoutRow& row)
{
    const QString text = QString::fromUtf8(row.Text);
    switch (row.Kind) {
    case TItemKind::Rectangle:
        return new TShape(TShape::TShapeType::stRectangle, row.Color, canvas_);
    case TItemKind::Circle:
        return new TShape(TShape::TShapeType::stCircle, row.Color, canvas_);
    case TItemKind::Label:
        return new TLabel(text, row.Color, row.WordWrap, canvas_);
    case TItemKind::Panel:
        return new TPanel(text, row.Color, row.TabOrder, canvas_);
    case TItemKind::Edit: {
        auto* edit = new TEdit(canvas_);
        this->*row.EditField = edit;
        // Read aloud as its signal and the caption beside it, e.g. "X1, Первый разряд числа Х (Х1)".
        QString name = QString::fromLatin1(row.Signal);
        const TLabel* caption =
            row.CaptionLabel ? canvas_->findChild<TLabel*>(QString::fromLatin1(row.CaptionLabel)) : nullptr;
        if (caption)
            name += QStringLiteral(", ") + caption->DisplayText();
        edit->setAccessibleName(name);
        return edit;
    }
    case TItemKind::Button: {
        auto* button = new TButton(text, canvas_);
        this->*row.ButtonField = button;
        connect(button, &QPushButton::clicked, this, Guarded([this, handler = row.OnClick] { (this->*handler)(); }));
        return button;
    }
    }
    return new QWidget(canvas_);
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

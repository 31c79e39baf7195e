#include "TLabel.h"

#include <QEvent>
#include <QPainter>

#include "AccelText.h"
#include "TextFit.h"

TLabel::TLabel(const QString& caption, TColorName color, bool wordWrap, QWidget* parent)
    : QWidget(parent), caption_(caption), displayText_(DecodeAccelText(caption)), color_(color), wordWrap_(wordWrap)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(displayText_);
    FitText();
}

int TLabel::TextFlags() const { return LabelTextFlags(wordWrap_); }

void TLabel::FitText()
{
    textFont_ = font();
    textFont_.setStretch(FitStretch(textFont_, displayText_, size(), TextFlags()));
}

void TLabel::resizeEvent(QResizeEvent*) { FitText(); }

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        FitText();
    QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorOf(color_, palette()));
    painter.setFont(textFont_);
    painter.setPen(ColorOf(TColorName::WindowText, palette()));
    painter.drawText(rect(), TextFlags(), displayText_);
}

#include "TLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include "AccelText.h"

TLabel::TLabel(const QString& caption, TColorName color, bool wordWrap, QWidget* parent)
    : QWidget(parent), caption_(caption), displayText_(DecodeAccelText(caption)), color_(color), wordWrap_(wordWrap)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(displayText_);
}

int TLabel::TextFlags() const { return LabelTextFlags(wordWrap_); }

const TTextFit& TLabel::Fit() const
{
    // Found when first needed, and again only if the font or the size has changed since: the window
    // sets both before it is shown.
    if (fittedFont_ != font() || fittedSize_ != size()) {
        fittedFont_ = font();
        fittedSize_ = size();
        fit_ = FitText(font(), displayText_, size(), TextFlags());
        laidText_ = Laid(displayText_);
    }
    return fit_;
}

QStaticText TLabel::Laid(const QString& text) const
{
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    // Tab stops every eight widths of "x", as the measuring in TextFits() places them.
    QTextOption option;
    option.setTabStopDistance(8 * QFontMetricsF(font()).horizontalAdvance(QLatin1Char('x')));
    laid.setTextOption(option);
    laid.setTextWidth(wordWrap_ ? fit_.LayoutWidth : -1); // -1: one line, however long
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    return laid;
}

void TLabel::PaintText(QPainter& painter, const QString& text) const
{
    const TTextFit& fit = Fit();
    painter.save();
    painter.setFont(font());
    painter.setPen(ColorOf(TColorName::WindowText, palette()));
    painter.scale(fit.Scale, 1);
    painter.drawStaticText(0, 0, text == displayText_ ? laidText_ : Laid(text));
    painter.restore();
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorOf(color_, palette()));
    PaintText(painter, displayText_);
}

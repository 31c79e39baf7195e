/*
 * Lays a label's caption out once, on the first call of Laid(), and draws that kept layout at
 * every paint. The font, text and bounds must be settled before that call, as a later change would
 * not reach the layout.
 */
#include "ui/TLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include "ui/AccelText.h"

TLabel::TLabel(const QString& name, const QRect& bounds, TColorName color, const QFont& font, bool wordWrap,
               const QString& caption, QObject* parent)
    : TGraphicControl(name, bounds, parent), displayText_(DecodeAccelText(caption)), color_(color), font_(font),
      wordWrap_(wordWrap)
{
}

const QStaticText& TLabel::Laid() const
{
    if (laid_)
        return laidText_;
    laid_ = true;
    const int flags = LabelTextFlags(wordWrap_);
    fit_ = FitText(font_, displayText_, BoundsRect().size(), flags);
    laidText_.setText(displayText_);
    laidText_.setTextFormat(Qt::PlainText);
    // Tab stops every eight widths of "x", as the measuring in TextFits() places them.
    QTextOption option;
    option.setTabStopDistance(8 * QFontMetricsF(font_).horizontalAdvance(QLatin1Char('x')));
    laidText_.setTextOption(option);
    // The wrap width is in unscaled units: bounds 100 wide and text needing 130 give a scale of
    // 38/50 = 0.76 and a width of 131, drawn as 99.56.
    laidText_.setTextWidth(wordWrap_ ? fit_.LayoutWidth : -1); // -1: one line, however long
    laidText_.setPerformanceHint(QStaticText::AggressiveCaching);
    return laidText_;
}

void TLabel::Paint(QPainter& painter, const QPalette& palette) const
{
    // Comes before fit_ is read below, since Laid() fills it.
    const QStaticText& laid = Laid();
    painter.fillRect(QRect(QPoint(0, 0), BoundsRect().size()), ColorOf(color_, palette));
    painter.save();
    painter.setFont(font_);
    painter.setPen(ColorOf(TColorName::WindowText, palette));
    painter.scale(fit_.Scale, 1);
    painter.drawStaticText(0, 0, laid);
    painter.restore();
}

#include "ui/controls/TLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include "ui/text/AccelText.h"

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
    laidText_.setTextWidth(wordWrap_ ? fit_.LayoutWidth : -1); // -1: one line, however long
    laidText_.setPerformanceHint(QStaticText::AggressiveCaching);
    return laidText_;
}

void TLabel::Paint(QPainter& painter, const QPalette& palette) const
{
    const QStaticText& laid = Laid();
    painter.fillRect(QRect(QPoint(0, 0), BoundsRect().size()), ColorOf(color_, palette));
    painter.save();
    painter.setFont(font_);
    painter.setPen(ColorOf(TColorName::WindowText, palette));
    painter.scale(fit_.Scale, 1);
    painter.drawStaticText(0, 0, laid);
    painter.restore();
}

std::vector<qreal> TLabel::CharacterMiddles() const
{
    Laid();
    QTextOption option;
    option.setTabStopDistance(8 * QFontMetricsF(font_).horizontalAdvance(QLatin1Char('x')));
    option.setWrapMode(wordWrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    QTextLayout layout(displayText_, font_);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(wordWrap_ ? fit_.LayoutWidth : 1e6);
    layout.endLayout();
    std::vector<qreal> middles;
    if (!line.isValid())
        return middles;
    const int left = BoundsRect().left();
    for (qsizetype i = line.textStart(); i < line.textStart() + line.textLength(); ++i)
        middles.push_back(left + fit_.Scale * (line.cursorToX(int(i)) + line.cursorToX(int(i + 1))) / 2);
    return middles;
}

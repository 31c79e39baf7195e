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

void TLabel::Paint(QPainter& painter, const QPalette& palette) const
{
    // The fit is found on the first paint: the fonts are final by then.
    if (!fitted_) {
        fit_ = FitText(font_, displayText_, BoundsRect().size(), LabelTextFlags(wordWrap_));
        fitted_ = true;
    }
    painter.fillRect(QRect(QPoint(0, 0), BoundsRect().size()), ColorOf(color_, palette));
    painter.setFont(font_);
    painter.setPen(ColorOf(TColorName::WindowText, palette));
    painter.scale(fit_.Scale, 1);
    painter.drawText(QRect(0, 0, fit_.LayoutWidth, BoundsRect().height()), LabelTextFlags(wordWrap_), displayText_);
}

std::vector<qreal> TLabel::CharacterMiddles() const
{
    if (!fitted_) {
        fit_ = FitText(font_, displayText_, BoundsRect().size(), LabelTextFlags(wordWrap_));
        fitted_ = true;
    }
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

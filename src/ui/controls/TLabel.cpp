#include "ui/controls/TLabel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include "ui/text/AccelText.h"

#include <cmath>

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
    // Where the label is clipped to its bounds (as the drawing clips it) and lies on whole device
    // pixels, at the device's scale and nothing more, its picture is its pixels exactly: copying it
    // is the same as drawing its glyphs, in a fraction of the time. The picture is made at the first
    // such paint, and again when the scale or the colours it was made with change.
    const QSize size = BoundsRect().size();
    const QTransform& device = painter.deviceTransform();
    const qreal scale = painter.device()->devicePixelRatio();
    const auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-6; };
    const bool onPixels = device.type() <= QTransform::TxScale && qFuzzyCompare(device.m11(), scale) &&
                          qFuzzyCompare(device.m22(), scale) && whole(device.dx()) && whole(device.dy());
    const bool clipped = painter.hasClipping() && QRectF(QPointF(0, 0), QSizeF(size)).contains(painter.clipBoundingRect());
    if (!onPixels || !clipped) {
        PaintText(painter, palette);
        return;
    }
    if (picture_.isNull() || picture_.devicePixelRatio() != scale || pictureColours_ != palette.cacheKey()) {
        picture_ = QImage((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(scale);
        QPainter onPicture(&picture_);
        onPicture.setRenderHints(painter.renderHints());
        PaintText(onPicture, palette);
        pictureColours_ = palette.cacheKey();
    }
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), picture_);
}

void TLabel::PaintText(QPainter& painter, const QPalette& palette) const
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

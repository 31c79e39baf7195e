#include "ui/text/TextFit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QTextOption>

#include <climits>
#include <cmath>

namespace {

constexpr int kWidestLayout = 2; // a layout at most twice the bounds' width: a scale of 1/2
constexpr int kScaleSteps = 50;  // scales are whole fiftieths

// Text laid out in a box of width and height as QPainter::drawText lays it out from the box's
// top-left with flags, lines stopping once they reach the box's bottom, as drawn.
struct TLaidOut {
    std::unique_ptr<QTextLayout> Layout;
    QRectF Extent;     // the lines' bounds
    bool Whole = true; // every line of the text is laid out
};

TLaidOut LayOut(const QFont& font, const QString& text, int width, int height, int flags)
{
    const bool wrap = flags & Qt::TextWordWrap;
    const QFontMetricsF metrics(font);
    QString shown = text;
    for (QChar& c : shown) {
        if (c == u'\r' || (!wrap && c == u'\n'))
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    TLaidOut laid{std::make_unique<QTextLayout>(shown, font), QRectF(0, 0, 0, metrics.height())};
    if (shown.isEmpty())
        return laid;
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    if ((flags & Qt::TextExpandTabs) && shown.contains(u'\t'))
        option.setTabStopDistance(qRound(metrics.horizontalAdvance(u'x') * 8));
    laid.Layout->setTextOption(option);
    laid.Layout->setCacheEnabled(true);
    const qreal lineWidth = wrap ? qMax<qreal>(0, width) : 0x01000000;
    const qreal leading = metrics.leading();
    qreal top = -leading, widest = 0;
    laid.Layout->beginLayout();
    for (QTextLine line = laid.Layout->createLine(); line.isValid(); line = laid.Layout->createLine()) {
        line.setLineWidth(lineWidth);
        top = std::ceil(top + leading); // lines on whole pixels
        line.setPosition(QPointF(0, top));
        top += line.ascent() + line.descent();
        widest = qMax(widest, line.naturalTextWidth());
        if (top >= height) {
            laid.Whole = line.textStart() + line.textLength() >= shown.size();
            break;
        }
    }
    laid.Layout->endLayout();
    laid.Extent = QRectF(0, 0, widest, top);
    return laid;
}

// Whether laid-out text lies wholly within a box of width and height from its top-left.
bool Within(const TLaidOut& laid, int width, int height)
{
    const QRect needed = laid.Extent.toAlignedRect();
    return laid.Whole && needed.right() < width && needed.bottom() < height;
}

TTextFit Fitted(qreal scale, int layoutWidth, TLaidOut laid, int height)
{
    const bool clipped = !QRectF(0, 0, layoutWidth, height).contains(laid.Extent);
    return {scale, layoutWidth, std::move(laid.Layout), clipped};
}

} // namespace

int LabelTextFlags(bool wordWrap)
{
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

bool TextFits(const QFont& font, const QString& text, QSize bounds, int flags)
{
    // The height is left open, so that a wrapped text reports all its lines.
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, bounds.width(), INT_MAX / 2), flags, text);
    return needed.left() >= 0 && needed.top() >= 0 && needed.right() < bounds.width() &&
           needed.bottom() < bounds.height();
}

TTextFit FitText(const QFont& font, const QString& text, QSize bounds, int flags)
{
    const int width = bounds.width(), height = bounds.height();
    if (width <= 0)
        return {1, width, nullptr, false};
    // Scales come in whole fiftieths, so that the few labels that share one reuse the glyphs
    // rendered for it: a font keeps only a handful of scaled glyph sets, and a label whose set was
    // dropped would render its glyphs anew at every repaint.
    const auto narrowest = [&](TLaidOut laid) {
        return Fitted(1.0 / kWidestLayout, kWidestLayout * width, std::move(laid), height);
    };
    if (flags & Qt::TextSingleLine) {
        // One line takes the same room in a layout of any width: its widest fitting step is the
        // largest whose layout width, 50 * width / step, exceeds the line's right edge.
        TLaidOut line = LayOut(font, text, width, height, flags);
        const QRect needed = line.Extent.toAlignedRect();
        if (needed.bottom() >= height)
            return narrowest(std::move(line));
        if (needed.right() < width)
            return Fitted(1, width, std::move(line), height);
        const int step = int(qint64(kScaleSteps) * width / (qint64(needed.right()) + 1));
        if (step <= kScaleSteps / kWidestLayout)
            return narrowest(std::move(line));
        return Fitted(qreal(step) / kScaleSteps, kScaleSteps * width / step, std::move(line), height);
    }
    // Wrapped: the first step down from no narrowing at which the text fits is the widest (a wider
    // layout never needs more lines).
    for (int step = kScaleSteps; step > kScaleSteps / kWidestLayout; --step) {
        const int layoutWidth = kScaleSteps * width / step;
        TLaidOut laid = LayOut(font, text, layoutWidth, height, flags);
        if (Within(laid, layoutWidth, height))
            return Fitted(qreal(step) / kScaleSteps, layoutWidth, std::move(laid), height);
    }
    return narrowest(LayOut(font, text, kWidestLayout * width, height, flags)); // when nothing wider fits
}

void DrawFittedText(QPainter& painter, const TTextFit& fit, int height)
{
    if (!fit.Layout)
        return;
    if (fit.Clipped)
        painter.setClipRect(QRectF(0, 0, fit.LayoutWidth, height), Qt::IntersectClip);
    fit.Layout->draw(&painter, QPointF(0, 0));
}

QString DecodeAccelText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // "&&" keeps the second "&"; "&x" keeps the x
        shown += caption[i];
    }
    return shown;
}

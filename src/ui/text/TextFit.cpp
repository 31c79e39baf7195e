#include "ui/text/TextFit.h"

#include <QFontMetrics>
#include <QRect>

#include <climits>

namespace {

constexpr int kWidestLayout = 2; // a layout at most twice the bounds' width: a scale of 1/2
constexpr int kScaleSteps = 50;  // scales are whole fiftieths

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
    const int width = bounds.width();
    if (width <= 0)
        return {1, width};
    // Scales come in whole fiftieths, so that the few labels that share one reuse the glyphs
    // rendered for it: a font keeps only a handful of scaled glyph sets, and a label whose set was
    // dropped would render its glyphs anew at every repaint.
    const TTextFit narrowest{1.0 / kWidestLayout, kWidestLayout * width};
    if (flags & Qt::TextSingleLine) {
        // One line takes the same room in a layout of any width: measured once, its widest fitting
        // step is the largest whose layout width, 50 * width / step, exceeds the line's right edge.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, width, INT_MAX / 2), flags, text);
        if (needed.left() < 0 || needed.top() < 0 || needed.bottom() >= bounds.height())
            return narrowest;
        if (needed.right() < width)
            return {1, width};
        const int step = int(qint64(kScaleSteps) * width / (qint64(needed.right()) + 1));
        if (step <= kScaleSteps / kWidestLayout)
            return narrowest;
        return {qreal(step) / kScaleSteps, kScaleSteps * width / step};
    }
    // Wrapped: the first step down from no narrowing at which the text fits is the widest (a wider
    // layout never needs more lines).
    for (int step = kScaleSteps; step > kScaleSteps / kWidestLayout; --step) {
        const int layoutWidth = kScaleSteps * width / step;
        if (TextFits(font, text, QSize(layoutWidth, bounds.height()), flags))
            return {qreal(step) / kScaleSteps, layoutWidth};
    }
    return narrowest; // taken when nothing wider fits
}

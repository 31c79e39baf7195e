#include "ui/text/TextFit.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>
#include <climits>
#include <cmath>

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
    // dropped would render its glyphs anew at every repaint. The scale is the largest step k/50 at
    // which the text fits a layout floor(50 * width / k) wide; a single line is measured once,
    // wrapped text is searched over the steps (a wider layout never needs more lines).
    // All measuring is in the one font, so no other font is ever loaded.
    const auto layoutFor = [width](int step) { return kScaleSteps * width / step; };
    int step = kScaleSteps / kWidestLayout; // the narrowest scale, taken when nothing wider fits
    if (flags & Qt::TextSingleLine) {
        // One line lies where it lies whatever the box's width: one measure tells whether it fits,
        // and by how much it is too wide.
        const QRect line = QFontMetrics(font).boundingRect(QRect(0, 0, INT_MAX / 2, bounds.height()), flags, text);
        if (line.left() >= 0 && line.top() >= 0 && line.right() < width && line.bottom() < bounds.height())
            return {1, width};
        const int needed = line.right() + 1;
        step = std::clamp(kScaleSteps * width / needed, step, kScaleSteps);
    } else {
        if (TextFits(font, text, bounds, flags))
            return {1, width};
        const auto fitsAt = [&](int at) { return TextFits(font, text, QSize(layoutFor(at), bounds.height()), flags); };
        int fits = step, tooWide = kScaleSteps; // at step kScaleSteps (no narrowing) it does not fit
        // A text that does not fit mostly needs little narrowing: steps are tried downwards from the
        // widest, ever further apart, until one fits; the gap left is then halved.
        for (int distance = 1; kScaleSteps - distance > fits; distance *= 2) {
            if (fitsAt(kScaleSteps - distance)) {
                fits = kScaleSteps - distance;
                break;
            }
            tooWide = kScaleSteps - distance;
        }
        while (tooWide - fits > 1) {
            const int middle = fits + (tooWide - fits) / 2;
            (fitsAt(middle) ? fits : tooWide) = middle;
        }
        step = fits;
    }
    const qreal scale = qreal(step) / kScaleSteps;
    return {scale, int(std::floor(width / scale))}; // the layout that was found to fit, give or take rounding
}

#include "ui/TextFit.h"

#include <QFontMetrics>
#include <QRect>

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
    if (width <= 0 || TextFits(font, text, bounds, flags))
        return {1, width};

    // The narrowest layout width at which the text fits: a single line needs its own width, wrapped
    // text is searched by halves (a wider layout never needs more lines). All measuring is in the
    // one font, so no other font is ever loaded.
    int fits = width * kWidestLayout;
    if (flags & Qt::TextSingleLine) {
        const QRect line = QFontMetrics(font).boundingRect(QRect(0, 0, INT_MAX / 2, bounds.height()), flags, text);
        fits = std::min(fits, line.right() + 1);
    } else {
        int tooNarrow = width;
        while (fits - tooNarrow > 1) {
            const int middle = tooNarrow + (fits - tooNarrow) / 2;
            (TextFits(font, text, QSize(middle, bounds.height()), flags) ? fits : tooNarrow) = middle;
        }
    }
    // Scales come in steps, so that the few labels that share one reuse the glyphs rendered for it:
    // a font keeps only a handful of scaled glyph sets, and a label whose set was dropped would
    // render its glyphs anew at every repaint. The step down narrows a text by under 2 % more.
    const qreal scale = std::floor(kScaleSteps * qreal(width) / fits) / kScaleSteps;
    return {scale, int(std::floor(width / scale))}; // still at least fits, since scale <= width / fits
}

#include "TextFit.h"

#include <QFontMetrics>
#include <QRect>

#include <climits>

namespace {

constexpr int kNarrowestStretch = 50;

QFont Stretched(QFont font, int stretch)
{
    font.setStretch(stretch);
    return font;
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

int FitStretch(const QFont& font, const QString& text, QSize bounds, int flags)
{
    if (TextFits(Stretched(font, 100), text, bounds, flags))
        return 100;
    // Binary search for the widest stretch that fits: the laid-out size only shrinks with the stretch.
    int fits = kNarrowestStretch, tooWide = 100;
    if (!TextFits(Stretched(font, fits), text, bounds, flags))
        return fits;
    while (tooWide - fits > 1) {
        const int middle = (fits + tooWide) / 2;
        (TextFits(Stretched(font, middle), text, bounds, flags) ? fits : tooWide) = middle;
    }
    return fits;
}

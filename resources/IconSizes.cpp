// Writes the application icon at every hicolor size, from the one MAINICON design, as
// OUTDIR/<size>x<size>/apps/<name>.png. Each size holds the design at the largest whole-number
// scale that fits (below 32 px, every second pixel of it), centred on a transparent square: every
// source pixel becomes a whole block, so no size is blurred.
// Usage: icon_sizes OUTDIR NAME
#include <QDir>
#include <QImage>

#include <cstdio>

#include "IconScale.h"

namespace {
#include "MAINICON.xpm"
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME\n", argv[0]);
        return 2;
    }
    const QImage design(MAINICON);
    if (design.isNull())
        return 1;
    for (const int size : kIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) ||
            !IconAtSize(design, size).save(folder + u'/' + QString::fromLocal8Bit(argv[2]) + QStringLiteral(".png"), "PNG"))
            return 1;
    }
    return 0;
}

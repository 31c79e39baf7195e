#pragma once

#include <QImage>

#include <array>

// The sizes of the hicolor theme that the icon is made at, as the build lists them (ADDER_ICON_SIZES
// in resources/CMakeLists.txt, passed in as a comma-separated list).
inline constexpr std::array kIconSizes{ADDER_ICON_SIZES};

// How the design is scaled for a size: the largest whole-number factor that fits (at least 1), or,
// for a size smaller than the design, one half; and the offset that centres it.
struct TIconScale {
    int Times = 1;   // each design pixel becomes a Times x Times block...
    bool Half = false; // ...or, where Half, every second design pixel becomes one pixel
    int Offset = 0;
};

inline TIconScale IconScaleFor(int designSize, int size)
{
    TIconScale scale;
    if (size < designSize) {
        scale.Half = true;
        scale.Offset = (size - designSize / 2) / 2;
    } else {
        scale.Times = size / designSize;
        scale.Offset = (size - designSize * scale.Times) / 2;
    }
    return scale;
}

// The design at size, by IconScaleFor: a square ARGB image, transparent around the design.
inline QImage IconAtSize(const QImage& design, int size)
{
    const TIconScale scale = IconScaleFor(design.width(), size);
    const QImage source = design.convertToFormat(QImage::Format_ARGB32);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const int drawn = scale.Half ? design.width() / 2 : design.width() * scale.Times;
    for (int y = 0; y < drawn; ++y)
        for (int x = 0; x < drawn; ++x) {
            const int sx = scale.Half ? 2 * x : x / scale.Times, sy = scale.Half ? 2 * y : y / scale.Times;
            icon.setPixel(scale.Offset + x, scale.Offset + y, source.pixel(sx, sy));
        }
    return icon;
}

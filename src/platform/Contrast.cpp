/*
 * Checks each text colour of a palette against its background by luminance ratio, and replaces a
 * failing one with black or white.
 */
#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double Luminance(const QColor& c)
{
    // Undoes the sRGB curve, since the weights below hold only for linear light.
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Lighter over darker, so argument order does not matter; white and black give 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette LegibleText(const QPalette& palette)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    // A derived palette colour may be held as HSV or with 16-bit channels: compared as painted.
    const auto colour = [&](QPalette::ColorRole role) { return QColor::fromRgba(palette.color(QPalette::Active, role).rgba()); };
    QPalette legible; // sets no colour until one is set here
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> textOn[] = {
        {QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button}, {QPalette::Text, QPalette::Base}};
    for (const auto& [text, background] : textOn) {
        const QColor under = colour(background);
        if (ContrastRatio(colour(text), under) >= kTextContrast)
            continue;
        // The better one always passes: even at worst it gives about 4.58, the square root of 21.
        legible.setColor(text, ContrastRatio(black, under) >= ContrastRatio(white, under) ? black : white);
    }
    return legible;
}

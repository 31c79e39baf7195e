#include "ui/layout/Colors.h"

namespace {

QColor System(const QPalette& palette, QPalette::ColorRole role)
{
    // A derived palette colour may be held as HSV or with 16-bit channels; every colour here is
    // plain 8-bit RGB, as it is painted.
    return QColor::fromRgba(palette.color(QPalette::Active, role).rgba());
}

} // namespace

QColor ColorOf(TColorName name, const QPalette& palette)
{
    switch (name) {
    case TColorName::BtnFace:
        return System(palette, QPalette::Button);
    case TColorName::BtnHighlight:
        return System(palette, QPalette::Light);
    case TColorName::BtnShadow:
        return System(palette, QPalette::Dark);
    case TColorName::WindowText:
        return System(palette, QPalette::WindowText);
    case TColorName::Black:
        return QColor(0, 0, 0);
    case TColorName::SkyBlue:
        return QColor(166, 202, 240);
    case TColorName::MoneyGreen:
        return QColor(192, 220, 192);
    }
    return QColor(0, 0, 0);
}

/*
 * Turns a colour name into a colour, from the palette or as a fixed RGB value. Palette colours
 * come from the Active group, so they stay the same when the window loses the focus.
 */
#include "Colors.h"

QColor ColorOf(TColorName name, const QPalette& palette)
{
    switch (name) {
    case TColorName::BtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case TColorName::BtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light);
    case TColorName::BtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case TColorName::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    // This is the Base role, the background of text fields, not QPalette::Window.
    case TColorName::Window:
        return palette.color(QPalette::Active, QPalette::Base);
    case TColorName::Black:
        return QColor(0, 0, 0);
    case TColorName::SkyBlue:
        return QColor(166, 202, 240);
    case TColorName::MoneyGreen:
        return QColor(192, 220, 192);
    }
    return QColor(0, 0, 0);
}

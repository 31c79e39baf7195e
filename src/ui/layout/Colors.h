#pragma once

#include <QColor>
#include <QPalette>

#include <array>

#include "platform/Contrast.h"

// The colours the window's layout names. The system colours come from the palette; the others are
// fixed values.
enum class TColorName {
    BtnFace,      // button face: window and frame background
    BtnHighlight, // light bevel edge
    BtnShadow,    // dark bevel edge
    WindowText,   // all text
    Black,        // wires, dots, bars, outlines
    SkyBlue,      // half-adder block
    MoneyGreen,   // full-adder block
};
inline constexpr std::size_t kColorNames = std::size_t(TColorName::MoneyGreen) + 1;

// The colour the drawing paints for name under palette. The drawing keeps its fixed colours (the
// blocks, black wires) whatever the desktop's palette, so a system colour is taken only where it
// keeps its contrast with them: the face where black lines on it reach 3:1, the text where it
// reaches 4.5:1 on the face and on both blocks. Otherwise the classic value stands in (the light
// face with its bevel colours, black text), as on the default light palette, where every system
// colour passes and is taken as it is.
QColor ColorOf(TColorName name, const QPalette& palette);

// The colour of every name under one palette, as ColorOf gives it, worked out once: whoever paints
// holds one for its palette and works it out again when its palette changes.
class TColorTable {
public:
    explicit TColorTable(const QPalette& palette);
    QColor operator[](TColorName name) const { return colors_[std::size_t(name)]; }

    // How many times this process has worked out the system colours from a palette, for a table or
    // for ColorOf.
    static long long Resolutions();

private:
    std::array<QColor, kColorNames> colors_;
};

// The palette of the controls on the drawing under the desktop's palette. Where the drawing stands on
// its classic light face, the system's face being too dark for its black lines, it is the classic
// light palette, so that the window has one look: light fields and buttons on the light drawing.
// Elsewhere it is LegibleText's: only the text colours that would not read are set.
QPalette ControlsPalette(const QPalette& palette);

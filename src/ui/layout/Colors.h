#pragma once

#include <QColor>
#include <QPalette>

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

QColor ColorOf(TColorName name, const QPalette& palette);

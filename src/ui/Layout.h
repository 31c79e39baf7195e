#pragma once

#include <span>

#include "Colors.h"

class TButton;
class TEdit;
class TForm1;

// The window's frame, as fixed data.
inline constexpr const char* kFormCaption = "Модель полного одноразрядного сумматора";
inline constexpr int kFormLeft = 184; // top-left of the frame on the screen, before the first show
inline constexpr int kFormTop = 29;
// The client area of a 1176 x 747 window less a standard sizeable frame and caption bar at 96 ppi.
inline constexpr int kClientWidth = 1160;
inline constexpr int kClientHeight = 708;
inline constexpr int kWindowFontPx = 11;
// The label whose text tells how to use the window; it is also the window's accessible description.
inline constexpr const char* kInstructionLabel = "Label13";

enum class TItemKind {
    Rectangle, // TShape, stRectangle
    Circle,    // TShape, stCircle
    Label,     // TLabel
    Panel,     // TPanel: a gate box
    Edit,      // TEdit: a digit field
    Button,    // TButton
};

// One item of the window: where it lies in the client area, how it looks, and for the controls,
// which member of TForm1 holds it and which handler its click runs.
struct TLayoutRow {
    const char* Name;
    TItemKind Kind;
    int Left, Top, Width, Height;
    TColorName Color;
    int FontPx = 0; // character height; 0 for shapes, which draw no text
    bool WordWrap = false;
    const char* Text = "";
    int TabOrder = -1; // -1: not in the tab order
    TEdit* TForm1::*EditField = nullptr;
    TButton* TForm1::*ButtonField = nullptr;
    void (TForm1::*OnClick)() = nullptr;
    const char* Signal = nullptr;       // a field's signal, e.g. "X1"
    const char* CaptionLabel = nullptr; // the label that captions a field
};

// Every item of the window, in painting order: each is drawn over those before it. The controls
// that are windows of their own (gate boxes, fields, buttons) come after every shape and label.
std::span<const TLayoutRow> FormLayout();

#pragma once

#include <span>

#include "ui/Colors.h"

// The window's fixed layout, as data: where each item lies in the client area (pixels at 96 ppi),
// how it looks, and for the controls what they carry or do. Each table's rows are in painting order;
// the three control tables are also in tab order. Nothing here knows the window class that reads it.

// The window's frame.
inline constexpr const char* kFormCaption = "Модель полного одноразрядного сумматора";
inline constexpr int kFormLeft = 184; // top-left of the frame on the screen, before the first show
inline constexpr int kFormTop = 29;
// The client area of a 1176 x 747 window less a standard sizeable frame and caption bar at 96 ppi.
inline constexpr int kClientWidth = 1160;
inline constexpr int kClientHeight = 708;
inline constexpr int kWindowFontPx = 11;
inline constexpr int kGateFontPx = 21;
inline constexpr int kFieldFontPx = 21;
inline constexpr int kButtonFontPx = 17;
// The label whose text tells how to use the window; it is also the window's accessible description.
inline constexpr const char* kInstructionLabel = "Label13";

enum class TDrawnKind { Rectangle, Circle, Label };

// One item of the drawing. Shapes (rectangles, circles) fill with Color and draw no text; labels fill
// their bounds with Color and draw Text in a FontPx-high font, on one line or word-wrapped.
struct TDrawnRow {
    const char* Name;
    TDrawnKind Kind;
    int Left, Top, Width, Height;
    TColorName Color;
    int FontPx = 0;
    bool WordWrap = false;
    const char* Text = "";
};

// A gate box: Caption is "И", "ИЛИ" or "НЕ", drawn in a kGateFontPx font on Color. Output names
// the labels (one, or several separated by spaces) whose formula is what the gate computes.
struct TGateRow {
    const char* Name;
    int Left, Top, Width, Height;
    TColorName Color;
    const char* Caption;
    const char* Output;
};

// A digit field: the signal it carries ("X1") and the drawn label that captions it. Where a signal
// has two fields, Place tells them apart; otherwise it is empty.
struct TFieldRow {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Signal;
    const char* CaptionLabel;
    const char* Place;
};

// What a command button does when clicked.
enum class TCommand { Compute, Clear, Close };

struct TButtonRow {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Caption;
    TCommand Command;
};

// The drawing: frame, headings and instructions, the two blocks with their wires, junction dots,
// negation bars and formula labels, and the captions of the fields. All of it lies below the
// controls, which are windows of their own: first the gate boxes, then the fields, then the buttons.
std::span<const TDrawnRow> DrawingLayout();
// The two blocks of the circuit: the drawn rectangle and the label that titles it. A block holds
// every label, gate box and field that lies beside it, level with it (its vertical centre within
// the block's top and bottom), as a reader takes them in.
struct TBlockRow {
    const char* Shape;
    const char* Title;
};
std::span<const TBlockRow> BlockLayout();
std::span<const TGateRow> GateLayout();
std::span<const TFieldRow> FieldLayout();
std::span<const TButtonRow> ButtonLayout();

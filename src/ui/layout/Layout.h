#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "model/Signals.h"
#include "ui/layout/Colors.h"

// The window's fixed layout, as data: where each item lies in the client area (pixels at 96 ppi),
// how it looks, and for the controls what they carry or do. Each table's rows are in painting order;
// the three control tables are also in tab order. Nothing here knows the window class that reads it.
//
// A row that refers to another row holds its index, found by name when this header is compiled: a
// name that is not in its table, or names a row of the wrong kind, does not build.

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

// The index of a row in the table of Row.
template <class Row>
struct TRowRef {
    std::size_t Index;
    friend constexpr bool operator==(TRowRef, TRowRef) = default;
};

enum class TDrawnKind { Rectangle, Circle, Label };

// One item of the drawing. Shapes (rectangles, circles) fill with Color and draw no text; labels fill
// their bounds with Color and draw Text in a FontPx-high font, on one line or word-wrapped.
//
// Spoken is what a screen reader hears for a label where the text as drawn would not be heard as
// meant (empty: the text as drawn): operators as lowercase words ("&&" as "и", "\/" as "или"), the
// part under a negation bar with "не" before it, a signal in the Latin letters of its field's name
// where the drawing writes it in Cyrillic, capitals in lower case (a synthesiser spells a capital
// word), a spaced-out title as its words, and no quotes around a word, which a reader reads out as
// signs. A field's caption is heard without the signal in brackets that ends it, since the field's
// name says the signal first. A formula that the drawing writes over several labels is spoken whole
// by its first label.
struct TDrawnRow {
    const char* Name;
    TDrawnKind Kind;
    int Left, Top, Width, Height;
    TColorName Color;
    int FontPx = 0;
    bool WordWrap = false;
    const char* Text = "";
    const char* Spoken = "";
};
using TDrawnRef = TRowRef<TDrawnRow>;

// Up to three drawn rows, in order.
class TDrawnRefs {
public:
    constexpr TDrawnRefs(std::initializer_list<TDrawnRef> refs) : count_(refs.size())
    {
        std::size_t i = 0;
        for (TDrawnRef ref : refs)
            refs_[i++] = ref; // more than three is an out-of-bounds write: not a constant, no build
    }
    constexpr const TDrawnRef* begin() const { return refs_.data(); }
    constexpr const TDrawnRef* end() const { return refs_.data() + count_; }

private:
    std::array<TDrawnRef, 3> refs_{};
    std::size_t count_;
};

namespace layout_detail {

// The row of rows named name, of a kind that accepts says yes to. Not a constant (so not built)
// where there is none.
template <class Row, std::size_t N, class Accept>
consteval TRowRef<Row> Find(const std::array<Row, N>& rows, std::string_view name, Accept accepts)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::string_view(rows[i].Name) == name) {
            if (!accepts(rows[i]))
                throw "the row named is of another kind";
            return {i};
        }
    throw "no row of that name";
}

constexpr auto kAny = [](const auto&) { return true; };

} // namespace layout_detail

// The drawing: frame, headings and instructions, the two blocks with their wires, junction dots,
// negation bars and formula labels, and the captions of the fields. All of it lies below the
// controls, which are windows of their own: first the gate boxes, then the fields, then the buttons.
// name, kind, left, top, width, height, colour, font px, wrap, text, spoken (where not as drawn)
inline constexpr auto kDrawing = std::to_array<TDrawnRow>({
    {"Shape2", TDrawnKind::Rectangle, 80, 120, 1017, 569, TColorName::BtnFace},
    {"Label1", TDrawnKind::Label, 18, 8, 729, 40, TColorName::BtnFace, 17, true, "Перед вами модель двухразрядного сумматора, состоящего из полусумматора для младшего разряда и полного одноразрядного сумматора для следующего разряда."},
    {"Label2", TDrawnKind::Label, 336, 88, 358, 20, TColorName::BtnFace, 17, false, "Для выхода из программы нажмите \"Закрыть\".", "Для выхода из программы нажмите Закрыть."},
    {"Label3", TDrawnKind::Label, 13, 88, 315, 20, TColorName::BtnFace, 17, false, " Для очистки полей нажмите \"Очистить\".", "Для очистки полей нажмите Очистить."},
    {"Label4", TDrawnKind::Label, 8, 128, 54, 64, TColorName::BtnFace, 13, true, "Первый разряд числа Х (Х1)", "Первый разряд числа X"},
    {"Label5", TDrawnKind::Label, 8, 264, 54, 64, TColorName::BtnFace, 13, true, "Первый разряд числа Y (Y1)", "Первый разряд числа Y"},
    {"Label6", TDrawnKind::Label, 1104, 176, 54, 64, TColorName::BtnFace, 13, true, "Первый разряд суммы (S1)", "Первый разряд суммы"},
    {"Label7", TDrawnKind::Label, 1008, 280, 82, 48, TColorName::BtnFace, 13, true, "Перенос из первого разряда (P1)", "Перенос из первого разряда"},
    {"Label9", TDrawnKind::Label, 8, 384, 53, 64, TColorName::BtnFace, 13, true, "Второй разряд числа Х (Х2)", "Второй разряд числа X"},
    {"Label10", TDrawnKind::Label, 8, 528, 54, 64, TColorName::BtnFace, 13, true, "Второй разряд числа Y (Y2)", "Второй разряд числа Y"},
    {"Label11", TDrawnKind::Label, 1104, 360, 51, 64, TColorName::BtnFace, 13, true, "Второй разряд суммы (S2)", "Второй разряд суммы"},
    {"Label12", TDrawnKind::Label, 1008, 608, 82, 48, TColorName::BtnFace, 13, true, "Перенос из второго разряда (P2)", "Перенос из второго разряда"},
    {"Label8", TDrawnKind::Label, 112, 368, 82, 48, TColorName::BtnFace, 13, true, "Перенос из первого разряда (P1)", "Перенос из первого разряда"},
    {"Shape1", TDrawnKind::Rectangle, 200, 160, 745, 169, TColorName::SkyBlue},
    {"Label14", TDrawnKind::Label, 504, 168, 135, 20, TColorName::SkyBlue, 17, false, "ПОЛУСУММАТОР", "полусумматор"},
    {"Shape3", TDrawnKind::Rectangle, 40, 240, 305, 9, TColorName::Black},
    {"Shape4", TDrawnKind::Rectangle, 264, 208, 9, 89, TColorName::Black},
    {"Shape5", TDrawnKind::Rectangle, 264, 288, 57, 9, TColorName::Black},
    {"Shape6", TDrawnKind::Rectangle, 232, 240, 9, 73, TColorName::Black},
    {"Shape7", TDrawnKind::Rectangle, 232, 304, 113, 9, TColorName::Black},
    {"Shape8", TDrawnKind::Circle, 256, 200, 25, 25, TColorName::Black},
    {"Shape9", TDrawnKind::Circle, 224, 232, 25, 25, TColorName::Black},
    {"Shape10", TDrawnKind::Rectangle, 40, 208, 945, 9, TColorName::Black},
    {"Shape11", TDrawnKind::Rectangle, 432, 208, 9, 49, TColorName::Black},
    {"Shape12", TDrawnKind::Rectangle, 432, 248, 105, 9, TColorName::Black},
    {"Shape14", TDrawnKind::Rectangle, 976, 208, 9, 137, TColorName::Black},
    {"Shape15", TDrawnKind::Rectangle, 96, 336, 889, 9, TColorName::Black},
    {"Shape16", TDrawnKind::Rectangle, 352, 296, 313, 9, TColorName::Black},
    {"Shape17", TDrawnKind::Rectangle, 552, 248, 585, 9, TColorName::Black},
    {"Shape18", TDrawnKind::Rectangle, 656, 272, 9, 33, TColorName::Black},
    {"Shape19", TDrawnKind::Rectangle, 656, 272, 81, 9, TColorName::Black},
    {"Label15", TDrawnKind::Label, 392, 128, 327, 20, TColorName::BtnFace, 17, false, "Д В У Х Р А З Р Я Д Н Ы Й    С У М М А Т О Р", "двухразрядный сумматор"},
    {"Shape21", TDrawnKind::Rectangle, 96, 336, 9, 113, TColorName::Black},
    {"Shape22", TDrawnKind::Rectangle, 200, 352, 745, 329, TColorName::MoneyGreen},
    {"Shape23", TDrawnKind::Rectangle, 32, 464, 281, 9, TColorName::Black},
    {"Shape24", TDrawnKind::Rectangle, 32, 504, 265, 9, TColorName::Black},
    {"Shape25", TDrawnKind::Rectangle, 96, 440, 121, 9, TColorName::Black},
    {"Label16", TDrawnKind::Label, 840, 192, 75, 16, TColorName::SkyBlue, 13, false, "Р1 = Х1 && Y1", "P1 = X1 и Y1"},
    {"Label17", TDrawnKind::Label, 448, 232, 46, 16, TColorName::SkyBlue, 13, false, "Х1 && Y1", "X1 и Y1"},
    {"Label18", TDrawnKind::Label, 600, 232, 46, 16, TColorName::SkyBlue, 13, false, "Х1 && Y1", "не ( X1 и Y1 )"},
    {"Shape26", TDrawnKind::Rectangle, 600, 224, 45, 3, TColorName::Black},
    {"Label19", TDrawnKind::Label, 768, 232, 163, 16, TColorName::SkyBlue, 13, false, "S1 = ( X1 \\/ Y1 ) && ( X1 && Y1 )", "S1 = ( X1 или Y1 ) и не ( X1 и Y1 )"},
    {"Shape27", TDrawnKind::Rectangle, 880, 224, 41, 3, TColorName::Black},
    {"Label20", TDrawnKind::Label, 600, 280, 45, 16, TColorName::SkyBlue, 13, false, "Х1 \\/ Y1", "X1 или Y1"},
    {"Shape28", TDrawnKind::Rectangle, 464, 440, 345, 9, TColorName::Black},
    {"Shape30", TDrawnKind::Rectangle, 800, 440, 9, 169, TColorName::Black},
    {"Shape32", TDrawnKind::Rectangle, 480, 440, 9, 97, TColorName::Black},
    {"Shape37", TDrawnKind::Rectangle, 480, 528, 409, 9, TColorName::Black},
    {"Shape38", TDrawnKind::Rectangle, 304, 384, 105, 9, TColorName::Black},
    {"Shape39", TDrawnKind::Rectangle, 320, 448, 121, 9, TColorName::Black},
    {"Shape40", TDrawnKind::Rectangle, 304, 512, 105, 9, TColorName::Black},
    {"Shape41", TDrawnKind::Rectangle, 400, 384, 9, 57, TColorName::Black},
    {"Shape42", TDrawnKind::Rectangle, 400, 464, 9, 57, TColorName::Black},
    {"Shape43", TDrawnKind::Rectangle, 400, 432, 25, 9, TColorName::Black},
    {"Shape44", TDrawnKind::Rectangle, 400, 464, 25, 9, TColorName::Black},
    {"Shape46", TDrawnKind::Rectangle, 320, 640, 409, 9, TColorName::Black},
    {"Shape47", TDrawnKind::Rectangle, 720, 552, 9, 97, TColorName::Black},
    {"Shape48", TDrawnKind::Rectangle, 720, 552, 145, 9, TColorName::Black},
    {"Shape49", TDrawnKind::Rectangle, 304, 560, 329, 9, TColorName::Black},
    {"Label22", TDrawnKind::Label, 424, 360, 319, 20, TColorName::MoneyGreen, 17, false, "ПОЛНЫЙ ОДНОРАЗРЯДНЫЙ СУММАТОР", "полный одноразрядный сумматор"},
    {"Label23", TDrawnKind::Label, 496, 512, 16, 16, TColorName::MoneyGreen, 13, false, "P2"},
    {"Label24", TDrawnKind::Label, 544, 424, 238, 16, TColorName::MoneyGreen, 13, false, "P2 = ( X2 && Y2 ) \\/ ( X2 && P1 ) \\/ ( Y2 && P1 )", "P2 = ( X2 и Y2 ) или ( X2 и P1 ) или ( Y2 и P1 )"},
    {"Label25", TDrawnKind::Label, 584, 512, 16, 16, TColorName::MoneyGreen, 13, false, "P2", "не P2"},
    {"Shape50", TDrawnKind::Rectangle, 584, 504, 17, 3, TColorName::Black},
    {"Label26", TDrawnKind::Label, 352, 624, 77, 16, TColorName::MoneyGreen, 13, false, "X2 && Y2 && P1", "X2 и Y2 и P1"},
    {"Label27", TDrawnKind::Label, 352, 544, 75, 16, TColorName::MoneyGreen, 13, false, "X2 \\/ Y2 \\/ P1", "X2 или Y2 или P1"},
    {"Label28", TDrawnKind::Label, 352, 368, 46, 16, TColorName::MoneyGreen, 13, false, "X2 && Y2", "X2 и Y2"},
    {"Label29", TDrawnKind::Label, 352, 432, 46, 16, TColorName::MoneyGreen, 13, false, "X2 && P1", "X2 и P1"},
    {"Label30", TDrawnKind::Label, 352, 496, 47, 16, TColorName::MoneyGreen, 13, false, "Y2 && P1", "Y2 и P1"},
    {"Label31", TDrawnKind::Label, 664, 512, 120, 16, TColorName::MoneyGreen, 13, false, "( X2 \\/ Y2 \\/ P1 ) && P2", "( X2 или Y2 или P1 ) и не P2"},
    {"Shape51", TDrawnKind::Rectangle, 768, 504, 17, 3, TColorName::Black},
    {"Label32", TDrawnKind::Label, 825, 424, 117, 16, TColorName::MoneyGreen, 13, true, " S = ( X2 \\/ Y2 \\/ P1 ) ", "S2 = ( X2 или Y2 или P1 ) и не P2 или ( X2 и Y2 и P1 )"},
    {"Label33", TDrawnKind::Label, 945, 424, 32, 16, TColorName::BtnFace, 13, true, "&& P \\/", "и не P2 или"},
    {"Shape52", TDrawnKind::Rectangle, 955, 416, 15, 3, TColorName::Black},
    {"Label34", TDrawnKind::Label, 984, 424, 91, 16, TColorName::BtnFace, 13, true, "( X2 && Y2 && P1 )", "( X2 и Y2 и P1 )"},
    {"Shape33", TDrawnKind::Rectangle, 800, 600, 185, 9, TColorName::Black},
    {"Shape35", TDrawnKind::Rectangle, 208, 656, 89, 9, TColorName::Black},
    {"Shape54", TDrawnKind::Rectangle, 208, 440, 113, 9, TColorName::Black},
    {"Shape57", TDrawnKind::Rectangle, 208, 440, 9, 225, TColorName::Black},
    {"Shape56", TDrawnKind::Circle, 200, 432, 25, 25, TColorName::Black},
    {"Shape31", TDrawnKind::Rectangle, 208, 528, 97, 9, TColorName::Black},
    {"Shape53", TDrawnKind::Rectangle, 208, 592, 97, 9, TColorName::Black},
    {"Shape55", TDrawnKind::Circle, 200, 520, 25, 25, TColorName::Black},
    {"Shape58", TDrawnKind::Circle, 200, 584, 25, 25, TColorName::Black},
    {"Shape59", TDrawnKind::Rectangle, 240, 368, 9, 281, TColorName::Black},
    {"Shape60", TDrawnKind::Circle, 232, 456, 25, 25, TColorName::Black},
    {"Shape61", TDrawnKind::Rectangle, 240, 368, 65, 9, TColorName::Black},
    {"Shape62", TDrawnKind::Rectangle, 264, 384, 57, 9, TColorName::Black},
    {"Shape63", TDrawnKind::Rectangle, 248, 560, 65, 9, TColorName::Black},
    {"Shape64", TDrawnKind::Rectangle, 240, 640, 57, 9, TColorName::Black},
    {"Shape65", TDrawnKind::Circle, 232, 552, 25, 25, TColorName::Black},
    {"Shape67", TDrawnKind::Rectangle, 264, 384, 9, 249, TColorName::Black},
    {"Shape68", TDrawnKind::Rectangle, 264, 624, 57, 9, TColorName::Black},
    {"Shape69", TDrawnKind::Rectangle, 264, 576, 57, 9, TColorName::Black},
    {"Shape66", TDrawnKind::Circle, 256, 568, 25, 25, TColorName::Black},
    {"Shape70", TDrawnKind::Circle, 256, 496, 25, 25, TColorName::Black},
    {"Shape34", TDrawnKind::Rectangle, 488, 528, 241, 9, TColorName::Black},
    {"Shape13", TDrawnKind::Rectangle, 880, 440, 9, 97, TColorName::Black},
    {"Shape29", TDrawnKind::Rectangle, 880, 440, 249, 9, TColorName::Black},
    {"Shape36", TDrawnKind::Rectangle, 976, 600, 9, 81, TColorName::Black},
    {"Label13", TDrawnKind::Label, 16, 48, 636, 40, TColorName::BtnFace, 17, true, "Для выполнения операции вычисления, введите в поля слева от полусумматора и сумматора цифры разрядов двоичных чисел и нажмите \"Вычислить\".", "Для выполнения операции вычисления, введите в поля слева от полусумматора и сумматора цифры разрядов двоичных чисел и нажмите Вычислить."},
});

// A drawn label, or a drawn rectangle, by name.
consteval TDrawnRef LabelNamed(std::string_view name)
{
    return layout_detail::Find(kDrawing, name, [](const TDrawnRow& r) { return r.Kind == TDrawnKind::Label; });
}
consteval TDrawnRef RectangleNamed(std::string_view name)
{
    return layout_detail::Find(kDrawing, name, [](const TDrawnRow& r) { return r.Kind == TDrawnKind::Rectangle; });
}


// The two blocks of the circuit: the drawn rectangle and the label that titles it. A reader meets a
// block's gate boxes and fields (their rows name the block) and every label that lies level with it
// (its vertical centre within the block's top and bottom) together, in the block.
struct TBlockRow {
    TDrawnRef Shape;
    TDrawnRef Title;
};

// block shape, title label
inline constexpr auto kBlocks = std::to_array<TBlockRow>({
    {RectangleNamed("Shape1"), LabelNamed("Label14")},
    {RectangleNamed("Shape22"), LabelNamed("Label22")},
});
using TBlockRef = TRowRef<TBlockRow>;
// The block drawn as the rectangle of that name.
consteval TBlockRef BlockDrawnAs(std::string_view shape)
{
    for (std::size_t i = 0; i < kBlocks.size(); ++i)
        if (std::string_view(kDrawing[kBlocks[i].Shape.Index].Name) == shape)
            return {i};
    throw "no block is drawn as that rectangle";
}
inline constexpr TBlockRef kHalfAdder = BlockDrawnAs("Shape1");
inline constexpr TBlockRef kFullAdder = BlockDrawnAs("Shape22");

// A gate box: Caption is "И", "ИЛИ" or "НЕ", drawn in a kGateFontPx font on Color. Output: the
// labels whose formula is what the gate computes, in reading order. Block: the block it belongs to.
struct TGateRow {
    const char* Name;
    int Left, Top, Width, Height;
    TColorName Color;
    const char* Caption;
    TDrawnRefs Output;
    TBlockRef Block;
};

// name, left, top, width, height, colour, caption, the formula labels of its output, block
inline constexpr auto kGates = std::to_array<TGateRow>({
    {"Panel1", 304, 200, 57, 57, TColorName::SkyBlue, "И", {LabelNamed("Label16")}, kHalfAdder},
    {"Panel2", 304, 264, 57, 57, TColorName::SkyBlue, "ИЛИ", {LabelNamed("Label20")}, kHalfAdder},
    {"Panel3", 512, 232, 57, 57, TColorName::SkyBlue, "НЕ", {LabelNamed("Label18")}, kHalfAdder},
    {"Panel4", 688, 240, 57, 57, TColorName::SkyBlue, "И", {LabelNamed("Label19")}, kHalfAdder},
    {"Panel5", 288, 360, 57, 57, TColorName::MoneyGreen, "И", {LabelNamed("Label28")}, kFullAdder},
    {"Panel6", 288, 424, 57, 57, TColorName::MoneyGreen, "И", {LabelNamed("Label29")}, kFullAdder},
    {"Panel7", 288, 488, 57, 57, TColorName::MoneyGreen, "И", {LabelNamed("Label30")}, kFullAdder},
    {"Panel8", 288, 552, 57, 57, TColorName::MoneyGreen, "ИЛИ", {LabelNamed("Label27")}, kFullAdder},
    {"Panel9", 288, 616, 57, 57, TColorName::MoneyGreen, "И", {LabelNamed("Label26")}, kFullAdder},
    {"Panel10", 520, 496, 57, 57, TColorName::MoneyGreen, "НЕ", {LabelNamed("Label25")}, kFullAdder},
    {"Panel11", 416, 424, 57, 57, TColorName::MoneyGreen, "ИЛИ", {LabelNamed("Label24")}, kFullAdder},
    {"Panel12", 608, 520, 57, 57, TColorName::MoneyGreen, "И", {LabelNamed("Label31")}, kFullAdder},
    {"Panel13", 816, 512, 57, 57, TColorName::MoneyGreen, "ИЛИ", {LabelNamed("Label32"), LabelNamed("Label33"), LabelNamed("Label34")}, kFullAdder},
});

// A digit field: the signal it carries and the drawn label that captions it. Where a signal has
// two fields, Place tells them apart; otherwise it is empty. Block: the block it belongs to.
struct TFieldRow {
    const char* Name;
    int Left, Top, Width, Height;
    TSignal Signal;
    TDrawnRef Caption;
    const char* Place;
    TBlockRef Block;
};

// name, left, top, width, height, signal, caption label, where it sits (where a signal has two fields), block
inline constexpr auto kFields = std::to_array<TFieldRow>({
    {"Edit1", 8, 192, 41, 32, TSignal::X1, LabelNamed("Label4"), "", kHalfAdder},
    {"Edit2", 8, 232, 41, 32, TSignal::Y1, LabelNamed("Label5"), "", kHalfAdder},
    {"Edit3", 8, 448, 41, 32, TSignal::X2, LabelNamed("Label9"), "", kFullAdder},
    {"Edit4", 8, 496, 41, 32, TSignal::Y2, LabelNamed("Label10"), "", kFullAdder},
    {"Edit5", 960, 296, 41, 32, TSignal::P1, LabelNamed("Label7"), "на выходе полусумматора", kHalfAdder},
    {"Edit6", 88, 424, 41, 32, TSignal::P1, LabelNamed("Label8"), "на входе полного одноразрядного сумматора", kFullAdder},
    {"Edit7", 1104, 240, 41, 32, TSignal::S1, LabelNamed("Label6"), "", kHalfAdder},
    {"Edit8", 1104, 424, 41, 32, TSignal::S2, LabelNamed("Label11"), "", kFullAdder},
    {"Edit9", 960, 624, 41, 32, TSignal::P2, LabelNamed("Label12"), "", kFullAdder},
});
using TFieldRef = TRowRef<TFieldRow>;
consteval TFieldRef FieldNamed(std::string_view name) { return layout_detail::Find(kFields, name, layout_detail::kAny); }

struct TButtonRow {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Caption;
};

// name, left, top, width, height, caption; the window binds each to its handler.
inline constexpr auto kButtons = std::to_array<TButtonRow>({
    {"Button1", 776, 16, 121, 49, "Вычислить"},
    {"Button2", 896, 16, 121, 49, "Очистить"},
    {"Button3", 1016, 16, 121, 49, "Закрыть"},
});
using TButtonRef = TRowRef<TButtonRow>;
consteval TButtonRef ButtonNamed(std::string_view name) { return layout_detail::Find(kButtons, name, layout_detail::kAny); }

namespace layout_detail {

// Every control and item is found by its name, so no two rows share one.
consteval bool NamesAreUnique()
{
    std::array<std::string_view, kDrawing.size() + kGates.size() + kFields.size() + kButtons.size()> names{};
    std::size_t n = 0;
    for (const auto& row : kDrawing)
        names[n++] = row.Name;
    for (const auto& row : kGates)
        names[n++] = row.Name;
    for (const auto& row : kFields)
        names[n++] = row.Name;
    for (const auto& row : kButtons)
        names[n++] = row.Name;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (names[i] == names[j])
                return false;
    return true;
}
static_assert(NamesAreUnique(), "two rows of the layout share a name");

} // namespace layout_detail


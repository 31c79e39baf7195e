/*
 * Holds the window's layout in constant tables and hands each out as a read-only span. The tables
 * are tied together by name: a gate's Output, a field's CaptionLabel and a block's Shape and Title
 * must spell the Name of a row in kDrawing exactly, and the compiler does not notice a mismatch.
 * Row order is data too, since it sets what covers what and the tab order of the controls. Names
 * are plain ASCII, while texts, captions and places hold Cyrillic, so a conversion that suits the
 * former, such as fromLatin1, would garble the latter.
 */
#include "ui/Layout.h"

#include <array>

namespace {

using D = TDrawnKind;
using C = TColorName;

// name, kind, left, top, width, height, colour, font px, wrap, text
const auto kDrawing = std::to_array<TDrawnRow>({
    {"Shape2", D::Rectangle, 80, 120, 1017, 569, C::BtnFace},
    {"Label1", D::Label, 18, 8, 729, 40, C::BtnFace, 17, true, "Перед вами модель двухразрядного сумматора, состоящего из полусумматора для младшего разряда и полного одноразрядного сумматора для следующего разряда."},
    {"Label2", D::Label, 336, 88, 358, 20, C::BtnFace, 17, false, "Для выхода из программы нажмите \"Закрыть\"."},
    {"Label3", D::Label, 13, 88, 315, 20, C::BtnFace, 17, false, " Для очистки полей нажмите \"Очистить\"."},
    {"Label4", D::Label, 8, 128, 54, 64, C::BtnFace, 13, true, "Первый разряд числа Х (Х1)"},
    {"Label5", D::Label, 8, 264, 54, 64, C::BtnFace, 13, true, "Первый разряд числа Y (Y1)"},
    {"Label6", D::Label, 1104, 176, 54, 64, C::BtnFace, 13, true, "Первый разряд суммы (S1)"},
    {"Label7", D::Label, 1008, 280, 82, 48, C::BtnFace, 13, true, "Перенос из первого разряда (P1)"},
    {"Label9", D::Label, 8, 384, 53, 64, C::BtnFace, 13, true, "Второй разряд числа Х (Х2)"},
    {"Label10", D::Label, 8, 528, 54, 64, C::BtnFace, 13, true, "Второй разряд числа Y (Y2)"},
    {"Label11", D::Label, 1104, 360, 51, 64, C::BtnFace, 13, true, "Второй разряд суммы (S2)"},
    {"Label12", D::Label, 1008, 608, 82, 48, C::BtnFace, 13, true, "Перенос из второго разряда (P2)"},
    {"Label8", D::Label, 112, 368, 82, 48, C::BtnFace, 13, true, "Перенос из первого разряда (P1)"},
    {"Shape1", D::Rectangle, 200, 160, 745, 169, C::SkyBlue},
    {"Label14", D::Label, 504, 168, 135, 20, C::SkyBlue, 17, false, "ПОЛУСУММАТОР"},
    {"Shape3", D::Rectangle, 40, 240, 305, 9, C::Black},
    {"Shape4", D::Rectangle, 264, 208, 9, 89, C::Black},
    {"Shape5", D::Rectangle, 264, 288, 57, 9, C::Black},
    {"Shape6", D::Rectangle, 232, 240, 9, 73, C::Black},
    {"Shape7", D::Rectangle, 232, 304, 113, 9, C::Black},
    {"Shape8", D::Circle, 256, 200, 25, 25, C::Black},
    {"Shape9", D::Circle, 224, 232, 25, 25, C::Black},
    {"Shape10", D::Rectangle, 40, 208, 945, 9, C::Black},
    {"Shape11", D::Rectangle, 432, 208, 9, 49, C::Black},
    {"Shape12", D::Rectangle, 432, 248, 105, 9, C::Black},
    {"Shape14", D::Rectangle, 976, 208, 9, 137, C::Black},
    {"Shape15", D::Rectangle, 96, 336, 889, 9, C::Black},
    {"Shape16", D::Rectangle, 352, 296, 313, 9, C::Black},
    {"Shape17", D::Rectangle, 552, 248, 585, 9, C::Black},
    {"Shape18", D::Rectangle, 656, 272, 9, 33, C::Black},
    {"Shape19", D::Rectangle, 656, 272, 81, 9, C::Black},
    {"Label15", D::Label, 392, 128, 327, 20, C::BtnFace, 17, false, "Д В У Х Р А З Р Я Д Н Ы Й    С У М М А Т О Р"},
    {"Shape21", D::Rectangle, 96, 336, 9, 113, C::Black},
    {"Shape22", D::Rectangle, 200, 352, 745, 329, C::MoneyGreen},
    {"Shape23", D::Rectangle, 32, 464, 281, 9, C::Black},
    {"Shape24", D::Rectangle, 32, 504, 265, 9, C::Black},
    {"Shape25", D::Rectangle, 96, 440, 121, 9, C::Black},
    {"Label16", D::Label, 840, 192, 75, 16, C::SkyBlue, 13, false, "Р1 = Х1 && Y1"},
    {"Label17", D::Label, 448, 232, 46, 16, C::SkyBlue, 13, false, "Х1 && Y1"},
    {"Label18", D::Label, 600, 232, 46, 16, C::SkyBlue, 13, false, "Х1 && Y1"},
    {"Shape26", D::Rectangle, 600, 224, 45, 3, C::Black},
    {"Label19", D::Label, 768, 232, 163, 16, C::SkyBlue, 13, false, "S1 = ( X1 \\/ Y1 ) && ( X1 && Y1 )"},
    {"Shape27", D::Rectangle, 880, 224, 41, 3, C::Black},
    {"Label20", D::Label, 600, 280, 45, 16, C::SkyBlue, 13, false, "Х1 \\/ Y1"},
    {"Shape28", D::Rectangle, 464, 440, 345, 9, C::Black},
    {"Shape30", D::Rectangle, 800, 440, 9, 169, C::Black},
    {"Shape32", D::Rectangle, 480, 440, 9, 97, C::Black},
    {"Shape37", D::Rectangle, 480, 528, 409, 9, C::Black},
    {"Shape38", D::Rectangle, 304, 384, 105, 9, C::Black},
    {"Shape39", D::Rectangle, 320, 448, 121, 9, C::Black},
    {"Shape40", D::Rectangle, 304, 512, 105, 9, C::Black},
    {"Shape41", D::Rectangle, 400, 384, 9, 57, C::Black},
    {"Shape42", D::Rectangle, 400, 464, 9, 57, C::Black},
    {"Shape43", D::Rectangle, 400, 432, 25, 9, C::Black},
    {"Shape44", D::Rectangle, 400, 464, 25, 9, C::Black},
    {"Shape46", D::Rectangle, 320, 640, 409, 9, C::Black},
    {"Shape47", D::Rectangle, 720, 552, 9, 97, C::Black},
    {"Shape48", D::Rectangle, 720, 552, 145, 9, C::Black},
    {"Shape49", D::Rectangle, 304, 560, 329, 9, C::Black},
    {"Label22", D::Label, 424, 360, 319, 20, C::MoneyGreen, 17, false, "ПОЛНЫЙ ОДНОРАЗРЯДНЫЙ СУММАТОР"},
    {"Label23", D::Label, 496, 512, 16, 16, C::MoneyGreen, 13, false, "P2"},
    {"Label24", D::Label, 544, 424, 238, 16, C::MoneyGreen, 13, false, "P2 = ( X2 && Y2 ) \\/ ( X2 && P1 ) \\/ ( Y2 && P1 )"},
    {"Label25", D::Label, 584, 512, 16, 16, C::MoneyGreen, 13, false, "P2"},
    {"Shape50", D::Rectangle, 584, 504, 17, 3, C::Black},
    {"Label26", D::Label, 352, 624, 77, 16, C::MoneyGreen, 13, false, "X2 && Y2 && P1"},
    {"Label27", D::Label, 352, 544, 75, 16, C::MoneyGreen, 13, false, "X2 \\/ Y2 \\/ P1"},
    {"Label28", D::Label, 352, 368, 46, 16, C::MoneyGreen, 13, false, "X2 && Y2"},
    {"Label29", D::Label, 352, 432, 46, 16, C::MoneyGreen, 13, false, "X2 && P1"},
    {"Label30", D::Label, 352, 496, 47, 16, C::MoneyGreen, 13, false, "Y2 && P1"},
    {"Label31", D::Label, 664, 512, 120, 16, C::MoneyGreen, 13, false, "( X2 \\/ Y2 \\/ P1 ) && P2"},
    {"Shape51", D::Rectangle, 768, 504, 17, 3, C::Black},
    {"Label32", D::Label, 825, 424, 117, 16, C::MoneyGreen, 13, true, " S = ( X2 \\/ Y2 \\/ P1 ) "},
    {"Label33", D::Label, 945, 424, 32, 16, C::BtnFace, 13, true, "&& P \\/"},
    {"Shape52", D::Rectangle, 955, 416, 15, 3, C::Black},
    {"Label34", D::Label, 984, 424, 91, 16, C::BtnFace, 13, true, "( X2 && Y2 && P1 )"},
    {"Shape33", D::Rectangle, 800, 600, 185, 9, C::Black},
    {"Shape35", D::Rectangle, 208, 656, 89, 9, C::Black},
    {"Shape54", D::Rectangle, 208, 440, 113, 9, C::Black},
    {"Shape57", D::Rectangle, 208, 440, 9, 225, C::Black},
    {"Shape56", D::Circle, 200, 432, 25, 25, C::Black},
    {"Shape31", D::Rectangle, 208, 528, 97, 9, C::Black},
    {"Shape53", D::Rectangle, 208, 592, 97, 9, C::Black},
    {"Shape55", D::Circle, 200, 520, 25, 25, C::Black},
    {"Shape58", D::Circle, 200, 584, 25, 25, C::Black},
    {"Shape59", D::Rectangle, 240, 368, 9, 281, C::Black},
    {"Shape60", D::Circle, 232, 456, 25, 25, C::Black},
    {"Shape61", D::Rectangle, 240, 368, 65, 9, C::Black},
    {"Shape62", D::Rectangle, 264, 384, 57, 9, C::Black},
    {"Shape63", D::Rectangle, 248, 560, 65, 9, C::Black},
    {"Shape64", D::Rectangle, 240, 640, 57, 9, C::Black},
    {"Shape65", D::Circle, 232, 552, 25, 25, C::Black},
    {"Shape67", D::Rectangle, 264, 384, 9, 249, C::Black},
    {"Shape68", D::Rectangle, 264, 624, 57, 9, C::Black},
    {"Shape69", D::Rectangle, 264, 576, 57, 9, C::Black},
    {"Shape66", D::Circle, 256, 568, 25, 25, C::Black},
    {"Shape70", D::Circle, 256, 496, 25, 25, C::Black},
    {"Shape34", D::Rectangle, 488, 528, 241, 9, C::Black},
    {"Shape13", D::Rectangle, 880, 440, 9, 97, C::Black},
    {"Shape29", D::Rectangle, 880, 440, 249, 9, C::Black},
    {"Shape36", D::Rectangle, 976, 600, 9, 81, C::Black},
    {"Label13", D::Label, 16, 48, 636, 40, C::BtnFace, 17, true, "Для выполнения операции вычисления, введите в поля слева от полусумматора и сумматора цифры разрядов двоичных чисел и нажмите \"Вычислить\"."},
});

// name, left, top, width, height, colour, caption, the formula labels of its output
const auto kGates = std::to_array<TGateRow>({
    {"Panel1", 304, 200, 57, 57, C::SkyBlue, "И", "Label16"},
    {"Panel2", 304, 264, 57, 57, C::SkyBlue, "ИЛИ", "Label20"},
    {"Panel3", 512, 232, 57, 57, C::SkyBlue, "НЕ", "Label18"},
    {"Panel4", 688, 240, 57, 57, C::SkyBlue, "И", "Label19"},
    {"Panel5", 288, 360, 57, 57, C::MoneyGreen, "И", "Label28"},
    {"Panel6", 288, 424, 57, 57, C::MoneyGreen, "И", "Label29"},
    {"Panel7", 288, 488, 57, 57, C::MoneyGreen, "И", "Label30"},
    {"Panel8", 288, 552, 57, 57, C::MoneyGreen, "ИЛИ", "Label27"},
    {"Panel9", 288, 616, 57, 57, C::MoneyGreen, "И", "Label26"},
    {"Panel10", 520, 496, 57, 57, C::MoneyGreen, "НЕ", "Label25"},
    {"Panel11", 416, 424, 57, 57, C::MoneyGreen, "ИЛИ", "Label24"},
    {"Panel12", 608, 520, 57, 57, C::MoneyGreen, "И", "Label31"},
    {"Panel13", 816, 512, 57, 57, C::MoneyGreen, "ИЛИ", "Label32 Label33 Label34"},
});

// name, left, top, width, height, signal, caption label, where it sits (where a signal has two fields)
const auto kFields = std::to_array<TFieldRow>({
    {"Edit1", 8, 192, 41, 32, "X1", "Label4", ""},
    {"Edit2", 8, 232, 41, 32, "Y1", "Label5", ""},
    {"Edit3", 8, 448, 41, 32, "X2", "Label9", ""},
    {"Edit4", 8, 496, 41, 32, "Y2", "Label10", ""},
    {"Edit5", 960, 296, 41, 32, "P1", "Label7", "на выходе полусумматора"},
    {"Edit6", 88, 424, 41, 32, "P1", "Label8", "на входе полного одноразрядного сумматора"},
    {"Edit7", 1104, 240, 41, 32, "S1", "Label6", ""},
    {"Edit8", 1104, 424, 41, 32, "S2", "Label11", ""},
    {"Edit9", 960, 624, 41, 32, "P2", "Label12", ""},
});

// name, left, top, width, height, caption, command
const auto kButtons = std::to_array<TButtonRow>({
    {"Button1", 776, 16, 121, 49, "Вычислить", TCommand::Compute},
    {"Button2", 896, 16, 121, 49, "Очистить", TCommand::Clear},
    {"Button3", 1016, 16, 121, 49, "Закрыть", TCommand::Close},
});

// block shape, title label
const auto kBlocks = std::to_array<TBlockRow>({
    {"Shape1", "Label14"},
    {"Shape22", "Label22"},
});

} // namespace

// A later row paints over an earlier one, so a block's rectangle must precede the wires that enter
// it: Shape25 runs from x 96 to 217 and would vanish from x 200 on if Shape22, whose left edge is
// 200, came after it. A negation bar is a separate row: Shape26 at top 224 spans Label18 at top
// 232, and moving one without the other changes the formula a reader sees. Label32, Label33 and
// Label34 are one formula, cut at the green block's edge, x 945 (200 + 745), since a label has one
// background colour.
std::span<const TDrawnRow> DrawingLayout() { return kDrawing; }
// Wires end under the boxes, which hide their ends: Shape12 stops at x 537 (432 + 105), Shape17
// starts at 552, and Panel3, covering 512 to 569, closes the gap. The first four rows make the
// half adder: with X1 = Y1 = 1, Panel1 gives P1 = 1, Panel2 gives 1, Panel3 turns P1 into 0 and
// Panel4 gives S1 = 0. In the rest, with X2 = Y2 = P1 = 1, Panel11 gives P2 = 1, Panel12 gives 0
// and Panel9 gives 1, so Panel13 gives S2 = 1. Label17 and Label23 show a gate's input, so no
// Output names them.
std::span<const TGateRow> GateLayout() { return kGates; }
// CaptionLabel links a field to its label because position follows no single rule: Label4 ends at
// y 192, where Edit1 begins, Label5 begins at 264, where Edit2 ends, and Label7 stands to the
// right of Edit5. P1 has two rows, so code that looks a field up by Signal must expect more than
// one match. Their heights put them in different blocks: the middle of Edit5 is 312, within Shape1
// (160 to 329), and that of Edit6 is 440, within Shape22 (352 to 681).
std::span<const TFieldRow> FieldLayout() { return kFields; }
// Neighbours overlap by one pixel: Button1 covers x 776 to 897 and Button2 starts at 896. A change
// to one width therefore means moving the buttons after it, and the last now ends at 1137 of the
// client area's 1160.
std::span<const TButtonRow> ButtonLayout() { return kButtons; }
// The order of the rows is the order in which the blocks are read. Their ranges of height, 160 to
// 329 and 352 to 681, do not overlap, so an item's middle falls in at most one. A Shape that
// matches no row of DrawingLayout() would gather no members, and its items would be read as lying
// outside the blocks.
std::span<const TBlockRow> BlockLayout() { return kBlocks; }

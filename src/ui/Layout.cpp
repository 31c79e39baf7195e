#include "Layout.h"

#include <array>

#include "Unit1.h"

namespace {

using K = TItemKind;
using C = TColorName;

const auto kRows = std::to_array<TLayoutRow>({
    // The digit fields, in tab order.
    {"Edit1", K::Edit, 8, 192, 41, 32, C::Window, 21, false, "", 0, &TForm1::Edit1},
    {"Edit2", K::Edit, 8, 232, 41, 32, C::Window, 21, false, "", 1, &TForm1::Edit2},
    {"Edit3", K::Edit, 8, 448, 41, 32, C::Window, 21, false, "", 2, &TForm1::Edit3},
    {"Edit4", K::Edit, 8, 496, 41, 32, C::Window, 21, false, "", 3, &TForm1::Edit4},
    {"Edit5", K::Edit, 960, 296, 41, 32, C::Window, 21, false, "", 4, &TForm1::Edit5},
    {"Edit6", K::Edit, 88, 424, 41, 32, C::Window, 21, false, "", 5, &TForm1::Edit6},
    {"Edit7", K::Edit, 1104, 240, 41, 32, C::Window, 21, false, "", 6, &TForm1::Edit7},
    {"Edit8", K::Edit, 1104, 424, 41, 32, C::Window, 21, false, "", 7, &TForm1::Edit8},
    {"Edit9", K::Edit, 960, 624, 41, 32, C::Window, 21, false, "", 8, &TForm1::Edit9},
    // The command buttons.
    {"Button1", K::Button, 776, 16, 121, 49, C::BtnFace, 17, false, "Вычислить", 9, nullptr, &TForm1::Button1, &TForm1::Button1Click},
    {"Button2", K::Button, 896, 16, 121, 49, C::BtnFace, 17, false, "Очистить", 10, nullptr, &TForm1::Button2, &TForm1::Button2Click},
    {"Button3", K::Button, 1016, 16, 121, 49, C::BtnFace, 17, false, "Закрыть", 11, nullptr, &TForm1::Button3, &TForm1::Button3Click},
});

} // namespace

std::span<const TLayoutRow> FormLayout() { return kRows; }

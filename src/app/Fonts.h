#pragma once

#include <QFont>

// The face every text of the window asks for. It is mapped to an installed font of near-identical
// metrics by InstallFontSubstitutes().
inline constexpr const char* kWindowFontFamily = "MS Sans Serif";
// The installed font that stands in for kWindowFontFamily when present.
inline constexpr const char* kWindowFontSubstitute = "Liberation Sans";

// Maps kWindowFontFamily to kWindowFontSubstitute, falling back to the system's sans serif. Call once,
// after the application object exists and before any window is built.
void InstallFontSubstitutes();

// kWindowFontFamily, regular, at a character height of pixelSize pixels. Once the substitutes are
// installed, the font names the face the toolkit would choose for kWindowFontFamily (the face itself
// where installed, else its first installed substitute), so that each size is found at the first
// try, not after a failed match and a search of the fallbacks.
QFont WindowFont(int pixelSize);

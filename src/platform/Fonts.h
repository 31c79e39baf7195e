#pragma once

#include <QFont>

// The face the window's texts are designed in.
inline constexpr const char* kWindowFontFamily = "MS Sans Serif";

// Chooses the face every text of the window is drawn in: kWindowFontFamily where it is installed,
// else the first installed of the faces of near-identical metrics that stand in for it (Liberation
// Sans, Arimo, DejaVu Sans, in that order); where none is, kWindowFontFamily is asked for and the
// system's sans serif answers. Call once, after the application object exists and before any window
// is built.
void ChooseWindowFace();

// The chosen face, regular, at a character height of pixelSize pixels. It names an installed family,
// so that each size is found at the first try, not after a failed match and a search of the fallbacks.
QFont WindowFont(int pixelSize);

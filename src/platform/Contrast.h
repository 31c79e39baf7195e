#pragma once

#include <QColor>
#include <QPalette>

// The contrast ratio of two colours, from 1 (alike) to 21 (black and white), by their relative
// luminance in sRGB.
double ContrastRatio(const QColor& a, const QColor& b);

// The contrast that text needs against what it is drawn on.
inline constexpr double kTextContrast = 4.5;

// A palette that sets, of palette's, only the text colours that fall below kTextContrast on what they
// are drawn on (a window's text on its face, a caption on its button, a field's text on its base),
// each to black or white, whichever reads better; it sets no other colour, so whoever takes it keeps
// every other colour, and every colour of a palette that passes, as the desktop's.
QPalette LegibleText(const QPalette& palette);

#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Text layout flags of a label: from the top-left, tabs expanded, on one line or word-wrapped.
int LabelTextFlags(bool wordWrap);

// Whether text, laid out in font with flags, lies wholly within a box of bounds (from its top-left).
bool TextFits(const QFont& font, const QString& text, QSize bounds, int flags);

// The largest horizontal stretch, in percent (at most 100), at which text laid out in font with
// flags fits bounds; 100 when it already fits. The font's size is never changed, only its width.
// Returns the narrowest stretch tried when even that does not fit.
int FitStretch(const QFont& font, const QString& text, QSize bounds, int flags);

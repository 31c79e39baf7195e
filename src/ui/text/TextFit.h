#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <memory>

// Text layout flags of a label: from the top-left, tabs expanded, on one line or word-wrapped.
int LabelTextFlags(bool wordWrap);

// Whether text, laid out in font with flags, lies wholly within a box of bounds (from its top-left).
bool TextFits(const QFont& font, const QString& text, QSize bounds, int flags);

// How text is narrowed to fit a box whose size is fixed: laid out in a box LayoutWidth wide (and as
// high as the bounds), then drawn scaled horizontally by Scale, so that it takes at most the
// bounds' width. The font keeps its size; only the width of the text shrinks.
struct TTextFit {
    qreal Scale = 1;     // at most 1; 1 when the text fits as it is
    int LayoutWidth = 0; // at least the bounds' width
    // The lines as drawn, placed as QPainter::drawText places them in the layout box; none where
    // nothing is drawn. Drawn with the layout box as clip where Clipped.
    std::unique_ptr<QTextLayout> Layout;
    bool Clipped = false;
};

// The widest fit at which text laid out in font with flags (as LabelTextFlags gives) lies within
// bounds: Scale is the largest whole fiftieth (down to a floor of 0.5) that fits. A single line
// shrinks in proportion; wrapped text is laid out wider, on fewer lines, until its lines fit the
// height.
TTextFit FitText(const QFont& font, const QString& text, QSize bounds, int flags);

// Draws the fitted text in the painter's pen, its layout box from the painter's origin.
void DrawFittedText(QPainter& painter, const TTextFit& fit, int height);

// The text a caption shows: "&&" stands for one "&", and a lone "&" (which would mark a keyboard
// accelerator) is dropped. A final lone "&" is kept.
QString DecodeAccelText(const QString& caption);

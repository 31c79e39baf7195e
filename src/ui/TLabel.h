#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>

#include "Colors.h"
#include "TextFit.h"

class QPainter;

// Static text of the drawing with an opaque background. It fills its bounds with its colour, then
// draws its caption from the top-left: on one line, or broken at word boundaries where WordWrap is
// set. Tabs expand and "&&" shows as "&". The text is always plain, never markup.
//
// Its bounds are fixed by the layout. When the text in the label's font would run past them, it is
// drawn narrowed horizontally (never in a smaller font) until the whole text fits.
class TLabel : public QWidget {
    Q_OBJECT

public:
    TLabel(const QString& caption, TColorName color, bool wordWrap, QWidget* parent);

    const QString& Caption() const { return caption_; }
    // The text as drawn: the caption with "&&" decoded.
    const QString& DisplayText() const { return displayText_; }
    bool WordWrap() const { return wordWrap_; }
    TColorName Color() const { return color_; }
    int TextFlags() const;
    // How the text is narrowed to fit the label's bounds in its font.
    const TTextFit& Fit() const;
    // Draws text (DisplayText() when the label paints itself) as the label draws its own: in its
    // font and colour, narrowed by Fit(), from the top-left of the painter, unclipped.
    void PaintText(QPainter& painter, const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QString displayText_;
    TColorName color_;
    bool wordWrap_;
    // The shown text laid out once, so that a repaint only draws glyphs.
    QStaticText Laid(const QString& text) const;
    mutable QStaticText laidText_;
    mutable TTextFit fit_;
    mutable QFont fittedFont_; // what fit_ was found for
    mutable QSize fittedSize_{-1, -1};
};

#pragma once

#include <QString>
#include <QWidget>

#include "Colors.h"

// Static text of the drawing with an opaque background. It fills its bounds with its colour, then
// draws its caption from the top-left: on one line, or broken at word boundaries where WordWrap is
// set. Tabs expand and "&&" shows as "&". The text is always plain, never markup.
//
// Its bounds are fixed by the layout. When the text in the label's font would run past them, the
// font is narrowed horizontally (never made smaller) until the whole text fits.
class TLabel : public QWidget {
    Q_OBJECT

public:
    TLabel(const QString& caption, TColorName color, bool wordWrap, QWidget* parent);

    const QString& Caption() const { return caption_; }
    // The text as drawn: the caption with "&&" decoded.
    const QString& DisplayText() const { return displayText_; }
    bool WordWrap() const { return wordWrap_; }
    TColorName Color() const { return color_; }
    // The font the text is drawn in: the label's font, narrowed to fit its bounds where needed.
    const QFont& TextFont() const { return textFont_; }
    int TextFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitText();

    QString caption_;
    QString displayText_;
    TColorName color_;
    bool wordWrap_;
    QFont textFont_;
};

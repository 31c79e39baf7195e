#pragma once

#include <QFont>
#include <QString>

#include "ui/layout/Colors.h"
#include "ui/controls/TGraphicControl.h"
#include "ui/text/TextFit.h"

// Static text of the drawing with an opaque background. It fills its bounds with its colour, then
// draws its caption from the top-left: on one line, or broken at word boundaries where wordWrap is
// set. Tabs expand and "&&" shows as "&". The text is always plain, never markup.
//
// Its bounds are fixed by the layout. When the text in the label's font would run past them, it is
// drawn narrowed horizontally (never in a smaller font) until the whole text fits.
class TLabel : public TGraphicControl {
    Q_OBJECT

public:
    TLabel(const QString& name, const QRect& bounds, TColorName color, const QFont& font, bool wordWrap,
           const QString& caption, QObject* parent);

    // The text as drawn: the caption with "&&" decoded.
    const QString& DisplayText() const { return displayText_; }

    void Paint(QPainter& painter, const TColorTable& colors) const override;

private:
    QString displayText_;
    TColorName color_;
    QFont font_;
    bool wordWrap_;
    mutable bool fitted_ = false;
    mutable TTextFit fit_;
};

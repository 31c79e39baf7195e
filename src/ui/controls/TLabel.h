#pragma once

#include <QFont>
#include <QString>

#include "ui/layout/Colors.h"
#include "ui/layout/Layout.h"
#include "ui/controls/TGraphicControl.h"
#include "ui/text/TextFit.h"

class QWidget;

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
    // A label of the window's drawing, made from its row, in font.
    TLabel(const TDrawnRow& row, const QFont& font, QObject* parent);

    // The row it was made from; null for a label made from its parts alone.
    const TDrawnRow* Row() const { return row_; }
    // What a reader is told of it besides its row, set once as the window's reader is built: the
    // control it names (the field it captions, the group of the block it titles) and the group of
    // the block it is met in; null where it names nothing, or is met on the drawing itself.
    QWidget* Buddy() const { return buddy_; }
    QWidget* Block() const { return block_; }
    void SetBuddy(QWidget* buddy) { buddy_ = buddy; }
    void SetBlock(QWidget* block) { block_ = block; }

    // The text as drawn: the caption with "&&" decoded.
    const QString& DisplayText() const { return displayText_; }

    void Paint(QPainter& painter, const TColorTable& colors) const override;

private:
    const TDrawnRow* row_ = nullptr;
    QWidget* buddy_ = nullptr;
    QWidget* block_ = nullptr;
    QString displayText_;
    TColorName color_;
    QFont font_;
    bool wordWrap_;
    mutable bool fitted_ = false;
    mutable TTextFit fit_;
};

/*
 * Decodes a label's caption once at construction, fits it to the bounds on the first paint and
 * reuses that fit on later ones.
 */
#include "ui/controls/TLabel.h"

#include <QPainter>


TLabel::TLabel(const QString& name, const QRect& bounds, TColorName color, const QFont& font, bool wordWrap,
               const QString& caption, QObject* parent)
    : TGraphicControl(name, bounds, parent), displayText_(DecodeAccelText(caption)), color_(color), font_(font),
      wordWrap_(wordWrap)
{
}

TLabel::TLabel(const TDrawnRow& row, const QFont& font, QObject* parent)
    : TLabel(QString::fromLatin1(row.Name), QRect(row.Left, row.Top, row.Width, row.Height), row.Color, font,
             row.WordWrap, QString::fromUtf8(row.Text), parent)
{
    // Only the address is kept, so the row must outlive the label.
    row_ = &row;
}

void TLabel::Paint(QPainter& painter, const TColorTable& colors) const
{
    // The fit is found on the first paint: the fonts are final by then.
    if (!fitted_) {
        fit_ = FitText(font_, displayText_, BoundsRect().size(), LabelTextFlags(wordWrap_));
        fitted_ = true;
    }
    painter.fillRect(QRect(QPoint(0, 0), BoundsRect().size()), colors[color_]);
    painter.setPen(colors[TColorName::WindowText]);
    // Narrows x only, after the unscaled fill; the scale stays on the painter, so the caller must
    // restore it.
    painter.scale(fit_.Scale, 1);
    DrawFittedText(painter, fit_, BoundsRect().height());
}

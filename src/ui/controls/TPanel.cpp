/*
 * Paints a gate box in layers: its colour over the whole box, then the bevel, then the caption.
 * The colours come from a table worked out at construction and again on a palette change, so a
 * repaint only looks them up.
 */
#include "ui/controls/TPanel.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/text/TextFit.h"

TPanel::TPanel(const TGateRow& row, QWidget* parent)
    : QWidget(parent), row_(row), displayText_(DecodeAccelText(QString::fromUtf8(row.Caption))), color_(row.Color),
      colors_(palette())
{
    setFocusPolicy(Qt::NoFocus);
    // PaintBox fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colors_ = TColorTable(palette());
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBox(painter);
}

void TPanel::PaintBox(QPainter& painter) const
{
    const QRect all = rect();
    painter.fillRect(all, colors_[color_]);

    const QColor light = colors_[TColorName::BtnHighlight];
    const QColor dark = colors_[TColorName::BtnShadow];
    painter.fillRect(QRect(0, 0, all.width(), 1), light);               // top
    painter.fillRect(QRect(0, 0, 1, all.height()), light);              // left
    // Drawn after the light edges, so the bottom-left and top-right corner pixels end up dark.
    painter.fillRect(QRect(0, all.height() - 1, all.width(), 1), dark); // bottom
    painter.fillRect(QRect(all.width() - 1, 0, 1, all.height()), dark); // right

    // The caption's line is as high as the extent of "W", which a text measure reports as a full
    // line (ascent plus descent), centred in the interior.
    const QRect inner = all.adjusted(1, 1, -1, -1);
    const int lineHeight = QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("W")).height();
    // A box 40 high has interior rows 1 to 38, so a 15-pixel line starts at (1 + 38 + 1 - 15) / 2
    // = 12.
    const int top = (inner.top() + inner.bottom() + 1 - lineHeight) / 2;
    painter.setFont(font());
    painter.setPen(colors_[TColorName::WindowText]);
    painter.drawText(QRect(inner.left(), top, inner.width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, displayText_);
}

/*
 * Paints a bevelled box and its caption in layers: the fill, the bevel over its edge, then the
 * decoded caption where CaptionRect() puts it. Colours and font are read at each paint, so nothing
 * laid out is kept between paints.
 */
#include "TPanel.h"

#include <QFontMetrics>
#include <QPainter>

#include "AccelText.h"

TPanel::TPanel(const QString& caption, TColorName color, int tabOrder, QWidget* parent)
    : QWidget(parent), caption_(caption), displayText_(DecodeAccelText(caption)), color_(color), tabOrder_(tabOrder)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt then erases nothing beforehand, so paintEvent() has to cover every pixel, which its first
    // fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(displayText_);
}

QRect TPanel::CaptionRect() const
{
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    // The extent of "W" that a text measure reports is a full line: ascent plus descent.
    const int lineHeight = QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("W")).height();
    // In a box 41 high with a line of 16, (1 + 39 + 1 - 16) / 2 gives 12: 11 pixels stay free
    // above, 12 below.
    const int top = (inner.top() + inner.bottom() + 1 - lineHeight) / 2;
    return QRect(inner.left(), top, inner.width(), lineHeight);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, ColorOf(color_, palette()));

    const QColor light = ColorOf(TColorName::BtnHighlight, palette());
    const QColor dark = ColorOf(TColorName::BtnShadow, palette());
    painter.fillRect(QRect(0, 0, all.width(), 1), light);                 // top
    painter.fillRect(QRect(0, 0, 1, all.height()), light);                // left
    // Dark goes on after light, so the top-right and bottom-left corner pixels end dark.
    painter.fillRect(QRect(0, all.height() - 1, all.width(), 1), dark);   // bottom
    painter.fillRect(QRect(all.width() - 1, 0, 1, all.height()), dark);   // right

    painter.setPen(ColorOf(TColorName::WindowText, palette()));
    painter.drawText(CaptionRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, displayText_);
}

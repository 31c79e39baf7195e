#include "ui/controls/TEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <utility>

#include "ui/layout/Colors.h"

TEdit::TEdit(const TFieldRow& row, QWidget* parent) : QLineEdit(parent), row_(row)
{
    // QLineEdit's default limit is 32767 characters; a field here takes any text.
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    // QLineEdit already selects all on Tab, Backtab and shortcut focus, and not on a mouse click.
    // The toolkit's editing engine, the one object QLineEdit has made its child by now, runs the
    // caret's blink timer; its ticks are watched to drop them while the text is long.
    for (QObject* engine : children())
        engine->installEventFilter(this);
}

bool TEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A plain field's engine has no timer but the caret's; a long text's caret is painted steady.
    if (event->type() == QEvent::Timer && text().size() > kLongText)
        return true;
    return QLineEdit::eventFilter(watched, event);
}

namespace {
// A move by Tab or Backtab that a field makes: the fields' selections wait for its end.
bool movingByKeys = false;
} // namespace

// The toolkit tells a reader of a focus change only once the fields' focus events are handled, and
// so after the selections they change: the field entered would be heard selected before it is named,
// and the field left unselected before the move. A move by Tab or Backtab out of a field is made
// first, and the selections change once it has been told, before the key's handling ends.
bool TEdit::focusNextPrevChild(bool next)
{
    bool moved = false;
    {
        const QScopedValueRollback moving(movingByKeys, true);
        moved = QLineEdit::focusNextPrevChild(next);
    }
    if (!moved || hasFocus())
        return moved;
    deselect();
    if (auto* entered = qobject_cast<TEdit*>(QApplication::focusWidget()))
        entered->selectAll();
    return moved;
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason); // the toolkit would select here
        QLineEdit::focusInEvent(&unselected);
        // Entered from a button, the field selects once the toolkit has told of the focus, which it
        // does as soon as this event is handled.
        if (!movingByKeys) {
            selectOnEntry_ = true;
            QMetaObject::invokeMethod(this, [this] {
                if (selectOnEntry_ && hasFocus())
                    selectAll();
                selectOnEntry_ = false;
            }, Qt::QueuedConnection);
        }
    } else {
        QLineEdit::focusInEvent(event);
    }
    if (event->reason() == Qt::ActiveWindowFocusReason && !leftForABox_)
        selectAll();
    leftForABox_ = false;
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    leftForABox_ = event->reason() == Qt::ActiveWindowFocusReason && QApplication::activeModalWidget();
    if (movingByKeys) {
        QFocusEvent kept(event->type(), Qt::ActiveWindowFocusReason); // deselects nothing
        QLineEdit::focusOutEvent(&kept);
    } else {
        QLineEdit::focusOutEvent(event);
    }
}

void TEdit::mousePressEvent(QMouseEvent* event)
{
    selectOnEntry_ = false; // a click that came first places the caret
    QLineEdit::mousePressEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (std::exchange(selectOnEntry_, false))
        selectAll(); // a key that came before the toolkit told of the focus acts on the whole text
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // Where the Menu key opens it: at the caret.
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
        QApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::PaintLongText()
{
    // Only the characters around the cursor can show in the field: they are laid out alone.
    QPainter painter(this);
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    const QString all = displayText(); // control characters shown as spaces, as the toolkit shows them
    const qsizetype cursor = cursorPosition();
    const qsizetype from = std::max<qsizetype>(0, cursor - kShownAround), to = std::min(all.size(), cursor + kShownAround);
    QTextLayout layout(all.mid(from, to - from), font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // Placed as the toolkit places a text that fits: two pixels in from the contents' sides, the
    // font's height centred in them, the cursor in view (the text from its start where that shows
    // it, else ending at the cursor).
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const QRect lineArea(area.x() + 2, area.y() + (area.height() - metrics.height() + 1) / 2, area.width() - 4, metrics.height());
    const int cursorX = qRound(line.cursorToX(int(cursor - from)));
    const int shift = from == 0 && cursorX < lineArea.width() ? 0 : cursorX - lineArea.width() + 1;
    const QPoint at(lineArea.x() - shift, lineArea.y() - (qRound(line.ascent()) - metrics.ascent()));
    QList<QTextLayout::FormatRange> selection;
    if (hasSelectedText()) {
        const qsizetype start = std::clamp<qsizetype>(selectionStart(), from, to);
        const qsizetype end = std::clamp<qsizetype>(selectionStart() + selectionLength(), from, to);
        QTextLayout::FormatRange range;
        range.start = int(start - from);
        range.length = int(end - start);
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection.append(range);
    }
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, at, selection);
    if (hasFocus())
        layout.drawCursor(&painter, at, int(cursor - from), style()->pixelMetric(QStyle::PM_TextCursorWidth, &frame, this));
}

void TEdit::paintEvent(QPaintEvent* event)
{
    if (text().size() > kLongText)
        PaintLongText();
    else
        QLineEdit::paintEvent(event);
    const QPalette& colours = palette();
    QPainter painter(this);
    if (!hasFocus()) {
        // The frame in the drawing's line colour, as the drawing outlines its shapes: the style's own
        // light grey frame reaches only 2:1 against the face around the field.
        painter.setPen(ColorOf(TColorName::Black, colours));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    if (ContrastRatio(colours.color(QPalette::Highlight), colours.color(QPalette::Base)) >= 3.0)
        return;
    painter.setPen(colours.color(QPalette::Text));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

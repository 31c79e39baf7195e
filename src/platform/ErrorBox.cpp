#include "platform/ErrorBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/WindowFrame.h"

namespace {

// The screen area a box over parent may take: the available area of parent's screen, less the frame
// the window manager gives the window below it (it frames the box alike).
QRect AvailableFor(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QWindow* window = parent ? parent->window()->windowHandle() : nullptr;
    return screen->availableGeometry().marginsRemoved(window ? FrameOf(window) : QMargins());
}

// A long text's view: read-only, laid out a paragraph at a time as it scrolls into view. A paragraph
// laid out whole would take minutes for megabytes without a space, so the message is given to the
// document in pieces of at most kPiece characters, each its own paragraph, ending after a space
// where one lies near the end. The breaks between pieces are no characters of the message: a
// selection, copied or put in the primary selection, is the message's characters, exactly.
class TMessageView : public QPlainTextEdit {
public:
    static constexpr qsizetype kPiece = 2048;

    TMessageView(const QString& text, QWidget* parent) : QPlainTextEdit(parent), text_(text)
    {
        setReadOnly(true);
        setUndoRedoEnabled(false);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFrameShape(QFrame::NoFrame);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Left to right whatever the text's first letter: the message is an English sentence.
        QTextOption option = document()->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDefaultTextOption(option);
        QPalette colours = palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
        setPalette(colours);

        QString pieces;
        pieces.reserve(text.size() + text.size() / kPiece + 1);
        for (qsizetype from = 0; from < text.size();) {
            const qsizetype end = PieceEnd(from);
            if (from > 0) {
                breaks_.push_back(pieces.size());
                pieces += u'\n';
            }
            pieces += QStringView(text).mid(from, end - from);
            from = end;
        }
        setPlainText(pieces);
    }

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor cursor = textCursor();
        auto* data = new QMimeData;
        const qsizetype from = InMessage(cursor.selectionStart()), to = InMessage(cursor.selectionEnd());
        data->setText(text_.mid(from, to - from));
        return data;
    }

private:
    // Where the piece from from ends: after the last space within 64 characters of its longest end,
    // or else at the last character boundary before it.
    qsizetype PieceEnd(qsizetype from) const
    {
        const qsizetype longest = from + kPiece;
        if (longest >= text_.size())
            return text_.size();
        const qsizetype nearest = std::max(from + 1, longest - 64);
        for (qsizetype i = longest - 1; i >= nearest; --i)
            if (text_[i] == u' ')
                return i + 1;
        // Character boundaries are found in those 64 characters and a few after, not in the whole
        // text: a finder over megabytes for every piece would take minutes.
        const qsizetype window = nearest - 1, windowEnd = std::min(text_.size(), longest + 8);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text_.constData() + window, windowEnd - window);
        graphemes.setPosition(longest - window);
        if (graphemes.isAtBoundary())
            return longest;
        const qsizetype before = graphemes.toPreviousBoundary();
        return before > 0 ? window + before : longest; // a single cluster longer than the window is cut
    }

    // The message's position of a position in the document: less the breaks before it.
    qsizetype InMessage(int position) const
    {
        return position - (std::lower_bound(breaks_.begin(), breaks_.end(), qsizetype(position)) - breaks_.begin());
    }

    QString text_;
    std::vector<qsizetype> breaks_; // where the document has a break that is not in the message
};

// The box for a text the toolkit's message box does not show as it is.
class TLongErrorBox : public QDialog {
public:
    TLongErrorBox(const QString& caption, const QString& text, QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(caption);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("ErrorBoxIcon"));
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                            .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
        auto* view = new TMessageView(text, this);
        view->setObjectName(QStringLiteral("ErrorBoxText"));
        view->setAccessibleName(ReaderText(text));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

        auto* grid = new QGridLayout(this);
        grid->addWidget(icon, 0, 0, Qt::AlignTop);
        grid->addWidget(view, 0, 1);
        grid->addWidget(buttons, 1, 0, 1, 2);

        // As wide as the text on one line, up to the width of a message box that wraps its text, and
        // as high as the text, up to the screen.
        const QRect available = AvailableFor(parent);
        const QFontMetrics metrics = view->fontMetrics();
        int textWidth = std::min(available.width() / 2, 500);
        textHeight_ = INT_MAX / 2;
        if (text.size() <= kMessageBoxMost) {
            textWidth = std::min(textWidth, metrics.horizontalAdvance(text) + 1);
            textHeight_ = metrics.boundingRect(QRect(0, 0, textWidth, INT_MAX / 2), Qt::TextWrapAnywhere, text).height();
        }
        const int bar = view->verticalScrollBar()->sizeHint().width();
        const int margins = 2 * int(view->document()->documentMargin()) + 2;
        textHeight_ += margins;
        view->setFixedWidth(textWidth + bar + margins);
        shortest_ = metrics.lineSpacing() + margins;
        view_ = view;
        SizeTo(available);
        buttons->button(QDialogButtonBox::Ok)->setFocus();
    }

    // Makes the box as high as its text, or as available allows, where the text then scrolls.
    void SizeTo(const QRect& available)
    {
        view_->setFixedHeight(shortest_);
        layout()->activate();
        const int around = layout()->totalMinimumSize().height() - shortest_; // OK, spacing and margins
        view_->setFixedHeight(std::max(shortest_, std::min(textHeight_, available.height() - around)));
        layout()->activate();
        setFixedSize(layout()->totalSizeHint());
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

private:
    QPlainTextEdit* view_ = nullptr;
    int textHeight_ = 0; // the text's height in the view, laid out whole
    int shortest_ = 0;   // the view's height for one line
};

// What both forms of the box do alike: Ctrl+C that reaches the box itself (the text does not have
// the focus, or has no selection to copy) copies the whole message; a box minimised by the window
// manager comes straight back; and while the box is open, a screen that shrinks under it gets it
// back onto the screen, moved and, for the long box, shrunk where it must be.
class TBoxKeeper : public QObject {
public:
    TBoxKeeper(QDialog* box, const QString& text) : QObject(box), box_(box), text_(text) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(text_);
            return true;
        }
        if (event->type() == QEvent::WindowStateChange && box_->isMinimized()) {
            box_->showNormal();
            box_->activateWindow();
        }
        if (event->type() == QEvent::Show && box_->screen())
            connect(box_->screen(), &QScreen::availableGeometryChanged, this, &TBoxKeeper::KeepOnScreen,
                    Qt::UniqueConnection);
        return false;
    }

private:
    void KeepOnScreen()
    {
        if (!box_->isVisible() || !box_->windowHandle())
            return;
        const QRect available = box_->screen()->availableGeometry().marginsRemoved(FrameOf(box_->windowHandle()));
        if (auto* longBox = dynamic_cast<TLongErrorBox*>(box_))
            longBox->SizeTo(available);
        if (!CanPlaceWindows())
            return; // the compositor places the box
        QRect client = box_->geometry();
        client.setSize(box_->size());
        client.moveLeft(std::max(available.left(), std::min(client.left(), available.right() + 1 - client.width())));
        client.moveTop(std::max(available.top(), std::min(client.top(), available.bottom() + 1 - client.height())));
        if (client != box_->geometry())
            box_->setGeometry(client);
    }

    QDialog* box_;
    QString text_;
};

// The long box is an alert to a screen reader, as a message box is.
QAccessibleInterface* LongErrorBoxInterface(const QString&, QObject* object)
{
    if (auto* box = dynamic_cast<TLongErrorBox*>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    return nullptr;
}

// What a reader calls the box (see NewErrorBox).
QString AlertName(const QString& caption, const QString& text, const QDialog* box, const QString& note)
{
    if (!qobject_cast<const QMessageBox*>(box))
        return note.isEmpty() ? caption : note;
    return note.isEmpty() ? ReaderText(text) : ReaderText(text) + u' ' + note;
}

} // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString ReaderText(const QString& shown)
{
    QString text = shown;
    text.replace(QChar(0), QChar(0x2400));
    return text;
}

bool MessageBoxShows(const QString& text, const QRect& available)
{
    if (text.size() > kMessageBoxMost || text.isRightToLeft())
        return false;
    // The narrowest line of a message box that wraps its text: half the screen, at most 500 pixels,
    // less its icon.
    const int icon = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const int width = std::min(available.width() / 2, 500) - 2 * icon;
    const QRect needed = QFontMetrics(QApplication::font("QMessageBox"))
                             .boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text);
    return needed.width() <= width && needed.height() <= available.height() / 2;
}

QDialog* NewErrorBox(const QString& caption, const QString& text, QWidget* parent, const QString& note)
{
    static const bool interfaces = [] {
        QAccessible::installFactory(LongErrorBoxInterface);
        return true;
    }();
    (void)interfaces;
    QDialog* box = nullptr;
    if (MessageBoxShows(text, AvailableFor(parent))) {
        auto* message = new QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, parent);
        message->setTextFormat(Qt::PlainText); // before the text: nothing typed is ever markup
        message->setText(text);
        message->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A reader is given the text as its bus can carry it.
        for (QLabel* label : message->findChildren<QLabel*>())
            if (label->text() == text)
                label->setAccessibleName(ReaderText(text));
        box = message;
    } else {
        box = new TLongErrorBox(caption, text, parent);
    }
    box->setObjectName(QStringLiteral("ErrorBox"));
    box->setAccessibleName(AlertName(caption, text, box, note));
    box->setAccessibleDescription(note);
    box->setModal(true);
    new TBoxKeeper(box, text);
    return box;
}

void ShowErrorBox(const QString& caption, const QString& message, const QString& note, QWidget* parent)
{
    QDialog* box = NewErrorBox(caption, ErrorBoxText(message), parent, note);
    box->exec();
    delete box;
}

#include "app/ErrorBox.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kZeroWidthSpace(0x200B);
// A run of more characters than this without a space gets a chance to break after every this many.
constexpr int kLongestUnbroken = 16;

// Appends text to shown, with a zero-width space (recorded in inserted) after every
// kLongestUnbroken characters of a run without spaces, between whole characters only.
void AppendBreakable(const QString& text, QString& shown, std::vector<int>& inserted)
{
    // A text with no run longer than kLongestUnbroken needs no break.
    qsizetype longest = 0, run = 0;
    for (const QChar c : text)
        longest = std::max(longest, run = c.isSpace() ? 0 : run + 1);
    if (longest <= kLongestUnbroken) {
        shown += text;
        return;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    run = 0;
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to >= 0; from = to, to = graphemes.toNextBoundary()) {
        const QStringView cluster = QStringView(text).mid(from, to - from);
        run = cluster.front().isSpace() ? 0 : run + 1;
        if (run > kLongestUnbroken) {
            inserted.push_back(int(shown.size()));
            shown += kZeroWidthSpace;
            run = 1;
        }
        shown += cluster;
    }
}

// The error box: a message box whose text can be selected with the mouse and copied (Ctrl+C copies
// the selection, or the whole message when nothing is selected), and which never grows past the
// screen: a message too tall for it scrolls inside the box, above its OK button.
class TErrorBox : public QMessageBox {
public:
    TErrorBox(const QString& caption, const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, parent), text_(text)
    {
        setObjectName(QStringLiteral("ErrorBox"));
        // No minimise box: a minimised box would hide the window it blocks.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        // Before the text is set, so that nothing the user typed is ever taken for rich text.
        setTextFormat(Qt::PlainText);
        const TShownText shown = ShownErrorText(text);
        shown_ = shown.Text;
        inserted_ = shown.Inserted;
        setText(shown_);
        setDefaultButton(QMessageBox::Ok);
        setEscapeButton(QMessageBox::Ok);
        if ((label_ = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))) {
            label_->setAccessibleName(ReaderText(text_));
            label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label_->setContextMenuPolicy(Qt::ActionsContextMenu);
            auto* copy = new QAction(QStringLiteral("&Копировать"), label_);
            copy->setShortcut(QKeySequence::Copy);
            connect(copy, &QAction::triggered, this, [this] { Copy(); });
            auto* all = new QAction(QStringLiteral("Выделить &всё"), label_);
            all->setShortcut(QKeySequence::SelectAll);
            connect(all, &QAction::triggered, this, [this] { label_->setSelection(0, int(shown_.size())); });
            label_->addActions({copy, all});
            label_->installEventFilter(this);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            Copy();
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    // The label, when it has the focus after a selection, copies through the box too.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Copy)) {
                if (event->type() == QEvent::KeyPress)
                    Copy();
                event->accept();
                return true;
            }
        }
        return QMessageBox::eventFilter(watched, event);
    }

    // Once the text scrolls, the box keeps the size that fits the screen: the message box's own
    // sizing would measure the scroll area and shrink the box to it.
    bool event(QEvent* event) override
    {
        if (scroll_ && event->type() == QEvent::LayoutRequest) {
            setFixedSize(fitted_);
            return QDialog::event(event);
        }
        return QMessageBox::event(event);
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // sizes the box to its text
        FitToScreen();
    }

private:
    // The selected part, or the whole message, as the message has it: without the marks that
    // isolate the typed text for direction.
    void Copy() const
    {
        QString copied = text_;
        if (label_ && label_->hasSelectedText()) {
            const int start = label_->selectionStart();
            const int end = start + int(label_->selectedText().size());
            copied.clear();
            for (int i = start; i < end && i < shown_.size(); ++i)
                if (!std::binary_search(inserted_.begin(), inserted_.end(), i))
                    copied += shown_[i];
        }
        QGuiApplication::clipboard()->setText(copied);
    }

    // A box taller than the screen's available height shows its text in a scrolling area instead,
    // so that the box fits and its OK button stays in view.
    void FitToScreen()
    {
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (!label_ || scroll_ || !screen)
            return;
        // The window manager frames the box as it frames the window below it.
        QMargins frame;
        if (parentWidget() && parentWidget()->window()->windowHandle())
            frame = parentWidget()->window()->windowHandle()->frameMargins();
        const QRect available = screen->availableGeometry().marginsRemoved(frame);
        if (height() <= available.height())
            return;

        auto* grid = qobject_cast<QGridLayout*>(layout());
        const int index = grid ? grid->indexOf(label_) : -1;
        if (index < 0)
            return;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        layout()->activate();
        const int textWidth = label_->width();
        const int others = height() - label_->height(); // icon row spacing, buttons, margins
        grid->removeWidget(label_);
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("ErrorBoxScroll"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(label_);
        grid->addWidget(scroll_, row, column, rows, columns);
        const int bar = scroll_->verticalScrollBar()->sizeHint().width();
        scroll_->setFixedSize(textWidth + bar, std::max(label_->fontMetrics().lineSpacing(), available.height() - others));
        fitted_ = QSize(width() + bar, scroll_->height() + others);
        setFixedSize(fitted_);
        move(available.left() + std::max(0, (available.width() - width()) / 2), available.top());
    }

    QString text_;  // the message, exactly
    QString shown_; // as shown: the typed text isolated for direction
    std::vector<int> inserted_;
    QLabel* label_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QSize fitted_;
};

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

TShownText ShownErrorText(const QString& text)
{
    // "'<typed>' is not a valid integer value." quotes what the user typed.
    static const QString tail = QStringLiteral("' is not a valid integer value");
    const qsizetype tailAt = text.endsWith(u'.') ? text.size() - 1 - tail.size() : text.size() - tail.size();
    if (!text.startsWith(u'\'') || tailAt < 1 || QStringView(text).mid(tailAt, tail.size()) != tail)
        return {text, {}};
    const qsizetype start = 1, end = tailAt;
    TShownText shown;
    shown.Text = text.left(start);
    shown.Inserted.push_back(int(shown.Text.size()));
    shown.Text += kFirstStrongIsolate;
    AppendBreakable(text.mid(start, end - start), shown.Text, shown.Inserted);
    shown.Inserted.push_back(int(shown.Text.size()));
    shown.Text += kPopDirectionalIsolate;
    shown.Text += text.mid(end);
    return shown;
}

void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent)
{
    TErrorBox box(caption, ErrorBoxText(message), parent);
    box.exec();
}

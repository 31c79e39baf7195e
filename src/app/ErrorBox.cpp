#include "app/ErrorBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWindow>

#include <algorithm>

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kZeroWidthSpace(0x200B);
constexpr QChar kPieceEnd(u'\n');
// A run of more characters than this without a space gets a chance to break after every this many.
constexpr int kLongestUnbroken = 16;
// How far back from a piece's end a space is looked for, to end the piece after it.
constexpr qsizetype kSpaceSearch = 64;

// Builds a shown text, recording where it adds characters of its own.
class TShownBuilder {
public:
    void Add(QStringView text) { shown_.Text += text; }
    void Insert(QChar mark)
    {
        shown_.Inserted.push_back(shown_.Text.size());
        shown_.Text += mark;
    }
    // text with a zero-width space after every kLongestUnbroken characters of a run without
    // spaces, between whole characters only.
    void AddBreakable(QStringView text)
    {
        qsizetype longest = 0, run = 0;
        for (const QChar c : text)
            longest = std::max(longest, run = c.isSpace() ? 0 : run + 1);
        if (longest <= kLongestUnbroken) {
            Add(text);
            return;
        }
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.data(), text.size());
        run = 0;
        qsizetype from = 0;
        for (qsizetype to = graphemes.toNextBoundary(); to >= 0; from = to, to = graphemes.toNextBoundary()) {
            const QStringView cluster = text.mid(from, to - from);
            run = cluster.front().isSpace() ? 0 : run + 1;
            if (run > kLongestUnbroken) {
                Insert(kZeroWidthSpace);
                run = 1;
            }
            Add(cluster);
        }
    }
    TShownText Take() { return std::move(shown_); }

private:
    TShownText shown_;
};

bool Valid(const QString& text, TQuoted quoted)
{
    return quoted.Length >= 0 && quoted.From >= 0 && quoted.From + quoted.Length <= text.size();
}

// Where a piece that may run up to end should end: after the last space within kSpaceSearch
// characters before end, or else at the last whole character before it.
qsizetype PieceEnd(const QString& text, qsizetype from, qsizetype end)
{
    if (end >= text.size())
        return text.size();
    for (qsizetype i = end - 1; i > std::max(from, end - kSpaceSearch); --i)
        if (text[i].isSpace())
            return i + 1;
    const qsizetype window = std::max(from, end - kSpaceSearch);
    const QStringView near = QStringView(text).mid(window, end - window + 1);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, near.data(), near.size());
    graphemes.setPosition(end - window);
    if (graphemes.isAtBoundary())
        return end;
    const qsizetype before = graphemes.toPreviousBoundary();
    return before > 0 ? window + before : end; // one character cluster as long as the window: cut it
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

TShownText ShownErrorText(const QString& text, TQuoted quoted)
{
    if (!Valid(text, quoted))
        return {text, {}};
    TShownBuilder shown;
    const QStringView all(text);
    shown.Add(all.left(quoted.From));
    shown.Insert(kFirstStrongIsolate);
    shown.AddBreakable(all.mid(quoted.From, quoted.Length));
    shown.Insert(kPopDirectionalIsolate);
    shown.Add(all.mid(quoted.From + quoted.Length));
    return shown.Take();
}

TShownText ShownLongErrorText(const QString& text, TQuoted quoted)
{
    const bool isolated = Valid(text, quoted);
    const qsizetype quotedFrom = isolated ? quoted.From : text.size(), quotedEnd = isolated ? quoted.From + quoted.Length : 0;
    TShownBuilder shown;
    const QStringView all(text);
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = PieceEnd(text, from, from + kErrorBoxPiece);
        const qsizetype in = std::clamp(quotedFrom, from, end), out = std::clamp(quotedEnd, in, end);
        shown.Add(all.mid(from, in - from));
        if (out > in) {
            shown.Insert(kFirstStrongIsolate);
            shown.Add(all.mid(in, out - in));
            shown.Insert(kPopDirectionalIsolate);
        }
        shown.Add(all.mid(out, end - out));
        if (end < text.size())
            shown.Insert(kPieceEnd);
        from = end;
    }
    return shown.Take();
}

namespace {

// The box is an alert to a screen reader, as a message box is.
QAccessibleInterface* ErrorBoxInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(TErrorBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

// The menu of the text: copy and select all, by the same keys as everywhere.
void AddTextMenu(QWidget* text, TErrorBox* box, std::function<void()> selectAll)
{
    text->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(QStringLiteral("&Копировать"), text);
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, box, [box] { box->Copy(); });
    auto* all = new QAction(QStringLiteral("Выделить &всё"), text);
    all->setShortcut(QKeySequence::SelectAll);
    QObject::connect(all, &QAction::triggered, box, std::move(selectAll));
    text->addActions({copy, all});
}

} // namespace

TErrorBox::TErrorBox(const QString& caption, const QString& text, TQuoted quoted, QWidget* parent)
    : QDialog(parent), text_(text)
{
    static const bool interfaces = [] {
        QAccessible::installFactory(ErrorBoxInterface);
        return true;
    }();
    (void)interfaces;
    setObjectName(QStringLiteral("ErrorBox"));
    setWindowTitle(caption);
    setModal(true);
    // No minimise and no maximise box: a minimised box would hide the window it blocks.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("ErrorBoxIcon"));
    icon_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                         .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));

    QWidget* shownIn = nullptr;
    if (text.size() <= kErrorBoxShownWhole) {
        shown_ = ShownErrorText(text, quoted);
        label_ = new QLabel(this);
        label_->setTextFormat(Qt::PlainText); // before the text: nothing typed is ever markup
        label_->setText(shown_.Text);
        label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        AddTextMenu(label_, this, [this] { label_->setSelection(0, int(shown_.Text.size())); });
        shownIn = label_;
    } else {
        // Laid out a paragraph at a time, as it scrolls into view: laying out megabytes at once
        // would keep the box from opening for minutes.
        shown_ = ShownLongErrorText(text, quoted);
        view_ = new QPlainTextEdit(this);
        view_->setReadOnly(true);
        view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        view_->setFrameShape(QFrame::NoFrame);
        view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setUndoRedoEnabled(false);
        QPalette colours = view_->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
        view_->setPalette(colours);
        view_->setPlainText(shown_.Text);
        AddTextMenu(view_, this, [this] { view_->selectAll(); });
        shownIn = view_;
    }
    shownIn->setObjectName(QStringLiteral("ErrorBoxText"));
    shownIn->setAccessibleName(ReaderText(text));
    shownIn->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Laid out as a message box is: the icon at the top left, the text beside it, OK below.
    auto* grid = new QGridLayout(this);
    grid->addWidget(icon_, 0, 0, 2, 1, Qt::AlignTop);
    grid->addItem(new QSpacerItem(7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
    grid->addWidget(shownIn, 0, 2, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 3);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    ok_->setFocus();
}

QWidget* TErrorBox::TextView() const
{
    if (view_)
        return view_;
    return label_;
}

void TErrorBox::Copy() const
{
    qsizetype start = 0, end = 0;
    if (label_ && label_->hasSelectedText()) {
        start = label_->selectionStart();
        end = start + label_->selectedText().size();
    } else if (view_ && view_->textCursor().hasSelection() &&
               view_->document()->characterCount() - 1 == shown_.Text.size()) { // positions are the shown text's
        start = view_->textCursor().selectionStart();
        end = view_->textCursor().selectionEnd();
    }
    if (start >= end) {
        QGuiApplication::clipboard()->setText(text_);
        return;
    }
    // The shown characters of the selection, less those the box added.
    QString copied;
    const QStringView shown(shown_.Text);
    auto added = std::lower_bound(shown_.Inserted.begin(), shown_.Inserted.end(), start);
    for (qsizetype from = start; from < end;) {
        const qsizetype to = added != shown_.Inserted.end() ? std::min(*added, end) : end;
        copied += shown.mid(from, to - from);
        from = to + 1;
        if (added != shown_.Inserted.end())
            ++added;
    }
    QGuiApplication::clipboard()->setText(copied);
}

void TErrorBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The text, when it has the focus after a selection, copies through the box too.
bool TErrorBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextView() && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            if (event->type() == QEvent::KeyPress)
                Copy();
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TErrorBox::showEvent(QShowEvent* event)
{
    if (!sized_) {
        sized_ = true;
        SizeToText();
    }
    QDialog::showEvent(event); // centres the box over its window
    if (Scrolls() && !event->spontaneous()) {
        const QRect available = Available();
        move(available.left() + std::max(0, (available.width() - width()) / 2), available.top());
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TErrorBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        showNormal();
        activateWindow();
    }
}

QRect TErrorBox::Available() const
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The window manager frames the box as it frames the window below it.
    QMargins frame;
    if (parentWidget() && parentWidget()->window()->windowHandle())
        frame = parentWidget()->window()->windowHandle()->frameMargins();
    return screen->availableGeometry().marginsRemoved(frame);
}

// As a message box sizes itself: as wide as the text on one line up to half the screen (at most
// 500 pixels), else wrapped, up to a hard limit; at least as wide as the title; as high as the text
// then needs. A long text takes the hard limit's width and the screen's height.
void TErrorBox::SizeToText()
{
    const QRect available = Available();
    if (available.isEmpty())
        return;
    int hardLimit = std::min(available.width() - 480, 1000);
    if (available.width() <= 1024)
        hardLimit = available.width();
    const int softLimit = std::min(available.width() / 2, 500);
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int titleWidth = std::min(title.horizontalAdvance(windowTitle()) + 50, hardLimit);

    if (view_) {
        setFixedSize(std::max(hardLimit, titleWidth), available.height());
        return;
    }
    label_->setWordWrap(false);
    layout()->activate();
    int width = layout()->totalMinimumSize().width();
    if (width > softLimit) {
        label_->setWordWrap(true);
        layout()->invalidate();
        layout()->activate();
        width = std::min(std::max(softLimit, layout()->totalMinimumSize().width()), hardLimit);
    }
    width = std::max(width, titleWidth);
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
    if (height <= available.height())
        return;

    // Taller than the screen: the text scrolls inside the box, above OK.
    layout()->activate();
    const int textWidth = label_->width();
    const int others = height - label_->height(); // icon row spacing, buttons, margins
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->removeWidget(label_);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ErrorBoxScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(label_);
    grid->addWidget(scroll_, 0, 2, 1, 1);
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    scroll_->setFixedSize(textWidth + bar, std::max(label_->fontMetrics().lineSpacing(), available.height() - others));
    setFixedSize(width + bar, scroll_->height() + others);
}

void ShowErrorBox(const QString& caption, const QString& message, TQuoted quoted, QWidget* parent)
{
    TErrorBox box(caption, ErrorBoxText(message), quoted, parent);
    box.exec();
}

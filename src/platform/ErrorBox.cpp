#include "platform/ErrorBox.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/Contrast.h"
#include "platform/WindowFrame.h"
#include "platform/WorkArea.h"

namespace {

// The screen area a box over parent may take: the work area of parent's screen, less the frame
// the window manager gives the window below it (it frames the box alike).
QRect AvailableFor(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QWindow* window = parent ? parent->window()->windowHandle() : nullptr;
    return WorkArea(screen).marginsRemoved(window ? FrameOf(window) : QMargins());
}

// The box's view of its text: read-only, laid out a paragraph at a time as it scrolls into view.
// Megabytes without a space would take far too long to lay out as one paragraph, so the message is
// given to the document in pieces of at most kPiece characters, each its own paragraph, ending after
// a space or a line break where one lies near the end, and never inside a character cluster. A line
// break of the message is shown as a mark (kShownBreaks) within its piece: a paragraph for every line
// would make megabytes of short lines millions of paragraphs. The breaks between pieces are no
// characters of the message, and a mark stands for its own character: a selection, copied or put in
// the primary selection, is the message's characters, exactly.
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
        document()->setDocumentMargin(0); // the text's edge is the view's

        QString pieces;
        pieces.reserve(text.size() + text.size() / kPiece + 1);
        for (qsizetype from = 0; from < text.size();) {
            const qsizetype end = PieceEnd(from);
            if (from > 0) {
                breaks_.push_back(pieces.size());
                pieces += u'\n';
            }
            const qsizetype at = pieces.size();
            pieces += QStringView(text).mid(from, end - from);
            for (QChar* c = pieces.data() + at, *last = pieces.data() + pieces.size(); c != last; ++c)
                *c = Shown(*c);
            from = end;
        }
        setPlainText(pieces);
    }

    // How the text lies at a line width: its height (no more than just past most), its line count and
    // widest line there. Only the pieces that reach most are laid out, as the view lays them out.
    struct Extent {
        qreal height = 0;
        int lines = 0;
        qreal widest = 0;
    };
    Extent ExtentAt(int width, int most) const
    {
        Extent extent;
        for (QTextBlock block = document()->firstBlock(); block.isValid() && extent.height <= most; block = block.next()) {
            QTextLayout layout(block.text(), font());
            layout.setTextOption(document()->defaultTextOption());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLeadingIncluded(true);
                line.setLineWidth(width);
                extent.height += line.height();
                extent.widest = std::max(extent.widest, line.naturalTextWidth());
                ++extent.lines;
            }
            layout.endLayout();
        }
        return extent;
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
    // The characters a document takes as the end of a paragraph, and the mark each is shown as.
    static constexpr std::pair<char16_t, char16_t> kShownBreaks[] = {
        {u'\n', u'\u21B5'},     // line feed: the downwards arrow with corner leftwards
        {u'\r', u'\u2190'},     // carriage return: the leftwards arrow, back to the line's start
        {u'\u2029', u'\u00B6'}, // paragraph separator: the pilcrow
        {u'\uFDD0', u'\uFFFD'}, // the document's own frame marks: the replacement character
        {u'\uFDD1', u'\uFFFD'},
    };
    // Within this many characters of a piece's longest end, a space or a line break ends it.
    static constexpr qsizetype kNear = 64;

    static bool IsBreak(QChar c)
    {
        return std::any_of(std::begin(kShownBreaks), std::end(kShownBreaks), [c](auto shown) { return c == shown.first; });
    }
    static QChar Shown(QChar c)
    {
        for (const auto& [character, mark] : kShownBreaks)
            if (c == character)
                return mark;
        return c;
    }
    bool IsRegionalIndicator(qsizetype i) const
    {
        return i + 1 < text_.size() && text_[i] == QChar(0xD83C) && text_[i + 1] >= QChar(0xDDE6) && text_[i + 1] <= QChar(0xDDFF);
    }

    // Where the piece from from (a cluster boundary) ends: after the last space or line break within
    // kNear characters of its longest end that ends a cluster, or else at the last cluster boundary
    // before that end.
    qsizetype PieceEnd(qsizetype from) const
    {
        const qsizetype longest = from + kPiece;
        if (longest >= text_.size())
            return text_.size();
        const qsizetype nearest = std::max(from + 1, longest - kNear);
        // Cluster boundaries are found in a window of twice kNear characters before the end and a
        // few after, not in the whole text: a finder over megabytes for every piece would be far too
        // slow. The window starts on a whole character, and in a run of regional indicators (which
        // pair from the run's start) on the first of a pair.
        qsizetype window = std::max(from, nearest - kNear);
        if (text_[window].isLowSurrogate() && window > from)
            --window;
        qsizetype run = window;
        while (run - 2 >= from && IsRegionalIndicator(run - 2))
            run -= 2;
        if (IsRegionalIndicator(window) && (window - run) / 2 % 2 == 1)
            window -= 2;
        const qsizetype windowEnd = std::min(text_.size(), longest + 8);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text_.constData() + window, windowEnd - window);
        for (qsizetype end = longest; end > nearest; --end) {
            if (!IsBreak(text_[end - 1]) && text_[end - 1] != u' ')
                continue;
            graphemes.setPosition(end - window);
            if (graphemes.isAtBoundary())
                return end;
        }
        graphemes.setPosition(longest - window);
        if (graphemes.isAtBoundary())
            return longest;
        const qsizetype before = window + graphemes.toPreviousBoundary();
        return before > from ? before : longest; // a single cluster longer than the window is cut
    }

    // The message's position of a position in the document: less the breaks before it.
    qsizetype InMessage(int position) const
    {
        return position - (std::lower_bound(breaks_.begin(), breaks_.end(), qsizetype(position)) - breaks_.begin());
    }

    QString text_;
    std::vector<qsizetype> breaks_; // where the document has a break that is not in the message
};

// The box's heading, a reader's object of no widget: its title, then its name (the message and its
// note). It labels the box, which is its parent, so that a reader's title command says the two; the
// name then adds nothing to it, and Orca reads the heading alone.
class TBoxHeading : public QAccessibleObject {
public:
    TBoxHeading(QObject* heading, QWidget* box) : QAccessibleObject(heading), box_(box) {}

    QAccessible::Role role() const override { return QAccessible::Heading; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? box_->windowTitle() + u' ' + box_->accessibleName() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    QRect rect() const override { return {}; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(box_); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        if (!(match & QAccessible::Labelled))
            return {};
        return {{QAccessible::queryAccessibleInterface(box_), QAccessible::Labelled}};
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    QWidget* box_;
};

// The box to a reader: an alert, as a message box is, labelled by its heading, its last child.
class TBoxInterface : public QAccessibleWidget {
public:
    TBoxInterface(QWidget* box, QObject* heading) : QAccessibleWidget(box, QAccessible::AlertMessage), heading_(heading) {}

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == QAccessibleWidget::childCount() ? QAccessible::queryAccessibleInterface(heading_)
                                                        : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == heading_ ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            related.append({QAccessible::queryAccessibleInterface(heading_), QAccessible::Label});
        return related;
    }

private:
    QObject* heading_;
};

// The error box: the Critical icon, the text's view beside it, OK below, laid out as the desktop's
// message boxes are.
class TErrorBox : public QDialog {
public:
    TErrorBox(const QString& caption, const QString& text, QWidget* parent, const QString& note)
        : QDialog(parent), text_(text)
    {
        // Text that reads on the desktop's colours, set before the text's view takes them.
        setPalette(LegibleText(palette()));
        // An alert to a screen reader, labelled by its heading; the interfaces are the cache's to delete.
        auto* heading = new QObject(this);
        QAccessible::registerAccessibleInterface(new TBoxInterface(this, heading));
        QAccessible::registerAccessibleInterface(new TBoxHeading(heading, this));
        setObjectName(QStringLiteral("ErrorBox"));
        setWindowTitle(caption);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setModal(true);

        auto* icon = icon_ = new QLabel(this);
        icon->setObjectName(QStringLiteral("ErrorBoxIcon"));
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                            .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
        view_ = new TMessageView(text, this);
        // The text a reader is given, as a label's: the view's own lines are pieces, not the message.
        QAccessible::registerAccessibleInterface(new QAccessibleWidget(view_, QAccessible::StaticText));
        view_->setObjectName(QStringLiteral("ErrorBoxText"));
        view_->setAccessibleName(ReaderText(text));
        auto* buttons = buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ok->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

        grid_ = new QGridLayout(this);
        icon->setContentsMargins(0, 0, std::max(0, kTextGap - grid_->horizontalSpacing()), 0);
        grid_->addWidget(icon, 0, 0, Qt::AlignTop | Qt::AlignLeft);
        grid_->addWidget(view_, 0, 1, Qt::AlignTop | Qt::AlignLeft);
        grid_->addWidget(buttons, 1, 0, 1, 2);

        const bool scrolls = FitTo(AvailableFor(parent));
        setAccessibleName(scrolls ? (note.isEmpty() ? caption : note)
                                  : note.isEmpty() ? ReaderText(text) : ReaderText(text) + u' ' + note);
        setAccessibleDescription(note);
        ok->setFocus();
    }

    // Sizes the box to its text, as wide as the text on one line up to a readable measure, and as high
    // as the text up to available, where the view then scrolls. Returns whether it scrolls.
    bool FitTo(const QRect& available)
    {
        const QMargins margins = grid_->contentsMargins();
        const int spacing = grid_->horizontalSpacing();
        const int beside = margins.left() + icon_->sizeHint().width() + spacing + margins.right();
        const int bar = view_->verticalScrollBar()->sizeHint().width();
        const QFontMetrics metrics = view_->fontMetrics();
        int column = std::max(metrics.averageCharWidth(), std::min(kMeasure * metrics.averageCharWidth(),
                                                                    available.width() - beside - bar));
        const int around = margins.top() + grid_->verticalSpacing() + buttons_->sizeHint().height() + margins.bottom();
        const int most = std::max(metrics.lineSpacing(), available.height() - around);
        const TMessageView::Extent text = view_->ExtentAt(column, most);
        if (text.lines <= 1)
            column = std::min(column, int(std::ceil(text.widest)));
        const qreal height = text.height;
        // The view counts its last line in view only with a pixel to spare below it.
        const bool scrolls = height + 1 > most;
        view_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view_->setFixedSize(column + (scrolls ? bar : 0),
                            scrolls ? most : int(std::ceil(std::max<qreal>(metrics.lineSpacing(), height))) + 1);
        grid_->activate();
        setFixedSize(grid_->totalSizeHint());
        return scrolls;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        if (screen())
            connect(screen(), &QScreen::availableGeometryChanged, this, &TErrorBox::KeepOnScreen, Qt::UniqueConnection);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

    // Ctrl+C that reaches the box itself (the text does not have the focus, or has no selection to
    // copy) copies the whole message.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy))
            QGuiApplication::clipboard()->setText(text_);
        else
            QDialog::keyPressEvent(event);
    }

    void changeEvent(QEvent* event) override
    {
        QDialog::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isMinimized()) {
            showNormal();
            activateWindow();
        }
    }

private:
    // The gap from the icon to the text, as the desktop's message boxes leave it.
    static constexpr int kTextGap = 19;
    // The most average characters on a line: a line that reads at a glance.
    static constexpr int kMeasure = 66;

    // A screen that shrinks under the open box gets it back onto the screen, moved and shrunk.
    void KeepOnScreen()
    {
        if (!isVisible() || !windowHandle())
            return;
        const QRect available = WorkArea(screen()).marginsRemoved(FrameOf(windowHandle()));
        FitTo(available);
        if (!CanPlaceWindows())
            return; // the compositor places the box
        QRect client = geometry();
        client.setSize(size());
        client.moveLeft(std::max(available.left(), std::min(client.left(), available.right() + 1 - client.width())));
        client.moveTop(std::max(available.top(), std::min(client.top(), available.bottom() + 1 - client.height())));
        if (client != geometry())
            setGeometry(client);
    }

    QString text_;
    QLabel* icon_ = nullptr;
    TMessageView* view_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QGridLayout* grid_ = nullptr;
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

QDialog* NewErrorBox(const QString& caption, const QString& text, QWidget* parent, const QString& note)
{
    return new TErrorBox(caption, text, parent, note);
}

void ShowErrorBox(const QString& caption, const QString& message, const QString& note, QWidget* parent)
{
    QDialog* box = NewErrorBox(caption, ErrorBoxText(message), parent, note);
    box->exec();
    delete box;
}

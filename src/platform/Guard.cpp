#include "platform/Guard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "model/Signals.h"
#include "platform/ErrorBox.h"

namespace {

// What the error box says of a failure, and what a screen reader is told besides.
struct TFailureText {
    QString Message;
    QString Note;
};

QString MessageOf(const EConvertError& e)
{
    const std::string& message = e.Message(); // whole, even with a NUL inside
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

// A character of a text that shows nothing of itself, by the word a listener is told it by.
enum class TUnseen { Space, Tab, NoBreakSpace, OtherSpace, LineBreak, Invisible };

struct TUnseenWords {
    const char16_t* One;
    const char16_t* Many;
};

constexpr TUnseenWords kUnseenWords[] = {
    {u"пробел", u"пробелы"},
    {u"табуляция", u"табуляции"},
    {u"неразрывный пробел", u"неразрывные пробелы"},
    {u"пробельный символ", u"пробельные символы"},
    {u"перевод строки", u"переводы строки"},
    {u"невидимый символ", u"невидимые символы"},
};

// What kind of unseen character c is, or false for one that shows.
bool Unseen(char32_t c, TUnseen& kind)
{
    if (c > U' ' && c < U'\x7F')
        return false; // the printable ASCII, most of any text, without a table look-up
    switch (c) {
    case U' ':
        kind = TUnseen::Space;
        return true;
    case U'\t':
        kind = TUnseen::Tab;
        return true;
    case U'\u00A0':
    case U'\u2007':
    case U'\u202F':
        kind = TUnseen::NoBreakSpace;
        return true;
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U'\u0085':
    case U'\u2028':
    case U'\u2029':
        kind = TUnseen::LineBreak;
        return true;
    default:
        break;
    }
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
        kind = TUnseen::OtherSpace;
        return true;
    case QChar::Other_Control: // NUL and the other C0 and C1 controls
    case QChar::Other_Format:  // zero-width and direction marks, the byte order mark
        kind = TUnseen::Invisible;
        return true;
    default:
        return false;
    }
}

// What a listener can't see in a text that is no integer: each kind of unseen character, where it
// lies (before the number, inside it, after it, or alone in the field), in the order it comes:
// ", пробел после числа". Empty where every character shows. One pass: the unseen characters since
// the last shown one are held by kind until the next shown one, or the end, tells where they lie.
QString UnseenParts(const QString& text)
{
    enum TPlace { Before, Inside, After, Alone };
    struct TPart {
        TUnseen Kind;
        TPlace Place;
        qsizetype Count;
    };
    constexpr std::size_t kinds = std::size(kUnseenWords);
    std::vector<TPart> parts;
    std::array<int, kinds * 4> partOf; // by kind and place: its index in parts, or -1
    partOf.fill(-1);
    std::array<qsizetype, kinds> pending{};
    std::vector<TUnseen> pendingOrder;
    const auto place = [&](TPlace where) {
        for (const TUnseen kind : pendingOrder) {
            int& part = partOf[std::size_t(kind) * 4 + where];
            if (part < 0) {
                part = int(parts.size());
                parts.push_back({kind, where, 0});
            }
            parts[std::size_t(part)].Count += pending[std::size_t(kind)];
            pending[std::size_t(kind)] = 0;
        }
        pendingOrder.clear();
    };

    bool shown = false;
    char32_t previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const bool crlf = previous == U'\r' && c == U'\n'; // one line break
        previous = c;
        TUnseen kind{};
        if (!Unseen(c, kind)) {
            place(shown ? Inside : Before);
            shown = true;
        } else if (!crlf && pending[std::size_t(kind)]++ == 0) {
            pendingOrder.push_back(kind);
        }
    }
    place(shown ? After : Alone);

    static const char16_t* const places[] = {u" перед числом", u" внутри числа", u" после числа", u""};
    QString said;
    for (const TPart& part : parts) {
        const TUnseenWords& words = kUnseenWords[int(part.Kind)];
        said += QStringLiteral(", ");
        if (part.Place == Alone && &part == &parts.front())
            said += QStringLiteral("только ");
        said += QString::fromUtf16(part.Count == 1 ? words.One : words.Many) + QString::fromUtf16(places[part.Place]);
    }
    return said;
}

// An EConvertError's whole message, another exception's what(), or "Unknown exception"; for an
// input that is no integer, the note names its field, and says so where the text is empty, and what
// in it does not show.
TFailureText FailureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EInputError& e) {
        const QString field = QStringLiteral("Поле ") + QString::fromLatin1(SignalName(e.Signal()));
        if (e.Text().empty())
            return {MessageOf(e), field + QStringLiteral(", пустой текст")};
        const std::string& text = e.Text();
        return {MessageOf(e), field + UnseenParts(QString::fromUtf8(text.data(), qsizetype(text.size())))};
    } catch (const EConvertError& e) {
        return {MessageOf(e), {}};
    } catch (const std::exception& e) {
        return {QString::fromUtf8(e.what()), {}};
    } catch (...) {
        return {QStringLiteral("Unknown exception"), {}};
    }
}

} // namespace

void ShowFailure(std::exception_ptr error) noexcept
{
    try {
        const TFailureText text = FailureText(error);
        if (!qApp) {
            std::fprintf(stderr, "%s\n", text.Message.toLocal8Bit().constData());
            return;
        }
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        const QPointer<QWidget> focused = QApplication::focusWidget();
        QWidget* parent = QApplication::activeWindow();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!parent && window->isVisible())
                parent = window;
        ShowErrorBox(QApplication::applicationName(), text.Message, text.Note, parent);
        // Back to the window, not a new entry into the control: a field does not select its text here.
        // The window is activated too, since without a window manager nothing else would.
        if (focused) {
            focused->window()->activateWindow();
            focused->setFocus(Qt::ActiveWindowFocusReason);
        }
    } catch (...) {
        std::fputs("an exception escaped the error display\n", stderr);
    }
}

#include "platform/Guard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <string>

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

// An EConvertError's whole message, another exception's what(), or "Unknown exception"; for an
// input that is no integer, the note names its field, and says so where the text is empty.
TFailureText FailureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EInputError& e) {
        const QString field = QStringLiteral("Поле ") + QString::fromLatin1(SignalName(e.Signal()));
        return {MessageOf(e), e.Text().empty() ? field + QStringLiteral(", пустой текст") : field};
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

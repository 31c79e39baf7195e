#include "platform/Guard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <string>

#include "model/Signals.h"
#include "platform/ErrorBox.h"

QString FailureMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EConvertError& e) {
        const std::string& message = e.Message(); // whole, even with a NUL inside
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

QString FailureNote(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EInputError& e) {
        const QString note = QStringLiteral("Поле ") + QString::fromLatin1(SignalName(e.Signal()));
        return e.Text().empty() ? note + QStringLiteral(", пустой текст") : note;
    } catch (...) {
        return {};
    }
}

void ShowFailure(std::exception_ptr error) noexcept
{
    try {
        if (!qApp) {
            std::fprintf(stderr, "%s\n", FailureMessage(error).toLocal8Bit().constData());
            return;
        }
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        const QPointer<QWidget> focused = QApplication::focusWidget();
        QWidget* parent = QApplication::activeWindow();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!parent && window->isVisible())
                parent = window;
        ShowErrorBox(QApplication::applicationName(), FailureMessage(error), FailureNote(error), parent);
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

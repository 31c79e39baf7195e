#include "app/Application.h"

#include <QLibraryInfo>
#include <QPointer>

#include <cstdio>

#include "app/ErrorBox.h"
#include "app/Fonts.h"
#include "app/Guard.h"
#include "app/Icon.h"
#include "app/PlatformStart.h"
#include "app/Title.h"
#include "model/ConvertError.h"

TApplication* Application = nullptr;

QString TApplication::MessageOf(std::exception_ptr error)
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

namespace {

// The command line the platform is given: the program's name alone. It must outlive the
// application object, and there is one of those at a time.
int programArgc = 1;
char* programArgv[2] = {nullptr, nullptr};

int& ProgramNameOnly(int argc, char** argv)
{
    static char unnamed[] = "adder";
    programArgv[0] = argc > 0 && argv[0] ? argv[0] : unnamed;
    programArgc = 1;
    BeginPlatformStart(programArgv[0]); // before the platform starts, in the base's constructor
    return programArgc;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(ProgramNameOnly(argc, argv), programArgv)
{
    Application = this;
    title_ = ApplicationTitle(applicationFilePath());
    // The name, not the display name: on X11 a display name is appended to every window title.
    setApplicationName(title_);
    // A Wayland shell finds the program's desktop entry, and so its name and icon, by this id; on X11
    // the entry's StartupWMClass matches the window's class, which comes from the name above.
    setDesktopFileName(QStringLiteral("local.adder.Adder"));
    ChooseWindowFace();
    if (platformTexts_.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&platformTexts_);
    setWindowIcon(ApplicationIcon());
}

TApplication::~TApplication()
{
    forms_.clear(); // the windows go before the platform they live on
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::AdoptForm(std::unique_ptr<QWidget> form)
{
    if (!mainForm_)
        mainForm_ = form.get();
    form->setWindowIcon(windowIcon());
    // The title is the text of the task-bar entry, which shows the window's icon text.
    if (mainForm_ == form.get())
        form->setWindowIconText(title_);
    forms_.push_back(std::move(form));
}

int TApplication::Run()
{
    if (mainForm_) {
        mainForm_->show();
        exec();
    }
    return 0;
}

void TApplication::HandleException(std::exception_ptr error)
{
    ShowException(MessageOf(error), failureNote_ ? failureNote_(error) : QString());
}

void TApplication::ShowException(const QString& message, const QString& note)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QPointer<QWidget> focused = focusWidget();
    QWidget* parent = activeWindow() ? activeWindow() : mainForm_;
    ShowErrorBox(title_, message, note, parent);
    // Back to the window, not a new entry into the control: a field does not select its text here.
    // The window is activated too, since without a window manager nothing else would.
    if (focused) {
        focused->window()->activateWindow();
        focused->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleEscapedException(std::current_exception());
        return false;
    }
}

void HandleEscapedException(std::exception_ptr error) noexcept
{
    try {
        if (Application) {
            Application->HandleException(error);
            return;
        }
        std::fprintf(stderr, "%s\n", TApplication::MessageOf(error).toLocal8Bit().constData());
    } catch (...) {
        std::fputs("an exception escaped the error display\n", stderr);
    }
}

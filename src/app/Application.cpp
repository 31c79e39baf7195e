#include "app/Application.h"

#include <QLibraryInfo>
#include <QPixmap>

#include "platform/Fonts.h"
#include "platform/PlatformStart.h"

TApplication* Application = nullptr;

namespace {
#include "MAINICON.xpm"
} // namespace

QString ApplicationTitle(const QString& programFile)
{
    QString name = programFile.mid(programFile.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    // The first character may take two UTF-16 units; it keeps its case either way.
    const qsizetype first = name.size() > 1 && name[0].isHighSurrogate() && name[1].isLowSurrogate() ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

QIcon ApplicationIcon() { return QIcon(QPixmap(MAINICON)); }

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
    PlatformStarted();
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
    if (!mainForm_)
        return 0;
    ShowOnPlatform(*mainForm_);
    return exec();
}

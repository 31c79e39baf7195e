#include "app/PlatformStart.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

std::string program = "adder";
bool displayRefused = false;
QtMessageHandler platformHandler = nullptr;

// Qt reports an X server it cannot reach as a warning of the xcb plugin, then fails for want of a
// platform with a fatal message and an abort. The warning is kept back; the fatal message becomes the
// program's own line and exit code.
void OnPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("could not connect to display"))) {
        displayRefused = true;
        return;
    }
    // After it, Qt's warning that the plugin it found could not be loaded says nothing more.
    if (displayRefused && context.category && std::string_view(context.category) == "qt.qpa.plugin")
        return;
    if (type == QtFatalMsg && displayRefused) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open display %s\n", program.c_str(),
                     display.isEmpty() ? "(DISPLAY is not set)" : display.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (platformHandler)
        platformHandler(type, context, message);
}

bool HasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

} // namespace

void BeginPlatformStart(const char* programName)
{
    if (programName && *programName)
        program = QFileInfo(QString::fromLocal8Bit(programName)).fileName().toStdString();
    if (!HasSessionBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    platformHandler = qInstallMessageHandler(OnPlatformMessage);
}

void EndPlatformStart() { qInstallMessageHandler(platformHandler); }

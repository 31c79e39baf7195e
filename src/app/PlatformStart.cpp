#include "app/PlatformStart.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

bool HasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

// The window system the toolkit will start on: the platform QT_QPA_PLATFORM names first, or else the
// X server, unless a Wayland session is named (that the toolkit tries first).
bool StartsOnX11()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty())
        return asked.split(';').first().split(':').first() == "xcb";
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

bool XServerAnswers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr); // DISPLAY, as the toolkit reads it
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace

void BeginPlatformStart(const char* programName)
{
    if (StartsOnX11() && !XServerAnswers()) {
        const QString program = programName && *programName ? QFileInfo(QString::fromLocal8Bit(programName)).fileName()
                                                             : QStringLiteral("adder");
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open display %s\n", program.toLocal8Bit().constData(),
                     display.isEmpty() ? "(DISPLAY is not set)" : display.constData());
        std::exit(1);
    }
    if (!HasSessionBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

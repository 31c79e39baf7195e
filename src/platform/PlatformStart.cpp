#include "platform/PlatformStart.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

std::string program = "adder";

bool HasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

bool IsWayland(const QByteArray& platform) { return platform.startsWith("wayland"); }

// The platforms the toolkit tries, in its order: QT_QPA_PLATFORM's where it is set; else a Wayland
// session's compositor first, where one is named, then the X server.
std::vector<QByteArray> Platforms()
{
    std::vector<QByteArray> platforms;
    if (const QByteArray asked = qgetenv("QT_QPA_PLATFORM"); !asked.isEmpty()) {
        for (const QByteArray& entry : asked.split(';'))
            platforms.push_back(entry.split(':').first());
        return platforms;
    }
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        platforms.push_back("wayland");
    platforms.push_back("xcb");
    return platforms;
}

// The display the user named for a platform, as the line about it names it.
QByteArray DisplayNamed(const QByteArray& platform)
{
    if (IsWayland(platform)) {
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        return display.isEmpty() ? QByteArray("wayland-0") : display;
    }
    const QByteArray display = qgetenv("DISPLAY");
    return display.isEmpty() ? QByteArray("(DISPLAY is not set)") : display;
}

bool XServerAnswers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr); // DISPLAY, as the toolkit reads it
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Whether a compositor listens where the Wayland client library would connect, and the toolkit has
// its Wayland plugin (without it, it goes on to the next platform).
bool CompositorAnswers()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (plugins.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
        return false;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true; // a connection handed over by whoever started the program
    QByteArray path = DisplayNamed("wayland");
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return answers;
}

bool Answers(const QByteArray& platform)
{
    if (platform == "xcb")
        return XServerAnswers();
    if (IsWayland(platform))
        return CompositorAnswers();
    return true; // offscreen, VNC and the like need no display of the user's
}

// A message comes as one line of the program's. The toolkit's threads may report the same event at
// once (a Wayland connection that broke is seen by the thread that reads it and the one that
// writes): a line the same as the one just before is not said again.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static std::mutex lock;
    static QByteArray last;
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    const std::lock_guard<std::mutex> held(lock);
    if (line == last)
        return;
    last = line;
    std::fprintf(stderr, "%s: %s\n", program.c_str(), line.constData());
    std::fflush(stderr);
}

// The name the toolkit gives its own fallback runtime folder to the user: the login name, or the
// number where the user has none.
QString UserName()
{
    const uid_t uid = ::geteuid();
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

} // namespace

void ProvideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") + UserName());
    // One that can't be made is left to the toolkit, which says why.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    qputenv("XDG_RUNTIME_DIR", folder);
}

void BeginPlatformStart(const char* programName)
{
    if (programName && *programName)
        program = QFileInfo(QString::fromLocal8Bit(programName)).fileName().toStdString();
    const std::vector<QByteArray> platforms = Platforms();
    bool answered = false;
    for (const QByteArray& platform : platforms)
        if ((answered = Answers(platform)))
            break;
    if (!answered) {
        std::fprintf(stderr, "%s: cannot open display %s\n", program.c_str(), DisplayNamed(platforms.front()).constData());
        std::exit(1);
    }
    qInstallMessageHandler(OnMessage);
    ProvideRuntimeFolder();
    if (!HasSessionBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

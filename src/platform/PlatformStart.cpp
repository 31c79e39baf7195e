#include "platform/PlatformStart.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

// The platforms the toolkit tries, in its order, each with its options: QT_QPA_PLATFORM's where it is
// set; else a Wayland session's compositor first, where one is named, then the X server.
std::vector<QByteArray> Platforms()
{
    std::vector<QByteArray> platforms;
    if (const QByteArray asked = qgetenv("QT_QPA_PLATFORM"); !asked.isEmpty()) {
        for (const QByteArray& entry : asked.split(';'))
            platforms.push_back(entry);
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

// How long a display may take to answer before it counts as one that can't be reached.
constexpr std::chrono::seconds kAnswerDeadline(5);

// xcb_connect waits without end for a server that takes the connection and never answers, so it
// runs on a thread of its own; where the deadline passes first, the thread is left behind, and the
// program ends without it.
bool XServerAnswers()
{
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    std::thread([answer] {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr); // DISPLAY, as the toolkit reads it
        const bool answers = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        answer->set_value(answers);
    }).detach();
    return answered.wait_for(kAnswerDeadline) == std::future_status::ready && answered.get();
}

// Whether the compositor at the other end of fd answers a wl_display.sync (object 1, request 0,
// a new callback object 2) within the deadline: any event it sends back is an answer.
bool CompositorAnswersOn(int fd)
{
    const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
    if (::send(fd, sync, sizeof sync, MSG_NOSIGNAL) != ssize_t(sizeof sync))
        return false;
    pollfd waiting{fd, POLLIN, 0};
    const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(kAnswerDeadline).count());
    char event[64];
    return ::poll(&waiting, 1, ms) == 1 && ::recv(fd, event, sizeof event, 0) > 0;
}

// Whether a compositor answers where the Wayland client library would connect, and the toolkit has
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
    const bool answers = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                         CompositorAnswersOn(fd);
    if (fd >= 0)
        ::close(fd);
    return answers;
}

bool Answers(const QByteArray& entry)
{
    const QByteArray platform = entry.split(':').first();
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
    const auto answering = std::find_if(platforms.begin(), platforms.end(), Answers);
    if (answering == platforms.end()) {
        std::fprintf(stderr, "%s: cannot open display %s\n", program.c_str(), DisplayNamed(platforms.front()).constData());
        // A display check left waiting on its thread ends with the program.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The toolkit goes straight to the one that answered, rather than waiting on one that does not.
    if (answering != platforms.begin())
        qputenv("QT_QPA_PLATFORM", *answering);
    qInstallMessageHandler(OnMessage);
    ProvideRuntimeFolder();
    if (!HasSessionBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

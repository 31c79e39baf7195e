#include "platform/PlatformStart.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <X11/Xlib.h>
#include <fontconfig/fontconfig.h>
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

QByteArray PlatformName(const QByteArray& entry) { return entry.split(':').first().toLower(); }

// The platforms the toolkit has plugins for, by the keys their files declare, from the folders it
// loads them from (QT_QPA_PLATFORM_PLUGIN_PATH, then each library path's "platforms"). The files are
// read, not loaded. Before the application object exists, a qt.conf beside the program is not seen.
QStringList PlatformKeys()
{
    QStringList folders;
    if (const QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !direct.isEmpty())
        folders << direct;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    QStringList keys;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            for (const QJsonValue& key : meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                keys << key.toString().toLower();
        }
    }
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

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

// Whether a compositor answers where the Wayland client library would connect.
bool CompositorAnswers()
{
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

[[noreturn]] void PlatformStartFailed();

// The platforms the toolkit is to try, from the one the display check found answering on; while the
// platform starts, the toolkit's messages are held, to be said once it has started.
std::vector<QByteArray> tried;
std::mutex messages;
bool holding = false;
std::vector<QByteArray> held;

// A Wayland platform whose compositor answers, but for which the toolkit has no plugin.
bool WithoutPlugin(const QByteArray& entry, const QStringList& keys)
{
    const QByteArray platform = PlatformName(entry);
    return IsWayland(platform) && !keys.contains(QString::fromLatin1(platform)) && CompositorAnswers();
}

void SayWaylandPluginMissing [[noreturn]] ()
{
    std::fprintf(stderr, "%s: cannot open Wayland display %s: the toolkit's Wayland plugin is missing (package qt6-wayland)\n",
                 program.c_str(), DisplayNamed("wayland").constData());
    std::fflush(stderr);
    std::_Exit(1);
}

bool Answers(const QByteArray& entry)
{
    const QByteArray platform = PlatformName(entry);
    if (platform == "xcb")
        return XServerAnswers();
    if (IsWayland(platform))
        return PlatformKeys().contains(QString::fromLatin1(platform)) && CompositorAnswers();
    return true; // the rest need no display of the user's, or say for themselves why they can't start
}

// A message comes as one line of the program's. The toolkit's threads may report the same event at
// once (a Wayland connection that broke is seen by the thread that reads it and the one that
// writes): a line the same as the one just before is not said again.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static QByteArray last;
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::unique_lock<std::mutex> locked(messages);
    if (holding && type == QtFatalMsg) {
        locked.unlock();
        PlatformStartFailed();
    }
    if (line == last)
        return;
    last = line;
    if (holding) {
        held.push_back(line);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", program.c_str(), line.constData());
    std::fflush(stderr);
}

void Hold(bool hold)
{
    std::vector<QByteArray> said;
    {
        const std::lock_guard<std::mutex> locked(messages);
        holding = hold;
        if (!hold)
            said.swap(held);
    }
    for (const QByteArray& line : said)
        std::fprintf(stderr, "%s: %s\n", program.c_str(), line.constData());
    std::fflush(stderr);
}

// Ends the program with one line where another X client destroys one of its windows: the toolkit
// would go on with a window that is no longer there. Errors about the windows gone are not said.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (event->response_type == 0)
            return std::find(gone_.begin(), gone_.end(), static_cast<const xcb_generic_error_t*>(message)->resource_id) !=
                   gone_.end();
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
        for (QWindow* shown : QGuiApplication::topLevelWindows()) {
            if (shown->handle() && shown->winId() == WId(window)) {
                gone_.push_back(window);
                if (gone_.size() == 1) {
                    std::fprintf(stderr, "%s: another program destroyed the window\n", program.c_str());
                    std::fflush(stderr);
                    QCoreApplication::exit(1);
                }
                return true;
            }
        }
        return false;
    }

private:
    std::vector<xcb_window_t> gone_;
};

// Where Xlib is the first to find the X server gone (the toolkit makes some of its calls through it),
// the same one line is said as where the toolkit is, and not Xlib's own three besides.
int XServerGone(Display*)
{
    qWarning("The X11 connection broke (error %d). Did the X11 server die?", XCB_CONN_ERROR);
    std::exit(1);
}

// Where the toolkit finds its X server gone it calls exit() from within its event loop, with the
// application alive, so the font configuration it would destroy with the application is left; the
// leak checker can't follow fontconfig's own pointers into it and reports it as lost. At that exit
// it is destroyed here, as the toolkit does.
void DestroyFontConfiguration()
{
    if (QCoreApplication::instance())
        FcConfigDestroy(FcConfigGetCurrent());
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

// Ends the program with one line about the platforms the toolkit tried and exit code 1, the messages
// held meanwhile unsaid: "<program>: cannot start platform linuxfb", with ": no plugin for bogus
// (there are: eglfs, ...)" where the toolkit has no plugin for one of them.
void PlatformStartFailed()
{
    // The toolkit's own folders now, a qt.conf beside the program among them.
    const QStringList keys = PlatformKeys();
    if (std::any_of(tried.begin(), tried.end(), [&keys](const QByteArray& entry) { return WithoutPlugin(entry, keys); }))
        SayWaylandPluginMissing();
    // One that started but can't show a window is named alone; else every one the toolkit tried.
    QStringList names, missing;
    if (const QString started = QGuiApplication::platformName(); !started.isEmpty())
        names << started;
    else
        for (const QByteArray& entry : tried)
            names << QString::fromLocal8Bit(PlatformName(entry));
    for (const QString& name : names)
        if (!keys.contains(name))
            missing << name;
    QString line = QStringLiteral("cannot start platform ") + names.join(QStringLiteral(", "));
    if (!missing.isEmpty())
        line += QStringLiteral(": no plugin for ") + missing.join(QStringLiteral(", ")) + QStringLiteral(" (there are: ") +
                keys.join(QStringLiteral(", ")) + u')';
    std::fprintf(stderr, "%s: %s\n", program.c_str(), line.toLocal8Bit().constData());
    std::fflush(stderr);
    // The toolkit is part way through starting; nothing of it can be ended in order.
    std::_Exit(1);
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
        const QStringList keys = PlatformKeys();
        if (std::any_of(platforms.begin(), platforms.end(),
                        [&keys](const QByteArray& entry) { return WithoutPlugin(entry, keys); }))
            SayWaylandPluginMissing();
        std::fprintf(stderr, "%s: cannot open display %s\n", program.c_str(), DisplayNamed(platforms.front()).constData());
        // A display check left waiting on its thread ends with the program.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The toolkit goes straight to the one that answered, rather than waiting on one that does not.
    if (answering != platforms.begin())
        qputenv("QT_QPA_PLATFORM", *answering);
    tried.assign(answering, platforms.end());
    Hold(true);
    // Where the toolkit itself ends the program while it starts (an X server gone), what it said is said.
    std::atexit([] { Hold(false); });
    qInstallMessageHandler(OnMessage);
    ProvideRuntimeFolder();
    if (!HasSessionBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void PlatformStarted()
{
    if (QGuiApplication::screens().isEmpty())
        PlatformStartFailed();
    // Where the toolkit went on past a platform it could not start (one without its plugin) to one
    // that started, as the display check would have had it seen the plugin missing, what it said
    // about that one is not said.
    if (!tried.empty() && QGuiApplication::platformName().toLatin1() != PlatformName(tried.front())) {
        const std::lock_guard<std::mutex> locked(messages);
        held.clear();
    }
    Hold(false);
    std::atexit(DestroyFontConfiguration);
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        static DestroyedWindowWatch watch;
        QCoreApplication::instance()->installNativeEventFilter(&watch);
        XSetIOErrorHandler(XServerGone);
    }
}

void ShowOnPlatform(QWidget& window)
{
    Hold(true);
    window.show();
    if (!window.windowHandle() || !window.windowHandle()->handle())
        PlatformStartFailed();
    Hold(false);
}

/*
 * Turns an X11 property change on one window into a queued signal. The constructor looks up the
 * property's atom and then installs the application-wide event filter; if any step before that
 * fails, atom_ stays 0 and no event is examined.
 */
#include "ui/placement/FrameNotice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

TFrameNotice::TFrameNotice(QWidget* window) : QObject(window), window_(window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    if (!connection) // the offscreen platform answers for X11 without a display
        return;
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    // Waits for the server's answer, which the caller must free. The 0 has the atom created if it
    // doesn't exist yet.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr), &std::free);
    if (!reply)
        return;
    atom_ = reply->atom;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TFrameNotice::~TFrameNotice()
{
    // A nonzero atom_ means the filter was installed.
    if (atom_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TFrameNotice::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client: 156 and 28 both count as PropertyNotify.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    // internalWinId() is 0 before the native window exists and, unlike winId(), doesn't create it.
    if (property->atom == atom_ && window_->internalWinId() && property->window == window_->internalWinId())
        // Qt marks its idea of the frame stale when it handles this same event, after the filter.
        QMetaObject::invokeMethod(this, &TFrameNotice::FrameChanged, Qt::QueuedConnection);
    return false;
}

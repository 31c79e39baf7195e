#include "ui/placement/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/WindowFrame.h"
#include "platform/WorkArea.h"
#include "ui/placement/Placement.h"

TScreenFit::TScreenFit(QWidget* window, QPoint designedFrameTopLeft, QSize designedClient)
    : QObject(window), window_(window), designedTopLeft_(designedFrameTopLeft), designedClient_(designedClient)
{
    window_->installEventFilter(this);
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_->windowHandle()) {
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize)
            return false;
        // A window manager frames a window after it is shown, and maps it in its frame: by the time
        // the window is exposed, or moved or resized with the frame, its frame margins are known.
        // Framed once, a window framed anew (undecorated, decorated again) stays where it is, even
        // where the frame between had no margins at all.
        if (window_->windowHandle()->frameMargins() != fittedMargins_)
            Fit(framedOnce_ ? TFrom::WhereItIs : TFrom::Design);
        // A restored window takes back its earlier place and size, which the window system may tell
        // before or after the change of state, up to the window's next exposure.
        else if (restored_)
            Fit(TFrom::WhereItIs);
        if (type == QEvent::Expose)
            restored_ = false;
        return false;
    }
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (shown_) {
            Fit(TFrom::WhereItIs);
            break;
        }
        shown_ = true;
        window_->windowHandle()->installEventFilter(this);
        connect(window_->windowHandle(), &QWindow::screenChanged, this, [this] { Fit(TFrom::WhereItIs); });
        connect(new TWorkAreaProbe(window_->windowHandle(), this), &TWorkAreaProbe::Learned, this,
                [this] { Fit(TFrom::WhereItIs); });
        // A change to any screen's area may call for a fit: on X11 that of the window's screen, on
        // Wayland every screen's, which all bound its size (see Fit); a fit that finds the window
        // fitting leaves it as it is.
        for (QScreen* screen : QGuiApplication::screens())
            WatchArea(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            WatchArea(screen);
            Fit(TFrom::WhereItIs);
        });
        Fit(TFrom::Design);
        break;
    case QEvent::WindowUnblocked:
        if (showAnew_)
            QMetaObject::invokeMethod(this, &TScreenFit::ShowAnew, Qt::QueuedConnection);
        break;
    case QEvent::WindowStateChange:
        restored_ = window_->windowState() == Qt::WindowNoState;
        if (restored_)
            Fit(TFrom::WhereItIs);
        break;
    default:
        break;
    }
    return false;
}

void TScreenFit::WatchArea(QScreen* screen)
{
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { Fit(TFrom::WhereItIs); });
}

void TScreenFit::ShowAnew()
{
    showAnew_ = false;
    window_->hide();
    window_->show();
}

void TScreenFit::Fit(TFrom from)
{
    QWindow* handle = window_->windowHandle();
    const QScreen* screen = handle ? handle->screen() : nullptr;
    if (!screen || !window_->isVisible() || window_->windowState() != Qt::WindowNoState)
        return;
    const QMargins margins = handle->frameMargins();
    const bool framed = margins != fittedMargins_;
    fittedMargins_ = margins;
    framedOnce_ = framedOnce_ || !margins.isNull();
    // The frame's margins come in whole logical pixels, rounded from the device's; at any scale but
    // 1 one more pixel each way keeps the frame's device pixels on the screen.
    QMargins frame = FrameOf(handle);
    if (!frame.isNull() && window_->devicePixelRatioF() != 1.0)
        frame += QMargins(1, 1, 1, 1);
    const QRect current = window_->geometry();
    const QPoint topLeft = from == TFrom::Design ? designedTopLeft_ : current.topLeft() - QPoint(frame.left(), frame.top());
    const QSize client = from == TFrom::Design ? designedClient_ : current.size();
    QRect available = WorkArea(screen);
    if (!CanPlaceWindows())
        // While the window overlaps two outputs, Qt names the one it entered first as its screen,
        // and the compositor tells it nothing more of where it is: it fits on whichever it is.
        for (const QScreen* other : QGuiApplication::screens())
            available.setSize(available.size().boundedTo(WorkArea(other).size()));
    const TFramePlacement place = PlaceFrame(topLeft, client, frame, available);
    // The client area's own place, in one request: moving by the frame's corner would leave it to
    // Qt's idea of the frame, which may be stale just as the frame changes.
    const QRect requested(place.FrameTopLeft + QPoint(frame.left(), frame.top()), place.ClientSize);
    if (!CanPlaceWindows()) {
        // The compositor places the window: it is only sized to fit.
        if (requested.size() == current.size())
            return;
        window_->resize(requested.size());
        // A compositor keeps the top-left of a floating window that changes size (sway does),
        // wherever that now is, and tells the client nothing of it: one shown anew is placed anew.
        // It also gets the keyboard, which a modal box keeps until it closes.
        if (handle->isExposed()) {
            showAnew_ = QApplication::activeModalWidget() != nullptr;
            if (!showAnew_)
                ShowAnew();
        }
        return;
    }
    if (framed)
        // Straight to the window system even where Qt thinks the window is there already: a window
        // manager that has just framed it may apply a request made before last.
        handle->setGeometry(requested);
    else if (requested != current)
        window_->setGeometry(requested);
}

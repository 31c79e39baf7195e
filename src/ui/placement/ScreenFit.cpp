#include "ui/placement/ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/placement/FrameNotice.h"
#include "ui/placement/Placement.h"

TScreenFit::TScreenFit(QWidget* window, QPoint designedFrameTopLeft, QSize designedClient)
    : QObject(window), window_(window), designedTopLeft_(designedFrameTopLeft), designedClient_(designedClient)
{
    window_->installEventFilter(this);
    connect(new TFrameNotice(window_), &TFrameNotice::FrameChanged, this, [this] {
        // The window manager has framed the window: what it did with requests made before may
        // have come after them, so the fit is asked for again even where Qt's idea of the
        // geometry already matches.
        if (shown_)
            Fit(placedByUser_ ? TFrom::WhereItIs : TFrom::Design, true);
    });
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!shown_) {
            shown_ = true;
            QWindow* handle = window_->windowHandle();
            connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
                Follow(screen);
                Fit(TFrom::WhereItIs);
            });
            Follow(handle->screen());
            Fit(TFrom::Design);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!shown_ || !window_->isVisible() || window_->windowState() != Qt::WindowNoState)
            break;
        if (window_->windowHandle()->frameMargins() != fittedMargins_)
            Fit(placedByUser_ ? TFrom::WhereItIs : TFrom::Design); // the window manager (re)framed it
        else if (event->type() == QEvent::Move ? !ours_.contains(window_->geometry().topLeft()) : !ours_.contains(window_->size()))
            placedByUser_ = true; // neither what a fit asked for nor where one started
        else if (!placedByUser_ && !reasked_ && window_->geometry() != requested_) {
            // The answer to an earlier request came after the last one: ask for the last again, once.
            reasked_ = true;
            window_->setGeometry(requested_);
        }
        break;
    case QEvent::WindowStateChange:
        if (window_->windowState() != Qt::WindowNoState)
            placedByUser_ = true;
        break;
    default:
        break;
    }
    return false;
}

void TScreenFit::Follow(QScreen* screen)
{
    disconnect(available_);
    if (screen)
        available_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { Fit(TFrom::WhereItIs); });
}

void TScreenFit::Fit(TFrom from, bool always)
{
    QWindow* handle = window_->windowHandle();
    const QScreen* screen = handle ? handle->screen() : nullptr;
    if (!screen || window_->windowState() != Qt::WindowNoState)
        return;
    const QMargins margins = handle->frameMargins();
    fittedMargins_ = margins;
    // The frame's margins come in whole logical pixels, rounded from the device's; at any scale but
    // 1 one more pixel each way keeps the frame's device pixels on the screen.
    QMargins frame = margins;
    if (!margins.isNull() && window_->devicePixelRatioF() != 1.0)
        frame += QMargins(1, 1, 1, 1);
    const QRect current = window_->geometry();
    const bool designed = from == TFrom::Design && !placedByUser_;
    const QPoint topLeft = designed ? designedTopLeft_ : current.topLeft() - QPoint(frame.left(), frame.top());
    const QSize client = designed ? designedClient_ : current.size();
    const TFramePlacement place = PlaceFrame(topLeft, client, frame, screen->availableGeometry());
    // The client area's own place, in one request: moving by the frame's corner would leave it to
    // Qt's idea of the frame, which may be stale just as the frame changes.
    const QRect requested(place.FrameTopLeft + QPoint(frame.left(), frame.top()), place.ClientSize);
    requested_ = requested;
    reasked_ = false;
    // The window system may report the steps of a change, and an answer to an earlier request may
    // come after a later one: each place and size on the way is one of these.
    ours_.Add(current);
    ours_.Add(requested);
    if (always)
        handle->setGeometry(requested); // straight to the window system, unlike the widget's
    else if (requested != current)
        window_->setGeometry(requested);
}

#include "platform/WorkArea.h"

#include <QHash>
#include <QScreen>
#include <QWindow>

#include "platform/WindowFrame.h"

namespace {

// The size each screen's compositor gives a maximised window, where a probe has learned it.
QHash<const QScreen*, QSize>& MaximisedSizes()
{
    static QHash<const QScreen*, QSize> sizes;
    return sizes;
}

// What the probe is before the compositor sizes it: no compositor gives a maximised window this.
constexpr QSize kUnsized(1, 1);

} // namespace

QRect WorkArea(const QScreen* screen)
{
    QRect area = screen->availableGeometry();
    const auto learned = MaximisedSizes().constFind(screen);
    if (learned != MaximisedSizes().cend())
        area.setSize(area.size().boundedTo(*learned));
    return area;
}

TWorkAreaProbe::TWorkAreaProbe(QWindow* window, QObject* parent) : QObject(parent), window_(window)
{
    if (CanPlaceWindows())
        return;
    connect(window_, &QWindow::screenChanged, this, &TWorkAreaProbe::Ask);
    Ask(window_->screen());
}

TWorkAreaProbe::~TWorkAreaProbe() { delete probe_; }

void TWorkAreaProbe::Ask(QScreen* screen)
{
    delete probe_;
    if (!screen)
        return;
    probe_ = new QWindow(screen);
    // A secondary window: it keeps the application running after its last window closes no more than
    // a dialog does.
    probe_->setTransientParent(window_);
    probe_->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    probe_->resize(kUnsized);
    connect(probe_, &QWindow::windowStateChanged, this, &TWorkAreaProbe::Answered);
    connect(probe_, &QWindow::widthChanged, this, &TWorkAreaProbe::Answered);
    connect(probe_, &QWindow::heightChanged, this, &TWorkAreaProbe::Answered);
    connect(screen, &QObject::destroyed, this, [screen] { MaximisedSizes().remove(screen); });
    probe_->showMaximized();
}

void TWorkAreaProbe::Answered()
{
    const QScreen* screen = probe_->screen();
    if (probe_->windowState() != Qt::WindowMaximized) {
        // The compositor does not maximise it: there is nothing to learn here.
        probe_->deleteLater();
        return;
    }
    const QSize size = probe_->size();
    if (size == kUnsized || size.isEmpty() || MaximisedSizes().value(screen) == size)
        return;
    const QRect before = WorkArea(screen);
    MaximisedSizes().insert(screen, size);
    if (WorkArea(screen) != before)
        emit Learned();
}

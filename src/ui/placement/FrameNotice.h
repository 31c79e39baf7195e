#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// Tells when the window manager sets or changes the frame it draws around a top-level window: on
// X11, a change of the window's _NET_FRAME_EXTENTS, which Qt reads but announces to no widget.
// Elsewhere (Wayland, the offscreen platform) it never tells.
class TFrameNotice : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit TFrameNotice(QWidget* window);
    ~TFrameNotice() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // Sent once Qt itself has taken the change in, so that the window's frame margins are new.
    void FrameChanged();

private:
    QWidget* window_;
    unsigned atom_ = 0; // the X11 atom of _NET_FRAME_EXTENTS; 0 off X11
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QScreen;
class QWindow;

// The part of screen that a window may take: its available area, no larger than the size the
// compositor gives a maximised window there where a TWorkAreaProbe has learned it. On Wayland the
// toolkit knows the output alone, not a panel on it (weston's), nor where the compositor puts a window.
QRect WorkArea(const QScreen* screen);

// Learns, for the screen that window is on, the size the compositor gives a maximised window there:
// a window of its own, maximised and never painted, which the compositor sizes in its configure
// events and never shows. Only on Wayland, where no protocol the toolkit speaks tells it more; a
// compositor that does not maximise the window teaches nothing. Emits Learned whenever what WorkArea
// tells for that screen has changed.
class TWorkAreaProbe : public QObject {
    Q_OBJECT

public:
    TWorkAreaProbe(QWindow* window, QObject* parent);
    ~TWorkAreaProbe() override;

signals:
    void Learned();

private:
    void Ask(QScreen* screen);
    void Answered();

    QWindow* window_;
    QPointer<QWindow> probe_;
};

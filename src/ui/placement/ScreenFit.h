#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QScreen;
class QWidget;

// Keeps a top-level window on the screen it is on, by the rule of PlaceFrame, driven by what the
// window system tells the window (no timer, no polling):
//   - when it is first shown, and when the window manager has framed it (its frame margins are then
//     known), it goes to its designed place and size, moved or shrunk just enough to fit;
//   - when it is shown again, restored from minimised or maximised, or its screen or that screen's
//     available area changes (WorkArea: on Wayland, also when the compositor has told what it gives a
//     maximised window), a window that no longer fits is moved back onto the screen from where it
//     is, and shrunk only if it must; one that fits stays where it is.
// Nothing else moves it, so a window the user has moved or resized stays as the user left it, and a
// maximised, minimised or full-screen window is never moved.
// Where the compositor places windows (Wayland), the window is only sized, to fit every screen, as
// one whose place the compositor may keep or choose on any of them; a change to any screen's area
// is followed. A shown window it resizes is shown anew, for the compositor to place it whole; while
// a modal box is up, only once the box has closed, so that the box keeps the keyboard.
class TScreenFit : public QObject {
    Q_OBJECT

public:
    // Watches window, a top-level widget, for its whole life; designedFrameTopLeft and
    // designedClient are its place and client size as designed.
    TScreenFit(QWidget* window, QPoint designedFrameTopLeft, QSize designedClient);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TFrom { Design, WhereItIs };
    void Fit(TFrom from);
    void WatchArea(QScreen* screen);
    void ShowAnew();

    QWidget* window_;
    QPoint designedTopLeft_;
    QSize designedClient_;
    bool shown_ = false;
    bool restored_ = false;  // restored from minimised or maximised, and not exposed since
    bool showAnew_ = false;  // resized under a modal box, to be shown anew once the box closes
    QMargins fittedMargins_; // the frame the last fit allowed for
    bool framedOnce_ = false; // a fit has allowed for a frame of the window manager's
};

#pragma once

#include <QMargins>

class QWindow;

// Whether the program can place its windows on the screen: not on Wayland, where the compositor
// places every window and ignores a position asked for.
bool CanPlaceWindows();

// The frame around window that a fit must leave room for: the margins the window system tells.
// Where it tells none although a compositor draws a frame (Wayland with server-side decorations, as
// sway and KDE Plasma draw them), kUntoldFrame stands in. Elsewhere none told means none there (an X
// server without a window manager).
QMargins FrameOf(const QWindow* window);

// Room for the borders and title bar that sway or KDE Plasma draws, in logical pixels: twice the
// title bar at the top, since sway centres a floating window by its borders alone.
inline constexpr QMargins kUntoldFrame(2, 54, 2, 2);

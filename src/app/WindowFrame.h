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

// A title bar and borders of the largest kind the Wayland compositors draw, in logical pixels: sway's
// title bar is 27 px high with 2 px borders at any scale, KDE Plasma's Breeze 29 px with none.
inline constexpr QMargins kUntoldFrame(2, 32, 2, 2);

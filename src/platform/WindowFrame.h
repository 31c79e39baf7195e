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

// Room for the title bar and borders that a Wayland compositor draws, in logical pixels. sway's title
// bar is 25 px high (27 with its border) with 2 px borders, at any scale; KDE Plasma's Breeze is 29 px
// with none. sway centres a floating window by its borders alone, leaving the title bar above them:
// there is room for it on the screen only where the window leaves as much again below, so the room
// at the top is twice the title bar.
inline constexpr QMargins kUntoldFrame(2, 54, 2, 2);

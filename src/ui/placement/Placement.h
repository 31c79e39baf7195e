#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes on a screen: its frame's top-left and its client size.
struct TFramePlacement {
    QPoint FrameTopLeft;
    QSize ClientSize;

    friend bool operator==(const TFramePlacement&, const TFramePlacement&) = default;
};

// Places a window designed with its frame at designedTopLeft and a client area of designedClient,
// framed by margins, on a screen whose available geometry (less panels and docks) is available.
// Where the designed frame fits, it is kept as it is. Where it does not, the frame moves left and up
// just enough; only where it is still too wide or too high does the client area shrink, so that
// the whole frame fills the available width or height. The frame never starts left of or above the
// available area, so its title bar and close box are always on the screen.
TFramePlacement PlaceFrame(QPoint designedTopLeft, QSize designedClient, const QMargins& margins, const QRect& available);

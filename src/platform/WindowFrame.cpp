/*
 * Picks frame margins by platform; a null window counts as telling none and gets kUntoldFrame on
 * Wayland.
 */
#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QWindow>

bool CanPlaceWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

QMargins FrameOf(const QWindow* window)
{
    const QMargins told = window ? window->frameMargins() : QMargins();
    return told.isNull() && !CanPlaceWindows() ? kUntoldFrame : told;
}

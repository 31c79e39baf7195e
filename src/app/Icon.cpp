/*
 * Turns the XPM picture, file-local through the unnamed namespace, into an icon.
 */
#include "app/Icon.h"

#include <QPixmap>

namespace {
#include "MAINICON.xpm"
} // namespace

// QPixmap needs the application object to exist first.
QIcon ApplicationIcon() { return QIcon(QPixmap(MAINICON)); }

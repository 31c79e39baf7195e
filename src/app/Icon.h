#pragma once

#include <QIcon>

// The application icon MAINICON (32 x 32, 16 colours at most), built from the picture compiled into
// the program: no image plugin, file or MIME look-up is involved.
QIcon ApplicationIcon();

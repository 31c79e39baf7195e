#pragma once

#include <QString>

class QWidget;

// The text an error box shows for a failure's message: the message, with "." added when its last
// character sorts after ".". An empty message stays empty.
QString ErrorBoxText(const QString& message);

// The box's text as a screen reader is given it: every character as shown, a NUL (which no reader's
// bus can carry) as the symbol for null, U+2400.
QString ReaderText(const QString& shown);

// Shows message in a modal error box: the Critical icon, one OK button, caption as its title, and
// the text exactly as given (never read as markup). Returns when the user dismisses it. While it is
// open the application's other windows take no input. A screen reader announces it as an alert and
// is given its whole text (see ReaderText).
void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent);

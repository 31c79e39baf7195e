#pragma once

#include <QString>

#include <vector>

class QWidget;

// The text an error box shows for a failure's message: the message, with "." added when its last
// character sorts after ".". An empty message stays empty.
QString ErrorBoxText(const QString& message);

// The box's text as a screen reader is given it: every character as shown, a NUL (which no reader's
// bus can carry) as the symbol for null, U+2400.
QString ReaderText(const QString& shown);

// The box's text as shown: a typed text that the message quotes ("'<typed>' is not a valid integer
// value.") is isolated for direction, between U+2068 and U+2069, so that direction marks inside it
// cannot reorder the rest of the message; and a long run of it without spaces gets a zero-width
// space after every 16 characters, so that it can break into lines. Inserted gives the positions,
// in Text and in increasing order, of every character so added.
struct TShownText {
    QString Text;
    std::vector<int> Inserted;
};
TShownText ShownErrorText(const QString& text);

// Shows message in a modal error box: the Critical icon, one OK button, caption as its title, and
// the text exactly as given (never read as markup; see ShownErrorText). Returns when the user
// dismisses it (OK, Enter, Space, Esc). While it is open the application's other windows take no
// input. The text can be selected with the mouse, and Ctrl+C copies the selection, or the whole
// message, exactly as the message has it. A word too long for a line breaks anywhere, and a box
// taller than the screen shows its text in a scrolling area. A screen reader announces the box as
// an alert and is given its whole text (see ReaderText). The box has no minimise box.
void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent);

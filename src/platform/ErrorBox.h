#pragma once

#include <QDialog>
#include <QString>

// The text an error box shows for a failure's message: the message, with "." added when its last
// character sorts after ".". An empty message stays empty.
QString ErrorBoxText(const QString& message);

// The box's text as a screen reader is given it: every character as shown, a NUL (which no reader's
// bus can carry) as the symbol for null, U+2400.
QString ReaderText(const QString& shown);

// Makes the modal error box for text, titled caption, over parent: the Critical icon, the text exactly
// as given (plain, never markup, nothing added to it; a line break shown as a mark) in a read-only
// view, and one OK button; no minimise or maximise box. It is dismissed by OK, Enter, Space or Esc;
// while it is open the application's other windows take no input. The text can be selected with the
// mouse (the primary selection gets the selected characters of the message, exactly), and Ctrl+C
// copies the selection, or the whole message where the text does not have the focus.
//
// The view lays the text out left to right whatever its first letter, breaks a word too long for a
// line anywhere, is as high as the text or the screen allows and scrolls for the rest; a long text is
// laid out only where it is in view, so that even megabytes of any shape get their box at once. The
// box stays on its screen when the screen's available area changes.
//
// Where a window manager minimises the box anyway (openbox offers that for every dialog), it comes
// straight back: a hidden box would leave a window that takes no input. A screen reader meets it as
// an alert with its whole text (see ReaderText) and, where one is given, note as its description.
// The alert's name is what a reader says first, and what a braille display shows: the text followed
// by note where all of the text is in view; note alone (or the caption) where the text scrolls, and
// the reader reads it in its view.
QDialog* NewErrorBox(const QString& caption, const QString& text, QWidget* parent, const QString& note = {});

// Shows NewErrorBox(caption, ErrorBoxText(message), parent, note) and returns when it is dismissed.
void ShowErrorBox(const QString& caption, const QString& message, const QString& note, QWidget* parent);

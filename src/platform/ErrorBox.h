#pragma once

#include <QDialog>
#include <QString>

// The text an error box shows for a failure's message: the message, with "." added when its last
// character sorts after ".". An empty message stays empty.
QString ErrorBoxText(const QString& message);

// The box's text as a screen reader is given it: every character as shown, a NUL (which no reader's
// bus can carry) as the symbol for null, U+2400.
QString ReaderText(const QString& shown);

// Whether the toolkit's message box shows text as it is, on a screen whose available area is
// available: a text of at most kMessageBoxMost characters that it lays out left to right from its
// start (it would lay out right to left a text whose first strong character is, and turn the
// message's own words around), with no word wider than its narrowest line (it breaks lines only
// between words) and no taller than half the screen (it does not scroll).
inline constexpr qsizetype kMessageBoxMost = 4096;
bool MessageBoxShows(const QString& text, const QRect& available);

// Makes the modal error box for text, titled caption, over parent. It has the Critical icon, the text
// exactly as given (plain, never markup, nothing added to it), one OK button, and no minimise or
// maximise box. It is dismissed by OK, Enter, Space or Esc; while it is open the application's other
// windows take no input. The text can be selected with the mouse (the primary selection gets the
// selected characters of the message, exactly), and Ctrl+C copies the selection, or the whole
// message where the text does not have the focus.
//
// Where MessageBoxShows the text, the box is the toolkit's QMessageBox. Otherwise it is a dialog of
// the same look whose text lies in a read-only view: laid out left to right, breaking a word too long
// for a line anywhere, as high as the text or the screen allows, and scrolling for the rest; a long
// text is laid out only where it is in view, so that even megabytes get their box at once.
//
// Where a window manager minimises the box anyway (openbox offers that for every dialog, and takes
// the window below along), it comes straight back: a hidden box would leave a window that takes no
// input. A screen reader meets it as an alert with its whole text (see ReaderText) and, where one is
// given, note as its description. The alert's name is what it says: the text followed by note where
// the text is a label; note alone (or the caption) for a long text, which a reader reads in its
// view. A reader that brailles an alert by its name, as Orca does, then shows what it speaks.
QDialog* NewErrorBox(const QString& caption, const QString& text, QWidget* parent, const QString& note = {});

// Shows NewErrorBox(caption, ErrorBoxText(message), parent, note) and returns when it is dismissed.
void ShowErrorBox(const QString& caption, const QString& message, const QString& note, QWidget* parent);

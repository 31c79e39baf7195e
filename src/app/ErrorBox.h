#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// Shows message in a modal error box (see TErrorBox) and returns when the user dismisses it. quoted
// is the part of the message that quotes what the user typed (none where its Length is below 0).
struct TQuoted {
    qsizetype From = 0;
    qsizetype Length = -1;
};
void ShowErrorBox(const QString& caption, const QString& message, TQuoted quoted, QWidget* parent);

// The text an error box shows for a failure's message: the message, with "." added when its last
// character sorts after ".". An empty message stays empty.
QString ErrorBoxText(const QString& message);

// The box's text as a screen reader is given it: every character as shown, a NUL (which no reader's
// bus can carry) as the symbol for null, U+2400.
QString ReaderText(const QString& shown);

// The box's text as laid out. The quoted part is isolated for direction, between U+2068 and U+2069,
// so that direction marks inside it cannot reorder the rest of the message. For a box that shows
// its text whole (a short text), a run of the quoted part without spaces gets a zero-width space
// after every 16 characters, so that it can break into lines. For a long text, laid out a piece at a
// time, the text is cut into paragraphs ("\n") of at most kErrorBoxPiece characters at whole
// characters, preferably after a space, and each piece of the quoted part is isolated on its own.
// Inserted gives the positions, in Text and in increasing order, of every character so added.
struct TShownText {
    QString Text;
    std::vector<qsizetype> Inserted;
};
inline constexpr qsizetype kErrorBoxPiece = 2048;
TShownText ShownErrorText(const QString& text, TQuoted quoted);
TShownText ShownLongErrorText(const QString& text, TQuoted quoted);

// The error box: the Critical icon, the text exactly as given (never read as markup), one OK button,
// and the caption as its title. It is dismissed by OK, Enter, Space or Esc; while it is open the
// application's other windows take no input. It asks for no minimise and no maximise box (its size
// is fixed, so no window manager offers to maximise it); where a window manager minimises it anyway
// (openbox offers that for every dialog, and takes the window below along), it comes straight back,
// since a hidden box would leave a window that takes no input. A screen reader announces it as an
// alert and is given its whole text (see ReaderText).
//
// The text can be selected with the mouse, and Ctrl+C copies the selection, or the whole message,
// exactly as the message has it. A word too long for a line breaks anywhere. A short text is shown
// whole beside the icon and the box is sized to it; one taller than the screen scrolls inside the box,
// above OK. A text of more than kErrorBoxShownWhole characters is laid out only where it is in view,
// in a scrolling view that fills the screen's height, so that any text gets its box at once.
class TErrorBox : public QDialog {
    Q_OBJECT

public:
    static constexpr qsizetype kErrorBoxShownWhole = 4096;

    TErrorBox(const QString& caption, const QString& text, TQuoted quoted, QWidget* parent);

    const QString& Text() const { return text_; }             // the message, exactly
    const QString& ShownText() const { return shown_.Text; }   // as laid out
    const std::vector<qsizetype>& ShownTextInserted() const { return shown_.Inserted; }
    QPushButton* OkButton() const { return ok_; }
    QWidget* TextView() const;                                 // what shows the text
    bool Scrolls() const { return scroll_ || view_; }
    // Puts the selection, or the whole message where nothing is selected, on the clipboard.
    void Copy() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SizeToText();
    QRect Available() const;

    QString text_;
    TShownText shown_;
    QLabel* icon_ = nullptr;
    QLabel* label_ = nullptr;        // a short text
    QScrollArea* scroll_ = nullptr;  // around the label, where it is taller than the screen
    QPlainTextEdit* view_ = nullptr; // a long text
    QPushButton* ok_ = nullptr;
    bool sized_ = false;
};

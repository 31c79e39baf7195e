#pragma once

#include <QWidget>

class QScrollArea;
class TButton;
class TDrawing;
class TEdit;
class TReader;

// The adder's one window: the drawn circuit with its nine digit fields and three command buttons,
// all built once from the layout tables before the window is first shown.
//
// The fields carry X1, Y1, X2, Y2 (inputs, Edit1 to Edit4) and P1, P1, S1, S2, P2 (outputs, Edit5 to
// Edit9). The only state is their text.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit* Edit9 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;

    // Compute: converts Edit1 to Edit4 and, only when all four are integers, writes P1, P1, S1, S2,
    // P2 into Edit5 to Edit9. A text that is no integer throws EConvertError and nothing is written.
    void Button1Click();
    // Clear: empties Edit1 to Edit9, in that order, and tells a listening reader so.
    void Button2Click();
    // Close: closes the window, which ends the program.
    void Button3Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The controls on the drawing take their palette from the desktop's by ControlsPalette.
    void FollowPalette();

    QScrollArea* clientArea_ = nullptr;
    TDrawing* canvas_ = nullptr;
    TReader* reader_ = nullptr;
};

// The main window, once the application has created it.
extern TForm1* Form1;

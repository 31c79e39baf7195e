#pragma once

#include <QScrollArea>
#include <QStringList>
#include <QTest>

#include <array>
#include <span>

#include "app/Application.h"
#include "ui/layout/Layout.h"
#include "ui/controls/TDrawing.h"
#include "ui/controls/TEdit.h"
#include "ui/Unit1.h"

// Creates the main window as the program does, shows it and waits until it is on screen (and the
// active window, when active is set). Returns nullptr if it never gets there.
inline TForm1* ShowMainForm(bool active = false)
{
    Application->CreateForm(Form1);
    Form1->show();
    const bool ready = active ? QTest::qWaitForWindowActive(Form1) : QTest::qWaitForWindowExposed(Form1);
    return ready ? Form1 : nullptr;
}

// The scrolling client area and the drawing inside it, found as a user's tool would: by name.
inline QScrollArea* ClientAreaOf(const TForm1* form) { return form->findChild<QScrollArea*>(QStringLiteral("ClientArea")); }
inline TDrawing* CanvasOf(const TForm1* form) { return form->findChild<TDrawing*>(QStringLiteral("Canvas")); }

// Where a control lies on the canvas, whatever grouping holds it.
inline QRect PlaceOnCanvas(const QWidget* control)
{
    const QWidget* canvas = control;
    while (canvas && !qobject_cast<const TDrawing*>(canvas))
        canvas = canvas->parentWidget();
    return QRect(canvas ? control->mapTo(canvas, QPoint(0, 0)) : control->pos(), control->size());
}

// The names of the rows of each table, in their order.
template <class Row>
QStringList NamesOf(std::span<const Row> rows)
{
    QStringList names;
    for (const Row& row : rows)
        names << QString::fromLatin1(row.Name);
    return names;
}
// The windowed controls, in the order they are made and stacked: gate boxes, fields, buttons.
inline QStringList ControlNames() { return NamesOf(GateLayout()) + NamesOf(FieldLayout()) + NamesOf(ButtonLayout()); }

// The nine digit fields, Edit1 to Edit9, and what they hold.
class Fields {
public:
    explicit Fields(const TForm1* form)
        : edits_{form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5,
                 form->Edit6, form->Edit7, form->Edit8, form->Edit9}
    {
    }
    // Types texts into X1, Y1, X2, Y2 (set directly, as a paste would).
    void SetInputs(const QStringList& texts) const
    {
        for (int i = 0; i < 4; ++i)
            edits_[std::size_t(i)]->setText(texts.value(i));
    }
    QStringList Inputs() const { return Texts(0, 4); }
    // P1, P1, S1, S2, P2 as the output fields show them.
    QStringList Outputs() const { return Texts(4, 5); }
    QStringList All() const { return Texts(0, 9); }
    TEdit* operator[](int i) const { return edits_[std::size_t(i)]; }

private:
    QStringList Texts(int first, int count) const
    {
        QStringList texts;
        for (int i = first; i < first + count; ++i)
            texts << edits_[std::size_t(i)]->text();
        return texts;
    }
    std::array<TEdit*, 9> edits_;
};

// What the error box says for a text that is not an integer.
inline QString Invalid(const QString& text)
{
    return u'\'' + text + QStringLiteral("' is not a valid integer value.");
}

// The main() of a Qt Test suite that runs under the application object, as the program does.
#define ADDER_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        app.Initialize();                                                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

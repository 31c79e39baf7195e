#pragma once

#include <QScrollArea>
#include <QStringList>
#include <QTest>

#include <span>
#include <utility>
#include <vector>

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
template <class Rows>
QStringList NamesOf(const Rows& rows)
{
    QStringList names;
    for (const auto& row : rows)
        names << QString::fromLatin1(row.Name);
    return names;
}
// The windowed controls, in the order they are made and stacked: gate boxes, fields, buttons.
inline QStringList ControlNames() { return NamesOf(kGates) + NamesOf(kFields) + NamesOf(kButtons); }

// The nine digit fields, Edit1 to Edit9, and what they hold, by the signal each carries (the
// layout's signal column, which the window's handlers read too).
class Fields {
public:
    explicit Fields(const TForm1* form)
    {
        for (const TFieldRow& row : kFields)
            fields_.push_back({row.Signal, form->findChild<TEdit*>(QString::fromLatin1(row.Name))});
    }
    // Types texts into X1, Y1, X2, Y2 (set directly, as a paste would).
    void SetInputs(const QStringList& texts) const
    {
        const QList<TEdit*> inputs = Edits(true);
        for (int i = 0; i < inputs.size(); ++i)
            inputs[i]->setText(texts.value(i));
    }
    void Set(TSignal signal, const QString& text) const
    {
        for (TEdit* edit : Of(signal))
            edit->setText(text);
    }
    QStringList Inputs() const { return Texts(Edits(true)); }
    // P1, P1, S1, S2, P2 as the output fields show them.
    QStringList Outputs() const { return Texts(Edits(false)); }
    QStringList All() const { return Texts(Edits(true)) + Texts(Edits(false)); }
    // The fields that carry signal: one, or two for P1.
    QList<TEdit*> Of(TSignal signal) const
    {
        QList<TEdit*> edits;
        for (const auto& [carried, edit] : fields_)
            if (carried == signal)
                edits << edit;
        return edits;
    }
    // The text of the fields of signal, one text where they agree.
    QString Text(TSignal signal) const
    {
        QStringList texts = Texts(Of(signal));
        texts.removeDuplicates();
        return texts.join(u'|');
    }

private:
    QList<TEdit*> Edits(bool inputs) const
    {
        QList<TEdit*> edits;
        for (const auto& [signal, edit] : fields_)
            if (IsInput(signal) == inputs)
                edits << edit;
        return edits;
    }
    static QStringList Texts(const QList<TEdit*>& edits)
    {
        QStringList texts;
        for (const TEdit* edit : edits)
            texts << edit->text();
        return texts;
    }
    std::vector<std::pair<TSignal, TEdit*>> fields_;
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

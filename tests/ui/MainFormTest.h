#pragma once

#include <QTest>

#include "Application.h"
#include "Unit1.h"

// Creates the main window as the program does, shows it and waits until it is on screen (and the
// active window, when active is set). Returns nullptr if it never gets there.
inline TForm1* ShowMainForm(bool active = false)
{
    Application->CreateForm(Form1);
    Form1->show();
    const bool ready = active ? QTest::qWaitForWindowActive(Form1) : QTest::qWaitForWindowExposed(Form1);
    return ready ? Form1 : nullptr;
}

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

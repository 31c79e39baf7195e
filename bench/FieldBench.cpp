// A field holding a mistaken paste of megabytes, in the adder's own window, active, as a user meets
// it: the CPU it takes while it has the focus and nothing happens, the time Tab takes to move on from
// it, the time from Compute to the error box on the screen, and the memory the paste added, per
// pasted character, counted from the peak before it. It asserts nothing. Only an active window's
// focused field runs its caret, so it waits for the window to be active; bench/field_bench.sh runs it
// on Xvfb under openbox, as on a desktop.
//   field_bench [digits|lines]   8 MB of digits (the default) or of short lines ("a b" and a newline),
//                                10 s of focus
//   field_bench --smoke          100 000 digits and a fifth of a second, to keep the benchmark working
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

#include "app/Application.h"
#include "ui/Unit1.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TEdit.h"

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs the event loop for ms milliseconds.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const bool lines = argc > 1 && std::strcmp(argv[1], "lines") == 0;
    const qsizetype characters = smoke ? 100000 : 8 * 1024 * 1024;
    const int idleMs = smoke ? 200 : 10000;
    TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(Form1);
    Form1->show();
    Form1->activateWindow();
    QElapsedTimer clock;
    clock.start();
    while (!Form1->isActiveWindow() && clock.elapsed() < 10000)
        Wait(10);
    const bool active = Form1->isActiveWindow();

    // The paste, as from a mistaken copy.
    const long before = PeakKiB();
    const QString paste = (lines ? QStringLiteral("a b\n") : QStringLiteral("0123456789")).repeated(characters / 4 + 1).left(characters);
    clock.restart();
    Form1->Edit1->setFocus(Qt::MouseFocusReason);
    Form1->Edit1->insert(paste);
    QCoreApplication::processEvents();
    const double pasteMs = double(clock.nsecsElapsed()) / 1e6;
    const double perCharacter = double(PeakKiB() - before) * 1024 / double(characters);
    Wait(smoke ? 50 : 1000); // the paste's repaints settle

    // With the focus in the field, nothing else happening: the caret's timer ticks.
    const bool focused = Form1->Edit1->hasFocus();
    const double cpuBefore = CpuSeconds();
    clock.restart();
    Wait(idleMs);
    const double idleShare = (CpuSeconds() - cpuBefore) / (double(clock.nsecsElapsed()) / 1e9);

    // Tab away: until the next field has the focus and the window is painted.
    clock.restart();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(Form1->Edit1, &tab);
    Form1->repaint();
    const double tabMs = double(clock.nsecsElapsed()) / 1e6;

    // Compute, to the error box on the screen (Y1 is empty, so X1's text is the one named).
    double boxMs = -1;
    clock.restart();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->isVisible() && boxMs < 0) {
            boxMs = double(clock.nsecsElapsed()) / 1e6;
            box->close();
        }
    });
    poll.start(1);
    Form1->Button1->click();
    poll.stop();

    std::printf("%s on %s, the window %s, the field %s\n", lines ? "short lines" : "digits",
                qPrintable(QGuiApplication::platformName()), active ? "active" : "NOT ACTIVE",
                focused ? "focused" : "NOT FOCUSED");
    std::printf("%lld characters pasted in %.1f ms, %.1f bytes a character over the peak before\n",
                static_cast<long long>(characters), pasteMs, perCharacter);
    std::printf("focus in the field for %.1f s: %.2f %% of a core\n", idleMs / 1000.0, 100 * idleShare);
    std::printf("Tab away: %.1f ms; Compute to the error box: %.1f ms\n", tabMs, boxMs);
    return 0;
}

// How long the error box takes to open, and how much memory it takes, for a typed text of 1, 4 and
// 16 MB against one of a single character: the box made, shown and painted once, timed from the
// moment the failure's message exists. Each size runs in a process of its own, so that its peak
// memory is its own. It asserts nothing.
//   error_box_bench            the table (run with QT_QPA_PLATFORM=offscreen for no display)
//   error_box_bench --smoke    one small run of each step, to keep the benchmark working
//   error_box_bench --one N    one box for a text of N characters: prints "milliseconds peak-KiB base-KiB"
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/ErrorBox.h"
#include "platform/PlatformStart.h"

namespace {

long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int One(long characters)
{
    int argc = 1;
    char name[] = "error_box_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const long base = PeakKiB();
    // A text like a mistaken paste: words of digits and letters.
    const QString typed = QStringLiteral("0123456789abcde ").repeated(characters / 16 + 1).left(characters);
    const QString message = u'\'' + typed + QStringLiteral("' is not a valid integer value.");
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<QDialog> made(NewErrorBox(QStringLiteral("adder"), message, nullptr));
    QDialog& box = *made;
    box.show();
    QElapsedTimer waited;
    waited.start();
    while (!(box.windowHandle() && box.windowHandle()->isExposed())) {
        if (waited.elapsed() > 60000)
            return 1;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    box.repaint();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%.2f %ld %ld\n", ms, PeakKiB(), base);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    ProvideRuntimeFolder(); // for the runs it starts, too
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--one")
        return One(std::stol(args[1]));
    const bool smoke = args.size() == 1 && args[0] == "--smoke";
    const std::vector<long> sizes = smoke ? std::vector<long>{1, 100 * 1024}
                                          : std::vector<long>{1, 1024 * 1024, 4 * 1024 * 1024, 16 * 1024 * 1024};
    double firstMs = 0;
    long firstKiB = 0;
    std::printf("%12s %12s %10s %14s %10s %16s\n", "characters", "shown (ms)", "ratio", "peak RSS (KiB)", "ratio",
                "over start / text");
    for (const long size : sizes) {
        QProcess run;
        run.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--one"), QString::number(size)});
        if (!run.waitForFinished(600000) || run.exitCode() != 0) {
            std::fprintf(stderr, "error_box_bench: the run for %ld characters failed: %s\n", size,
                         run.readAllStandardError().constData());
            return 1;
        }
        double ms = 0;
        long kib = 0, base = 0;
        if (std::sscanf(run.readAllStandardOutput().constData(), "%lf %ld %ld", &ms, &kib, &base) != 3)
            return 1;
        if (size == 1) {
            firstMs = ms;
            firstKiB = kib;
        }
        // The box's memory over the process's start, against the text's own size in UTF-16.
        const double perText = double(kib - base) * 1024 / (2.0 * double(size));
        std::printf("%12ld %12.2f %10.1f %14ld %10.2f %16.2f\n", size, ms, ms / firstMs, kib, double(kib) / double(firstKiB),
                    size > 1 ? perText : 0.0);
    }
    return 0;
}

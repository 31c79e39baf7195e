// How long the error box takes to open, and how much memory it takes, for typed texts of 1, 4 and
// 16 MB of several shapes against one of a single character: the box made, shown and painted once,
// timed from the moment the failure's message exists. Each run is a process of its own, so that its
// peak memory is its own. It asserts nothing.
//   error_box_bench                  the table (run with QT_QPA_PLATFORM=offscreen for no display)
//   error_box_bench --smoke          one small run of each shape, to keep the benchmark working
//   error_box_bench --one SHAPE N    one box for a text of N characters of SHAPE: prints
//                                    "milliseconds peak-KiB base-KiB"
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/ErrorBox.h"
#include "platform/PlatformStart.h"

namespace {

// The shapes of a mistaken paste, each a unit repeated.
struct Shape {
    const char* name;
    const char16_t* unit;
};
constexpr Shape kShapes[] = {
    {"words", u"0123456789abcde "},
    {"short lines", u"a b\n"},
    {"newlines", u"\n"},
    {"one word", u"7"},
    {"mixed scripts", u"Жук e\u0301 \U0001F1F7\U0001F1FA \u0915\u094D\u0937 \u05E9\u05DC\u05D5\u05DD\r\n"},
};

long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int One(const Shape& shape, long characters)
{
    int argc = 1;
    char name[] = "error_box_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const long base = PeakKiB();
    const QString unit = QString::fromUtf16(shape.unit);
    const QString typed = unit.repeated(characters / unit.size() + 1).left(characters);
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

const Shape* ShapeNamed(const std::string& name)
{
    for (const Shape& shape : kShapes)
        if (name == shape.name)
            return &shape;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    ProvideRuntimeFolder(); // for the runs it starts, too
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--one" && ShapeNamed(args[1]))
        return One(*ShapeNamed(args[1]), std::stol(args[2]));
    const bool smoke = args.size() == 1 && args[0] == "--smoke";
    const std::vector<long> sizes = smoke ? std::vector<long>{100 * 1024}
                                          : std::vector<long>{1024 * 1024, 4 * 1024 * 1024, 16 * 1024 * 1024};
    const auto run = [&](const Shape& shape, long size, double& ms, long& kib, long& base) {
        QProcess one;
        one.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--one"), QString::fromUtf8(shape.name), QString::number(size)});
        if (!one.waitForFinished(600000) || one.exitCode() != 0) {
            std::fprintf(stderr, "error_box_bench: the run for %ld characters of %s failed: %s\n", size, shape.name,
                         one.readAllStandardError().constData());
            return false;
        }
        return std::sscanf(one.readAllStandardOutput().constData(), "%lf %ld %ld", &ms, &kib, &base) == 3;
    };
    double firstMs = 0;
    long firstKiB = 0, firstBase = 0;
    if (!run(kShapes[0], 1, firstMs, firstKiB, firstBase))
        return 1;
    std::printf("one character: %.2f ms, peak RSS %ld KiB\n", firstMs, firstKiB);
    std::printf("%-14s %10s %12s %10s %14s %10s %16s\n", "shape", "characters", "shown (ms)", "ratio", "peak RSS (KiB)",
                "ratio", "over start / text");
    for (const Shape& shape : kShapes)
        for (const long size : sizes) {
            double ms = 0;
            long kib = 0, base = 0;
            if (!run(shape, size, ms, kib, base))
                return 1;
            // The box's memory over the process's start, against the text's own size in UTF-16.
            const double perText = double(kib - base) * 1024 / (2.0 * double(size));
            std::printf("%-14s %10ld %12.2f %10.1f %14ld %10.2f %16.2f\n", shape.name, size, ms, ms / firstMs, kib,
                        double(kib) / double(firstKiB), perText);
            std::fflush(stdout);
        }
    return 0;
}

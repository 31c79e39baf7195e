// Grabs the adder's window from the X server, as the screen shows it, and measures the legibility
// of its drawing (tests/ui/Legibility.h). Prints each label or line that falls short; on any, keeps
// the grab at SCREENSHOT and exits 1.
// Usage: theme_check WINDOW_ID SCREENSHOT.png
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include "../ui/Legibility.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID SCREENSHOT.png\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const WId window = std::strtoul(argv[1], nullptr, 0);
    const QImage grab = QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
    if (grab.width() < kClientWidth || grab.height() < kClientHeight) {
        std::fprintf(stderr, "theme_check: the window is %d x %d, smaller than the drawing\n", grab.width(), grab.height());
        return 1;
    }
    int labels = 0, lines = 0;
    const QStringList faint = legibility::FaintLabels(grab, &labels) + legibility::FaintLines(grab, &lines);
    std::printf("%d labels and %d lines measured\n", labels, lines);
    for (const QString& item : faint)
        std::printf("faint: %s\n", qPrintable(item));
    if (faint.isEmpty() && labels == 33 && lines >= 60)
        return 0;
    grab.save(QString::fromLocal8Bit(argv[2]), "PNG");
    std::printf("screenshot kept in %s\n", argv[2]);
    return 1;
}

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
    QStringList faint = legibility::FaintLabels(grab, &labels) + legibility::FaintLines(grab, &lines);
    std::printf("%d labels and %d lines measured\n", labels, lines);
    // The X2 field (Edit3, 41 x 32 at 8,448), which has no focus: its frame stands out from the face
    // left of it, and its inside is light where the face is, dark only where the face is dark.
    const QColor face = grab.pixelColor(4, 470), frame = grab.pixelColor(8, 470), inside = grab.pixelColor(38, 456);
    const auto light = [](const QColor& c) { return legibility::Contrast(c, Qt::black) > 10; };
    std::printf("field: frame %s, inside %s, face %s: frame %.2f:1 against the face\n", qPrintable(frame.name()),
                qPrintable(inside.name()), qPrintable(face.name()), legibility::Contrast(frame, face));
    if (legibility::Contrast(frame, face) < 3.0)
        faint << QStringLiteral("the field's frame");
    if (light(inside) != light(face))
        faint << QStringLiteral("the field's inside does not match the face's look");
    for (const QString& item : faint)
        std::printf("faint: %s\n", qPrintable(item));
    if (faint.isEmpty() && labels == 33 && lines >= 60)
        return 0;
    grab.save(QString::fromLocal8Bit(argv[2]), "PNG");
    std::printf("screenshot kept in %s\n", argv[2]);
    return 1;
}

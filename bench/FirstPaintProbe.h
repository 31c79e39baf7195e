#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

// Watches for the first paint in a window. Once that frame is out (the zero timer runs
// after the whole paint and flush), it prints two lines and ends the event loop:
//   painted MAXRSS_KIB
//   repaint REPAINT_1X_MS REPAINT_2X_MS
// The first goes out at once, so that a reader can time the first frame by it. The repaint figures
// are the mean time of a full render of the window into an image at device-pixel ratios 1 and 2.
// With PROBE_FIRST_FRAME_ONLY set in the environment it prints only the first line and ends the
// process there, so that an instruction count stops at the first frame, without the teardown.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QCoreApplication& app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint) {
            // The first widget painted in a window: its siblings paint in the same pass.
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                seen_ = true;
                QWidget* window = widget->window();
                QTimer::singleShot(0, window, [window] { Report(window); });
            }
        }
        return false;
    }

private:
    static double RepaintMs(QWidget* window, qreal dpr)
    {
        QImage image(window->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        window->render(&image); // the first one fills caches
        constexpr int kRounds = 20;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kRounds; ++i)
            window->render(&image);
        return clock.nsecsElapsed() / 1e6 / kRounds;
    }

    static void Report(QWidget* window)
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("painted %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        if (std::getenv("PROBE_FIRST_FRAME_ONLY")) // as under callgrind, where the repaints would swamp start-up
            std::_Exit(0);
        const double one = RepaintMs(window, 1), two = RepaintMs(window, 2);
        std::printf("repaint %.3f %.3f\n", one, two);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool seen_ = false;
};

// The window's paint path, on Qt's offscreen platform:
//   - a full repaint of the main window into an image at device-pixel ratios 1 and 2, against a bare
//     window of the same size (goal: within one 60 Hz frame, 16.7 ms, at 2x: the window does not animate);
//   - growth: the drawing built from its table tiled 1, 2, 4 and 8 times, timed as it is built, as it
//     is first painted (every item drawn) and as it is repainted; each should grow no faster than
//     the number of items. The copies are stacked a few pixels apart on a surface of one size, so
//     that the count of items grows while the area painted does not.
// The last lines print the ratios and the cost per item.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "app/Application.h"
#include "ui/layout/Layout.h"
#include "ui/controls/TDrawing.h"
#include "ui/Unit1.h"

namespace {

void Render(QWidget& widget, QImage& image) { widget.render(&image); }

QImage Sheet(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

void BM_RepaintAdder(benchmark::State& state)
{
    const qreal ratio = qreal(state.range(0));
    QImage image = Sheet(Form1->size(), ratio);
    Render(*Form1, image); // the first render lays out the labels' text
    for (auto _ : state)
        Render(*Form1, image);
}

void BM_RepaintBare(benchmark::State& state)
{
    const qreal ratio = qreal(state.range(0));
    QWidget bare;
    bare.resize(Form1->size());
    bare.setAutoFillBackground(true);
    QImage image = Sheet(bare.size(), ratio);
    Render(bare, image);
    for (auto _ : state)
        Render(bare, image);
}

constexpr int kTileStep = 8; // pixels between stacked copies
constexpr int kMostTiles = 8;

// The drawing's rows, tiled: copies stacked kTileStep pixels apart, each painted over the last.
std::vector<TDrawnRow> Tiled(int tiles)
{
    std::vector<TDrawnRow> rows;
    for (int t = 0; t < tiles; ++t)
        for (TDrawnRow row : kDrawing) {
            row.Left += t * kTileStep;
            row.Top += t * kTileStep;
            rows.push_back(row);
        }
    return rows;
}

std::unique_ptr<TDrawing> Built(const std::vector<TDrawnRow>& rows, int)
{
    auto drawing = std::make_unique<TDrawing>(rows);
    drawing->setFixedSize(kClientWidth + kMostTiles * kTileStep, kClientHeight + kMostTiles * kTileStep);
    return drawing;
}

void BM_DrawingBuild(benchmark::State& state)
{
    const int tiles = int(state.range(0));
    const auto rows = Tiled(tiles);
    for (auto _ : state)
        benchmark::DoNotOptimize(Built(rows, tiles));
    state.counters["items"] = double(rows.size());
}

void BM_DrawingFirstPaint(benchmark::State& state)
{
    const int tiles = int(state.range(0));
    const auto rows = Tiled(tiles);
    QImage image = Sheet(Built(rows, tiles)->size(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = Built(rows, tiles);
        state.ResumeTiming();
        Render(*drawing, image);
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = double(rows.size());
}

void BM_DrawingRepaint(benchmark::State& state)
{
    const int tiles = int(state.range(0));
    const auto rows = Tiled(tiles);
    auto drawing = Built(rows, tiles);
    QImage image = Sheet(drawing->size(), 1);
    Render(*drawing, image);
    for (auto _ : state)
        Render(*drawing, image);
    state.counters["items"] = double(rows.size());
}

BENCHMARK(BM_RepaintAdder)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintBare)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingBuild)->RangeMultiplier(2)->Range(1, kMostTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingFirstPaint)->RangeMultiplier(2)->Range(1, kMostTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingRepaint)->RangeMultiplier(2)->Range(1, kMostTiles)->Unit(benchmark::kMicrosecond);

void PrintSummary(const BestRunReporter& r)
{
    const auto at = [&](const std::string& name) { return r.Time(name); }; // microseconds
    for (int ratio : {1, 2}) {
        const double adder = at("BM_RepaintAdder/" + std::to_string(ratio));
        const double bare = at("BM_RepaintBare/" + std::to_string(ratio));
        if (adder > 0 && bare > 0)
            std::printf("repaint at %dx: adder %.3f ms, bare window %.3f ms, ratio %.2f (one 60 Hz frame: 16.7 ms)\n",
                        ratio, adder / 1000, bare / 1000, adder / bare);
    }
    for (const char* kind : {"BM_DrawingBuild", "BM_DrawingFirstPaint", "BM_DrawingRepaint"}) {
        const double one = at(std::string(kind) + "/1");
        if (one <= 0)
            continue;
        std::printf("%-21s", kind + 3);
        for (int tiles : {1, 2, 4, 8}) {
            const std::string name = std::string(kind) + "/" + std::to_string(tiles);
            const double us = at(name), items = r.Counter(name, "items");
            if (us > 0 && items > 0)
                std::printf("  x%d: %.2fx, %.3f us/item", tiles, us / one, us / items);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.Initialize();
    app.CreateForm(Form1);
    Form1->show();
    QApplication::processEvents();

    // Repetitions interleaved, so a burst of load on the machine hits every benchmark alike.
    BestRunReporter reporter;
    if (const int code = RunBenchmarks(argc, argv,
                                       {"--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=10",
                                        "--benchmark_min_time=0.05"},
                                       reporter))
        return code;
    PrintSummary(reporter);
    return 0;
}

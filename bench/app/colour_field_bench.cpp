// The colour pane's field in hue mode at its usual size (348 x 213): the
// pixel routine and the gradient-band routine, beside the same rectangle
// filled by one painter with two linear gradients (white to the hue across,
// clear to black downwards) in the same run.
#include "bench_app.h"
#include "core/state_worker.h"
#include "ui/frmColorPicker.h"

#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int W = 348, H = 213;

frmColorPicker& Volet() {
    static std::unique_ptr<frmColorPicker> pane = [] {
        bench::EnsureGuiApplication();
        mod_Declaration::SansThread = true;
        auto p = std::make_unique<frmColorPicker>();
        p->resize(W + 52, H + 387); // a 400 x 600 pane
        p->Form_Resize();
        return p;
    }();
    return *pane;
}

void BM_ChampTeintePixels(benchmark::State& state) {
    frmColorPicker& pane = Volet();
    for (auto _ : state) benchmark::DoNotOptimize(pane.DessinerChampTeinte({200, 100, 100}));
}
BENCHMARK(BM_ChampTeintePixels)->Unit(benchmark::kMicrosecond);

void BM_ChampTeinteBandes(benchmark::State& state) {
    frmColorPicker& pane = Volet();
    for (auto _ : state) benchmark::DoNotOptimize(pane.DessinerChampTeinteRapide({200, 100, 100}));
}
BENCHMARK(BM_ChampTeinteBandes)->Unit(benchmark::kMicrosecond);

// The anchor: one image, one painter, two gradients.
void BM_ChampTeinteDeuxDegrades(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const QColor teinte = QColor::fromHsv(200, 255, 255);
    for (auto _ : state) {
        QImage image(W, H, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient travers(0, 0, W, 0);
        travers.setColorAt(0, Qt::white);
        travers.setColorAt(1, teinte);
        p.fillRect(0, 0, W, H, travers);
        QLinearGradient bas(0, 0, 0, H);
        bas.setColorAt(0, QColor(0, 0, 0, 0));
        bas.setColorAt(1, Qt::black);
        p.fillRect(0, 0, W, H, bas);
        p.end();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_ChampTeinteDeuxDegrades)->Unit(benchmark::kMicrosecond);

} // namespace

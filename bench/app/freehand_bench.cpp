// A freehand stroke of 3,000 processed moves on a 1600 x 1000 canvas: the
// time of the moves 2,900 to 3,000, each refitting the whole point list,
// rewriting the nodes and drawing the preview over the cached view; beside
// it the fit of the same 3,000 points alone, which every move has to do.
#include "app/bench_canvas.h"
#include "brushes/mod_Calli_FreeHand.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_ApproximationBezier.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

namespace D = mod_Declaration;
using mod_ApproximationBezier::PointsContour;

constexpr int kMoves = 3000, kMesures = 100;

// The pointer of move k: a wave across the canvas (canvas pixels).
void Pointeur(int k, float& x, float& y) {
    x = 50.0f + 0.5f * float(k);
    y = 500.0f + 200.0f * std::sin(float(k) / 50.0f);
}

void Deplacer(int k) {
    float x = 0, y = 0;
    Pointeur(k, x, y);
    D::SourisX = x;
    D::SourisY = y;
    mod_Calli_FreeHand::TracerMainLevee(x, y);
    D::SourisPixelX = int32_t(std::lround(x));
    D::SourisPixelY = int32_t(std::lround(y));
}

void Preparer() {
    bench::PreparerCanevasBlanc(QSize(1600, 1000));
    D::ModeOutil = tool_modes::OutilMainLevee;
    D::TypePoignee = 0;
    D::EpaisseurBordure = 2;
    Pointeur(0, D::SourisX, D::SourisY);
    D::SourisPixelX = int32_t(std::lround(D::SourisX));
    D::SourisPixelY = int32_t(std::lround(D::SourisY));
    mod_Calli_FreeHand::DebuterMainLevee();
}

void Finir() {
    PointsContour.clear();
    mod_ApproximationBezier::SegmentsContour.clear();
    bench::LibererCanevas();
}

void BM_FreehandMovesAfter2900(benchmark::State& state) {
    Preparer();
    for (int k = 1; k <= kMoves - kMesures; ++k) Deplacer(k);
    const std::vector<PointF> points = PointsContour;
    const float dx = D::DernierPointX, dy = D::DernierPointY;
    for (auto _ : state) {
        state.PauseTiming();
        PointsContour = points;
        D::DernierPointX = dx;
        D::DernierPointY = dy;
        state.ResumeTiming();
        for (int k = kMoves - kMesures + 1; k <= kMoves; ++k) Deplacer(k);
    }
    state.SetItemsProcessed(state.iterations() * kMesures);
    Finir();
}
BENCHMARK(BM_FreehandMovesAfter2900)->Unit(benchmark::kMillisecond);

// The anchor: one fit of the 3,000 points of the same stroke.
void BM_FitOf3000PointsAlone(benchmark::State& state) {
    Preparer();
    for (int k = 1; k <= kMoves; ++k) Deplacer(k);
    const std::vector<PointF> points = PointsContour;
    for (auto _ : state) {
        PointsContour = points;
        mod_ApproximationBezier::ApproximerContour(70, 0.1);
        benchmark::DoNotOptimize(mod_ApproximationBezier::SegmentsContour.data());
    }
    state.SetItemsProcessed(state.iterations());
    Finir();
}
BENCHMARK(BM_FitOf3000PointsAlone)->Unit(benchmark::kMillisecond);

} // namespace

// A 64 x 64 zone drawn and presented on a 1920 x 1080 canvas: the first
// frame after a rest, when the buffer copies its pixels back from the
// presented picture, and beside it the same frame on a canvas in use.
#include "app/bench_canvas.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"

#include <QRegion>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

void DessinerZone(benchmark::State& state, bool apresRepos) {
    bench::PreparerCanevasBlanc(QSize(1920, 1080));
    mod_Tracer::Redessiner(false);
    const QRect zone(100, 100, 64, 64);
    int couleur = 0;
    for (auto _ : state) {
        if (apresRepos) {
            state.PauseTiming();
            if (!mod_Tracer::ReposerCanvas()) state.SkipWithError("the canvas did not rest");
            state.ResumeTiming();
        }
        {
            auto verrou = mod_Tracer::VerrouCanvas();
            D::GraphicsCanvas.FillPixels(zone, QColor::fromHsv(couleur++ % 360, 200, 200));
        }
        mod_Tracer::AfficherZoneTampon(QRegion(zone));
    }
    bench::LibererCanevas();
}

void BM_ZoneApresRepos(benchmark::State& state) { DessinerZone(state, true); }
void BM_ZoneCanevasEnUsage(benchmark::State& state) { DessinerZone(state, false); }

} // namespace

BENCHMARK(BM_ZoneApresRepos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoneCanevasEnUsage)->Unit(benchmark::kMillisecond);

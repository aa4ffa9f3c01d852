// The colour picker builds its field and bar off screen: a 256 x 256 field
// from raw 24-bit rows, gradient strips, and the embossed and transparent
// copies of its markers. Each should take well under a frame.
#include "app/bench_app.h"
#include "core/cMemDC.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_ChampDepuisRangs(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const int cote = int(state.range(0));
    cMemDC dc;
    dc.Init(cote, cote);
    std::vector<uint8_t> rangs(size_t((cote * 3 + 3) / 4 * 4) * size_t(cote));
    for (size_t i = 0; i < rangs.size(); ++i) rangs[i] = uint8_t(i * 7);
    for (auto _ : state) {
        dc.SetDIBits(0, 0, cote, cote, rangs);
        benchmark::DoNotOptimize(dc.hdc());
    }
}
BENCHMARK(BM_ChampDepuisRangs)->Arg(256);

void BM_Degrade(benchmark::State& state) {
    bench::EnsureGuiApplication();
    cMemDC dc;
    dc.Init(20, 256);
    for (auto _ : state) {
        dc.FillGradient(0, 0, -1, -1, 0x0000FF, 0xFF0000, true);
        benchmark::DoNotOptimize(dc.hdc());
    }
}
BENCHMARK(BM_Degrade);

void BM_CopiesDuMarqueur(benchmark::State& state) {
    bench::EnsureGuiApplication();
    cMemDC marqueur, champ;
    marqueur.Init(32, 32);
    marqueur.Cls(0xFFFFFF);
    marqueur.DrawEllipse(4, 4, 28, 28, 0);
    champ.Init(256, 256);
    for (auto _ : state) {
        marqueur.TransBlt(champ.hdc(), 100, 100, 0, 0, 0, 0, 0xFFFFFF);
        marqueur.DisabledBlt(champ.hdc(), 10, 10, 0, 0, 0, 0, 0xFFFFFF, 0xFFFFFF, 0x808080);
        benchmark::DoNotOptimize(champ.hdc());
    }
}
BENCHMARK(BM_CopiesDuMarqueur);

} // namespace

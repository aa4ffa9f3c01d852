// The picture every Tarnwick benchmark runs on: 6000 x 4000 pixels, a smooth
// gradient with some texture so that no branch is trivially predicted.
#ifndef BENCH_TARNWICK_PICTURES_H
#define BENCH_TARNWICK_PICTURES_H

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace bench {

constexpr int32_t kWidth = 6000;
constexpr int32_t kHeight = 4000;

inline std::vector<uint8_t> MakePicture(int32_t w = kWidth, int32_t h = kHeight) {
    std::vector<uint8_t> p(size_t(w) * h * 4);
    uint32_t seed = 12345;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            uint8_t* q = &p[(size_t(y) * w + x) * 4];
            q[0] = uint8_t((x * 255 / w + (seed >> 24) % 16) & 0xFF);
            q[1] = uint8_t((y * 255 / h + (seed >> 16) % 16) & 0xFF);
            q[2] = uint8_t(((x + y) * 255 / (w + h)) & 0xFF);
            q[3] = 255;
        }
    return p;
}

// Makes the left half of a picture unselected (alpha 0), the right half
// keeping its alpha: the selection the filters with a selection-only mode use.
inline void UnselectLeftHalf(std::vector<uint8_t>& selection, int32_t w = kWidth, int32_t h = kHeight) {
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w / 2; ++x) selection[(size_t(y) * w + x) * 4 + 3] = 0;
}

// Reports time per megapixel: set after the benchmark loop.
inline void ReportMegapixels(benchmark::State& state, int32_t w = kWidth, int32_t h = kHeight) {
    state.counters["Mpix/s"] = benchmark::Counter(double(w) * h / 1e6 * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
    state.counters["s/Mpix"] = benchmark::Counter(double(w) * h / 1e6 * double(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Times `call()` once per round on the benchmark picture, keeping the writes
// to `output` from being optimised away, and reports the megapixel rate.
template <typename Call>
void TimePicture(benchmark::State& state, const uint8_t* output, Call call) {
    for (auto _ : state) {
        call();
        benchmark::DoNotOptimize(output);
        benchmark::ClobberMemory();
    }
    ReportMegapixels(state);
}

} // namespace bench

#endif

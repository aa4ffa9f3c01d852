// Writing and reading the raw pixel file of a 6000 x 4000 picture, the size of
// a camera photo parked between pixel-edit steps.
#include "core/mod_Api.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kWidth = 6000;
constexpr int32_t kHeight = 4000;

std::vector<uint8_t> Picture() {
    // Four bytes per pixel plus one extra byte: 6000 x 4 x 4000 + 1 = 96,000,001. The cast comes
    // first so that the whole product is computed as size_t.
    std::vector<uint8_t> bytes(size_t(kWidth) * 4 * kHeight + 1);
    // Since 31 is odd, the low byte runs through all 256 values before repeating, so the file
    // holds varied bytes that are the same on every run.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 31);
    return bytes;
}

void BM_SauverPixels(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/CurImage.dat";
    const std::vector<uint8_t> bytes = Picture();
    for (auto _ : state) mod_Api::SauverPixels(bytes, path, kWidth, kHeight);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_SauverPixels)->Unit(benchmark::kMillisecond);

void BM_ChargerPixels(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/CurImage.dat";
    // Written once, before the timed loop, so that the iterations measure reading alone.
    mod_Api::SauverPixels(Picture(), path, kWidth, kHeight);
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        int32_t width = 0, height = 0;
        if (!mod_Api::ChargerPixels(bytes, path, width, height)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ChargerPixels)->Unit(benchmark::kMillisecond);

} // namespace

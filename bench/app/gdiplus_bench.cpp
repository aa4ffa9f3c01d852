// Locking a full-size working picture into the pixel byte array and writing
// it back: every filter pass and brush stroke pays for this copy.
#include "core/mGDIPlus.h"
#include "core/mod_GDI.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QImage WorkingPicture() {
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
    picture.fill(qRgba(30, 60, 90, 255));
    return picture;
}

void SetPixelBytes(benchmark::State& state) {
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
}

// Copy out only (unlocked at once).
void BM_LockCopy(benchmark::State& state) {
    QImage picture = WorkingPicture();
    std::vector<uint8_t> bytes;
    mGDIPlus::BitmapData lock;
    for (auto _ : state) {
        mod_GDI::VerrouillerBitmapTableau(bytes, picture, lock, kWidth, kHeight, true);
        benchmark::DoNotOptimize(bytes.data());
    }
    SetPixelBytes(state);
}
BENCHMARK(BM_LockCopy)->Unit(benchmark::kMillisecond);

// Lock, then write the array back into the picture.
void BM_LockUnlock(benchmark::State& state) {
    QImage picture = WorkingPicture();
    std::vector<uint8_t> bytes;
    mGDIPlus::BitmapData lock;
    for (auto _ : state) {
        mod_GDI::VerrouillerBitmapTableau(bytes, picture, lock, kWidth, kHeight, false);
        bytes[0] ^= 1;
        benchmark::DoNotOptimize(mod_GDI::UnlockBitmapArray(picture, lock));
    }
    SetPixelBytes(state);
}
BENCHMARK(BM_LockUnlock)->Unit(benchmark::kMillisecond);

} // namespace

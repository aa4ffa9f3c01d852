// Seam carving of a 1920 x 1280 picture by 20 % (384 seams), narrower and
// wider: the program's run (copies, turns, library calls, crops), the bare
// library loop for the same seams, and liblqr (GIMP's Liquid Rescale) on the
// same picture and sizes. One thread throughout.
#include "bench_app.h"

#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "core/state_resources.h"
#include "canvas/state_canvas.h"
#include "filters/seamcarving/mod_SeamCarving.h"
#include "filters/seamcarving/state_seamcarving.h"
#include "tarnwick/tarnwick.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <vector>

#ifdef QB_BENCH_LQR
#include <lqr.h>
#endif

namespace {

namespace D = mod_Declaration;

constexpr int32_t kW = 1920, kH = 1280, kSeams = 384;

// A picture with edges and texture for the seams to avoid.
QImage Picture() {
    QImage image(kW, kH, QImage::Format_ARGB32);
    for (int32_t y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = 0; x < kW; ++x) {
            // A checkerboard of 40-pixel squares gives the edges, the two modulo terms the
            // texture. The sum peaks at 120 + 59 + 30 = 209, so v fits a channel; green and blue
            // add a ramp and need the % 256.
            const int v = ((x / 40 + y / 40) % 2) * 120 + (x * 7 + y * 13) % 60 + (x * y) % 31;
            row[x] = qRgba(v, (v + x / 8) % 256, (v + y / 8) % 256, 255);
        }
    }
    return image;
}

// Puts the shared state back to the starting picture before each run, since the run leaves its
// result in curImage. The assignment only shares the pixels; Qt copies them at the first write, so
// the source stays intact.
void Preparer(const QImage& image) {
    D::curImage = image;
    D::ImageLargeur = kW;
    D::ImageHauteur = kH;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::ImageAffLargeur = kW;
    D::ImageAffHauteur = kH;
    QImage marques(kW, kH, QImage::Format_ARGB32);
    marques.fill(Qt::transparent);
    D::ImageMarques = marques;
    D::ArretFiltre.store(0);
    D::SansThread = true;
}

void BM_SeamCarvingRun(benchmark::State& state) {
    bench::EnsureGuiApplication();
    TW_SetThreadCount(1);
    const QImage image = Picture();
    const int32_t cible = int32_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Preparer(image);
        state.ResumeTiming();
        D::LargeurCible = cible;
        D::HauteurCible = kH;
        D::ActionEnCours = true;
        mod_SeamCarving::Redimensionner();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
    // Checked once after the loop: a run that ended without reaching the target would otherwise
    // report a time for work not done.
    if (D::curImage.width() != cible) state.SkipWithError("wrong width");
}
BENCHMARK(BM_SeamCarvingRun)->Arg(kW - kSeams)->Arg(kW + kSeams)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same seams by the library alone, on buffers made once.
void BM_SeamCarvingBareLoop(benchmark::State& state) {
    TW_SetThreadCount(1);
    const QImage image = Picture();
    const bool elargir = state.range(0) > kW;
    const size_t n = size_t(kW) * kH;
    std::vector<uint8_t> source(n * 4 + 1);
    // One copy is enough because 32-bit rows have no padding: 1920 x 4 = 7680 bytes each.
    std::memcpy(source.data(), image.constBits(), n * 4);
    for (auto _ : state) {
        state.PauseTiming();
        // The library calls work in these buffers, so each iteration starts from new copies made
        // off the clock. grey begins as the colour picture because SC_Gris gets a single buffer to
        // work in.
        std::vector<uint8_t> picture = source, grey = source, marks(n * 4 + 1, 0);
        std::vector<int32_t> energy(n + 1), costs(n + 1);
        state.ResumeTiming();
        SC_Gris(grey.data(), kW, kH);
        SC_EnergyMap(energy.data(), grey.data(), marks.data(), kW, kH);
        int32_t seam = 0, top = 0;
        SC_SeamMap(costs.data(), energy.data(), &seam, nullptr, 2, kW, kH, kW - 1, kH - 1);
        if (!elargir) {
            // The first seam is taken outside the loop, from the full cost map; the loop then does
            // seams 2 to 384 with updates, 384 in all.
            SC_SeamMapBack(picture.data(), marks.data(), costs.data(), energy.data(), seam, &top, kW, kH, kW - 1,
                           kH - 1);
            for (int32_t i = 2; i <= kSeams; ++i) {
                // seam and top carry over from call to call, so the update must come before the
                // next SC_SeamMapBack. The last column shrinks with i: 1918 for the second seam,
                // 1536 for the last.
                SC_SeamMapUpDate(costs.data(), energy.data(), &seam, &top, 2, kW, kH, kW - i, kH - 1, 1);
                SC_SeamMapBack(picture.data(), marks.data(), costs.data(), energy.data(), seam, &top, kW, kH, kW - i,
                               kH - 1);
            }
        } else {
            const int32_t wide = kW + kSeams;
            std::vector<int32_t> seams(size_t(kSeams) * kH + 1), insertions(n + 1, 0);
            std::vector<uint8_t> widened(size_t(wide) * kH * 4 + 1, 0);
            // Row by row, because the row lengths differ: 7680 bytes in source, 9216 in widened.
            // The 384 columns on the right stay zero for now.
            for (int32_t y = 0; y < kH; ++y)
                std::memcpy(&widened[size_t(y) * wide * 4], &source[size_t(y) * kW * 4], size_t(kW) * 4);
            SC_ExpandBack(seams.data(), kSeams, costs.data(), energy.data(), seam, kW, kH, kW - 1, kH - 1, 0);
            for (int32_t i = 2; i <= kSeams; ++i) {
                // i - 2 is the zero-based number of the seam recorded just before, and the next
                // line passes i - 1 for the present one: for i = 2 these are 0 and 1.
                SC_ExpandUpDate(costs.data(), energy.data(), &seam, seams[size_t(i - 2)], 2, kW, kH, kW - i, kH - 1);
                SC_ExpandBack(seams.data(), kSeams, costs.data(), energy.data(), seam, kW, kH, kW - i, kH - 1, i - 1);
            }
            SC_PopulateData(seams.data(), kSeams, insertions.data(), widened.data(), kW, kH, wide);
            benchmark::DoNotOptimize(widened.data());
        }
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_SeamCarvingBareLoop)->Arg(kW - kSeams)->Arg(kW + kSeams)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef QB_BENCH_LQR
void BM_SeamCarvingLiquidRescale(benchmark::State& state) {
    const QImage image = Picture().convertToFormat(QImage::Format_RGB888);
    const int32_t cible = int32_t(state.range(0));
    const size_t octets = size_t(kW) * kH * 3;
    for (auto _ : state) {
        state.PauseTiming();
        // The carver takes the buffer and frees it.
        auto* buffer = static_cast<guchar*>(g_malloc(octets));
        // Copied by row, since QImage aligns its rows to four bytes while the carver's buffer is
        // packed.
        for (int32_t y = 0; y < kH; ++y) std::memcpy(buffer + size_t(y) * kW * 3, image.constScanLine(y), size_t(kW) * 3);
        LqrCarver* carver = lqr_carver_new(buffer, kW, kH, 3);
        state.ResumeTiming();
        lqr_carver_init(carver, 1, 0);
        lqr_carver_resize(carver, cible, kH);
        benchmark::DoNotOptimize(lqr_carver_get_width(carver));
        state.PauseTiming();
        lqr_carver_destroy(carver);
        // The clock is restarted after the untimed clean-up because the next iteration begins with
        // PauseTiming, which needs a running timer.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SeamCarvingLiquidRescale)->Arg(kW - kSeams)->Arg(kW + kSeams)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

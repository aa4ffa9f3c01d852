// Seam carving, thinning and the 3D transforms on the benchmark picture.
#include "tarnwick/tarnwick.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "tarnwick/bench_pictures.h"

namespace {

// The maps of one seam-carving job, prepared as the program prepares them.
struct SeamJob {
    // Declared before energy and costs, whose sizes are computed from w and h. Members are
    // initialised in declaration order, so moving this line down would size the maps from unset
    // values.
    int32_t w, h;
    std::vector<uint8_t> picture, marks;
    std::vector<int32_t> energy, costs;
    // seam is set by SC_SeamMap and passed to the tracing calls; top is handed to them by address.
    int32_t seam = 0, top = 0;

    SeamJob(const std::vector<uint8_t>& source, int32_t width, int32_t height)
        : w(width), h(height), picture(source), marks(source.size(), 0), energy(size_t(w) * h),
          costs(size_t(w) * h) {
        // The grey conversion works in place, so it gets its own copy and picture keeps its
        // colours for the removal step.
        std::vector<uint8_t> grey = source;
        SC_Gris(grey.data(), w, h);
        SC_EnergyMap(energy.data(), grey.data(), marks.data(), w, h);
        // Needs the energy map from the call before, which in turn needs the grey picture. The
        // last two arguments are the last column and row, 5999 and 3999 here.
        SC_SeamMap(costs.data(), energy.data(), &seam, nullptr, 1, w, h, w - 1, h - 1);
    }
};

// Grey, energy and the full cumulative map of the whole picture.
void BM_SeamCarvingFirstMap(benchmark::State& state) {
    const auto source = bench::MakePicture();
    for (auto _ : state) {
        SeamJob job(source, bench::kWidth, bench::kHeight);
        benchmark::DoNotOptimize(job.seam);
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_SeamCarvingFirstMap)->Unit(benchmark::kMillisecond);

// Removing 20 seams one after the other (band update and trace), on the
// whole 6000 x 4000 picture.
void BM_SeamCarvingRemove20(benchmark::State& state) {
    constexpr int32_t kSeams = 20;
    const auto source = bench::MakePicture();
    for (auto _ : state) {
        // Keeps the copies and the first full map out of the time, as BM_SeamCarvingFirstMap
        // measures those.
        state.PauseTiming();
        SeamJob job(source, bench::kWidth, bench::kHeight);
        state.ResumeTiming();
        int32_t last = job.w - 1;
        // The first seam comes straight from the map built by the constructor. The loop therefore
        // starts at 2, and its 19 rounds bring the total to 20.
        SC_SeamMapBack(job.picture.data(), job.marks.data(), job.costs.data(), job.energy.data(), job.seam, &job.top,
                       job.w, job.h, last, job.h - 1);
        for (int32_t s = 2; s <= kSeams; ++s) {
            // The picture is one column narrower after each removal, so last goes from 5999 down
            // to 5980. job.w is still passed unchanged beside it.
            --last;
            SC_SeamMapUpDate(job.costs.data(), job.energy.data(), &job.seam, &job.top, 1, job.w, job.h, last,
                             job.h - 1, 1);
            SC_SeamMapBack(job.picture.data(), job.marks.data(), job.costs.data(), job.energy.data(), job.seam,
                           &job.top, job.w, job.h, last, job.h - 1);
        }
        benchmark::DoNotOptimize(job.picture.data());
    }
}
BENCHMARK(BM_SeamCarvingRemove20)->Unit(benchmark::kMillisecond);

// Marking 20 seams and inserting them into a picture 20 columns wider.
void BM_SeamCarvingInsert20(benchmark::State& state) {
    constexpr int32_t kSeams = 20;
    const int32_t w = bench::kWidth, h = bench::kHeight, wide = w + kSeams;
    const auto source = bench::MakePicture();
    std::vector<uint8_t> widened(size_t(wide) * h * 4);
    for (auto _ : state) {
        state.PauseTiming();
        SeamJob job(source, w, h);
        // Copied row by row because the row lengths differ: 24,000 bytes go into rows of 24,080,
        // and the last 20 pixels of each row are not touched here.
        for (int32_t y = 0; y < h; ++y)
            std::memcpy(&widened[size_t(y) * wide * 4], &source[size_t(y) * w * 4], size_t(w) * 4);
        std::vector<int32_t> seams(size_t(h) * kSeams), insertions(size_t(w) * h, 0);
        state.ResumeTiming();
        SC_ExpandBack(seams.data(), kSeams, job.costs.data(), job.energy.data(), job.seam, w, h, w - 1, h - 1, 0);
        for (int32_t i = 2; i <= kSeams; ++i) {
            // seams[i - 2] is read after the SC_ExpandBack call with index i - 2 has run: i = 2
            // reads seams[0], recorded by the call with index 0. The last column stays w - 1,
            // since marking does not shrink the picture.
            SC_ExpandUpDate(job.costs.data(), job.energy.data(), &job.seam, seams[i - 2], 1, w, h, w - 1, h - 1);
            SC_ExpandBack(seams.data(), kSeams, job.costs.data(), job.energy.data(), job.seam, w, h, w - 1, h - 1,
                          i - 1);
        }
        // Runs once, after the 20 seams are recorded; widened must already hold the original rows.
        SC_PopulateData(seams.data(), kSeams, insertions.data(), widened.data(), w, h, wide);
        benchmark::DoNotOptimize(widened.data());
    }
}
BENCHMARK(BM_SeamCarvingInsert20)->Unit(benchmark::kMillisecond);

// Thinning of a thresholded picture (blue 255 where the picture is bright).
void BM_Thinning(benchmark::State& state) {
    auto source = bench::MakePicture();
    for (size_t i = 0; i < source.size(); i += 4) {
        // A pixel is set when blue exceeds 128 or bit 5 of green is on, which adds horizontal
        // bands: blue 50 with green 40 gives 255, but with green 70 it gives 0. Alpha is left
        // alone.
        const uint8_t v = source[i] > 128 || (source[i + 1] & 32) ? 255 : 0;
        source[i] = source[i + 1] = source[i + 2] = v;
    }
    std::vector<uint8_t> picture(source.size());
    int32_t progress = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Thinning overwrites its input, so each round needs a fresh copy; without it, later
        // rounds would time an already thinned picture.
        picture = source;
        state.ResumeTiming();
        MORPH_Thinning(picture.data(), bench::kWidth, bench::kHeight, &progress);
        benchmark::DoNotOptimize(picture.data());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_Thinning)->Unit(benchmark::kMillisecond);

void BM_Trans3D(benchmark::State& state) {
    const auto source = bench::MakePicture();
    std::vector<uint8_t> destination(source.size(), 0);
    for (auto _ : state) {
        T3D_Trans3D(destination.data(), source.data(), bench::kWidth, bench::kHeight, 0.4f, -0.3f, 0.2f, 100);
        benchmark::DoNotOptimize(destination.data());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_Trans3D)->Unit(benchmark::kMillisecond);

void BM_Torsion(benchmark::State& state) {
    const auto source = bench::MakePicture();
    std::vector<uint8_t> destination(source.size(), 0);
    const float w = bench::kWidth, h = bench::kHeight;
    int32_t progress = 0;
    for (auto _ : state) {
        // Four x, y pairs describe a skewed quadrilateral: about (600, 0), (5700, 400), (5999,
        // 3999) and (0, 3200).
        T3D_Torsion(destination.data(), source.data(), bench::kWidth, bench::kHeight, 0.1f * w, 0, 0.95f * w,
                    0.1f * h, w - 1, h - 1, 0, 0.8f * h, &progress);
        benchmark::DoNotOptimize(destination.data());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_Torsion)->Unit(benchmark::kMillisecond);

} // namespace

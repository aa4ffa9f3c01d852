// Brush strokes, warp transfer, water and aqua passes, path measuring and the
// comb brush, on the standard benchmark picture.
#include "tarnwick/tarnwick.h"
#include "tarnwick/bench_pictures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Times the brush, warp, water, path and comb routines, each in a loop that hands its result to
// DoNotOptimize so that the work is kept. The stroke benchmark shares one StrokeArrays object
// between its kinds: Place computes where a dab goes and PaintDab picks the routine to call. The
// other benchmarks build their own inputs before the loop, some of them through Band. Pictures
// that are painted in place are not restored between iterations, so later rounds work on the
// output of earlier ones.
constexpr int32_t kDabs = 1000;
constexpr int32_t kRadius = 32;

// Arrays shared by the stroke benchmarks, made once.
struct StrokeArrays {
    // Must stay the first member: root copies it, and mask and wet take their size from it, in
    // declaration order.
    std::vector<uint8_t> picture = bench::MakePicture();
    std::vector<uint8_t> root = picture;
    std::vector<uint8_t> mask = std::vector<uint8_t>(picture.size(), 255);
    std::vector<uint8_t> wet = std::vector<uint8_t>(picture.size(), 0);
    std::vector<uint8_t> tip = MakeTip();
    // The same 64 x 64 x 4 = 16,384 bytes as the tip. It is not cleared between dabs or strokes,
    // so whatever BR_Mix leaves in it carries over.
    std::vector<uint8_t> load = std::vector<uint8_t>(size_t(2 * kRadius) * 2 * kRadius * 4, 0);
    std::vector<float> ramp = MakeRamp();

    // A soft round tip: 0 at the centre, 255 at the rim and outside.
    static std::vector<uint8_t> MakeTip() {
        std::vector<uint8_t> t(size_t(2 * kRadius) * 2 * kRadius * 4);
        for (int32_t y = 0; y < 2 * kRadius; ++y)
            for (int32_t x = 0; x < 2 * kRadius; ++x) {
                // Distance from the centre pixel (32, 32) in units of the radius: the pixel (16,
                // 32) gives 0.5 and so the value 127.
                const double d = std::hypot(x - kRadius, y - kRadius) / kRadius;
                // The test keeps the cast in range. The corner (0, 0) has d of about 1.41, and
                // 1.41 * 255 would not fit in a byte.
                const uint8_t v = uint8_t(d >= 1 ? 255 : d * 255);
                for (int c = 0; c < 4; ++c) t[(size_t(y) * 2 * kRadius + x) * 4 + c] = v;
            }
        return t;
    }
    static std::vector<float> MakeRamp() {
        std::vector<float> r(256);
        // A linear ramp from 0 to 1: entry 51 is 0.2.
        for (int i = 0; i < 256; ++i) r[i] = float(i / 255.0);
        return r;
    }
};

StrokeArrays& Arrays() {
    static StrokeArrays arrays;
    return arrays;
}

// The centre of dab i of a diagonal stroke across the picture, clipped like
// the program clips it.
struct DabPlace {
    // cx and cy are picture coordinates, while the other four are offsets from that centre.
    int32_t cx, cy, dx0, dy0, dx1, dy1;
};

DabPlace Place(int32_t i) {
    // Multiplying before dividing keeps the steps even: i = 500 gives 32 + 5936 * 500 / 1000 =
    // 3000. The centre runs from 32 at i = 0 to 5962 at i = 999.
    const int32_t cx = kRadius + int32_t(int64_t(bench::kWidth - 2 * kRadius) * i / kDabs);
    const int32_t cy = kRadius + int32_t(int64_t(bench::kHeight - 2 * kRadius) * i / kDabs);
    // The offsets -32 to 31 span the 64 columns of the tip. They can be constant because the
    // centres keep a full radius from the edges: the last dab ends at column 5962 + 31 = 5993.
    return {cx, cy, -kRadius, -kRadius, kRadius - 1, kRadius - 1};
}

// The values go in as benchmark arguments and show up as numbers in the result names, so
// reordering them changes which name stands for which brush.
enum DabKind { kCouleur, kGrain, kCouteau, kMix, kCorrecteur, kMotifColour, kMotifBrightness, kGomme };

void PaintDab(DabKind kind, StrokeArrays& a, const DabPlace& p) {
    uint8_t* pic = a.picture.data();
    const uint8_t* tip = a.tip.data();
    const uint8_t* mask = a.mask.data();
    const float* T = a.ramp.data();
    const int32_t W = bench::kWidth;
    switch (kind) {
    case kCouleur:
        BR_Couleur(pic, tip, mask, T, 0.3f, W, p.cx, p.cy, p.dx0, p.dy0, p.dx1, p.dy1, kRadius, 200, 40, 10, 1);
        break;
    case kGrain:
        BR_Grain(pic, tip, mask, a.wet.data(), T, 0.3f, W, p.cx, p.cy, p.dx0, p.dy0, p.dx1, p.dy1, kRadius, 200, 40, 10,
                 1);
        break;
    case kCouteau:
        BR_Couteau(pic, tip, mask, a.wet.data(), T, 0.3f, 2, W, p.cx, p.cy, p.dx0, p.dy0, p.dx1, p.dy1, kRadius, 200, 40,
                   10, 1);
        break;
    case kMix:
        BR_Mix(pic, a.load.data(), tip, mask, T, 0.5f, W, p.cx, p.cy, p.dx0, p.dy0, p.dx1, p.dy1, 200, 40, 10, kRadius, 1,
               0);
        break;
    case kCorrecteur:
        // The argument order differs from the other brushes: root comes before the painted
        // picture, and the picture height is passed as well as the width.
        BR_Correcteur(a.root.data(), pic, tip, mask, 20, T, 1, W, bench::kHeight, p.cx, p.cy, p.dx0, p.dy0, p.dx1,
                      p.dy1, kRadius, 0.7f, 1);
        break;
    case kMotifColour:
        BR_Motif(pic, a.root.data(), tip, mask, T, 0.5f, W, p.cx, p.cy, p.dx0, p.dy0, p.dx1, p.dy1, 200, 40, 10, kRadius,
                 1, 1);
        break;
    case kMotifBrightness:
        // The same call as for kMotifColour except for the last argument, 3 in place of 1.
        BR_Motif(pic, a.root.data(), tip, mask, T, 0.5f, W, p.cx, p.cy, p.dx0, p.dy0, p.dx1, p.dy1, 200, 40, 10, kRadius,
                 1, 3);
        break;
    case kGomme:
        BR_Gomme(pic, a.root.data(), tip, mask, T, 0.5f, W, p.cx, p.cy, p.dx0, p.dy0, p.dx1, p.dy1, 0, 0, 0, kRadius, 1,
                 0);
        break;
    }
}

// A stroke of 1,000 dabs of radius 32; time per stroke.
void BM_BrushStroke(benchmark::State& state) {
    const auto kind = DabKind(state.range(0));
    StrokeArrays& a = Arrays();
    for (auto _ : state) {
        // Place is computed inside the timed loop, but it is a few integer operations beside a dab
        // of 64 x 64 pixels.
        for (int32_t i = 0; i < kDabs; ++i) PaintDab(kind, a, Place(i));
        benchmark::DoNotOptimize(a.picture.data());
    }
    // kIsRate divides the total by the measured time: strokes of 10 ms each give 100,000 dabs per
    // second.
    state.counters["dabs/s"] = benchmark::Counter(double(kDabs) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BrushStroke)
    ->ArgName("kind")
    ->Arg(kCouleur)
    ->Arg(kGrain)
    ->Arg(kCouteau)
    ->Arg(kMix)
    ->Arg(kCorrecteur)
    ->Arg(kMotifColour)
    ->Arg(kMotifBrightness)
    ->Arg(kGomme)
    ->Unit(benchmark::kMillisecond);

// Warp transfer of the whole picture through small displacements.
void BM_WarpTransfer(benchmark::State& state) {
    const std::vector<uint8_t> source = bench::MakePicture();
    std::vector<uint8_t> block(source.size());
    const size_t n = size_t(bench::kWidth) * bench::kHeight;
    std::vector<float> dx(n), dy(n);
    for (size_t i = 0; i < n; ++i) {
        // The factor 3 keeps displacements within 3 pixels either way. The repeat lengths 977 and
        // 613 do not divide the row length of 6000, so the pattern shifts from row to row.
        dx[i] = float(std::sin(double(i % 977) * 0.01) * 3);
        dy[i] = float(std::cos(double(i % 613) * 0.01) * 3);
    }
    for (auto _ : state) {
        WA_WarpTransfert(block.data(), source.data(), dx.data(), dy.data(), bench::kWidth, bench::kHeight, 0, 0,
                         bench::kWidth, bench::kHeight);
        benchmark::DoNotOptimize(block.data());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_WarpTransfer)->Unit(benchmark::kMillisecond);

// A wet map or a changed area covering a band of a quarter of the picture.
std::vector<uint8_t> Band(const std::vector<uint8_t>& picture, bool wetMap) {
    std::vector<uint8_t> out = wetMap ? std::vector<uint8_t>(picture.size(), 0) : picture;
    // Rows 1500 to 2499, which is 1000 of the 4000.
    for (int32_t y = bench::kHeight * 3 / 8; y < bench::kHeight * 5 / 8; ++y)
        for (int32_t x = 0; x < bench::kWidth; ++x) {
            uint8_t* p = &out[(size_t(y) * bench::kWidth + x) * 4];
            // Flipping one bit always changes the byte by 16, so each pixel of the band differs
            // from the input: 100 becomes 116.
            p[0] = wetMap ? 1 : uint8_t(p[0] ^ 0x10);
        }
    return out;
}

void BM_Water(benchmark::State& state) {
    std::vector<uint8_t> picture = bench::MakePicture();
    const std::vector<uint8_t> wet = Band(picture, true);
    for (auto _ : state) {
        BR_Water(picture.data(), wet.data(), bench::kWidth, bench::kHeight);
        benchmark::DoNotOptimize(picture.data());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_Water)->Unit(benchmark::kMillisecond);

void BM_WaterFond(benchmark::State& state) {
    std::vector<uint8_t> layer(size_t(bench::kWidth) * bench::kHeight * 4, 0);
    const std::vector<uint8_t> background = bench::MakePicture();
    const std::vector<uint8_t> wet = Band(background, true);
    for (auto _ : state) {
        BR_WaterFond(layer.data(), background.data(), wet.data(), bench::kWidth, bench::kHeight);
        benchmark::DoNotOptimize(layer.data());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_WaterFond)->Unit(benchmark::kMillisecond);

void BM_Aqua(benchmark::State& state) {
    std::vector<uint8_t> picture = bench::MakePicture();
    const std::vector<uint8_t> before = picture;
    const std::vector<uint8_t> after = Band(picture, false);
    for (auto _ : state) {
        BR_Aqua(picture.data(), before.data(), after.data(), bench::kWidth, bench::kHeight);
        benchmark::DoNotOptimize(picture.data());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_Aqua)->Unit(benchmark::kMillisecond);

// Measuring a flattened guide of 100,000 points, then 1,000 points along it.
void BM_PathMeasure(benchmark::State& state) {
    constexpr int32_t kPoints = 100000;
    std::vector<TW_PathPoint> points(kPoints);
    // x advances by 0.1 to 9999.9 while y swings between -500 and 500, about 16 waves in all.
    for (int32_t i = 0; i < kPoints; ++i) points[i] = {float(i * 0.1), float(std::sin(i * 0.001) * 500)};
    std::vector<PointLongueur> table(kPoints);
    for (auto _ : state) {
        // The count argument is the index of the last point, not the number of points; the total
        // length is then read from that last entry.
        NL_PathLength(points.data(), table.data(), kPoints - 1);
        const float total = table[kPoints - 1].Longueur;
        for (int32_t i = 0; i < 1000; ++i) {
            TW_PathPoint p{};
            // Distances run from 0 to 999/1000 of the total, so the end point itself is not asked
            // for. The table must have been filled by NL_PathLength first.
            NL_GetPointPath(&p, table.data(), kPoints - 1, total * float(i) / 1000.0f);
            benchmark::DoNotOptimize(p);
        }
    }
}
BENCHMARK(BM_PathMeasure)->Unit(benchmark::kMillisecond);

// One comb segment of 50 teeth turning by a right angle over 300 pixels.
void BM_CombSegment(benchmark::State& state) {
    const std::vector<uint8_t> picture = bench::MakePicture();
    constexpr int32_t kTeeth = 50, kWidth = 40;
    std::vector<uint8_t> carried(3 * kTeeth, 128);
    // Room for 300 * 10 / 40 + 32 + 2 = 109 steps of 5 values for each of 50 teeth, 27,250 in all.
    // A longer segment or a smaller kWidth needs a larger buffer.
    std::vector<int32_t> tracks(size_t(300 * 10 / kWidth + 32 + 2) * 5 * kTeeth);
    const float segment[4] = {1000, 1000, 1300, 1000};
    for (auto _ : state) {
        benchmark::DoNotOptimize(PEIGNE_Global(tracks.data(), picture.data(), bench::kWidth, bench::kHeight,
                                               carried.data(), kTeeth, segment, 0, 1.5707964f, kWidth, 1, 1, 0.9f, 0,
                                               0));
    }
}
BENCHMARK(BM_CombSegment);

} // namespace

// Contour tracing, smoothing, tracing thresholds and cut-out mask operations
// on the 6000 x 4000 benchmark picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"

namespace {

using bench::kHeight;
using bench::kWidth;

// A busy mask: the colour threshold of the textured picture, whose noise
// breaks the region's rim into many small outlines.
std::vector<uint8_t> BusyMask() {
    // TRACE_Seuil is handed this buffer to threshold in place, so the picture made here becomes
    // the mask and no second buffer is kept.
    std::vector<uint8_t> mask = bench::MakePicture();
    TRACE_Seuil(mask.data(), kWidth, kHeight, 128, 128, 128, 40, 0);
    return mask;
}

// The number of edges of a mask in the tracing convention (outside the
// picture counts as outside), to size the edge array exactly.
size_t CountEdges(const std::vector<uint8_t>& mask) {
    // The bounds are tested before the index is formed, so a neighbour off the picture gives false
    // without a read. A pixel takes four bytes and its second one decides: for (2, 1) at width
    // 6000 that is byte (6000 + 2) * 4 + 1 = 24009.
    auto inside = [&](int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < kWidth && y < kHeight && mask[(size_t(y) * kWidth + x) * 4 + 1] != 0;
    };
    // A side counts when its neighbour is outside. A lone pixel adds 4; two pixels side by side
    // add 3 each, 6 in all, because neither counts the side they share.
    size_t n = 0;
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x)
            if (inside(x, y)) n += !inside(x, y - 1) + !inside(x + 1, y) + !inside(x, y + 1) + !inside(x - 1, y);
    return n;
}

// The program's whole tracing step: zero the map, build, walk every outline.
void BM_TRACE_TraceBusyMask(benchmark::State& state) {
    const std::vector<uint8_t> mask = BusyMask();
    // TRACE_GetData is passed no capacity for the edge array, so the count has to be known before
    // the array is made.
    const size_t edgeCount = CountEdges(mask);
    std::vector<AreteContour> edges(edgeCount);
    std::vector<IndexAretes> map(size_t(kWidth) * kHeight);
    // Two floats per point, with room for one point more than there are edges: 4 edges give 10
    // floats. The same buffer serves each outline in turn, so a walk overwrites the one before.
    std::vector<float> points(2 * (edgeCount + 1));
    int64_t outlines = 0;
    for (auto _ : state) {
        // The map still holds the previous round's entries, so it is zeroed before each build.
        // This happens inside the timed loop and counts in the result.
        std::memset(map.data(), 0, map.size() * sizeof(IndexAretes));
        uint8_t flag = 0;
        const int32_t n = TRACE_GetData(mask.data(), edges.data(), map.data(), kWidth, kHeight, &flag);
        for (int32_t e = 0; e < n; ++e) {
            // The sign of x is read afresh for each edge, after the earlier walks have run. Edges
            // with a negative x start no walk and are not counted as outlines.
            if (edges[e].x < 0) continue;
            TRACE_Parcourir(edges.data(), map.data(), points.data(), n, e, 1, 1, 4 * kWidth, 0, 0);
            ++outlines;
        }
        // The points are not read afterwards, so these two calls keep the compiler from dropping
        // the work that fills them.
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
    state.counters["edges"] = double(edgeCount);
    // outlines adds up over all rounds, hence the division: 3 rounds of 500 outlines give 1500 / 3
    // = 500. The edge count was taken once and needs none.
    state.counters["outlines"] = double(outlines) / double(state.iterations());
    bench::ReportMegapixels(state);
}

// One long closed outline of a million points, wavy enough to be smoothed
// almost everywhere, with a few corners.
std::vector<float> LongOutline() {
    constexpr int32_t kPoints = 1000000;
    std::vector<float> xy;
    // Room for the closing point too: 2,000,002 floats, so the vector does not grow while it is
    // filled.
    xy.reserve(2 * (kPoints + 1));
    for (int32_t i = 0; i < kPoints; ++i) {
        const double a = 2 * 3.14159265358979 * i / kPoints;
        // Odd points lie at radius 100000.2 and even ones at 99999.8, which makes the ripple. Each
        // 5000th point, always an even one, is pushed out to 100002.8, giving 200 corners.
        const double r = 100000 + (i % 2 ? 0.2 : -0.2) + (i % 5000 == 0 ? 3 : 0);
        xy.push_back(float(r * std::cos(a)));
        xy.push_back(float(r * std::sin(a)));
    }
    // The first point is copied rather than computed again at a full turn, so the two ends are
    // equal to the last bit.
    xy.push_back(xy[0]);
    xy.push_back(xy[1]);
    return xy;
}

// Shared body of the four smoothing benchmarks. The routine works on its array in place, so each
// round starts again from the untouched outline; otherwise later rounds would smooth points that
// are already smooth. The copy is part of the measured time.
void Smooth(benchmark::State& state, int32_t (*smooth)(float*, int32_t)) {
    const std::vector<float> outline = LongOutline();
    std::vector<float> work = outline;
    // The closing point is left out of n: 2,000,002 floats are 1,000,001 points, so n is
    // 1,000,000.
    const int32_t n = int32_t(outline.size() / 2) - 1;
    for (auto _ : state) {
        std::memcpy(work.data(), outline.data(), outline.size() * sizeof(float));
        smooth(work.data(), n);
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
    // The closing point is counted here, and kIsRate divides the total by the elapsed time.
    state.counters["points/s"] =
        benchmark::Counter(double(n + 1) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TRACE_Adoucir(benchmark::State& state) { Smooth(state, TRACE_Adoucir); }
void BM_TRACE_Adoucir2(benchmark::State& state) { Smooth(state, TRACE_Adoucir2); }
void BM_TRACE_Adoucir3(benchmark::State& state) { Smooth(state, TRACE_Adoucir3); }
void BM_TRACE_Adoucir4(benchmark::State& state) { Smooth(state, TRACE_Adoucir4); }

// Picture, cut-out mask (the colour selection of the picture) and a second
// picture, made once per benchmark outside the timed loop.
struct Buffers {
    std::vector<uint8_t> picture = bench::MakePicture();
    // Members are initialised in the order they are declared, so picture has to stay above mask
    // and other, which are made from it.
    std::vector<uint8_t> mask = picture;
    std::vector<uint8_t> other = std::vector<uint8_t>(picture.size());
    // Turns the copy in mask into the selection and leaves picture as it was. The four values
    // returned through v are not used.
    Buffers() {
        int32_t v[4];
        DS_EcartCouleur(mask.data(), kWidth, kHeight, 128, 128, 128, 60, &v[0], &v[1], &v[2], &v[3]);
    }
};

// Routines that rewrite their picture start each round from the picture;
// the copy is not timed.
template <typename Call>
void RunOnCopy(benchmark::State& state, Call call) {
    Buffers b;
    for (auto _ : state) {
        // The copy has to lie between the pause and the resume, or its cost would be added to that
        // of the measured routine.
        state.PauseTiming();
        b.other = b.picture;
        state.ResumeTiming();
        call(b);
        benchmark::DoNotOptimize(b.other.data());
        benchmark::ClobberMemory();
    }
    bench::ReportMegapixels(state);
}

// For routines that can run again on the same buffers. Nothing is restored between calls, so a
// call finds mask and other as the previous one left them; other starts as zeros.
template <typename Call>
void Run(benchmark::State& state, Call call) {
    Buffers b;
    // The address of other is taken once, before the calls, so a call must not resize that vector.
    bench::TimePicture(state, b.other.data(), [&] { call(b); });
}

void BM_TRACE_Seuil(benchmark::State& state) {
    RunOnCopy(state, [](Buffers& b) {
        TRACE_Seuil(b.other.data(), kWidth, kHeight, 128, 128, 128, 40, 0);
    });
}

void BM_TRACE_Contour(benchmark::State& state) {
    RunOnCopy(state, [](Buffers& b) {
        int32_t progress = 0;
        TRACE_Contour(b.other.data(), kWidth, kHeight, 20, 0, &progress);
    });
}

void BM_DS_EcartCouleur(benchmark::State& state) {
    RunOnCopy(state, [](Buffers& b) {
        int32_t v[4];
        DS_EcartCouleur(b.other.data(), kWidth, kHeight, 128, 128, 128, 60, &v[0], &v[1], &v[2], &v[3]);
    });
}

void BM_DS_Mask2Border(benchmark::State& state) {
    Run(state, [](Buffers& b) { DS_Mask2Border(b.mask.data(), b.other.data(), kWidth, kHeight, 255, 0, 0); });
}

void BM_DS_Mask2Transparent(benchmark::State& state) {
    Run(state, [](Buffers& b) { DS_Mask2Transparent(b.mask.data(), b.other.data(), kWidth, kHeight); });
}

void BM_DS_Mask2TransparentAppliquer(benchmark::State& state) {
    Run(state, [](Buffers& b) {
        DS_Mask2TransparentAppliquer(b.mask.data(), b.other.data(), kWidth, kHeight, kWidth, kHeight, 1, 1);
    });
}

void BM_DS_Dilatation_iData(benchmark::State& state) {
    Run(state, [](Buffers& b) {
        // Here other comes first and mask second, the reverse of the DS_Mask2 calls. Both are
        // plain byte pointers, so the compiler would not notice a swap.
        DS_Dilatation_iData(b.other.data(), b.mask.data(), kWidth, kHeight, 1, kWidth - 1, 1, kHeight - 1);
    });
}

void BM_DS_Erosion_iData(benchmark::State& state) {
    Run(state, [](Buffers& b) {
        DS_Erosion_iData(b.other.data(), b.mask.data(), kWidth, kHeight, 1, kWidth - 1, 1, kHeight - 1);
    });
}

void BM_DS_DilatationReduc(benchmark::State& state) {
    Run(state, [](Buffers& b) { DS_DilatationReduc(b.other.data(), b.picture.data(), kWidth, kHeight); });
}

void BM_DS_ErosionReduc(benchmark::State& state) {
    Run(state, [](Buffers& b) { DS_ErosionReduc(b.other.data(), b.picture.data(), kWidth, kHeight); });
}

void BM_DS_FlouGaussienReduc(benchmark::State& state) {
    Run(state, [](Buffers& b) { DS_FlouGaussienReduc(b.other.data(), b.picture.data(), kWidth, kHeight); });
}

void BM_DS_ContrasterReduc(benchmark::State& state) {
    Run(state, [](Buffers& b) { DS_ContrasterReduc(b.other.data(), kWidth, kHeight); });
}

void BM_DS_InverserMask(benchmark::State& state) {
    Run(state, [](Buffers& b) { DS_InverserMask(b.mask.data(), kWidth, kHeight); });
}

void BM_DS_TransfertDataSelected(benchmark::State& state) {
    Run(state, [](Buffers& b) {
        DS_TransfertDataSelected(b.mask.data(), b.picture.data(), b.other.data(), kWidth, kHeight);
    });
}

// These lines register the functions before main runs; a benchmark without one is never timed.
BENCHMARK(BM_TRACE_TraceBusyMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TRACE_Adoucir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TRACE_Adoucir2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TRACE_Adoucir3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TRACE_Adoucir4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TRACE_Seuil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TRACE_Contour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_EcartCouleur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_Mask2Border)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_Mask2Transparent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_Mask2TransparentAppliquer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_Dilatation_iData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_Erosion_iData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_DilatationReduc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_ErosionReduc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_FlouGaussienReduc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_ContrasterReduc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_InverserMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DS_TransfertDataSelected)->Unit(benchmark::kMillisecond);

} // namespace

// CIELAB tables and filters, shadows and highlights, fixed blurs, curves,
// histograms, stretch and levels on the 6000 x 4000 picture.
#include "tarnwick/tarnwick.h"
#include "tarnwick/bench_pictures.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The tables every CIELAB filter reads, filled once for the whole run.
struct Tables {
    // Each of these takes 64 MiB, and the three byte tables below add about 95 million bytes,
    // which is why the set is shared instead of rebuilt for each filter.
    std::vector<float> L, a, b;
    std::vector<uint8_t> red, green, blue;
    std::vector<float> gamma, bell, fixedGamma, saturation;
    std::vector<uint8_t> curve;
    // Vectors start zeroed, and the body then fills them. The sizes here must agree with what the
    // FA_SetData calls write, as those receive bare pointers and no lengths.
    Tables()
        : L(16777216), a(16777216), b(16777216), red(31712226), green(31712226), blue(31712226), gamma(25857),
          bell(257), fixedGamma(10001), saturation(130816), curve(65536) {
        int32_t progress = 0;
        FA_SetDataLab(L.data(), a.data(), b.data(), &progress);
        FA_SetDataRGB(red.data(), green.data(), blue.data(), &progress);
        FA_SetDataCourbe(curve.data(), &progress);
        FA_SetDataSaturation(saturation.data(), &progress);
        for (int r = 0; r <= 100; ++r) {
            // g runs from 0.1 at r = 0 through 1 at r = 50 to 10 at r = 100, in equal ratios.
            const float g = float(std::pow(10.0, r / 50.0) / 10.0);
            // One row of 256 entries for each r, so a lookup is gamma[r * 256 + j]. Row 50 has g =
            // 1 and returns j itself. The 101 rows fill 25,856 entries, and the one left over
            // stays 0.
            for (int j = 0; j < 256; ++j) gamma[r * 256 + j] = float(255.0 * std::pow(j / 255.0, 1.0 / g));
        }
        // A bell curve that peaks at 1 for i = 127 and falls to about 0.02 at both ends. Entry 256
        // is not written and stays 0.
        for (int i = 0; i < 256; ++i) bell[i] = float(std::exp(-double(i - 127) * (i - 127) / 4000.0));
        // An identity curve over 10,001 steps: entry 2500 is 0.25 and the last one is 1.
        for (int i = 0; i <= 10000; ++i) fixedGamma[i] = float(i / 10000.0);
    }
};

// The first call pays for filling the whole set. RunFilter makes that call before its timing loop,
// so the cost does not land in the result of whichever filter happens to run first.
Tables& T() {
    static Tables tables;
    return tables;
}

// Each benchmark makes its own Frame, so a filter starts from a destination equal to the source,
// whatever ran before it. Three buffers of 96,000,000 bytes are allocated each time, outside the
// timing loop. progress is there to give the routines a valid address and is not read here.
struct Frame {
    std::vector<uint8_t> source = bench::MakePicture();
    std::vector<uint8_t> destination = source;
    std::vector<uint8_t> selection = source;
    int32_t progress = 0;
};

using BlurFn = int32_t (*)(uint8_t*, const uint8_t*, const uint8_t*, int32_t, int32_t, int32_t, int32_t*);

// Taking the routine as a template argument lets one body serve the five blurs, which must share
// the BlurFn signature. The 0 before the progress pointer is the same for them all.
template <BlurFn Blur>
void BM_Blur(benchmark::State& state) {
    Frame f;
    for (auto _ : state) Blur(f.destination.data(), f.source.data(), f.selection.data(), bench::kWidth, bench::kHeight, 0, &f.progress);
    bench::ReportMegapixels(state);
}
// Name replaces the template spelling in the results, so the blurs are listed with the same prefix
// as the other benchmarks here.
BENCHMARK(BM_Blur<FA_FlouGaussien>)->Name("BM_Lab_FlouGaussien")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur<FA_FlouGaussien77>)->Name("BM_Lab_FlouGaussien77")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur<FA_FlouGaussien99>)->Name("BM_Lab_FlouGaussien99")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur<FA_FlouGaussien77Plus>)->Name("BM_Lab_FlouGaussien77Plus")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur<FA_FlouGaussienPlus>)->Name("BM_Lab_FlouGaussienPlus")->Unit(benchmark::kMillisecond);

void BM_Lab_FourchetteFlou(benchmark::State& state) {
    Frame f;
    for (auto _ : state) FA_FourchetteFlou(f.destination.data(), f.source.data(), bench::kWidth, bench::kHeight);
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_Lab_FourchetteFlou)->Unit(benchmark::kMillisecond);

// Table fills: the picture size does not apply, so no megapixel rate.
void BM_Lab_SetDataLab(benchmark::State& state) {
    // Filled into local vectors so that the shared set from T() is neither built nor overwritten
    // by this benchmark. The allocation comes before the loop and is not timed.
    std::vector<float> L(16777216), a(16777216), b(16777216);
    int32_t progress = 0;
    for (auto _ : state) FA_SetDataLab(L.data(), a.data(), b.data(), &progress);
}
BENCHMARK(BM_Lab_SetDataLab)->Unit(benchmark::kMillisecond);

void BM_Lab_SetDataRGB(benchmark::State& state) {
    // The lengths must be kept equal to those of red, green and blue in Tables, as the same
    // routine writes both sets.
    std::vector<uint8_t> r(31712226), g(31712226), b(31712226);
    int32_t progress = 0;
    for (auto _ : state) FA_SetDataRGB(r.data(), g.data(), b.data(), &progress);
}
BENCHMARK(BM_Lab_SetDataRGB)->Unit(benchmark::kMillisecond);

void BM_Lab_SetDataCourbe(benchmark::State& state) {
    std::vector<uint8_t> t(65536);
    // Passes a null progress pointer, whereas the Tables constructor passes a real one to the same
    // routine.
    for (auto _ : state) FA_SetDataCourbe(t.data(), nullptr);
}
BENCHMARK(BM_Lab_SetDataCourbe)->Unit(benchmark::kMicrosecond);

void BM_Lab_SetDataSaturation(benchmark::State& state) {
    // The same length as saturation in Tables; the two have to change together.
    std::vector<float> t(130816);
    for (auto _ : state) FA_SetDataSaturation(t.data(), nullptr);
}
BENCHMARK(BM_Lab_SetDataSaturation)->Unit(benchmark::kMicrosecond);

// Every filter below runs through the shared tables; `Run` is its one call.
template <typename Run>
void RunFilter(benchmark::State& state, Run run) {
    // Tables and frame are both made ready before the loop, so a round times run alone. The frame
    // is not reset between rounds: the destination holds the previous result when the next one
    // starts.
    Tables& t = T();
    Frame f;
    for (auto _ : state) run(t, f);
    bench::ReportMegapixels(state);
}

// At namespace scope because the lambda in LAB_FILTER_BENCH captures nothing, so the sizes have to
// be reachable without a capture.
constexpr int32_t W = bench::kWidth, H = bench::kHeight;

// Defines and registers one benchmark, semicolon included, so uses need none. The body is variadic
// because the commas in it would otherwise split it into several arguments. The body runs in each
// timed round: a plain local in it is rebuilt every time, while a static is set up in the first
// round and then kept. The void casts silence warnings in bodies that do not use every name.
#define LAB_FILTER_BENCH(NAME, ...)                                                                  \
    void BM_Lab_##NAME(benchmark::State& state) {                                                     \
        RunFilter(state, [](Tables& t, Frame& f) {                                                    \
            uint8_t* d = f.destination.data();                                                        \
            const uint8_t* s = f.source.data();                                                       \
            const uint8_t* sel = f.selection.data();                                                  \
            (void)d; (void)s; (void)sel; (void)t;                                                     \
            __VA_ARGS__;                                                                              \
        });                                                                                           \
    }                                                                                                 \
    BENCHMARK(BM_Lab_##NAME)->Unit(benchmark::kMillisecond);

// Expands to three arguments and relies on a variable named t being in scope, as it is inside the
// lambda of LAB_FILTER_BENCH. The order L, a, b must match the parameter lists of the filters.
#define LAB_TABLES t.L.data(), t.a.data(), t.b.data()
// Works in the same way for the byte tables, in the order red, green, blue.
#define RGB_TABLES t.red.data(), t.green.data(), t.blue.data()

LAB_FILTER_BENCH(GetLab, {
    static std::vector<float> lab(size_t(W) * H * 4);
    FA_GetLab(s, lab.data(), W, H, &f.progress);
})
LAB_FILTER_BENCH(FlouLAB_L, FA_FlouLAB_L(d, s, LAB_TABLES, sel, W, H, 0, &f.progress))
LAB_FILTER_BENCH(FlouLAB_AB, FA_FlouLAB_AB(d, s, LAB_TABLES, sel, W, H, 0, &f.progress))
LAB_FILTER_BENCH(ErosionLAB_AB, {
    static std::vector<float> lab(size_t(W) * H * 4, 50.0f);
    FA_ErosionLAB_AB(d, s, lab.data(), t.a.data(), t.b.data(), sel, W, H, 0, &f.progress);
})
LAB_FILTER_BENCH(GammaLab, FA_GammaLab(d, s, LAB_TABLES, RGB_TABLES, t.gamma.data(), sel, W, H, 40, 60, 50, 70, 0, 0,
                                       &f.progress))
LAB_FILTER_BENCH(Balance, FA_Balance(d, s, LAB_TABLES, RGB_TABLES, sel, W, H, 5, -10, 12, 0, &f.progress))
LAB_FILTER_BENCH(Luminance, FA_Luminance(d, s, nullptr, 0, sel, W, H, 0, 5, -5, 0))
LAB_FILTER_BENCH(Detail, FA_Detail(d, s, s, t.fixedGamma.data(), LAB_TABLES, RGB_TABLES, sel, W, H, 0, 0,
                                   &f.progress))
LAB_FILTER_BENCH(ClairFonceHisto, FA_ClairFonceHisto(d, s, t.bell.data(), LAB_TABLES, RGB_TABLES, 50, sel, W, H, 60,
                                                     40, 60.0f, 100, 180, 0, &f.progress))
LAB_FILTER_BENCH(ClairFonceHistoDetail,
                 FA_ClairFonceHistoDetail(d, s, s, t.fixedGamma.data(), 80, t.bell.data(), LAB_TABLES, RGB_TABLES, 50,
                                          sel, W, H, 60, 40, 60.0f, 100, 180, 0, &f.progress))
LAB_FILTER_BENCH(ClairFonceHistoHP, FA_ClairFonceHistoHP(d, s, s, t.fixedGamma.data(), t.bell.data(), LAB_TABLES,
                                                         RGB_TABLES, 50, sel, W, H, 60, 40, 60.0f, 100, 180, 0,
                                                         &f.progress))
LAB_FILTER_BENCH(ClairFonceHistoSpec, FA_ClairFonceHistoSpec(d, s, 0, 0, 0, 0, LAB_TABLES, RGB_TABLES, 0, sel, W, H,
                                                             0, 20, 0.0f, 60, 200, 0, &f.progress))
LAB_FILTER_BENCH(ClairFonceBC, FA_ClairFonceBC(d, s, s, t.fixedGamma.data(), LAB_TABLES, RGB_TABLES,
                                               t.saturation.data(), 200, 300, sel, W, H, 0, 20, -20, 60.0f, 40.0f,
                                               90, 170, 0, 0, &f.progress))
LAB_FILTER_BENCH(ClairFonceGammaLab, FA_ClairFonceGammaLab(d, s, LAB_TABLES, RGB_TABLES, t.gamma.data(), sel, W, H,
                                                           70.0f, 35.0f, 120, 0, 0, &f.progress))
LAB_FILTER_BENCH(Courbes, {
    static std::vector<int32_t> rows = [] {
        std::vector<int32_t> r(256);
        // A falling line from 240 at x = 0 to 113 at x = 255. The one array is passed for the four
        // curves, so they share the same shape.
        for (int x = 0; x < 256; ++x) r[x] = 240 - x / 2;
        return r;
    }();
    FA_Courbes(d, s, t.curve.data(), rows.data(), rows.data(), rows.data(), rows.data(), 0, sel, W, H, 0);
})
LAB_FILTER_BENCH(CourbesLab, {
    static std::vector<int32_t> rows = [] {
        std::vector<int32_t> r(256);
        // A full inversion: 0 becomes 255 and 255 becomes 0. The lambda runs once, as rows is
        // static.
        for (int x = 0; x < 256; ++x) r[x] = 255 - x;
        return r;
    }();
    FA_CourbesLab(d, s, LAB_TABLES, RGB_TABLES, t.curve.data(), rows.data(), rows.data(), rows.data(), 0, sel, W, H,
                  0);
})
LAB_FILTER_BENCH(ClairFonceLab, FA_ClairFonceLab(d, s, LAB_TABLES, RGB_TABLES, sel, W, H, 128, 40, 60, 80, 0,
                                                 &f.progress))
LAB_FILTER_BENCH(ClairFonce, {
    static std::vector<uint8_t> curve = [] {
        std::vector<uint8_t> c(256);
        // A square root curve that lifts the dark end and keeps both ends fixed: 0 stays 0, 64
        // becomes 127 and 255 stays 255. The cast drops the fraction, so 127.75 gives 127.
        for (int x = 0; x < 256; ++x) c[x] = uint8_t(std::sqrt(x / 255.0) * 255.0);
        return c;
    }();
    FA_ClairFonce(d, s, t.gamma.data(), LAB_TABLES, RGB_TABLES, sel, W, H, curve.data(), 128, 0, 40, 0,
                  &f.progress);
})
LAB_FILTER_BENCH(GetDataHisto, {
    std::vector<int32_t> r(256), g(256), b(256);
    FA_GetDataHisto(s, r.data(), g.data(), b.data(), W, H);
})
LAB_FILTER_BENCH(GetDataHistoChance, {
    std::vector<int32_t> m(256), r(256), g(256), b(256);
    int32_t peak = 0;
    FA_GetDataHistoChance(s, m.data(), r.data(), g.data(), b.data(), W, H, &peak);
})
LAB_FILTER_BENCH(Histogramme, {
    std::vector<float> m(256), r(256), g(256), b(256);
    FA_Histogramme(s, W, H, m.data(), r.data(), g.data(), b.data(), 255.0f);
})
LAB_FILTER_BENCH(HistoRelatif, {
    std::vector<float> m(256), r(256), g(256), b(256);
    FA_HistoRelatif(s, W, H, m.data(), r.data(), g.data(), b.data(), 160.0f, 40.0f);
})
LAB_FILTER_BENCH(GetTabBrillance, {
    uint8_t curve[256];
    FA_GetTabBrillance(s, t.L.data(), curve, W, H);
})
LAB_FILTER_BENCH(GetEqualiser, {
    static std::vector<uint8_t> eq(size_t(W) * H * 4);
    uint8_t curve[256];
    for (int i = 0; i < 256; ++i) curve[i] = uint8_t(255 - i / 2);
    FA_GetEqualiser(d, s, eq.data(), LAB_TABLES, RGB_TABLES, sel, W, H, curve, 60, 0, &f.progress);
})
LAB_FILTER_BENCH(Equaliser, FA_Equaliser(d, s, s, sel, W, H, 60, 0, &f.progress))
LAB_FILTER_BENCH(Stretch, {
    static std::vector<int32_t> r(256), g(256), b(256);
    static const int32_t counted = FA_GetDataHisto(s, r.data(), g.data(), b.data(), W, H);
    (void)counted;
    FA_Stretch(d, s, r.data(), g.data(), b.data(), sel, W, H, 70.0f, 0, 0, &f.progress);
})
LAB_FILTER_BENCH(Niveau, {
    static const std::vector<double> gammaPositions(256, 1.2);
    const int32_t master[5] = {10, 128, 240, 0, 255}, channel[5] = {0, 120, 255, 5, 250};
    FA_Niveau(d, s, gammaPositions.data(), master, channel, channel, channel, sel, W, H, 0);
})
LAB_FILTER_BENCH(NiveauPlus, {
    uint8_t table[256];
    for (int i = 0; i < 256; ++i) table[i] = uint8_t(255 - i);
    FA_NiveauPlus(d, s, table, W, H);
})

} // namespace

// The pixel library beside OpenCV on the same 6000 x 4000 picture, in the same
// run: each round times our routine and OpenCV's nearest equivalent one after
// the other. The iteration time is ours; the counters give both times in
// milliseconds and their ratio (ours / OpenCV). Argument threads: 1 for one
// thread on both sides, 0 for all cores on both sides.
#include "tarnwick/tarnwick.h"
#include "tarnwick/bench_pictures.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Compares pixel routines with OpenCV calls on shared buffers and reports how their times relate.
// Each BM_Pair function wraps the two sides in lambdas and hands them to Pair, which sets the
// thread counts, times the sides in turn and publishes the counters. The buffers sit in one
// Pictures object that P() builds on first use, so what one benchmark writes into them is still
// there for the next. Lookup tables and converted inputs are prepared before Pair is called and
// stay outside the timings.
constexpr int32_t W = bench::kWidth, H = bench::kHeight;

struct Pictures {
    std::vector<uint8_t> source = bench::MakePicture();
    std::vector<uint8_t> destination = source;
    std::vector<uint8_t> selection = source;
    std::vector<uint8_t> scratch = source;
    // A view over source, not a copy: cv::Mat takes the pointer without owning the bytes. source
    // must be declared before bgra, since members are built in declaration order, and must not be
    // resized while bgra is in use.
    cv::Mat bgra = cv::Mat(H, W, CV_8UC4, source.data());
    cv::Mat out = cv::Mat(H, W, CV_8UC4);
};

Pictures& P() {
    static Pictures p;
    return p;
}

double Seconds(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SetThreads(int64_t threads) {
    TW_SetThreadCount(int32_t(threads));
    // OpenCV takes 0 to mean no threading, the opposite of what 0 means as a benchmark argument,
    // so 0 is replaced by the number of CPUs.
    cv::setNumThreads(threads == 0 ? cv::getNumberOfCPUs() : int(threads));
}

// Times `ours` and `theirs` alternately; `memcpy` adds a copy of the picture
// as a third reference for the table passes.
void Pair(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& theirs,
          bool withCopy = false) {
    SetThreads(state.range(0));
    Pictures& p = P();
    double oursTotal = 0, theirsTotal = 0, copyTotal = 0;
    for (auto _ : state) {
        const double o = Seconds(ours);
        theirsTotal += Seconds(theirs);
        // Copies 6000 * 4000 * 4 = 96,000,000 bytes. scratch began as a copy of source, so its
        // content stays the same for BM_Pair_Flou, which reads it.
        if (withCopy) copyTotal += Seconds([&] { std::memcpy(p.scratch.data(), p.source.data(), p.source.size()); });
        oursTotal += o;
        // Takes effect because the registrations use UseManualTime. The number of rounds is
        // therefore chosen from our time, although each round also runs OpenCV.
        state.SetIterationTime(o);
        benchmark::ClobberMemory();
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = oursTotal / n * 1e3;
    state.counters["opencv_ms"] = theirsTotal / n * 1e3;
    // A ratio of totals, so the number of rounds cancels out: 30 ms against 40 ms a round gives
    // 0.75, and a value below 1 means our side is faster.
    state.counters["ratio"] = oursTotal / theirsTotal;
    if (withCopy) {
        state.counters["memcpy_ms"] = copyTotal / n * 1e3;
        state.counters["vs_memcpy"] = oursTotal / copyTotal;
    }
    // Puts both sides back on all cores, so that a run with one thread does not slow the
    // benchmarks after it.
    SetThreads(0);
}

// Arg(1) and Arg(0) register two runs, and Pair reads the value through state.range(0). A NAME
// that contains a comma must be wrapped in parentheses, or the preprocessor takes it for two
// arguments.
#define PAIR(NAME) BENCHMARK(NAME)->ArgName("threads")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)

// Side sets the OpenCV kernel alone and has to be matched to Blur by hand at each registration.
// The sigma of 0 makes OpenCV derive it from the kernel size.
template <int32_t (*Blur)(uint8_t*, const uint8_t*, const uint8_t*, int32_t, int32_t, int32_t, int32_t*), int Side>
void BM_Pair_Gaussian(benchmark::State& state) {
    Pictures& p = P();
    int32_t progress = 0;
    Pair(state, [&] { Blur(p.destination.data(), p.source.data(), p.selection.data(), W, H, 0, &progress); },
         [&] { cv::GaussianBlur(p.bgra, p.out, cv::Size(Side, Side), 0); });
}
PAIR((BM_Pair_Gaussian<FA_FlouGaussien, 5>))->Name("BM_Pair_FlouGaussien_5x5");
PAIR((BM_Pair_Gaussian<FA_FlouGaussien77, 7>))->Name("BM_Pair_FlouGaussien77_7x7");
PAIR((BM_Pair_Gaussian<FA_FlouGaussien99, 9>))->Name("BM_Pair_FlouGaussien99_9x9");

// FA_Flou with n averages a window of 2n - 1 pixels, twice.
void BM_Pair_Flou(benchmark::State& state, int32_t n) {
    Pictures& p = P();
    Pair(state, [&] { FA_Flou(p.destination.data(), p.scratch.data(), nullptr, W, H, n, 0, 0); },
         [&] {
             // n = 5 gives a 9 x 9 window and n = 49 gives 97 x 97. The side is odd for every n,
             // so the anchor (-1, -1) falls on an exact centre pixel.
             const cv::Size k(2 * n - 1, 2 * n - 1);
             cv::blur(p.bgra, p.out, k, cv::Point(-1, -1), cv::BORDER_REPLICATE);
             cv::blur(p.out, p.out, k, cv::Point(-1, -1), cv::BORDER_REPLICATE);
         });
}
// PAIR has no place for the extra argument n, so its settings are written out here. UseManualTime
// must stay among them, as Pair reports its own time.
BENCHMARK_CAPTURE(BM_Pair_Flou, n5, 5)->ArgName("threads")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pair_Flou, n49, 49)->ArgName("threads")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Pair_ErosionRGB(benchmark::State& state) {
    Pictures& p = P();
    int32_t progress = 0;
    const cv::Mat cross = cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3));
    Pair(state, [&] { FA_ErosionRGB(p.destination.data(), p.source.data(), nullptr, W, H, 0, &progress); },
         [&] { cv::erode(p.bgra, p.out, cross); });
}
PAIR(BM_Pair_ErosionRGB);

void BM_Pair_DilatationRGB(benchmark::State& state) {
    Pictures& p = P();
    int32_t progress = 0;
    const cv::Mat cross = cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3));
    Pair(state, [&] { FA_DilatationRGB(p.destination.data(), p.source.data(), nullptr, W, H, 0, &progress); },
         [&] { cv::dilate(p.bgra, p.out, cross); });
}
PAIR(BM_Pair_DilatationRGB);

// The unsharp combine s (a + 1) - b a with a = 1, against OpenCV's weighted
// sum of the two pictures.
void BM_Pair_Accentuer(benchmark::State& state) {
    Pictures& p = P();
    // Wraps selection without copying it. selection starts as a copy of source, so it serves as a
    // second picture of the right size, not as a real blur.
    static const cv::Mat blurred(H, W, CV_8UC4, p.selection.data());
    int32_t progress = 0;
    Pair(state,
         [&] {
             FA_Accentuer(p.destination.data(), p.source.data(), p.selection.data(), nullptr, W, H, -20, 0,
                          &progress);
         },
         [&] { cv::addWeighted(p.bgra, 2.0, blurred, -1.0, 0.0, p.out); });
}
PAIR(BM_Pair_Accentuer);

// Our CIELAB picture is float from bytes; OpenCV's float conversion (from a
// float BGR picture made beforehand) is the comparable one.
void BM_Pair_GetLab(benchmark::State& state) {
    Pictures& p = P();
    static std::vector<float> lab(size_t(W) * H * 4);
    // Runs once, at the first call, and scales bytes to 0..1, the range OpenCV expects of float
    // BGR: 255 becomes 1.0.
    static const cv::Mat bgrFloat = [&] {
        cv::Mat bgr, f;
        cv::cvtColor(p.bgra, bgr, cv::COLOR_BGRA2BGR);
        bgr.convertTo(f, CV_32FC3, 1.0 / 255.0);
        return f;
    }();
    static cv::Mat labFloat;
    int32_t progress = 0;
    Pair(state, [&] { FA_GetLab(p.source.data(), lab.data(), W, H, &progress); },
         [&] { cv::cvtColor(bgrFloat, labFloat, cv::COLOR_BGR2Lab); });
}
PAIR(BM_Pair_GetLab);

void BM_Pair_HSB(benchmark::State& state) {
    Pictures& p = P();
    static cv::Mat hsv;
    Pair(state,
         [&] {
             FA_HSB(p.destination.data(), p.source.data(), nullptr, nullptr, 0, 0, 0, W, H, 1.2f, 1.0f, 0.8f, 120.0f,
                    10.0f, 0, 0);
         },
         [&] {
             cv::cvtColor(p.bgra, hsv, cv::COLOR_BGRA2BGR);
             cv::cvtColor(hsv, hsv, cv::COLOR_BGR2HSV);
             // The 4 asks for an alpha channel, so out keeps its type CV_8UC4 and its buffer.
             // Nothing is adjusted between the conversions: OpenCV's time is that of the round
             // trip alone.
             cv::cvtColor(hsv, p.out, cv::COLOR_HSV2BGR, 4);
         });
}
PAIR(BM_Pair_HSB);

// The table passes against cv::LUT and a plain copy of the picture.
cv::Mat Lut() {
    cv::Mat t(1, 256, CV_8UC4);
    // cv::LUT looks up each channel in its own channel of the table. At i = 100 the entry is blue
    // 155, green 50, red 100 and alpha 255.
    for (int i = 0; i < 256; ++i) t.at<cv::Vec4b>(0, i) = cv::Vec4b(uint8_t(255 - i), uint8_t(i / 2), uint8_t(i), 255);
    return t;
}

void BM_Pair_Brillance(benchmark::State& state) {
    Pictures& p = P();
    static const cv::Mat lut = Lut();
    Pair(state, [&] { FA_Brillance(p.destination.data(), p.source.data(), W, H, 30); },
         [&] { cv::LUT(p.bgra, lut, p.out); }, true);
}
PAIR(BM_Pair_Brillance);

void BM_Pair_Niveau(benchmark::State& state) {
    Pictures& p = P();
    static const cv::Mat lut = Lut();
    static const std::vector<double> gammaPositions(256, 1.2);
    const int32_t master[5] = {10, 128, 240, 0, 255}, channel[5] = {0, 120, 255, 5, 250};
    Pair(state,
         [&] {
             FA_Niveau(p.destination.data(), p.source.data(), gammaPositions.data(), master, channel, channel, channel,
                       p.selection.data(), W, H, 0);
         },
         [&] { cv::LUT(p.bgra, lut, p.out); }, true);
}
PAIR(BM_Pair_Niveau);

void BM_Pair_Courbes(benchmark::State& state) {
    Pictures& p = P();
    static const cv::Mat lut = Lut();
    static const std::vector<uint8_t> curve = [] {
        std::vector<uint8_t> t(65536);
        FA_SetDataCourbe(t.data(), nullptr);
        return t;
    }();
    static const std::vector<int32_t> rows = [] {
        std::vector<int32_t> r(256);
        // Falls from 240 at x = 0 to 113 at x = 255, where x / 2 rounds down to 127.
        for (int x = 0; x < 256; ++x) r[x] = 240 - x / 2;
        return r;
    }();
    Pair(state,
         [&] {
             FA_Courbes(p.destination.data(), p.source.data(), curve.data(), rows.data(), rows.data(), rows.data(),
                        rows.data(), 0, p.selection.data(), W, H, 0);
         },
         [&] { cv::LUT(p.bgra, lut, p.out); }, true);
}
PAIR(BM_Pair_Courbes);

} // namespace

// The CIELAB tables have no OpenCV counterpart: ours alone, one thread and all.
namespace {

void BM_Own_SetDataLab(benchmark::State& state) {
    SetThreads(state.range(0));
    // Each vector takes 64 MiB (16,777,216 floats of 4 bytes). Being static, they are allocated
    // and zeroed once for both thread settings, before the loop.
    static std::vector<float> L(16777216), a(16777216), b(16777216);
    int32_t progress = 0;
    for (auto _ : state) FA_SetDataLab(L.data(), a.data(), b.data(), &progress);
    SetThreads(0);
}
BENCHMARK(BM_Own_SetDataLab)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

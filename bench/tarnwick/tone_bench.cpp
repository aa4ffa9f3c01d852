// Tone and colour filters on the 6000 x 4000 benchmark picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"

namespace {

using bench::kHeight;
using bench::kWidth;

// Source, destination and (where needed) selection, weights and blurred copy,
// made once per benchmark outside the timed loop.
struct Buffers {
    // First on purpose: the next two members take their length or their content from it, and
    // members are initialised in declaration order.
    std::vector<uint8_t> source = bench::MakePicture();
    // Same length as source but filled with zero bytes. The filters get pointers plus kWidth and
    // kHeight, not a buffer length, so the two sizes must agree.
    std::vector<uint8_t> destination = std::vector<uint8_t>(source.size());
    std::vector<uint8_t> other = source;  // selection, weights or blurred copy
    // 101 * 256 + 1 = 25857 floats. The filling call receives no length, so shrinking this risks a
    // write past the end.
    std::vector<float> gammaFamily = std::vector<float>(101 * 256 + 1);
    Buffers() {
        FA_SetDataGamma(gammaFamily.data(), nullptr);
        // Half the picture selected: alpha 0 on the left half.
        bench::UnselectLeftHalf(other);
    }
};

// Hands the lambda the buffers and a progress pointer. Filters that report no progress leave the
// second parameter unnamed. Buffers is built again on each entry, so changes to other or
// destination do not reach the next benchmark.
template <typename Call>
void Run(benchmark::State& state, Call call) {
    Buffers b;
    int32_t progress = 0;
    bench::TimePicture(state, b.destination.data(), [&] { call(b, &progress); });
}

void BM_FA_Brillance(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) { FA_Brillance(b.destination.data(), b.source.data(), kWidth, kHeight, 30); });
}

void BM_FA_Contraste(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) { FA_Contraste(b.destination.data(), b.source.data(), kWidth, kHeight, 80); });
}

void BM_FA_BrillanceContraste(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) {
        // Base case for the pair: null pointers, zeros and flags off.
        FA_BrillanceContraste(b.destination.data(), b.source.data(), nullptr, nullptr, 0, 0, 0, kWidth, kHeight, 20,
                              60, 0, 0, 0);
    });
}

void BM_FA_BrillanceContraste_ColourRange(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) {
        // Keeps the 20 and 60 of the base case but passes other twice, sets the three numbers and
        // turns the flags to -1. The difference in time is therefore the price of these extras.
        FA_BrillanceContraste(b.destination.data(), b.source.data(), b.other.data(), b.other.data(), 40, 3000, 2000,
                              kWidth, kHeight, 20, 60, -1, -1, -1);
    });
}

void BM_FA_BrillanceContrasteH(benchmark::State& state) {
    // One block of 1024 floats cut into four parts of 256, starting at 0, 256, 512 and 768, so the
    // last part ends exactly at the end of the block. It lives outside the lambda, so it is
    // allocated once per entry and is not cleared between calls.
    std::vector<float> histograms(4 * 256);
    Run(state, [&](Buffers& b, int32_t*) {
        float* h = histograms.data();
        FA_BrillanceContrasteH(b.destination.data(), b.source.data(), 0, kWidth, kHeight, 20, 60, 0, h, h + 256,
                               h + 512, h + 768, 1.0f);
    });
}

void BM_FA_FourchetteDensite(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) {
        FA_FourchetteDensite(b.destination.data(), b.source.data(), 0, 0, 0, kWidth, kHeight, 20, 60);
    });
}

void BM_FA_Gamma(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) {
        // Reads the gamma table that the Buffers constructor filled before timing began.
        FA_Gamma(b.destination.data(), b.source.data(), b.gammaFamily.data(), nullptr, nullptr, 0, 0, 0, kWidth,
                 kHeight, 70, 0, 0, 0);
    });
}

void BM_FA_ClairFonceGamma(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p) {
        // Passes progress on, and uses other with its left half unselected as the extra picture.
        FA_ClairFonceGamma(b.destination.data(), b.source.data(), b.gammaFamily.data(), b.other.data(), kWidth,
                           kHeight, 0, 70, 0, 0, -1, -1, p);
    });
}

void BM_FA_Saturation(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) {
        FA_Saturation(b.destination.data(), b.source.data(), nullptr, nullptr, 0, 0, 0, kWidth, kHeight, 20, 10, 5,
                      150, 0, 0);
    });
}

void BM_FA_FourchetteSaturation(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) {
        FA_FourchetteSaturation(b.destination.data(), b.source.data(), 0, 0, 0, kWidth, kHeight, 0, 0, 0, 200);
    });
}

void BM_FA_HSB(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) {
        FA_HSB(b.destination.data(), b.source.data(), nullptr, nullptr, 0, 0, 0, kWidth, kHeight, 1.2f, 1.0f, 0.8f,
               130, 10, 0, 0);
    });
}

void BM_FA_NB(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*) {
        FA_NB(b.destination.data(), b.source.data(), b.gammaFamily.data(), nullptr, kWidth, kHeight, 10, 20, 5, 60,
              0, 0);
    });
}

void BM_FA_Net(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p) {
        // other is made in Buffers from source by unselecting the left half; no blur is run on it
        // during setup.
        FA_Net(b.destination.data(), b.source.data(), b.other.data(), kWidth, kHeight, -30, p);
    });
}

void BM_FA_Accentuer(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p) {
        // Both extra inputs point at the same buffer, so less memory is read than with two
        // distinct pictures.
        FA_Accentuer(b.destination.data(), b.source.data(), b.other.data(), b.other.data(), kWidth, kHeight, -20, -1, p);
    });
}

void BM_FA_HighPass(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p) {
        FA_HighPass(b.destination.data(), b.source.data(), b.other.data(), kWidth, kHeight, 10, 0, -1, p);
    });
}

void BM_FA_Decal(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p) { FA_Decal(b.destination.data(), b.source.data(), kWidth, kHeight, 130, p); });
}

// In place on the destination, as the blur wrapper does; the scratch is the
// caller's.
void BM_FA_Flou(benchmark::State& state) {
    // 3 or 25, from the Arg calls at the registration. The lambda copies it, so both runs share
    // the code and differ in this number alone.
    const int32_t n = int32_t(state.range(0));
    Run(state, [n](Buffers& b, int32_t*) {
        // other serves as the scratch here. Its picture may be overwritten, since the next entry
        // into Run makes a new one.
        FA_Flou(b.destination.data(), b.other.data(), nullptr, kWidth, kHeight, n, 0, 0);
    });
}

void BM_FA_BuildTopo(benchmark::State& state) {
    // One column and one row more than the picture: 6001 * 4001 = 24010001 entries, about 96 MB.
    // The cast makes the product a size_t before it reaches the vector.
    std::vector<int32_t> table(size_t(kWidth + 1) * (kHeight + 1));
    // The buffers are unused, but Run still builds them before the loop.
    Run(state, [&](Buffers&, int32_t*) {
        FA_BuildTopo(table.data(), kWidth, kHeight);
        // Run hands the timer destination, which this call does not touch. Marking the table as
        // used keeps the compiler from treating the work on it as dead.
        benchmark::DoNotOptimize(table.data());
    });
}

} // namespace

BENCHMARK(BM_FA_Brillance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Contraste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_BrillanceContraste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_BrillanceContraste_ColourRange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_BrillanceContrasteH)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_FourchetteDensite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Gamma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_ClairFonceGamma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Saturation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_FourchetteSaturation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_HSB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_NB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Net)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Accentuer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_HighPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Decal)->Unit(benchmark::kMillisecond);
// Gives two result rows, /3 and /25, which show how the time grows with n.
BENCHMARK(BM_FA_Flou)->Arg(3)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_BuildTopo)->Unit(benchmark::kMillisecond);

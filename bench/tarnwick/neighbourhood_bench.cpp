// Neighbourhood filters on the 6000 x 4000 benchmark picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"

namespace {

using bench::kHeight;
using bench::kWidth;

// Source, destination, a selection with the left half unselected and the
// saturation table, made once per benchmark outside the timed loop.
struct Buffers {
    // The order of these members matters: members are initialised as declared, and destination and
    // selection are copied from source, so source has to stay first. The copies are separate, so a
    // filter that writes to destination leaves source as it was.
    std::vector<uint8_t> source = bench::MakePicture();
    std::vector<uint8_t> destination = source;
    std::vector<uint8_t> selection = source;
    // 511 * 256 = 130816 floats, zero until the constructor fills them. The filling call gets just
    // the pointer and no length, so this size must cover whatever it writes.
    std::vector<float> saturation = std::vector<float>(511 * 256);
    // The members are complete before this body runs, so the table has its memory and selection
    // already holds its picture. Unselecting changes that copy alone; source and destination keep
    // their left half.
    Buffers() {
        FA_SetDataSaturation(saturation.data(), nullptr);
        bench::UnselectLeftHalf(selection);
    }
};

// Calls the given lambda with the buffers, a progress pointer and an abort pointer. The
// three-argument shape is fixed here, so lambdas for filters without progress or abort still
// declare those parameters and leave them unnamed. The library may enter a benchmark function
// several times while it settles on an iteration count, and each entry builds new buffers.
template <typename Call>
void Run(benchmark::State& state, Call call) {
    Buffers b;
    int32_t progress = 0;
    // Stays 0 for the whole run, so a filter that polls it sees the same value each time.
    const uint8_t abort = 0;
    // The closure captures by reference, which holds because b, progress and abort outlive this
    // call. Nothing in the closure resets progress or destination between two calls.
    bench::TimePicture(state, b.destination.data(), [&] { call(b, &progress, &abort); });
}

// ---- Noise reduction, flattening and dust removal ----

void BM_FA_NoiseReduction(benchmark::State& state) {
    // range(0) is a 64-bit value taken from the Arg calls at the registration, 1 or 3, hence the
    // cast to the filter's 32-bit type.
    const int32_t radius = int32_t(state.range(0));
    Run(state, [radius](Buffers& b, int32_t* p, const uint8_t* a) {
        FA_NoiseReduction(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, radius, 40, 0, p, a);
    });
}

void BM_FA_APlat(benchmark::State& state) {
    // Destination is passed as both output and input, so the filter works in place. The lambda
    // does not copy source back before the next call.
    Run(state, [](Buffers& b, int32_t* p, const uint8_t* a) {
        FA_APlat(b.destination.data(), b.destination.data(), nullptr, kWidth, kHeight, 2, 20, 0, p, a);
    });
}

void BM_FA_Depoussierage(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t* a) {
        FA_Depoussierage(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 0, p, a);
    });
}

void BM_FA_Depoussierage2(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t* a) {
        // This variant and the next two take the same arguments, including the 4 that the first
        // one lacks, so their times can be set side by side. Change the 4 in all three together.
        FA_Depoussierage2(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 4, 0, p, a);
    });
}

void BM_FA_Depoussierage3(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t* a) {
        FA_Depoussierage3(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 4, 0, p, a);
    });
}

void BM_FA_Depoussierage4(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t* a) {
        FA_Depoussierage4(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 4, 0, p, a);
    });
}

// ---- Edges, threshold, morphology and masks ----

void BM_FA_Contour(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t* a) {
        FA_Contour(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 0, 0, 0, 255, 255, 255, 30, -1, 0,
                   p, a);
    });
}

void BM_FA_Contour_Selection(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t* a) {
        // Same colours and numbers as the run above; just the selection pointer and the last flag
        // (-1 for 0) differ. The gap between the two times is therefore the cost or saving of the
        // selection.
        FA_Contour(b.destination.data(), b.source.data(), b.selection.data(), kWidth, kHeight, 0, 0, 0, 255, 255, 255,
                   30, -1, -1, p, a);
    });
}

void BM_FA_Seuil(benchmark::State& state) {
    // The abort pointer is unnamed because this filter has no such parameter; Run passes it all
    // the same.
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        FA_Seuil(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 128, 0, p);
    });
}

void BM_FA_ErosionRGB(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        FA_ErosionRGB(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 0, p);
    });
}

void BM_FA_DilatationRGB(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        FA_DilatationRGB(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 0, p);
    });
}

void BM_FA_Distance(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        FA_Distance(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 0, p);
    });
}

void BM_FA_Gris(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        // Takes no source, so it reads and writes destination. That is why Buffers starts
        // destination as a copy of the picture and not as an empty buffer.
        FA_Gris(b.destination.data(), nullptr, kWidth, kHeight, 0, p);
    });
}

void BM_FA_Inverser(benchmark::State& state) {
    // In place as well, with neither progress nor abort passed on.
    Run(state, [](Buffers& b, int32_t*, const uint8_t*) { FA_Inverser(b.destination.data(), kWidth, kHeight); });
}

void BM_FA_DetourNB(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*, const uint8_t*) {
        FA_DetourNB(b.destination.data(), b.source.data(), kWidth, kHeight);
    });
}

void BM_FA_ClipImage(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*, const uint8_t*) {
        // The selection is the copy with its left half unselected, so both kinds of pixel occur in
        // the run.
        FA_ClipImage(b.destination.data(), b.source.data(), b.selection.data(), kWidth, kHeight);
    });
}

// ---- Lens, vibrance and selective correction ----

void BM_FA_Lentille(benchmark::State& state) {
    // Registered with 0 and 1, which gives two result rows, /0 and /1, from one function. The
    // lambda copies the value, so it does not read the state inside the timed loop.
    const int32_t bilinear = int32_t(state.range(0));
    Run(state, [bilinear](Buffers& b, int32_t* p, const uint8_t*) {
        FA_Lentille(b.destination.data(), b.source.data(), kWidth, kHeight, 40, bilinear, p);
    });
}

void BM_FA_Vibrance(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        // The one benchmark here that reads the saturation table, though the Buffers constructor
        // fills it for the others too. That adds to their setup but not to their timed loop.
        FA_Vibrance(b.destination.data(), b.source.data(), b.saturation.data(), 200, 350, nullptr, nullptr, 0, 0, 0,
                    kWidth, kHeight, 0, 0, p);
    });
}

void BM_FA_CorrectionSelect(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t*, const uint8_t*) {
        FA_CorrectionSelect(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 1.5f, 0.8f, 1.2f, 120, 90,
                            60, 80, 0);
    });
}

// ---- Relief, emboss, mosaic and paint ----

void BM_FA_Rock(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        FA_Rock(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 2, 0, p);
    });
}

void BM_FA_Emboss(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        FA_Emboss(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 1.5f, 0, p);
    });
}

void BM_FA_Mosaic(benchmark::State& state) {
    Run(state, [](Buffers& b, int32_t* p, const uint8_t*) {
        FA_Mosaic(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 12, 0, p);
    });
}

void BM_FA_Peinture(benchmark::State& state) {
    // Names the abort pointer again, since this filter takes one after progress.
    Run(state, [](Buffers& b, int32_t* p, const uint8_t* a) {
        FA_Peinture(b.destination.data(), b.source.data(), nullptr, kWidth, kHeight, 3, 30, 0, p, a);
    });
}

} // namespace

// The functions sit in the unnamed namespace but can be registered here because this is the same
// translation unit. Two Arg calls make two separate runs, radius 1 and radius 3. Unit changes how
// the time is printed, not how it is measured.
BENCHMARK(BM_FA_NoiseReduction)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_APlat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Depoussierage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Depoussierage2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Depoussierage3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Depoussierage4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Contour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Contour_Selection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Seuil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_ErosionRGB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_DilatationRGB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Distance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Gris)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Inverser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_DetourNB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_ClipImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Lentille)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Vibrance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_CorrectionSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Rock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Emboss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FA_Peinture)->Unit(benchmark::kMillisecond);

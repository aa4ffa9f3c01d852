// Fills, grow and shrink, blend-layer modes, stroke brushes, PA_ routines,
// alpha conversions and transparency gradients on the 6000 x 4000 picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"

namespace {

using bench::kHeight;
using bench::kWidth;

// Flag value for the int32_t switches of the calls below, with 0 for off. As a 32-bit integer, -1
// has its bits all set.
constexpr int32_t kTrue = -1;

// Pictures made once per benchmark outside the timed loop: `other` serves as
// layer, texture, mask, stroke or shape, `selection` has its left half
// unselected.
struct Buffers {
    // Has to be declared before destination, other and selection, which are built from it in
    // declaration order.
    std::vector<uint8_t> source = bench::MakePicture();
    std::vector<uint8_t> destination = source;
    // Reversed byte by byte, not pixel by pixel: element i is source[size - 1 - i]. The bytes
    // inside a pixel turn round too, so 10, 20, 30, 40 at the end of source become 40, 30, 20, 10
    // at the start of other.
    std::vector<uint8_t> other = std::vector<uint8_t>(source.rbegin(), source.rend());
    std::vector<uint8_t> selection = source;
    std::vector<float> fixedGamma = std::vector<float>(10001);
    // Runs after the pictures are copied, so unselecting touches selection and leaves the other
    // three buffers alone. The gamma table is passed without a length; its 10001 floats must be
    // enough for what the call writes.
    Buffers() {
        FA_SetDataGammaFixe(fixedGamma.data(), 5.0f, nullptr);
        bench::UnselectLeftHalf(selection);
    }
    // Short names keep the macro calls below readable. Of the four, d() alone gives a writable
    // pointer; the others return const, so passing source, other or selection where a filter
    // expects writable memory does not compile. The pointers stay valid while the vectors are not
    // resized.
    uint8_t* d() { return destination.data(); }
    const uint8_t* s() const { return source.data(); }
    const uint8_t* o() const { return other.data(); }
    const uint8_t* sel() const { return selection.data(); }
};

// The CIELAB and RGB tables of the lightness modes, filled once for the run.
struct LabTables {
    // 16777216 is 256 * 256 * 256. At 4 bytes a float, one table takes 64 MiB and the three 192
    // MiB. a and b copy L, which gives them the same length, so L must come first in the
    // declaration.
    std::vector<float> L = std::vector<float>(16777216), a = L, b = L;
    // Three byte tables of 31712226 entries, about 95 MB together, sized from red in the same way.
    std::vector<uint8_t> red = std::vector<uint8_t>(31712226), green = red, blue = red;
    LabTables() {
        FA_SetDataLab(L.data(), a.data(), b.data(), nullptr);
        FA_SetDataRGB(red.data(), green.data(), blue.data(), nullptr);
    }
};

// The tables are built on the first call and kept until the program ends, so the benchmarks that
// use them share one set. A run filtered to other benchmarks does not pay for the memory or the
// filling. Callers get a reference to the shared set and must not change it.
LabTables& Lab() {
    static LabTables tables;
    return tables;
}

// Makes new buffers for each entry and times the lambda on them. Unlike the tables from Lab(),
// nothing written here carries over to another benchmark.
template <typename Call>
void Run(benchmark::State& state, Call call) {
    Buffers b;
    int32_t progress = 0;
    bench::TimePicture(state, b.destination.data(), [&] { call(b, &progress); });
}

// Defines BM_name and registers it. The body is pasted into the lambda, so it can use b and p by
// those exact names; the cast to void keeps the compiler quiet when a body leaves p out. Commas in
// a body must stand inside parentheses, as in a normal call, or the preprocessor splits it into
// extra arguments. The name must be new each time, hence suffixes such as _Similar and _Whole for
// one routine timed twice.
#define RETOUCH_BENCH(name, body)                                                                                  \
    void BM_##name(benchmark::State& state) { Run(state, [](Buffers & b, int32_t * p) { (void)p; body; }); }      \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

// ---- Tolerance and mask fills (range 40: r = 80, 20 soft steps) ----
RETOUCH_BENCH(RE_Couleur_Similar, RE_Couleur(b.d(), b.s(), b.sel(), kWidth, kHeight, 0, 20, 200, 10, 200, 30, 120, 90,
                                             60, 40, kTrue, 0, 0));
// Same call as the one above except that the last two flags are on, so the two times compare the
// modes on equal input.
RETOUCH_BENCH(RE_Couleur_Whole, RE_Couleur(b.d(), b.s(), b.sel(), kWidth, kHeight, 0, 20, 200, 10, 200, 30, 120, 90,
                                           60, 40, kTrue, kTrue, kTrue));
RETOUCH_BENCH(RE_Texture_Similar, RE_Texture(b.d(), b.s(), b.o(), b.sel(), kWidth, kHeight, 0, 20, 200, 120, 90, 60,
                                             40, 0, 0, 0));
RETOUCH_BENCH(RE_Transparence_Similar, RE_Transparence(b.d(), b.s(), b.sel(), kWidth, kHeight, 0, 20, 128, 0, 120,
                                                       90, 60, 0, 0, 0, 40, kTrue, 0, 0));
// Differs from the _Similar run in the last flag alone.
RETOUCH_BENCH(RE_Transparence_Whole, RE_Transparence(b.d(), b.s(), b.sel(), kWidth, kHeight, 0, 20, 128, 0, 120, 90,
                                                     60, 0, 0, 0, 40, kTrue, 0, kTrue));
RETOUCH_BENCH(RE_TransparenceMask, RE_TransparenceMask(b.d(), b.s(), b.o(), b.sel(), kWidth, kHeight, 40, 0, 0));
RETOUCH_BENCH(RE_CouleurMask, RE_CouleurMask(b.d(), b.s(), b.o(), b.sel(), kWidth, kHeight, 20, 10, 200, 30, kTrue,
                                             kTrue));
// The same buffer is passed for two roles, so the call reads one block of memory fewer than it
// would with two separate pictures.
RETOUCH_BENCH(RE_TextureMask, RE_TextureMask(b.d(), b.s(), b.o(), b.o(), b.sel(), kWidth, kHeight, 20, 0, 0));

// ---- Grow and shrink over the program's rectangle ----
RETOUCH_BENCH(RE_Dilatation_Transparent, RE_Dilatation_Transparent(b.d(), b.s(), kWidth, kHeight, 1, kWidth - 1, 1,
                                                                    kHeight - 1));
// The bounds are 1, 5999, 1 and 3999, so row 0 and column 0 stay outside the rectangle. The input
// is the picture with its left half unselected and not source, which puts a boundary between the
// two kinds of pixel down the middle.
RETOUCH_BENCH(RE_Erosion_Transparent, RE_Erosion_Transparent(b.d(), b.sel(), kWidth, kHeight, 1, kWidth - 1, 1,
                                                             kHeight - 1));
RETOUCH_BENCH(RE_Dilatation_Couleur, RE_Dilatation_Couleur(b.d(), b.s(), b.s(), kWidth, kHeight, 1, kWidth - 1, 1,
                                                           kHeight - 1, 128, 128, 64));
// Takes the same arguments as the grow run above, so grow and shrink can be compared directly.
RETOUCH_BENCH(RE_Erosion_Couleur, RE_Erosion_Couleur(b.d(), b.s(), b.s(), kWidth, kHeight, 1, kWidth - 1, 1,
                                                     kHeight - 1, 128, 128, 64));
RETOUCH_BENCH(RE_Dilatation_Texture, RE_Dilatation_Texture(b.d(), b.s(), b.s(), b.o(), kWidth, kHeight, 1, kWidth - 1,
                                                           1, kHeight - 1));
RETOUCH_BENCH(RE_Erosion_Texture, RE_Erosion_Texture(b.d(), b.s(), b.s(), b.o(), kWidth, kHeight, 1, kWidth - 1, 1,
                                                     kHeight - 1));

// ---- Blend-layer modes over the whole picture, layer `other`, base `source` ----
#define CHANNEL_MODE(name)                                                                                         \
    RETOUCH_BENCH(name, name(b.d(), b.o(), b.s(), b.fixedGamma.data(), b.sel(), kWidth, kHeight, 0, kWidth, 0,      \
                             kHeight, 0, 0, p))
// The macro fits routines that take the fixed gamma table after the base picture and end in two
// flags and progress. Both flags are 0 here.
CHANNEL_MODE(RE_Incrustration);
CHANNEL_MODE(RE_Obscurcir);
CHANNEL_MODE(RE_Eclaircir);
// Written out because this routine has no gamma table in its argument list, so CHANNEL_MODE would
// not fit.
RETOUCH_BENCH(RE_DensitePlus, RE_DensitePlus(b.d(), b.o(), b.s(), b.sel(), kWidth, kHeight, 0, kWidth, 0, kHeight, 0,
                                             0, p));
RETOUCH_BENCH(RE_DensiteMoins, RE_DensiteMoins(b.d(), b.o(), b.s(), b.sel(), kWidth, kHeight, 0, kWidth, 0, kHeight,
                                               0, 0, p));
// Repeats the CHANNEL_MODE call with the last flag on. The selection pointer is passed in both
// runs; the flag is what differs.
RETOUCH_BENCH(RE_Incrustration_Selection, RE_Incrustration(b.d(), b.o(), b.s(), b.fixedGamma.data(), b.sel(), kWidth,
                                                           kHeight, 0, kWidth, 0, kHeight, 0, kTrue, p));
// The tables are filled before the first timed loop.
template <typename Call>
void RunWithLab(benchmark::State& state, Call call) {
    // Must stay ahead of Run: a first call to Lab() from inside the lambda would put the filling
    // of the tables into the measured time. The reference stays good because the tables are
    // static, and call outlives Run, which returns before this function does.
    LabTables& t = Lab();
    Run(state, [&t, &call](Buffers& b, int32_t* p) { call(b, t, p); });
}

// RETOUCH_BENCH offers its body just b and p, so the modes that also need the tables get their own
// macro, with t as a third name. It suits routines with exactly this argument order.
#define LIGHTNESS_MODE(name)                                                                                       \
    void BM_##name(benchmark::State& state) {                                                                      \
        RunWithLab(state, [](Buffers& b, LabTables& t, int32_t* p) {                                               \
            name(b.d(), b.o(), b.s(), b.fixedGamma.data(), t.L.data(), t.a.data(), t.b.data(), t.red.data(),      \
                 t.green.data(), t.blue.data(), b.sel(), kWidth, kHeight, 0, kWidth, 0, kHeight, 0, 0, p);          \
        });                                                                                                        \
    }                                                                                                              \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)
LIGHTNESS_MODE(RE_IncrustrationLAB);
LIGHTNESS_MODE(RE_ObscurcirLAB);
LIGHTNESS_MODE(RE_EclaircirLAB);
// Spelled out because the routine takes the number 2 where the lightness modes take the gamma
// table.
void BM_RE_Maximal(benchmark::State& state) {
    RunWithLab(state, [](Buffers& b, LabTables& t, int32_t* p) {
        RE_Maximal(b.d(), b.o(), b.s(), 2, t.L.data(), t.a.data(), t.b.data(), t.red.data(), t.green.data(),
                   t.blue.data(), b.sel(), kWidth, kHeight, 0, kWidth, 0, kHeight, 0, 0, p);
    });
}
BENCHMARK(BM_RE_Maximal)->Unit(benchmark::kMillisecond);
RETOUCH_BENCH(RE_RecupClair, RE_RecupClair(b.d(), b.o(), b.s(), 3.0f, b.sel(), kWidth, kHeight, 0, kWidth, 0, kHeight,
                                           0, 0, p));
// Differs from the run above in its factor, 10 against 3, and in having its first flag on, so the
// two times do not compare the routines alone.
RETOUCH_BENCH(RE_RecupFonce, RE_RecupFonce(b.d(), b.o(), b.s(), 10.0f, b.sel(), kWidth, kHeight, 0, kWidth, 0,
                                           kHeight, kTrue, 0, p));
RETOUCH_BENCH(RE_RecupClairTrans, RE_RecupClairTrans(b.d(), b.o(), b.s(), b.fixedGamma.data(), b.sel(), kWidth,
                                                     kHeight, 0, kWidth, 0, kHeight, 0, 0, p));

// ---- Stroke brushes and PA_ routines over the whole picture ----
RETOUCH_BENCH(RE_Teinte, RE_Teinte(b.d(), b.o(), b.s(), kWidth, kHeight, 0, kWidth, 0, kHeight, 200, 0, 0));
RETOUCH_BENCH(RE_YeuxRouges, RE_YeuxRouges(b.d(), b.o(), b.s(), kWidth, kHeight, 0, kWidth, 0, kHeight, 0, 0, 0));
// other is passed twice, as the second and the fifth argument.
RETOUCH_BENCH(RE_Pinceau, RE_Pinceau(b.d(), b.o(), b.s(), b.sel(), b.o(), kWidth, kHeight, 0, kWidth, 0, kHeight));
RETOUCH_BENCH(RE_PinceauFusionNB, RE_PinceauFusionNB(b.d(), b.o(), b.s(), b.s(), b.sel(), kWidth, kHeight, 0, kWidth,
                                                     0, kHeight, 10, 200, 30, 128, kTrue, 0));
RETOUCH_BENCH(RE_PinceauFusionCouleur, RE_PinceauFusionCouleur(b.d(), b.o(), b.s(), b.s(), b.sel(), kWidth, kHeight,
                                                               0, kWidth, 0, kHeight, 10, 200, 30, 0, 0, 0));
RETOUCH_BENCH(RE_MaskFiltrePinceau, RE_MaskFiltrePinceau(b.d(), b.o(), b.s(), b.sel(), kWidth, kHeight, 0, 0, kWidth,
                                                         0, kHeight));
// The PA_ calls put the output after the inputs and pass kWidth - 1 and kHeight - 1, so 5999 and
// 3999, where the RE_ calls above pass 6000 and 4000. Keep to the form of the family when copying
// a line.
RETOUCH_BENCH(PA_Transparent, PA_Transparent(b.o(), b.d(), b.sel(), 40, kWidth, kHeight, 0, kWidth - 1, 0,
                                             kHeight - 1, kTrue, 0));
RETOUCH_BENCH(PA_Opaque, PA_Opaque(b.o(), b.d(), b.sel(), kWidth, kHeight, 0, kWidth - 1, 0, kHeight - 1, 0, 0));
RETOUCH_BENCH(PA_Copie, PA_Copie(b.o(), b.s(), b.d(), b.sel(), 128, kWidth, kHeight, 0, kWidth - 1, 0, kHeight - 1, 0,
                                 0, 40, 30));
RETOUCH_BENCH(PA_Teinte, PA_Teinte(b.o(), b.s(), b.d(), b.sel(), 128, kWidth, kHeight, 0, kWidth - 1, 0, kHeight - 1,
                                   0, 0, 200));
RETOUCH_BENCH(PA_YeuxRouges, PA_YeuxRouges(b.o(), b.s(), b.d(), b.sel(), kWidth, kHeight, 0, kWidth - 1, 0,
                                           kHeight - 1, 0, 0));

// ---- Alpha and channel conversions ----
RETOUCH_BENCH(RE_Black2Trans, RE_Black2Trans(b.d(), b.o(), kWidth, kHeight, 0, kWidth, 0, kHeight));
RETOUCH_BENCH(RE_Trans2Black, RE_Trans2Black(b.d(), b.sel(), kWidth, kHeight));
// Works on destination with no other picture, so its input is the copy of source made in Buffers,
// and later calls meet what earlier ones left there.
RETOUCH_BENCH(RE_White2Trans, RE_White2Trans(b.d(), kWidth, kHeight));
RETOUCH_BENCH(RE_Root2Trans, RE_Root2Trans(b.d(), b.s(), b.o(), kWidth, kHeight, 0, kWidth, 0, kHeight));
RETOUCH_BENCH(RE_SetTransparence, RE_SetTransparence(b.d(), kWidth, kHeight, 200));
// Bypasses Run because the routine fills three more planes than Buffers holds. They are allocated
// before the timed loop, each as long as source, so the allocation is not measured.
void BM_RE_Layers(benchmark::State& state) {
    Buffers b;
    std::vector<uint8_t> green(b.source.size()), blue(b.source.size()), grey(b.source.size());
    bench::TimePicture(state, grey.data(), [&] {
        RE_Layers(b.s(), b.d(), green.data(), blue.data(), grey.data(), kWidth, kHeight);
    });
}
BENCHMARK(BM_RE_Layers)->Unit(benchmark::kMillisecond);

// ---- Transparency gradients ----
void BM_TRA_Image(benchmark::State& state, bool radial) {
    Buffers b;
    std::vector<uint8_t> table(256);
    // An identity table: 0 maps to 0, 128 to 128 and 255 to 255. The counter is an int because a
    // uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int i = 0; i < 256; ++i) table[i] = uint8_t(i);
    bench::TimePicture(state, b.d(), [&] {
        // 3000 and 2000 are half of 6000 and half of 4000. They are plain numbers, so they do not
        // follow a change of kWidth or kHeight. The test of radial runs once per call, which is
        // nothing beside a whole picture.
        if (radial) TRA_ImageRadial(b.d(), b.s(), table.data(), kWidth, kHeight, 3000.0f, 2000.0f, 1500.0f);
        else TRA_ImageLineaire(b.d(), b.s(), table.data(), 0, kWidth, kHeight, 100.0f, 200.0f, -0.5f, 0.0002f, 0.0004f);
    });
}
// The second argument is just the label that appears after BM_TRA_Image/ in the results; the third
// is the value passed as radial. Label and value have to be kept in step by hand.
BENCHMARK_CAPTURE(BM_TRA_Image, TRA_ImageLineaire, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TRA_Image, TRA_ImageRadial, true)->Unit(benchmark::kMillisecond);

} // namespace

// The fast pixel routines must give exactly the bytes the plain per-pixel
// loops gave: stored pictures and every filter preview depend on them. Each
// routine runs on a set of pictures (odd sizes, pictures no wider or taller
// than the kernel's border, a selection mask), and a 64-bit FNV-1a hash of
// every output array is compared with the hash the plain loops produced.
#include "tarnwick/tarnwick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Hash {
    uint64_t value = 1469598103934665603ull;
    void add(const void* data, size_t bytes) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < bytes; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    void add(int32_t v) { add(&v, sizeof v); }
};

// Deterministic noise with some smooth structure, so that both flat and
// busy neighbourhoods occur.
std::vector<uint8_t> Noise(int32_t w, int32_t h, uint32_t seed) {
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            uint8_t* q = &p[(size_t(y) * size_t(w) + size_t(x)) * 4];
            const uint32_t r = seed >> 8;
            const bool flat = ((x / 5 + y / 3) % 4) == 0;
            q[0] = flat ? uint8_t(200) : uint8_t(r);
            q[1] = flat ? uint8_t(17) : uint8_t(x * 255 / (w > 1 ? w - 1 : 1) + (r >> 8) % 9);
            q[2] = uint8_t(r >> 16);
            q[3] = uint8_t((r >> 4) % 3 == 0 ? 0 : r >> 11);
        }
    return p;
}

struct Size {
    int32_t w, h;
};

// Sizes below, at and just above every kernel's border (1 to 4 pixels), odd
// sizes, rows long and many enough to span several blocks of work, and one
// picture large enough to be shared among threads.
const std::vector<Size> kSizes = {{1, 1},  {2, 2},  {3, 3},  {2, 5},   {5, 2},    {4, 4},   {5, 5},  {6, 7},
                                  {8, 9},  {9, 9},  {10, 10}, {11, 3}, {17, 13},  {31, 8},  {67, 45}, {130, 20},
                                  {301, 7}, {9, 301}, {97, 211}, {613, 37}, {1031, 263}};

// Runs `call(destination, source, selection, w, h, selectionOnly)` on every
// size with the selection flag off and on, and hashes the destination, which
// starts as a third picture so that unwritten bytes count too.
using PixelCall = std::function<int32_t(uint8_t*, const uint8_t*, const uint8_t*, int32_t, int32_t, int32_t)>;

uint64_t HashPixelCall(const PixelCall& call) {
    Hash hash;
    uint32_t seed = 7;
    for (const Size& s : kSizes) {
        for (int32_t only : {0, 1}) {
            const std::vector<uint8_t> source = Noise(s.w, s.h, seed++);
            const std::vector<uint8_t> selection = Noise(s.w, s.h, seed++);
            std::vector<uint8_t> destination = Noise(s.w, s.h, seed++);
            hash.add(call(destination.data(), source.data(), selection.data(), s.w, s.h, only));
            hash.add(destination.data(), destination.size());
        }
    }
    return hash.value;
}

struct PixelCase {
    std::string name;
    PixelCall call;
    uint64_t expected;
};

// As many pixels as the largest picture of kSizes.
std::vector<uint8_t> WeightsPicture() { return Noise(1031, 301, 99); }

std::vector<PixelCase> PixelCases() {
    static const std::vector<uint8_t> weights = WeightsPicture();
    static const std::vector<uint8_t> curve = [] {
        std::vector<uint8_t> t(65536);
        FA_SetDataCourbe(t.data(), nullptr);
        return t;
    }();
    using D = uint8_t*;
    using S = const uint8_t*;
    return {
        {"FlouGaussien", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             int32_t progress = -1;
             const int32_t r = FA_FlouGaussien(d, s, sel, w, h, o, &progress);
             return r * 1000 + progress;
         }, 0x95488e3425e38cf8ull},
        {"FlouGaussien77", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             int32_t progress = -1;
             const int32_t r = FA_FlouGaussien77(d, s, sel, w, h, o, &progress);
             return r * 1000 + progress;
         }, 0xaac014a53b7de943ull},
        {"FlouGaussien99", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             int32_t progress = -1;
             const int32_t r = FA_FlouGaussien99(d, s, sel, w, h, o, &progress);
             return r * 1000 + progress;
         }, 0x389bcaa5f4c2e7b6ull},
        {"FlouGaussien77Plus", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             return FA_FlouGaussien77Plus(d, s, sel, w, h, o, nullptr);
         }, 0x6ba046c32ea84c9bull},
        {"FlouGaussienPlus", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             return FA_FlouGaussienPlus(d, s, sel, w, h, o, nullptr);
         }, 0x9a86a67e895935ceull},
        {"FourchetteFlou", [](D d, S s, S, int32_t w, int32_t h, int32_t) {
             return FA_FourchetteFlou(d, s, w, h);
         }, 0xdcf12f9061521a69ull},
        {"Flou", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             // In place: the destination is the picture, the source the scratch block.
             Hash hash;
             const std::vector<uint8_t> start(d, d + size_t(w) * size_t(h) * 4);
             for (int32_t n : {-3, 1, 2, 3, 5, 49, 1000})
                 for (int32_t invert : {0, 1}) {
                     std::vector<uint8_t> picture = start, scratch(start.size(), 0xA5);
                     hash.add(FA_Flou(picture.data(), scratch.data(), sel, w, h, n, o ? -1 : 0, invert));
                     hash.add(picture.data(), picture.size());
                 }
             (void)s;
             std::memcpy(d, &hash.value, std::min<size_t>(8, size_t(w) * size_t(h) * 4));
             return 0;
         }, 0xfae83d15132aff44ull},
        {"ErosionRGB", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             int32_t progress = -1;
             const int32_t r = FA_ErosionRGB(d, s, sel, w, h, o, &progress);
             return r * 1000 + progress;
         }, 0x3ada105712ec7d4dull},
        {"DilatationRGB", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             int32_t progress = -1;
             const int32_t r = FA_DilatationRGB(d, s, sel, w, h, o, &progress);
             return r * 1000 + progress;
         }, 0x235a28380313826full},
        {"Accentuer", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             // The selection doubles as the blurred copy. Strengths 0, 1, 20,
             // 127 and 128 (either side of the 16-bit vector path), 200, and
             // negative ones that blur; then the destination as the source
             // and as the blurred copy.
             Hash hash;
             const size_t bytes = size_t(w) * size_t(h) * 4;
             const std::vector<uint8_t> start(d, d + bytes);
             for (int32_t amount : {0, -20, -300, -1905, -1920, -3000, 45, 1905, 1920}) {
                 std::vector<uint8_t> out = start;
                 int32_t progress = -1;
                 hash.add(FA_Accentuer(out.data(), s, sel, sel, w, h, amount, o, &progress));
                 hash.add(progress);
                 hash.add(out.data(), out.size());
             }
             std::vector<uint8_t> asSource(s, s + bytes), asBlurred(sel, sel + bytes);
             FA_Accentuer(asSource.data(), asSource.data(), sel, sel, w, h, -300, o, nullptr);
             FA_Accentuer(asBlurred.data(), s, asBlurred.data(), sel, w, h, -300, o, nullptr);
             hash.add(asSource.data(), bytes);
             hash.add(asBlurred.data(), bytes);
             std::memcpy(d, &hash.value, std::min<size_t>(8, bytes));
             return 0;
         }, 0xb8bf86da95839a6aull},
        {"Net", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             int32_t progress = -1;
             const int32_t r = FA_Net(d, s, sel, w, h, o ? 1920 : -300, &progress);
             return r * 1000 + progress;
         }, 0x76474501b5aeb110ull},
        {"HighPassDecal", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             int32_t progress = -1;
             Hash hash;
             hash.add(FA_HighPass(d, s, sel, w, h, o ? 35 : 7, o, 1 - o, &progress));
             hash.add(progress);
             hash.add(d, size_t(w) * size_t(h) * 4);
             hash.add(FA_Decal(d, s, w, h, o ? -40 : 300, &progress));
             hash.add(progress);
             hash.add(d, size_t(w) * size_t(h) * 4);
             std::memcpy(d, &hash.value, std::min<size_t>(8, size_t(w) * size_t(h) * 4));
             return 0;
         }, 0x618c426f120f28c6ull},
        {"HSB", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             Hash hash;
             const std::vector<uint8_t> start(d, d + size_t(w) * size_t(h) * 4);
             for (int32_t range : {0, 1}) {
                 std::vector<uint8_t> out = start;
                 hash.add(FA_HSB(out.data(), s, sel, weights.data(), 40, w / 2, h / 2, w, h, 1.3f, 1.0f, 0.7f,
                                 135.0f, -12.5f, o, range));
                 hash.add(out.data(), out.size());
             }
             std::memcpy(d, &hash.value, std::min<size_t>(8, size_t(w) * size_t(h) * 4));
             return 0;
         }, 0xe686467efdfcf2a2ull},
        {"Brillance", [](D d, S s, S, int32_t w, int32_t h, int32_t o) {
             return FA_Brillance(d, s, w, h, o ? -70 : 45);
         }, 0x7bd7cd1c3e1dfebaull},
        {"Contraste", [](D d, S s, S, int32_t w, int32_t h, int32_t o) {
             return FA_Contraste(d, s, w, h, o ? 23.5f : 81.0f);
         }, 0xbe1567937dc333f0ull},
        {"FourchetteDensite", [](D d, S s, S, int32_t w, int32_t h, int32_t o) {
             return FA_FourchetteDensite(d, s, 0, 0, 0, w, h, o ? -20 : 30, o ? 70.0f : 40.0f);
         }, 0xd46b838c3502bf4aull},
        {"Niveau", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             static const std::vector<double> gammas = [] {
                 std::vector<double> g(256);
                 for (int i = 0; i < 256; ++i) g[i] = 0.4 + i / 100.0;
                 return g;
             }();
             const int32_t master[5] = {10, 128, 240, 0, 255}, red[5] = {0, 100, 255, 5, 250},
                           green[5] = {20, 60, 200, 0, 255}, blue[5] = {0, 150, 230, 30, 220};
             return FA_Niveau(d, s, gammas.data(), master, red, green, blue, sel, w, h, o);
         }, 0x24ec1d7ec6d975dbull},
        {"NiveauPlus", [](D d, S s, S, int32_t w, int32_t h, int32_t o) {
             uint8_t table[256];
             for (int i = 0; i < 256; ++i) table[i] = uint8_t(o ? 255 - i : (i * 7) & 0xFF);
             return FA_NiveauPlus(d, s, table, w, h);
         }, 0x6e1f9856d1ddf053ull},
        {"Courbes", [](D d, S s, S sel, int32_t w, int32_t h, int32_t o) {
             std::vector<int32_t> master(256), red(256), green(256), blue(256);
             for (int x = 0; x < 256; ++x) {
                 master[x] = 240 - x / 2;
                 red[x] = x;
                 green[x] = (x * 3) % 256;
                 blue[x] = 255 - x;
             }
             return FA_Courbes(d, s, curve.data(), master.data(), red.data(), green.data(), blue.data(), 0, sel, w,
                               h, o);
         }, 0x97c782510d97fd21ull},
    };
}

// Restores the library's default thread count when a test ends.
struct ThreadCount {
    explicit ThreadCount(int32_t n) { TW_SetThreadCount(n); }
    ~ThreadCount() { TW_SetThreadCount(0); }
};

// The bytes may not depend on how many threads share the rows: one, a few
// (bands of uneven length), or one per core.
class SameBytesThreads : public ::testing::TestWithParam<int32_t> {};

TEST_P(SameBytesThreads, EveryRoutineGivesTheStoredBytes) {
    const ThreadCount threads(GetParam());
    for (const PixelCase& c : PixelCases()) {
        const uint64_t got = HashPixelCall(c.call);
        EXPECT_EQ(got, c.expected) << c.name << ": 0x" << std::hex << got;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, SameBytesThreads, ::testing::Values(1, 2, 7, 0));

// Calls from several threads at once share one pool: the calls that find it
// busy work alone, and every call still gives its own picture's bytes.
TEST(SameBytesTest, CallsFromSeveralThreadsAtOnce) {
    const std::vector<PixelCase> cases = PixelCases();
    std::vector<uint64_t> got(8);
    std::vector<std::thread> callers;
    for (size_t k = 0; k < got.size(); ++k)
        callers.emplace_back([&, k] { got[k] = HashPixelCall(cases[k % 3].call); });
    for (std::thread& t : callers) t.join();
    for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], cases[k % 3].expected) << cases[k % 3].name;
}

class SameBytesLab : public ::testing::TestWithParam<int32_t> {};

TEST_P(SameBytesLab, GetLabGivesTheStoredFloats) {
    const ThreadCount threads(GetParam());
    Hash hash;
    uint32_t seed = 11;
    for (const Size& s : kSizes) {
        const std::vector<uint8_t> source = Noise(s.w, s.h, seed++);
        std::vector<float> lab(size_t(s.w) * size_t(s.h) * 4, -7.25f);
        int32_t progress = -1;
        hash.add(FA_GetLab(source.data(), lab.data(), s.w, s.h, &progress));
        hash.add(progress);
        hash.add(lab.data(), lab.size() * sizeof(float));
    }
    // Every colour once, in a 4096 x 4096 picture.
    const int32_t side = 4096;
    std::vector<uint8_t> all(size_t(side) * side * 4);
    for (uint32_t i = 0; i < uint32_t(side) * side; ++i) {
        all[4 * i] = uint8_t(i);
        all[4 * i + 1] = uint8_t(i >> 8);
        all[4 * i + 2] = uint8_t(i >> 16);
        all[4 * i + 3] = 255;
    }
    std::vector<float> lab(all.size());
    hash.add(FA_GetLab(all.data(), lab.data(), side, side, nullptr));
    hash.add(lab.data(), lab.size() * sizeof(float));
    EXPECT_EQ(hash.value, 0x76c2357f8746fe05ull) << "0x" << std::hex << hash.value;
}

TEST_P(SameBytesLab, SetDataLabGivesTheStoredTables) {
    const ThreadCount threads(GetParam());
    std::vector<float> L(16777216), a(16777216), b(16777216);
    int32_t progress = -1;
    Hash hash;
    hash.add(FA_SetDataLab(L.data(), a.data(), b.data(), &progress));
    hash.add(progress);
    hash.add(L.data(), L.size() * sizeof(float));
    hash.add(a.data(), a.size() * sizeof(float));
    hash.add(b.data(), b.size() * sizeof(float));
    EXPECT_EQ(hash.value, 0x899787635d3cace1ull) << "0x" << std::hex << hash.value;
}

INSTANTIATE_TEST_SUITE_P(Counts, SameBytesLab, ::testing::Values(1, 0));

// The 546 lightness levels of the CIELAB-to-RGB grid, shared out among the
// cores, give the bytes that one level after another gave.
TEST(SameBytesRgbGrid, SetDataRGBGivesTheStoredTables) {
    constexpr size_t kEntrees = size_t(546) * 241 * 241;
    std::vector<uint8_t> red(kEntrees), green(kEntrees), blue(kEntrees);
    int32_t progress = -1;
    Hash hash;
    hash.add(FA_SetDataRGB(red.data(), green.data(), blue.data(), &progress));
    hash.add(progress);
    hash.add(red.data(), red.size());
    hash.add(green.data(), green.size());
    hash.add(blue.data(), blue.size());
    EXPECT_EQ(hash.value, 0xc676349c23596809ull) << "0x" << std::hex << hash.value;
}

} // namespace

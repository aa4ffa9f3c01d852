// Tone and colour filters of the pixel library: brightness and contrast,
// gamma, saturation, HSB, black and white, sharpening, high pass, offset,
// box blur and the pixel offset table.
#include "tarnwick/tarnwick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tarnwick/pixels.h"

namespace {

// The table holds 101 rows of 256 floats, one row per slider position 0 to 100 and one column per
// channel value, so an entry sits at row * 256 + value. Row 50, value 128 is index 12928, and the
// last index is 25855.
constexpr int32_t kGammaEntries = 101 * 256;

// A picture of varied colours, each channel running through its whole range.
Picture Varied(int32_t w = 16, int32_t h = 16) {
    Picture p(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const int32_t i = y * w + x;
            // The casts wrap modulo 256. The multipliers 7, 13, 29 and 3 are odd, so over the 256
            // pixels of the default size each channel takes every byte value exactly once. Smaller
            // pictures get just a part of that range. Pixel (0, 0) is (3, 100, 50, 0), a value the
            // gamma test relies on.
            p.set(x, y, {uint8_t(i * 7 + 3), uint8_t(i * 13 + 100), uint8_t(i * 29 + 50), uint8_t(i * 3)});
        }
    return p;
}

std::vector<float> GammaFamily() {
    // One element more than the table needs. The table tests use the same spare slot to detect a
    // write past the end.
    std::vector<float> table(kGammaEntries + 1);
    FA_SetDataGamma(table.data(), nullptr);
    return table;
}

// The selection picture: alpha 255 where selected, 0 elsewhere.
Picture SelectionOf(int32_t w, int32_t h, std::initializer_list<std::pair<int32_t, int32_t>> selected) {
    Picture s(w, h, {0, 0, 0, 0});
    for (auto [x, y] : selected) s.set(x, y, {0, 0, 0, 255});
    return s;
}

// Builds expected values: the filters take colour from the source but leave the alpha already in
// the destination, so a source pixel has to be given the destination's alpha before the two are
// compared.
Bgra WithAlpha(Bgra c, uint8_t a) {
    c.a = a;
    return c;
}

// ---- Width or height 0 leaves every array untouched -----------------------

struct EmptyCase {
    std::string name;
    // One signature serves all routines, so each lambda leaves the parameters it has no use for
    // unnamed. The hist argument is a single block of 1024 floats that the histogram case splits
    // into four runs of 256.
    std::function<void(int32_t w, int32_t h, uint8_t* dst, uint8_t* src, uint8_t* aux, float* table,
                        int32_t* ints, float* hist)>
        call;
};

TEST(ToneEmptyPicture, WidthOrHeightZeroTouchesNoArray) {
    // The lambdas below capture this table by reference, so it has to outlive the case list. The
    // table parameter of the call itself is passed as null and no case reads it.
    const std::vector<float> family = GammaFamily();
    const std::vector<EmptyCase> cases = {
        {"Brillance", [](auto w, auto h, auto d, auto s, auto, auto, auto, auto) { FA_Brillance(d, s, w, h, 40); }},
        {"Contraste", [](auto w, auto h, auto d, auto s, auto, auto, auto, auto) { FA_Contraste(d, s, w, h, 0); }},
        {"BrillanceContraste",
         [](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) {
             // The return value is 1 even when there is no pixel to process.
             EXPECT_EQ(FA_BrillanceContraste(d, s, a, a, 10, 0, 0, w, h, 30, 70, -1, -1, -1), 1);
         }},
        {"BrillanceContrasteH",
         [](auto w, auto h, auto d, auto s, auto, auto, auto, auto hist) {
             FA_BrillanceContrasteH(d, s, 0, w, h, 30, 70, 0, hist, hist + 256, hist + 512, hist + 768, 1);
         }},
        {"FourchetteDensite",
         [](auto w, auto h, auto d, auto s, auto, auto, auto, auto) { FA_FourchetteDensite(d, s, 0, 0, 0, w, h, 9, 9); }},
        {"Gamma",
         [&](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) {
             FA_Gamma(d, s, family.data(), a, a, 10, 0, 0, w, h, 20, -1, -1, -1);
         }},
        {"ClairFonceGamma",
         [&](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) {
             FA_ClairFonceGamma(d, s, family.data(), a, w, h, 0, 20, 0, 0, 0, -1, nullptr);
         }},
        {"Saturation",
         [](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) {
             FA_Saturation(d, s, a, a, 10, 0, 0, w, h, 10, 20, 30, 150, -1, -1);
         }},
        {"FourchetteSaturation",
         [](auto w, auto h, auto d, auto s, auto, auto, auto, auto) {
             FA_FourchetteSaturation(d, s, 0, 0, 0, w, h, 0, 0, 0, 0);
         }},
        {"HSB",
         [](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) {
             FA_HSB(d, s, a, a, 10, 0, 0, w, h, 2, 1, 1, 50, 20, -1, -1);
         }},
        {"NB",
         [&](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) {
             FA_NB(d, s, family.data(), a, w, h, 1, 2, 3, 70, 0, -1);
         }},
        {"Net", [](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) { FA_Net(d, s, a, w, h, -30, nullptr); }},
        {"Accentuer",
         [](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) {
             FA_Accentuer(d, s, a, a, w, h, -30, 0, nullptr);
         }},
        {"HighPass",
         [](auto w, auto h, auto d, auto s, auto a, auto, auto, auto) {
             FA_HighPass(d, s, a, w, h, 5, -1, 0, nullptr);
         }},
        {"Decal", [](auto w, auto h, auto d, auto s, auto, auto, auto, auto) { FA_Decal(d, s, w, h, 130, nullptr); }},
        {"Flou", [](auto w, auto h, auto d, auto, auto a, auto, auto, auto) { FA_Flou(d, a, a, w, h, 3, -1, -1); }},
        {"BuildTopo", [](auto w, auto h, auto, auto, auto, auto, auto ints, auto) { FA_BuildTopo(ints, w, h); }},
    };
    for (const auto& c : cases) {
        // The third size has a negative width, which has to count as empty too. A loop bound or
        // byte count that treated -2 as unsigned would run far past the 64 byte arrays.
        for (auto [w, h] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-2, 3}}) {
            SCOPED_TRACE(c.name + " " + std::to_string(w) + "x" + std::to_string(h));
            // Each array gets its own fill byte, so a stray copy from src or aux into dst shows up
            // as a difference and cannot pass for unchanged data.
            std::vector<uint8_t> dst(64, 0xA5), src(64, 0x5A), aux(64, 0x33);
            std::vector<float> hist(1024, 2.0f);
            std::vector<int32_t> ints(64, -7);
            const auto dst0 = dst, aux0 = aux;
            c.call(w, h, dst.data(), src.data(), aux.data(), nullptr, ints.data(), hist.data());
            EXPECT_EQ(dst, dst0);
            EXPECT_EQ(aux, aux0);
            EXPECT_EQ(hist, std::vector<float>(1024, 2.0f));
            EXPECT_EQ(ints, std::vector<int32_t>(64, -7));
        }
    }
}

// ---- Progress -------------------------------------------------------------

struct ProgressCase {
    std::string name;
    std::function<void(Picture& dst, Picture& src, int32_t* progress)> call;
};

TEST(ToneProgress, RowRoutinesEndOnTheLastRowsValueNeverOnHundred) {
    const std::vector<float> family = GammaFamily();
    const std::vector<ProgressCase> cases = {
        {"ClairFonceGamma",
         [&](Picture& d, Picture& s, int32_t* p) {
             // The source picture doubles as the selection here, and as the blurred copy in the
             // cases below. Any readable picture of the right size will do, because this test
             // looks at the progress value and not at the pixels.
             FA_ClairFonceGamma(d.data(), s.data(), family.data(), s.data(), d.width, d.height, 0, 50, 0, 0, 0, 0, p);
         }},
        {"Net", [](Picture& d, Picture& s, int32_t* p) { FA_Net(d.data(), s.data(), s.data(), d.width, d.height, -30, p); }},
        {"Accentuer",
         [](Picture& d, Picture& s, int32_t* p) {
             FA_Accentuer(d.data(), s.data(), s.data(), s.data(), d.width, d.height, -30, 0, p);
         }},
        {"HighPass",
         [](Picture& d, Picture& s, int32_t* p) { FA_HighPass(d.data(), s.data(), s.data(), d.width, d.height, 5, 0, 0, p); }},
        {"Decal", [](Picture& d, Picture& s, int32_t* p) { FA_Decal(d.data(), s.data(), d.width, d.height, 10, p); }},
    };
    // Rows -> last value written: int(float(100 / n) * (n - 1)).
    const std::pair<int32_t, int32_t> expectations[] = {{0, 0}, {1, 0}, {3, 66}, {4, 75}, {7, 85}, {100, 99}};
    // The percentage is written from the row index before the last row counts as done, so it stops
    // short of 100. With 3 rows the step is 33.33 and the last index 2, giving 66.67, cut to 66.
    // With 7 rows it is 14.29 * 6 = 85.7, cut to 85.
    for (const auto& c : cases) {
        for (auto [rows, last] : expectations) {
            SCOPED_TRACE(c.name + " rows " + std::to_string(rows));
            Picture src(3, rows, {10, 20, 30, 255}), dst(3, rows);
            // Starts at -1, a value the routines do not produce here, so the picture with 0 rows
            // passes only if the routine writes 0 to progress before it looks at any row.
            int32_t progress = -1;
            c.call(dst, src, &progress);
            EXPECT_EQ(progress, last);
        }
    }
}

// ---- Brightness and contrast ------------------------------------------------

TEST(ToneBrightnessContrast, ByteTablesOfBrillanceAndContraste) {
    struct Case {
        const char* name;
        std::function<void(uint8_t*, const uint8_t*, int32_t, int32_t)> call;
        std::vector<std::pair<uint8_t, uint8_t>> map;  // source value -> result
    } cases[] = {
        {"brightness +40", [](auto d, auto s, auto w, auto h) { FA_Brillance(d, s, w, h, 40); },
         {{0, 40}, {200, 240}, {215, 255}, {255, 255}}},
        {"brightness -40", [](auto d, auto s, auto w, auto h) { FA_Brillance(d, s, w, h, -40); },
         {{0, 0}, {39, 0}, {41, 1}, {255, 215}}},
        {"contrast 50 keeps", [](auto d, auto s, auto w, auto h) { FA_Contraste(d, s, w, h, 50); },
         {{0, 0}, {1, 1}, {127, 127}, {200, 200}, {255, 255}}},
        {"contrast 0 flattens", [](auto d, auto s, auto w, auto h) { FA_Contraste(d, s, w, h, 0); },
         {{0, 127}, {128, 127}, {255, 127}}},
        // k = 1.5: the product is truncated toward zero before 127 is added.
        {"contrast 75", [](auto d, auto s, auto w, auto h) { FA_Contraste(d, s, w, h, 75); },
         {{0, 0}, {100, 87}, {126, 126}, {128, 128}, {130, 131}, {200, 236}, {255, 255}}},
    };
    // The contrast factor is contrast / 50 and acts on the distance from 127, so 50 leaves values
    // alone and 0 collapses them to 127. With 75, source 100 gives -27 * 1.5 = -40.5, cut to -40,
    // hence 87; rounding down instead would give 86.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The destination alpha 77 differs from the source alpha 9, so the comparison shows that
        // alpha is left in place and not copied along with the colour.
        Picture src(int32_t(c.map.size()), 1), dst(int32_t(c.map.size()), 1, {1, 2, 3, 77});
        for (size_t i = 0; i < c.map.size(); ++i) {
            const uint8_t v = c.map[i].first;
            src.set(int32_t(i), 0, {v, v, v, 9});
        }
        c.call(dst.data(), src.data(), dst.width, dst.height);
        for (size_t i = 0; i < c.map.size(); ++i) {
            const uint8_t v = c.map[i].second;
            EXPECT_EQ(dst.at(int32_t(i), 0), (Bgra{v, v, v, 77})) << "source " << int(c.map[i].first);
        }
    }
}

TEST(ToneBrightnessContrast, CutOutPreparationValues) {
    // Brightness -200, contrast 130, all flags clear: the cut-out preparation.
    const uint8_t in[] = {0, 100, 155, 156, 200, 253, 254, 255};
    // The factor is 130 / 50 = 2.6 and brightness is added before the one clamp at the end. Source
    // 200 gives 127 + 73 * 2.6 - 200 = 116.8, cut to 116. Source 253 gives 454.6 - 200 = 254.6, so
    // 254; clamping to 255 between the two steps would leave just 55.
    const uint8_t out[] = {0, 0, 0, 2, 116, 254, 255, 255};
    Picture src(8, 1), dst(8, 1, {0, 0, 0, 42});
    for (int32_t i = 0; i < 8; ++i) src.set(i, 0, {in[i], in[i], in[i], 200});
    // Null selection and weight pictures are accepted as long as the three flags are clear.
    EXPECT_EQ(FA_BrillanceContraste(dst.data(), src.data(), nullptr, nullptr, 0, 0, 0, 8, 1, -200, 130, 0, 0, 0), 1);
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(dst.at(i, 0), (Bgra{out[i], out[i], out[i], 42})) << int(in[i]);
}

// Source and destination may be the same buffer for this filter. The reference result is made from
// a separate copy, so a routine that read pixels it had already overwritten would give different
// bytes.
TEST(ToneBrightnessContrast, InPlaceLocalContrastStep) {
    Picture p = Varied();
    Picture expected = p;
    Picture copy = p;
    FA_Contraste(expected.data(), copy.data(), p.width, p.height, 80);
    FA_Contraste(p.data(), p.data(), p.width, p.height, 80);
    EXPECT_EQ(p.bytes, expected.bytes);
}

// The masked tone rule, through FA_BrillanceContraste with brightness +60 and
// contrast 50 (f(c) = c + 60).
struct MaskedFixture {
    // By default nothing is selected and the weight picture has alpha 0, which stands for no
    // explicit weight. The destination alpha 99 appears in every expected pixel, because the
    // filter must not touch it.
    Picture src{3, 1}, dst{3, 1, {0, 0, 0, 99}}, sel{3, 1, {0, 0, 0, 0}}, weights{3, 1, {0, 0, 0, 0}};
    // Flags are passed as -1 for on and 0 for off. The two zeros after the tolerance are the
    // position of the reference pixel for the colour range, so tests put the reference colour at
    // (0, 0). The destination is not reset between runs; each run overwrites the colours of all
    // three pixels.
    void run(int32_t selectionOnly, int32_t colourRange, int32_t clipping, int32_t tolerance = 20) {
        FA_BrillanceContraste(dst.data(), src.data(), sel.data(), weights.data(), tolerance, 0, 0, 3, 1, 60, 50,
                              selectionOnly, colourRange, clipping);
    }
};

TEST(ToneMaskedRule, SelectionOnlyCopiesUnselectedPixels) {
    MaskedFixture f;
    f.src.set(0, 0, {10, 20, 30, 1});
    f.src.set(1, 0, {40, 50, 60, 1});
    f.src.set(2, 0, {70, 80, 90, 1});
    f.sel.set(1, 0, {0, 0, 0, 255});
    // With the flags clear the selection picture is ignored: pixel 0 is unselected and still goes
    // from 10 to 70.
    f.run(0, 0, 0);
    EXPECT_EQ(f.dst.at(0, 0), (Bgra{70, 80, 90, 99}));
    f.run(-1, 0, 0);
    EXPECT_EQ(f.dst.at(0, 0), (Bgra{10, 20, 30, 99}));  // copied, alpha kept
    EXPECT_EQ(f.dst.at(1, 0), (Bgra{100, 110, 120, 99}));
    EXPECT_EQ(f.dst.at(2, 0), (Bgra{70, 80, 90, 99}));
    // The colour-range flag alone (without selection-only) is plain application.
    f.run(0, -1, 0);
    EXPECT_EQ(f.dst.at(0, 0), (Bgra{70, 80, 90, 99}));
}

TEST(ToneMaskedRule, ColourRangeWeightsTheTone) {
    MaskedFixture f;
    f.src.set(0, 0, {100, 100, 100, 255});  // the reference
    f.src.set(1, 0, {119, 81, 100, 255});   // inside: every channel within 19
    f.src.set(2, 0, {120, 100, 100, 255});  // outside: blue 20 away
    // The colour range works together with selection-only, so every pixel has to be selected
    // before the weights can show.
    f.sel = Picture(3, 1, {0, 0, 0, 255});
    // Weight alpha 0: weight 1 inside, 1/2 outside.
    f.run(-1, -1, 0);
    EXPECT_EQ(f.dst.at(0, 0), (Bgra{160, 160, 160, 99}));
    EXPECT_EQ(f.dst.at(1, 0), (Bgra{179, 141, 160, 99}));
    EXPECT_EQ(f.dst.at(2, 0), (Bgra{150, 130, 130, 99}));  // average of f(c) and c
    // Weight blue 0 with alpha set: weight 0, the source stays.
    f.weights.set(0, 0, {0, 0, 0, 255});
    // Weight blue 128: (128/255)^1.4 = 0.3806...; 100 + 60 w = 122.8 -> 122.
    f.weights.set(1, 0, {128, 0, 0, 255});
    // Pixel 1 now has the reference colour itself, so the colour range gives it full effect and
    // the result depends on the weight picture alone.
    f.src.set(1, 0, {100, 100, 100, 255});
    f.run(-1, -1, 0);
    EXPECT_EQ(f.dst.at(0, 0), (Bgra{100, 100, 100, 99}));
    EXPECT_EQ(f.dst.at(1, 0), (Bgra{122, 122, 122, 99}));
    // A tolerance of 256 keeps only its low byte: 0, so nothing is inside.
    f.weights = Picture(3, 1, {0, 0, 0, 0});
    f.run(-1, -1, 0, 256);
    // The range test is strict: a channel difference must be less than the tolerance. With
    // tolerance 0 even the reference pixel, at difference 0, falls outside and gets half the
    // effect: (160 + 100) / 2 = 130.
    EXPECT_EQ(f.dst.at(0, 0), (Bgra{130, 130, 130, 99}));
}

// The bounds around the reference are 230 to 270 for blue and -15 to 25 for green, so they need a
// type wider than a byte. Cut to 0 and 255, the strict comparison would reject the end values, and
// wrapped bounds would reject the pixel altogether.
TEST(ToneMaskedRule, ColourRangeIsNotCutAtTheEndsOfTheScale) {
    MaskedFixture f;
    f.src.set(0, 0, {250, 5, 128, 255});  // reference near both ends
    f.src.set(1, 0, {255, 0, 140, 255});  // within 20 of it on every channel
    f.sel = Picture(3, 1, {0, 0, 0, 255});
    f.run(-1, -1, 0);
    // Half weight would have given green (60 + 0) / 2 = 30 and red (200 + 140) / 2 = 170, so 60
    // and 200 prove that the pixel counted as inside.
    EXPECT_EQ(f.dst.at(1, 0), (Bgra{255, 60, 200, 99}));  // full weight
}

TEST(ToneMaskedRule, ClippingDisplayMarksWhiteRedAndBlackBlue) {
    MaskedFixture f;
    f.src.set(0, 0, {250, 200, 255, 7});  // +60 -> white
    f.src.set(1, 0, {0, 0, 0, 7});        // unselected black copied, still marked
    f.src.set(2, 0, {10, 255, 255, 7});
    f.sel.set(0, 0, {0, 0, 0, 255});
    f.sel.set(2, 0, {0, 0, 0, 255});
    f.run(-1, 0, -1);
    // All three channels reach 255 after +60, so the pixel counts as white. The marker is red
    // because the channel order is blue, green, red.
    EXPECT_EQ(f.dst.at(0, 0), (Bgra{0, 0, 255, 99}));
    EXPECT_EQ(f.dst.at(1, 0), (Bgra{255, 0, 0, 99}));
    // Two channels are at 255 but blue is 70. A marker needs all three channels at the same end of
    // the scale, so the toned colour is written as it is.
    EXPECT_EQ(f.dst.at(2, 0), (Bgra{70, 255, 255, 99}));
}

TEST(ToneBrightnessContrast, HistogramsCountToneValuesAndScale) {
    // Brightness 0.25 away from whole numbers is not possible with a whole
    // brightness, so contrast 75 (k = 1.5) gives fractions of .5 at odd
    // distances from 127: those values are counted nowhere.
    Picture src(2, 2), dst(2, 2);
    src.set(0, 0, {127, 127, 127, 255});  // tone 127 on every channel
    src.set(1, 0, {127, 127, 127, 255});
    src.set(0, 1, {128, 128, 128, 255});  // tone 128.5: not counted
    src.set(1, 1, {10, 127, 130, 255});   // blue -48.5, green 127, red 131.5
    std::vector<float> h(1024, 0.0f);
    // The four histograms lie back to back in one array, yet the routine takes a separate pointer
    // for each, in the order mean, red, green, blue.
    float* mean = h.data();
    float* red = mean + 256;
    float* green = red + 256;
    float* blue = green + 256;
    blue[3] = 4.0f;  // kept and scaled: not cleared first
    EXPECT_EQ(FA_BrillanceContrasteH(dst.data(), src.data(), 0, 2, 2, 0, 75, 0, mean, red, green, blue, 2.0f), 1);
    // The counts are multiplied by the last argument times 60 and divided by the number of pixels,
    // here 4, which makes the height independent of the picture size. One counted pixel therefore
    // adds 30.
    const float scale = 2.0f * 60.0f / 4.0f;  // 30
    // Three pixels have green at tone 127: the two grey ones of the top row and the last one. The
    // remaining pixel lands on 128.5 and is left out.
    EXPECT_FLOAT_EQ(green[127], 3 * scale);
    EXPECT_FLOAT_EQ(red[127], 2 * scale);
    EXPECT_FLOAT_EQ(red[128], 0.0f);
    EXPECT_FLOAT_EQ(red[131], 0.0f);
    EXPECT_FLOAT_EQ(blue[127], 2 * scale);
    // The scaling covers whatever is in the array, including what was there before the call: 4
    // becomes 120. A caller who wants fresh counts has to clear the arrays first.
    EXPECT_FLOAT_EQ(blue[3], 4 * scale);
    // Mean of (-48.5, 127, 131.5) = 70: counted.
    EXPECT_FLOAT_EQ(mean[70], scale);
    // The mean is taken from the tones before they are clamped. With blue cut to 0 the last pixel
    // would have had a mean of 86.17, a fraction, and would not have been counted at 70.
    EXPECT_FLOAT_EQ(mean[127], 2 * scale);
    // The picture itself is clamped and truncated: -48.5 becomes 0 and 131.5 becomes 131. Values
    // with a fraction are missing from the histogram but not from the picture.
    EXPECT_EQ(dst.at(1, 1), (Bgra{0, 127, 131, 255}));
}

TEST(ToneBrightnessContrast, BlendLayerDensityAddsBrightnessAfterContrast) {
    Picture src(3, 1), dst(3, 1, {0, 0, 0, 5});
    src.set(0, 0, {0, 127, 255, 0});
    src.set(1, 0, {100, 150, 200, 0});
    // Contrast 100 is a factor of 2. Source 200 gives 127 + 146 - 20 = 253, with no clamp in
    // between, since cutting 273 to 255 first would end at 235. The width passed is 2 although the
    // picture is 3 wide, so the last pixel must stay as it was.
    FA_FourchetteDensite(dst.data(), src.data(), 0, 0, 0, 2, 1, -20, 100);
    EXPECT_EQ(dst.at(0, 0), (Bgra{0, 107, 255, 5}));
    EXPECT_EQ(dst.at(1, 0), (Bgra{53, 153, 253, 5}));
    EXPECT_EQ(dst.at(2, 0), (Bgra{0, 0, 0, 5}));  // beyond the width given
}

// ---- Gamma tables and filters -----------------------------------------------

TEST(ToneGammaTables, FamilyAndSimpleTables) {
    // Both tables are filled with -1 and have one spare element, so a write past entry 25855 would
    // show.
    std::vector<float> family(kGammaEntries + 1, -1.0f), simple(kGammaEntries + 1, -1.0f);
    // The return value is the index of the last entry, not the number of entries.
    EXPECT_EQ(FA_SetDataGamma(family.data(), nullptr), 25855);
    int32_t progress = -5;
    EXPECT_EQ(FA_SetDataGammaSimple(simple.data(), &progress), 25855);
    EXPECT_EQ(progress, -5);  // not written
    EXPECT_EQ(family[kGammaEntries], -1.0f);
    EXPECT_EQ(simple[kGammaEntries], -1.0f);
    // The identity lies in a different row of each table: row 50 in the family, row 100 in the
    // simple one. Row 0 of the simple table is black for every input, even for 255, so it is not a
    // power curve.
    for (int32_t j = 0; j < 256; ++j) {
        EXPECT_EQ(family[50 * 256 + j], float(j));
        EXPECT_EQ(simple[100 * 256 + j], float(j));
        EXPECT_EQ(simple[j], 0.0f);
    }
    // gamma 0.1 darkens: 255 * 0.5 ^ 10; gamma 10 lightens: 255 * 0.5 ^ 0.1.
    EXPECT_NEAR(family[0 * 256 + 128], 255 * std::pow(128 / 255.0, 10.0), 1e-3);
    EXPECT_NEAR(family[100 * 256 + 128], 255 * std::pow(128 / 255.0, 0.1), 1e-3);
    EXPECT_NEAR(simple[50 * 256 + 128], 255 * std::pow(128 / 255.0, 2.0), 1e-3);
    // The lightest row lifts even the darkest non-zero value a long way: 255 * (1/255) ^ 0.1 is
    // about 146.
    EXPECT_GT(family[100 * 256 + 1], 100.0f);
}

TEST(ToneGammaTables, BellAndFixedGamma) {
    std::vector<float> bell(257, -1.0f);
    // The value returned here is the number of entries, unlike the two gamma tables above, which
    // return the last index.
    EXPECT_EQ(FA_SetDataCloche(bell.data(), nullptr), 256);
    // The peak is at 127, not at the middle between 0 and 255. The right tail is one step longer
    // than the left one, which is why entry 255 comes out a little lower than entry 0.
    EXPECT_EQ(bell[127], 1.0f);
    EXPECT_NEAR(bell[0], 0.0177f, 5e-5f);
    EXPECT_NEAR(bell[255], 0.0166f, 5e-5f);
    EXPECT_EQ(bell[256], -1.0f);

    std::vector<float> fixed(10002, -1.0f);
    // This table runs over 0 to 10000 inclusive, 10001 entries, with input and output both scaled
    // to 0..1. Gamma 0 is a special case that yields the identity, where 1 / gamma would have no
    // value.
    EXPECT_EQ(FA_SetDataGammaFixe(fixed.data(), 0.0f, nullptr), 10001);
    for (int32_t i = 0; i <= 10000; i += 125) EXPECT_EQ(fixed[i], float(i / 10000.0)) << i;
    EXPECT_EQ(fixed[10001], -1.0f);
    FA_SetDataGammaFixe(fixed.data(), 2.0f, nullptr);
    // The exponent is 1 / gamma: entry 2500 stands for 0.25, and 0.25 ^ (1/2) = 0.5.
    EXPECT_FLOAT_EQ(fixed[2500], 0.5f);
    EXPECT_FLOAT_EQ(fixed[10000], 1.0f);
}

TEST(ToneGamma, PositionPicksTheRowAndIsClamped) {
    const std::vector<float> family = GammaFamily();
    const Picture src = Varied();
    // Runs the filter over the whole picture with all flags clear and checks that it returns the
    // number of rows. The source is copied because src is const, and destination alpha 31 shows
    // that alpha is kept.
    auto gamma = [&](float position) {
        Picture dst(src.width, src.height, {0, 0, 0, 31});
        Picture copy = src;
        EXPECT_EQ(FA_Gamma(dst.data(), copy.data(), family.data(), nullptr, nullptr, 0, 0, 0, src.width, src.height,
                           position, 0, 0, 0),
                  src.height);
        return dst;
    };
    const Picture identity = gamma(50.0f);
    for (int32_t y = 0; y < src.height; ++y)
        for (int32_t x = 0; x < src.width; ++x) EXPECT_EQ(identity.at(x, y), WithAlpha(src.at(x, y), 31));
    // Clamping the position keeps the lookup inside the table. Position 250 would otherwise start
    // at index 64000, far beyond the 25856 entries, and -3 would start before the array.
    EXPECT_EQ(gamma(250.0f).bytes, gamma(100.0f).bytes);
    EXPECT_EQ(gamma(-3.0f).bytes, gamma(0.0f).bytes);
    EXPECT_EQ(gamma(50.9f).bytes, gamma(50.0f).bytes);  // truncated
    EXPECT_NE(gamma(100.0f).bytes, identity.bytes);
    const Bgra light = gamma(100.0f).at(0, 0);  // source (3, 100, 50)
    // The table value is truncated when it is stored as a byte: 255 * (3/255) ^ 0.1 is about 163.5
    // and becomes 163.
    EXPECT_EQ(light.b, uint8_t(int(255 * std::pow(3 / 255.0, 0.1))));
}

TEST(ToneGamma, ClairFonceGammaCopiesUnselectedAndMarksClipping) {
    std::vector<float> simple(kGammaEntries + 1);
    FA_SetDataGammaSimple(simple.data(), nullptr);
    Picture src(2, 1), dst(2, 1, {9, 9, 9, 44});
    src.set(0, 0, {10, 20, 30, 255});
    src.set(1, 0, {40, 50, 60, 255});
    Picture sel = SelectionOf(2, 1, {{1, 0}});
    // Row 0 of the simple table maps everything to black.
    FA_ClairFonceGamma(dst.data(), src.data(), simple.data(), sel.data(), 2, 1, 0, -7, 0, 0, -1, 0, nullptr);
    // The position -7 is clamped to row 0. Pixel 0 is not selected, so its colour is copied from
    // the source, replacing the 9s, while alpha 44 stays.
    EXPECT_EQ(dst.at(0, 0), (Bgra{10, 20, 30, 44}));
    EXPECT_EQ(dst.at(1, 0), (Bgra{0, 0, 0, 44}));
    FA_ClairFonceGamma(dst.data(), src.data(), simple.data(), sel.data(), 2, 1, 0, 0, 0, 0, -1, -1, nullptr);
    // Row 0 turned the selected pixel black, and the clipping display shows black as blue.
    EXPECT_EQ(dst.at(1, 0), (Bgra{255, 0, 0, 44}));
    FA_ClairFonceGamma(dst.data(), src.data(), simple.data(), sel.data(), 2, 1, 0, 100, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(dst.at(0, 0), (Bgra{10, 20, 30, 44}));  // row 100: identity
}

// ---- Saturation, HSB, black and white ---------------------------------------

TEST(ToneSaturation, NeutralSettingsKeepThePictureAndBaseZeroGivesGrey) {
    const Picture src = Varied();
    Picture dst(src.width, src.height, {0, 0, 0, 12});
    Picture copy = src;
    // With the three channel weights at 0 the saturation factor is simply base / 100, so 100
    // reproduces each pixel and 0 pulls its channels onto their mean.
    FA_Saturation(dst.data(), copy.data(), nullptr, nullptr, 0, 0, 0, src.width, src.height, 0, 0, 0, 100, 0, 0);
    for (int32_t y = 0; y < src.height; ++y)
        for (int32_t x = 0; x < src.width; ++x) EXPECT_EQ(dst.at(x, y), WithAlpha(src.at(x, y), 12));
    FA_Saturation(dst.data(), copy.data(), nullptr, nullptr, 0, 0, 0, src.width, src.height, 0, 0, 0, 0, 0, 0);
    for (int32_t y = 0; y < src.height; ++y)
        for (int32_t x = 0; x < src.width; ++x) {
            const Bgra s = src.at(x, y);
            // The mean is the plain average of the three channels, cut to a whole number. For
            // pixel (3, 100, 50) it is 153 / 3 = 51. A luminance weighting, as in the HSB filter,
            // would give other greys.
            const uint8_t m = uint8_t((s.b + s.g + s.r) / 3);
            EXPECT_EQ(dst.at(x, y), (Bgra{m, m, m, 12}));
        }
}

TEST(ToneSaturation, ChannelWeightsFollowThePixelsColour) {
    // Red weight 100, base 100: k = R / 100, so a strong red saturates more.
    Picture src(2, 1), dst(2, 1, {0, 0, 0, 0});
    src.set(0, 0, {60, 60, 150, 255});  // k = 1.5, mean 90: 45, 45, 180
    src.set(1, 0, {90, 90, 50, 255});   // k = 0.5, mean 230/3: (90+76.67)/2
    // One factor is derived from the pixel's red value and applied to all three channels about the
    // mean. For the first pixel 90 + 1.5 * (60 - 90) = 45 and 90 + 1.5 * (150 - 90) = 180.
    FA_FourchetteSaturation(dst.data(), src.data(), 0, 0, 0, 2, 1, 100, 0, 0, 100);
    EXPECT_EQ(dst.at(0, 0), (Bgra{45, 45, 180, 0}));
    // The fractions are cut: 83.33 becomes 83 and 63.33 becomes 63.
    EXPECT_EQ(dst.at(1, 0), (Bgra{83, 83, 63, 0}));
}

TEST(ToneSaturation, BlendLayerDoublingClampsEachChannel) {
    Picture src(1, 1, {20, 100, 240, 255}), dst(1, 1, {0, 0, 0, 0});
    FA_FourchetteSaturation(dst.data(), src.data(), 0, 0, 0, 1, 1, 0, 0, 0, 200);
    // mean 120: 120 + 2 (c - 120) = -80, 80, 360 -> 0, 80, 255
    EXPECT_EQ(dst.at(0, 0), (Bgra{0, 80, 255, 0}));
}

TEST(ToneSaturation, ColourRangeSaturatesAboutEachPixelsOwnMean) {
    Picture src(2, 1), dst(2, 1, {0, 0, 0, 0}), sel(2, 1, {0, 0, 0, 255}), weights(2, 1, {0, 0, 0, 0});
    src.set(0, 0, {100, 100, 100, 255});  // reference, grey
    src.set(1, 0, {40, 60, 80, 255});     // outside the range, mean 60
    // The reference pixel serves only to decide whether a pixel is in the range. If its mean of
    // 100 were also the centre of the saturation, the second pixel would be computed as -20, 20,
    // 60 and not as 20, 60, 100.
    FA_Saturation(dst.data(), src.data(), sel.data(), weights.data(), 5, 0, 0, 2, 1, 0, 0, 0, 200, -1, -1);
    EXPECT_EQ(dst.at(0, 0), (Bgra{100, 100, 100, 0}));
    // f = 20, 60, 100; half weight: (20 + 40) / 2, 60, (100 + 80) / 2
    EXPECT_EQ(dst.at(1, 0), (Bgra{30, 60, 90, 0}));
}

TEST(ToneHsb, NeutralSettingsStayWithinOneStep) {
    const Picture src = Varied();
    Picture dst(src.width, src.height, {0, 0, 0, 3});
    FA_HSB(dst.data(), src.bytes.data(), nullptr, nullptr, 0, 0, 0, src.width, src.height, 1, 1, 1, 100, 0, 0, 0);
    for (int32_t y = 0; y < src.height; ++y)
        for (int32_t x = 0; x < src.width; ++x) {
            const Bgra s = src.at(x, y), d = dst.at(x, y);
            // One step either way is accepted, so rounding on the way through luminance may turn
            // 50 into 49. Alpha is not computed and has to match exactly.
            EXPECT_NEAR(d.b, s.b, 1);
            EXPECT_NEAR(d.g, s.g, 1);
            EXPECT_NEAR(d.r, s.r, 1);
            EXPECT_EQ(d.a, 3);
        }
}

TEST(ToneHsb, SaturationAboutLuminanceThenBrightness) {
    Picture src(1, 1, {100, 100, 200, 255}), dst(1, 1, {0, 0, 0, 0});
    // y = (71*100 + 707*100 + 222*200) / 1000 = 122.2; s = 0: all 122; +20.5
    FA_HSB(dst.data(), src.data(), nullptr, nullptr, 0, 0, 0, 1, 1, 1, 1, 1, 0, 20.5f, 0, 0);
    EXPECT_EQ(dst.at(0, 0), (Bgra{142, 142, 142, 0}));
    // Selected pixel, weight 1/2 (out of range of a reference at itself with tolerance 0).
    Picture sel(1, 1, {0, 0, 0, 255}), weights(1, 1, {0, 0, 0, 0});
    FA_HSB(dst.data(), src.data(), sel.data(), weights.data(), 0, 0, 0, 1, 1, 1, 1, 1, 0, 20.5f, -1, -1);
    // (142.5 + 100) / 2 = 121.25; (142.5 + 200) / 2 = 171.25
    EXPECT_EQ(dst.at(0, 0), (Bgra{121, 121, 171, 0}));
}

TEST(ToneBlackWhite, ChannelFiltersAndGamma) {
    const std::vector<float> family = GammaFamily();
    Picture src(3, 1), dst(3, 1, {0, 0, 0, 66});
    src.set(0, 0, {10, 20, 32, 255});    // mean 20.67 -> 20
    src.set(1, 0, {200, 255, 255, 255});  // 236
    src.set(2, 0, {0, 0, 1, 255});        // 0
    // With the three channel parameters at 0 the grey level is the plain mean, cut to a whole
    // number: 710 / 3 = 236.67 gives 236. That level then goes through the gamma row, and row 50
    // leaves it unchanged.
    FA_NB(dst.data(), src.data(), family.data(), nullptr, 3, 1, 0, 0, 0, 50, 0, 0);
    EXPECT_EQ(dst.at(0, 0), (Bgra{20, 20, 20, 66}));
    EXPECT_EQ(dst.at(1, 0), (Bgra{236, 236, 236, 66}));
    EXPECT_EQ(dst.at(2, 0), (Bgra{0, 0, 0, 66}));
    // A parameter of 51 zeroes its factor: undefined level, black everywhere
    // (with clipping display, blue).
    FA_NB(dst.data(), src.data(), family.data(), nullptr, 3, 1, 51, 0, 0, 50, 0, 0);
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(dst.at(x, 0), (Bgra{0, 0, 0, 66}));
    FA_NB(dst.data(), src.data(), family.data(), nullptr, 3, 1, 0, 0, 51, 50, 0, -1);
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(dst.at(x, 0), (Bgra{255, 0, 0, 66}));
    // Selection only: the unselected pixels keep the source colour.
    Picture sel = SelectionOf(3, 1, {{1, 0}});
    // Position 500 is clamped to row 100. The selected pixel has level 236, and 255 * (236/255) ^
    // 0.1 is about 253.03, stored as 253.
    FA_NB(dst.data(), src.data(), family.data(), sel.data(), 3, 1, 0, 0, 0, 500, -1, 0);
    EXPECT_EQ(dst.at(0, 0), (Bgra{10, 20, 32, 66}));
    EXPECT_EQ(dst.at(1, 0).b, uint8_t(family[100 * 256 + 236]));
}

// ---- Sharpening, high pass, offset ------------------------------------------

TEST(ToneSharpen, UnsharpStrengthByAmount) {
    struct Case {
        int32_t amount;
        Bgra expected;  // source (100, 50, 250), blurred (90, 60, 200)
    } cases[] = {
        {-14, {100, 50, 250, 7}},  // a = 0: the source
        {14, {100, 50, 250, 7}},
        {-20, {110, 40, 255, 7}},  // a = 1: 2 s - b
        {-30, {120, 30, 255, 7}},  // a = 2: 3 s - 2 b
        {15, {90, 60, 200, 7}},    // a = -1: the blurred copy
        {45, {70, 80, 100, 7}},    // a = -3: 3 b - 2 s
    };
    // The strength a follows from whole-number division, a = -(amount / 15), and each channel
    // becomes s + a * (s - b) before clamping. Amount -20 gives a = 1, so blue is 100 + 10 = 110
    // and red is 250 + 50 = 300, cut to 255. Amounts from -14 to 14 give 0 and change nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        Picture src(1, 1, {100, 50, 250, 255}), blur(1, 1, {90, 60, 200, 255});
        // Each routine gets its own destination with the same starting contents, because both must
        // follow the same formula. With the selection flag clear FA_Accentuer needs no selection
        // picture.
        Picture net(1, 1, {0, 0, 0, 7}), acc(1, 1, {0, 0, 0, 7});
        FA_Net(net.data(), src.data(), blur.data(), 1, 1, c.amount, nullptr);
        FA_Accentuer(acc.data(), src.data(), blur.data(), nullptr, 1, 1, c.amount, 0, nullptr);
        EXPECT_EQ(net.at(0, 0), c.expected);
        EXPECT_EQ(acc.at(0, 0), c.expected);
    }
}

TEST(ToneSharpen, AccentuerLeavesUnselectedPixelsUnwritten) {
    Picture src(2, 1, {100, 100, 100, 255}), blur(2, 1, {90, 90, 90, 255}), dst(2, 1, {1, 2, 3, 4});
    Picture sel = SelectionOf(2, 1, {{1, 0}});
    FA_Accentuer(dst.data(), src.data(), blur.data(), sel.data(), 2, 1, -20, -1, nullptr);
    // Unlike the tone filters, this routine does not copy the source into unselected pixels. A
    // caller therefore has to put the wanted picture into the destination beforehand.
    EXPECT_EQ(dst.at(0, 0), (Bgra{1, 2, 3, 4}));
    EXPECT_EQ(dst.at(1, 0), (Bgra{110, 110, 110, 4}));
    // The flag is read through its low byte, so 0x100 counts as off although the integer is not
    // zero, and the unselected pixel is sharpened as well.
    FA_Accentuer(dst.data(), src.data(), blur.data(), sel.data(), 2, 1, -20, 0x100, nullptr);  // low byte 0
    EXPECT_EQ(dst.at(0, 0), (Bgra{110, 110, 110, 4}));
}

TEST(ToneHighPass, GainGreyAndInvert) {
    Picture src(2, 1), blur(2, 1);
    src.set(0, 0, {100, 100, 100, 255});
    blur.set(0, 0, {100, 100, 100, 255});
    src.set(1, 0, {150, 80, 200, 255});
    blur.set(1, 0, {100, 100, 120, 255});  // differences 50, -20, 80
    struct Case {
        int32_t gain, invert, grey;
        Bgra flat, edge;
    } cases[] = {
        {5, 0, 0, {0, 0, 0, 9}, {50, 0, 80, 9}},
        {10, 0, 0, {0, 0, 0, 9}, {75, 0, 120, 9}},
        {5, -1, 0, {255, 255, 255, 9}, {205, 255, 175, 9}},
        {5, 0, -1, {0, 0, 0, 9}, {43, 43, 43, 9}},
        {5, -1, -1, {255, 255, 255, 9}, {212, 212, 212, 9}},
        {0, 0, 0, {0, 0, 0, 9}, {25, 0, 40, 9}},
    };
    // The gain maps to a factor of (gain + 5) / 10: gain 5 leaves the difference as it is, 10
    // gives 1.5 and 0 still gives 0.5. Negative differences are clamped to 0 before the grey mean
    // is taken, (50 + 0 + 80) / 3 = 43, where the raw differences would give 36. Inverting comes
    // last: 255 - 43 = 212.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gain << " " << c.invert << " " << c.grey);
        Picture dst(2, 1, {0, 0, 0, 9});
        FA_HighPass(dst.data(), src.data(), blur.data(), 2, 1, c.gain, c.invert, c.grey, nullptr);
        EXPECT_EQ(dst.at(0, 0), c.flat);
        EXPECT_EQ(dst.at(1, 0), c.edge);
    }
}

TEST(ToneHighPass, LocalContrastChainOverTheBlurredCopy) {
    // High pass written over the blurred copy, then offset 130 in place.
    Picture src(2, 1), blur(2, 1);
    src.set(0, 0, {100, 100, 100, 255});
    blur.set(0, 0, {100, 100, 100, 200});
    src.set(1, 0, {200, 110, 100, 255});
    blur.set(1, 0, {100, 100, 100, 200});
    // The destination is also the blurred input, so each pixel has to be read before it is
    // overwritten. The differences 100, 10, 0 times 1.5 give 150, 15, 0, and alpha 200 of the
    // blurred copy remains.
    FA_HighPass(blur.data(), src.data(), blur.data(), 2, 1, 10, 0, 0, nullptr);
    EXPECT_EQ(blur.at(1, 0), (Bgra{150, 15, 0, 200}));
    FA_Decal(blur.data(), blur.data(), 2, 1, 130, nullptr);
    // A flat area has a high pass of 0, so the offset alone sets its value.
    EXPECT_EQ(blur.at(0, 0), (Bgra{130, 130, 130, 200}));
    EXPECT_EQ(blur.at(1, 0), (Bgra{255, 145, 130, 200}));
    FA_Decal(blur.data(), blur.data(), 2, 1, -200, nullptr);
    // The offset clamps on every call, so it cannot be undone: 150 was cut to 255 by the first
    // call and comes back as 55, while 145 and 130 fall below 0.
    EXPECT_EQ(blur.at(1, 0), (Bgra{55, 0, 0, 200}));
}

// ---- Box blur and offset table ----------------------------------------------

Picture Line(std::initializer_list<uint8_t> values, bool vertical) {
    const int32_t n = int32_t(values.size());
    Picture p(vertical ? 1 : n, vertical ? n : 1, {0, 0, 0, 200});
    int32_t i = 0;
    for (uint8_t v : values) {
        // The channels carry different data so that they can be told apart. Red mirrors blue,
        // which means a correct average of red is 255 minus the average of blue. Alpha counts up
        // from 200, so a moved or averaged alpha would show; this fits a byte for up to 56 values.
        p.set(vertical ? 0 : i, vertical ? i : 0, {v, uint8_t(v / 2), uint8_t(255 - v), uint8_t(200 + i)});
        ++i;
    }
    return p;
}

TEST(ToneBoxBlur, TwoRoundsOfRunningMeansInBothDirections) {
    // n = 2 on (0, 0, 90, 0, 0): first round (0, 30, 30, 30, 0), then (15, 20, 30, 20, 15).
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "column" : "row");
        Picture p = Line({0, 0, 90, 0, 0}, vertical);
        Picture scratch(p.width, p.height, {0, 0, 0, 77});
        EXPECT_EQ(FA_Flou(p.data(), scratch.data(), nullptr, p.width, p.height, 2, 0, 0), 20);
        // The window reaches n - 1 pixels to each side, 3 in total for n = 2. At the ends it
        // shrinks and the sum is divided by the pixels really inside: in the second round the
        // first value is (0 + 30) / 2 = 15 and the next (0 + 30 + 30) / 3 = 20.
        const uint8_t expected[] = {15, 20, 30, 20, 15};
        for (int32_t i = 0; i < 5; ++i) {
            const Bgra c = vertical ? p.at(0, i) : p.at(i, 0);
            EXPECT_EQ(c.b, expected[i]) << i;
            EXPECT_EQ(c.r, 255 - expected[i]) << i;
            EXPECT_EQ(c.a, 200 + i);  // alpha kept
            EXPECT_EQ((vertical ? scratch.at(0, i) : scratch.at(i, 0)).a, 77);
        }
    }
}

TEST(ToneBoxBlur, WindowWiderThanThePictureAveragesTheLine) {
    Picture p = Line({0, 30, 60}, false);
    Picture scratch(3, 1);
    FA_Flou(p.data(), scratch.data(), nullptr, 3, 1, 50, 0, 0);
    // Every window covers the whole line, so each value is 90 / 3 = 30 in both rounds. Dividing by
    // the nominal width of 99 would turn the line black.
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(p.at(x, 0).b, 30);
}

TEST(ToneBoxBlur, OneIsIdentityAndUniformStaysUniform) {
    Picture p = Varied(7, 5);
    const Picture original = p;
    Picture scratch(7, 5);
    FA_Flou(p.data(), scratch.data(), nullptr, 7, 5, 1, 0, 0);
    EXPECT_EQ(p.bytes, original.bytes);
    FA_Flou(p.data(), scratch.data(), nullptr, 7, 5, 0, 0, 0);  // below 1: as 1
    EXPECT_EQ(p.bytes, original.bytes);
    Picture flat(7, 5, {12, 200, 99, 255});
    const Picture flat0 = flat;
    // A uniform picture also checks the borders: if the divisor did not follow the shortened
    // window there, the edge pixels would come out darker than the middle.
    FA_Flou(flat.data(), scratch.data(), nullptr, 7, 5, 3, 0, 0);
    EXPECT_EQ(flat.bytes, flat0.bytes);
}

TEST(ToneBoxBlur, SelectionAndInvertedSelection) {
    const Picture original = Varied(6, 4);
    Picture scratch(6, 4);
    Picture empty(6, 4, {0, 0, 0, 0});
    Picture p = original;
    EXPECT_EQ(FA_Flou(p.data(), scratch.data(), empty.data(), 6, 4, 2, -1, 0), 10);
    // The selection flag is on and nothing is selected, so the picture must come back byte for
    // byte, whatever was computed in the scratch picture.
    EXPECT_EQ(p.bytes, original.bytes);
    Picture all = original;
    FA_Flou(all.data(), scratch.data(), nullptr, 6, 4, 2, 0, 0);
    EXPECT_NE(all.bytes, original.bytes);
    Picture inverted = original;
    FA_Flou(inverted.data(), scratch.data(), empty.data(), 6, 4, 2, -1, -1);
    // Inverting an empty selection selects every pixel, so the result has to equal the blur
    // without a selection. The scratch picture is not cleared between these calls, so its old
    // contents must not influence the result.
    EXPECT_EQ(inverted.bytes, all.bytes);
    // One selected pixel: only it changes.
    Picture one = original;
    Picture sel = SelectionOf(6, 4, {{2, 1}});
    FA_Flou(one.data(), scratch.data(), sel.data(), 6, 4, 2, -1, 0);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x)
            if (x != 2 || y != 1) {
                // The blur reads neighbours outside the selection but must not write them. Without
                // this check a blur that spread beyond the selected pixel would pass.
                EXPECT_EQ(one.at(x, y), original.at(x, y));
            }
    EXPECT_NE(one.at(2, 1), original.at(2, 1));
}

TEST(ToneOffsetTable, BuildTopoWritesPixelOffsetsAndTheEnd) {
    std::vector<int32_t> table(12, -1);
    EXPECT_EQ(FA_BuildTopo(table.data(), 3, 2), 1);
    // The offsets are byte offsets at 4 bytes per pixel. Each row takes four slots for a width of
    // 3, and the spare slot keeps its old -1. The entry after the last row holds the total size, 3
    // * 2 * 4 = 24, so the table needs (w + 1) * h + 1 = 9 entries here.
    EXPECT_EQ(table, (std::vector<int32_t>{0, 4, 8, -1, 12, 16, 20, -1, 24, -1, -1, -1}));
}

} // namespace

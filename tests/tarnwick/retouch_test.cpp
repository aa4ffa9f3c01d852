// Tolerance and mask fills, growing and shrinking fills, blend-layer modes,
// stroke brushes and PA_ routines, alpha conversions and transparency gradients.
#include "tarnwick/tarnwick.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "tarnwick/pixels.h"

namespace {

// Runs the retouching routines on small pictures and compares whole pixels, alpha included. The
// expected bytes come from one of three places: values worked out by hand in case tables, the same
// routine run on a one-pixel picture, or a small formula helper written in this file. Destinations
// are often preset to marker bytes such as 9 or 77, so that a byte a routine leaves alone can be
// told from one it writes. The rectangles given to RE_ routines exclude their upper bounds, while
// those given to PA_ routines include them. The lightness fixture shares large colour tables
// across its tests; the other fixtures build fresh pictures for each test.
constexpr int32_t kTrue = -1;
constexpr Bgra kWhite{255, 255, 255, 255};
constexpr Bgra kBlack{0, 0, 0, 255};

// Takes the channels red first, the order in which the routines take their colour arguments, and
// stores them blue first. Rgb(0, 200, 50) becomes the bytes 50, 200, 0, 255. Brace-initialised
// Bgra values in this file are therefore in the opposite order to Rgb calls.
Bgra Rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {b, g, r, a}; }

// A one-row picture of the given pixels.
Picture Row(std::initializer_list<Bgra> pixels) {
    Picture p(int32_t(pixels.size()), 1);
    int32_t x = 0;
    // The postfix increment hands out columns from 0 in list order, so the first pixel listed is
    // the leftmost.
    for (const Bgra& c : pixels) p.set(x++, 0, c);
    return p;
}

// Pseudo-random bytes, the same at every run.
Picture Noise(int32_t w, int32_t h, uint32_t seed) {
    Picture p(w, h);
    for (uint8_t& byte : p.bytes) {
        // The multiplication wraps modulo 2^32, which is well defined for unsigned values. The
        // byte is taken from bits 23 to 30 because the low bits of such a generator repeat after
        // short periods. Equal sizes and seeds give equal pictures, and later tests rely on this
        // when they generate a picture again instead of keeping a copy.
        seed = seed * 1103515245u + 12345u;
        byte = uint8_t(seed >> 23);
    }
    return p;
}

// ---- Tolerance fills ---------------------------------------------------------

// Range argument 10 (r = 20), steps 5, reference (100, 100, 100); the fill
// colour is red 0, green 200, blue 50.
struct ColourFillCase {
    const char* what;
    Bgra pixel;
    // The compare mode is 0 for all channels, 1 for red, 2 for green and 3 for blue. A compareAsIs
    // of 0 compares 255 minus the pixel's channel with the reference, so 155 is compared as 100.
    int32_t compareMode, range, compareAsIs;
    Bgra expected;
};

// The distance d is graded just below r = 20. The level is 19 - d, capped at the 5 steps, and the
// weight is level / 5. For d 17 the level is 2 and the weight 0.4: red 117 * 0.6 + 0 * 0.4 = 70.2,
// stored as 70, green 100 * 0.6 + 200 * 0.4 = 140, blue 100 * 0.6 + 50 * 0.4 = 80. The range
// counts by its low byte once doubled: 2 * 128 = 256 leaves 0, and 2 * 0x10A leaves 20.
TEST(RetouchFills, ColourFillBySimilarity) {
    const ColourFillCase cases[] = {
        {"d 10: full effect", Rgb(110, 100, 100), 0, 10, kTrue, Rgb(0, 200, 50)},
        {"d 14: last full level", Rgb(114, 100, 100), 0, 10, kTrue, Rgb(0, 200, 50)},
        {"d 17: level 2, weight 0.4", Rgb(117, 100, 100), 0, 10, kTrue, Rgb(70, 140, 80)},
        {"d 18: level 1, weight 0.2", Rgb(118, 100, 100), 0, 10, kTrue, Rgb(94, 120, 90)},
        {"d 19: level 0, weight 0", Rgb(119, 100, 100), 0, 10, kTrue, Rgb(119, 100, 100)},
        {"d 20: outside the range", Rgb(120, 100, 100), 0, 10, kTrue, Rgb(120, 100, 100)},
        {"inverse compared: 155 reads as 100", Rgb(155, 155, 155), 0, 10, 0, Rgb(0, 200, 50)},
        {"inverse compared: 100 reads as 155", Rgb(100, 100, 100), 0, 10, 0, Rgb(100, 100, 100)},
        {"range 128 gives r = 0", Rgb(100, 100, 100), 0, 128, kTrue, Rgb(100, 100, 100)},
        {"range 0x10A counts as 10", Rgb(100, 100, 100), 0, 0x10A, kTrue, Rgb(0, 200, 50)},
        {"compare mode 4 matches nothing", Rgb(100, 100, 100), 4, 10, kTrue, Rgb(100, 100, 100)},
        {"red only ignores green", Rgb(100, 0, 100), 1, 10, kTrue, Rgb(0, 200, 50)},
        {"green only sees green", Rgb(100, 0, 100), 2, 10, kTrue, Rgb(100, 0, 100)},
        {"blue only ignores green", Rgb(100, 0, 100), 3, 10, kTrue, Rgb(0, 200, 50)},
    };
    for (const ColourFillCase& c : cases) {
        Picture source = Row({c.pixel});
        // Alpha 77 differs both from the 9 in the destination and from the 255 of the case's
        // pixel, so finding 77 in the result shows that the alpha was copied from the source,
        // whether or not the pixel matched.
        source.set(0, 0, {c.pixel.b, c.pixel.g, c.pixel.r, 77});
        Picture destination(1, 1, {9, 9, 9, 9});
        // The selection may be null here because the selection flag, the last argument but one, is
        // 0. The last argument is 0 as well, so the comparison with the reference decides which
        // pixels are filled.
        RE_Couleur(destination.data(), source.data(), nullptr, 1, 1, c.compareMode, 5, 255, 0, 200, 50, 100, 100,
                   100, c.range, c.compareAsIs, 0, 0);
        const Bgra expected{c.expected.b, c.expected.g, c.expected.r, 77};
        EXPECT_EQ(destination.at(0, 0), expected) << c.what;
    }
}

// The reference is black with range 10, so the second pixel (red 200) is far outside the range and
// changes only because the whole-picture flag is set. With weight 51 / 255 = 0.2 its channels
// become 200 * 0.8 + 51 = 211, 100 * 0.8 + 51 = 131 and 0 + 51 = 51. The texture call has its
// selection flag at 0, so the pixel with selection alpha 0 is filled too.
TEST(RetouchFills, WholePictureAndSelectionOfColourAndTextureFills) {
    Picture source = Row({Rgb(0, 0, 0), Rgb(200, 100, 0, 10)});
    Picture texture = Row({Rgb(255, 255, 255), Rgb(0, 100, 200)});
    Picture selection = Row({Rgb(0, 0, 0, 0), Rgb(0, 0, 0, 255)});
    Picture colour(2, 1), textured(2, 1);
    // Strength 51: a fifth of the fill everywhere; the unselected pixel keeps its colour.
    RE_Couleur(colour.data(), source.data(), selection.data(), 2, 1, 0, 5, 51, 255, 255, 255, 0, 0, 0, 10, kTrue,
               kTrue, kTrue);
    EXPECT_EQ(colour.at(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(colour.at(1, 0), Rgb(211, 131, 51, 10));
    RE_Texture(textured.data(), source.data(), texture.data(), selection.data(), 2, 1, 0, 5, 255, 0, 0, 0, 10, kTrue,
               0, kTrue);
    EXPECT_EQ(textured.at(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(textured.at(1, 0), Rgb(0, 100, 200, 10));
}

// Pictures of several widths, so that runs of four pixels and the pixels past
// the last run both occur, each filled whole and pixel by pixel: the same
// bytes, matching, graded and untouched pixels mixed, with and without a
// selection.
TEST(RetouchFills, AColourFillGivesEveryPixelTheBytesItGetsAlone) {
    struct Settings {
        const char* what;
        int32_t compareMode, steps, range, compareAsIs, selectionOnly, wholePicture;
    };
    const Settings settings[] = {
        {"all channels, graded", 0, 5, 10, kTrue, 0, 0},
        {"inverse compared", 0, 5, 10, 0, 0, 0},
        {"red only, no grading", 1, 0, 12, kTrue, 0, 0},
        {"blue only, long band, selection", 3, 40, 30, kTrue, kTrue, 0},
        {"compare mode 7 matches nothing", 7, 5, 10, kTrue, 0, 0},
        {"whole picture, selection", 0, 5, 10, kTrue, kTrue, kTrue},
    };
    uint32_t seed = 12345;
    // The lambda advances the captured seed, so the byte stream runs on through all settings and
    // widths. Adding, removing or reordering a draw changes the data of the cases that follow it.
    auto next = [&seed] { return uint8_t((seed = seed * 1103515245u + 12345u) >> 16); };
    for (const Settings& c : settings)
        for (const int32_t w : {1, 3, 4, 5, 8, 11, 37}) {
            // The three bytes of colour lie within 20 or so of the reference, which is what makes
            // matching, graded and untouched pixels occur together.
            Picture source(w, 3), selection(w, 3);
            // Around the reference (red 110, green 105, blue 100), as the comparison reads the pixels.
            for (uint8_t& v : source.bytes) v = uint8_t(c.compareAsIs ? 90 + next() % 40 : 165 - next() % 40);
            // Byte 3 of a pixel is its alpha, the byte that decides whether it is selected; the
            // other selection bytes stay as the constructor set them.
            for (int32_t i = 0; i < w * 3; ++i) selection.bytes[size_t(i) * 4 + 3] = (next() & 1) ? 255 : 0;
            Picture whole(w, 3, {9, 9, 9, 9});
            // One lambda serves both the whole picture and the single pixels, so the two calls can
            // differ only in pointers and size. The strength is 200, below 255, so even a full
            // match mixes in some of the source colour.
            auto fill = [&](uint8_t* d, const uint8_t* s, const uint8_t* sel, int32_t width, int32_t height) {
                RE_Couleur(d, s, sel, width, height, c.compareMode, c.steps, 200, 10, 220, 30, 110, 105, 100, c.range,
                           c.compareAsIs, c.selectionOnly, c.wholePicture);
            };
            fill(whole.data(), source.data(), selection.data(), w, 3);
            for (int32_t i = 0; i < w * 3; ++i) {
                // Starts from the same 9s as the whole picture, so a byte that the routine leaves
                // alone compares equal too.
                uint8_t alone[4] = {9, 9, 9, 9};
                // Moving the source and selection pointers on by i * 4 bytes makes pixel i a
                // complete 1 x 1 picture. No neighbour is inside it, so a result that depends on
                // position or on grouping shows as a difference.
                fill(alone, source.data() + size_t(i) * 4, selection.data() + size_t(i) * 4, 1, 1);
                EXPECT_EQ(whole.at(i % w, i / w), (Bgra{alone[0], alone[1], alone[2], alone[3]}))
                    << c.what << ", width " << w << ", pixel " << i;
            }
        }
}

// Darkening is 255 * (v / 255) ^ (4 / 3), truncated: 114 gives 87, 117 gives 90 and 100 gives 73.
// The alpha runs from 255 at level 0 down to the argument 0 at full effect, so level 2 of 5 gives
// 255 * 0.6 = 153. A pixel that ends at alpha 255 keeps its colour.
TEST(RetouchFills, TransparencyFillDarkensWhatBecomesTransparent) {
    // a 0, shade 255 (exponent 4/3), steps 5, r = 20, reference grey 100.
    Picture source = Row({Rgb(114, 100, 100), Rgb(117, 100, 100), Rgb(119, 100, 100), Rgb(120, 100, 100)});
    Picture destination(4, 1);
    RE_Transparence(destination.data(), source.data(), nullptr, 4, 1, 0, 5, 255, 0, 100, 100, 100, 1, 2, 3, 10,
                    kTrue, 0, 0);
    EXPECT_EQ(destination.at(0, 0), Rgb(87, 73, 73, 0)) << "full effect, darkened";
    EXPECT_EQ(destination.at(1, 0), Rgb(90, 73, 73, 153)) << "level 2, darkened below the shade";
    EXPECT_EQ(destination.at(2, 0), Rgb(119, 100, 100, 255)) << "band edge: opaque, not darkened";
    EXPECT_EQ(destination.at(3, 0), Rgb(120, 100, 100, 255)) << "outside the range";
}

// Graded alpha is counted down from 255 and not from the source's 200: distance 18 is level 1 and
// gives 255 * 0.8 = 204. That is why distance 19, with weight 0, still turns 200 into 255, while
// distance 20 keeps 200.
TEST(RetouchFills, TransparencyFillAtTheRangeEdgeAndOverTheWholePicture) {
    // Source alpha 200: the edge of the range shows as 255 (level 0) against 200 (no match).
    Picture source =
        Row({Rgb(118, 100, 100, 200), Rgb(119, 100, 100, 200), Rgb(120, 100, 100, 200), Rgb(100, 100, 100, 200)});
    Picture destination(4, 1);
    RE_Transparence(destination.data(), source.data(), nullptr, 4, 1, 0, 5, 150, 0, 100, 100, 100, 0, 0, 0, 10,
                    kTrue, 0, 0);
    EXPECT_EQ(destination.at(0, 0).a, 51 * 4);
    EXPECT_EQ(destination.at(1, 0).a, 255);
    EXPECT_EQ(destination.at(2, 0), Rgb(120, 100, 100, 200));
    EXPECT_EQ(destination.at(3, 0).a, 0);
    EXPECT_LT(destination.at(3, 0).r, 100) << "made transparent below the shade: darkened";

    // Writes over the results of the first call. The colours darkened there have to come back as
    // source colours, which shows that the routine reads the source and not what the destination
    // held.
    RE_Transparence(destination.data(), source.data(), nullptr, 4, 1, 0, 5, 255, 30, 100, 100, 100, 0, 0, 0, 10,
                    kTrue, 0, kTrue);
    for (int32_t x = 0; x < 4; ++x) {
        const Bgra s = source.at(x, 0);
        EXPECT_EQ(destination.at(x, 0), (Bgra{s.b, s.g, s.r, 30})) << "whole picture never darkens";
    }
}

// One mask pixel with its settings. The addition is added to the mask's grey and capped, as in 255
// + 40 giving 255, but it is left out when the selection flag is set. A selection alpha of 1
// already counts as selected; only the case with 0 keeps the source alpha.
struct MaskCase {
    const char* what;
    Bgra mask;
    int32_t addition, selectionFlag;
    uint8_t selectionAlpha, expectedAlpha;
};

TEST(RetouchFills, TransparencyFromAMask) {
    const MaskCase cases[] = {
        {"white mask plus 40", kWhite, 40, 0, 255, 255},
        {"black mask plus 40", kBlack, 40, 0, 255, 40},
        {"grey mask, selected: no addition", Rgb(30, 60, 90), 40, kTrue, 255, 60},
        {"black mask, selected", kBlack, 40, kTrue, 1, 0},
        {"unselected keeps the source alpha", kBlack, 40, kTrue, 0, 123},
    };
    for (const MaskCase& c : cases) {
        Picture source = Row({Rgb(1, 2, 3, 123)});
        Picture mask = Row({c.mask});
        Picture selection = Row({Rgb(0, 0, 0, c.selectionAlpha)});
        Picture destination(1, 1, {9, 9, 9, 9});
        // The colour bytes are expected to be the source's 1, 2, 3 in all cases, although the
        // destination starts at 9, so the routine copies the colour even for an unselected pixel.
        RE_TransparenceMask(destination.data(), source.data(), mask.data(), selection.data(), 1, 1, c.addition, 0,
                            c.selectionFlag);
        EXPECT_EQ(destination.at(0, 0), Rgb(1, 2, 3, c.expectedAlpha)) << c.what;
    }
}

// The same two-pixel mask is used for all three calls, and the invert flag decides which end has
// the full effect. The calls share one destination on purpose: pixel 0 holds 200s before the
// texture call, so finding the source colour there afterwards shows that a pixel with no effect is
// written back and not skipped.
TEST(RetouchFills, ColourAndTextureFromAMask) {
    Picture source = Row({Rgb(10, 20, 30, 40), Rgb(10, 20, 30, 40)});
    Picture mask = Row({kBlack, kWhite});
    Picture texture = Row({Rgb(250, 250, 250), Rgb(250, 250, 250)});
    Picture destination(2, 1);
    RE_CouleurMask(destination.data(), source.data(), mask.data(), nullptr, 2, 1, 255, 200, 200, 200, kTrue, 0);
    EXPECT_EQ(destination.at(0, 0), source.at(0, 0)) << "attenuation 255 leaves the colour";
    RE_CouleurMask(destination.data(), source.data(), mask.data(), nullptr, 2, 1, 0, 200, 200, 200, kTrue, 0);
    EXPECT_EQ(destination.at(0, 0), Rgb(200, 200, 200, 40)) << "inverted: dark mask, full effect";
    EXPECT_EQ(destination.at(1, 0), source.at(1, 0));
    RE_TextureMask(destination.data(), source.data(), texture.data(), mask.data(), nullptr, 2, 1, 0, 0, 0);
    EXPECT_EQ(destination.at(0, 0), source.at(0, 0));
    EXPECT_EQ(destination.at(1, 0), Rgb(250, 250, 250, 40)) << "plain: light mask, full effect";
}

// Covers a width of 0, a height of 0 and both at once. The colour and transparency fills get the
// whole-picture flag, with which any pixel they visited would be written, so the surviving 9s show
// that no pixel was visited.
TEST(RetouchFills, EmptyPictureIsNotTouched) {
    Picture destination(2, 1, {9, 9, 9, 9});
    Picture source(2, 1);
    RE_Couleur(destination.data(), source.data(), nullptr, 0, 1, 0, 5, 255, 0, 0, 0, 0, 0, 0, 10, kTrue, 0, kTrue);
    RE_Transparence(destination.data(), source.data(), nullptr, 2, 0, 0, 5, 255, 0, 0, 0, 0, 0, 0, 0, 10, kTrue, 0,
                    kTrue);
    RE_TransparenceMask(destination.data(), source.data(), source.data(), nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(destination.at(0, 0), (Bgra{9, 9, 9, 9}));
    EXPECT_EQ(destination.at(1, 0), (Bgra{9, 9, 9, 9}));
}

// ---- Growing and shrinking ---------------------------------------------------

constexpr int32_t kSide = 5;

// The program's rectangle: every pixel but the outer border is a centre.
struct RetouchGrow : ::testing::Test {
    // The routines read the state before the step from copy and write into destination, so one
    // call moves an edge by one pixel and does not feed on its own output. Tests set destination
    // equal to copy first, because pixels that no centre reaches keep what they held.
    Picture copy{kSide, kSide, {0, 0, 0, 0}};
    Picture destination{kSide, kSide, {0, 0, 0, 0}};
    // Supplies the colours that come back when a colour or texture fill shrinks. Its values 1, 2,
    // 3 differ from the fills used, so restored pixels are easy to recognise.
    Picture root{kSide, kSide, Rgb(1, 2, 3)};
    int32_t CountAlpha(uint8_t a) const {
        int32_t n = 0;
        for (int32_t y = 0; y < kSide; ++y)
            for (int32_t x = 0; x < kSide; ++x) n += destination.at(x, y).a == a;
        return n;
    }
};

// The bounds 1 and kSide - 1 = 4 give the centres 1 to 3 in both directions. An opaque centre
// makes its 3 x 3 block opaque, so (2, 2) yields 9 pixels and does not reach the corner. When
// shrinking, a transparent centre clears its block, and the eight transparent centres around (2,
// 2) remove the single pixel.
TEST_F(RetouchGrow, OneOpaquePixelGrowsToABlockAndShrinksAway) {
    copy.set(2, 2, Rgb(0, 0, 0, 255));
    destination = copy;
    RE_Dilatation_Transparent(destination.data(), copy.data(), kSide, kSide, 1, kSide - 1, 1, kSide - 1);
    EXPECT_EQ(CountAlpha(255), 9);
    EXPECT_EQ(destination.at(1, 1).a, 255);
    EXPECT_EQ(destination.at(0, 0).a, 0);

    // Undoes the growth, so that shrinking starts from the single pixel and not from the block of
    // nine.
    destination = copy;
    RE_Erosion_Transparent(destination.data(), copy.data(), kSide, kSide, 1, kSide - 1, 1, kSide - 1);
    EXPECT_EQ(CountAlpha(255), 0);
}

// The only opaque pixel sits in the corner, where it can be reached as a neighbour but cannot
// spread. Growing therefore leaves one opaque pixel, as centre (1, 1) is transparent. Shrinking
// clears the corner through that same centre, so being on the border does not protect a pixel from
// change.
TEST_F(RetouchGrow, BorderPixelsAreNeverCentresEvenForAWholePictureRectangle) {
    copy.set(0, 0, Rgb(0, 0, 0, 255));
    destination = copy;
    // A rectangle over the whole picture is kept one pixel inside it.
    RE_Dilatation_Transparent(destination.data(), copy.data(), kSide, kSide, -3, kSide + 3, 0, kSide);
    EXPECT_EQ(CountAlpha(255), 1);
    RE_Erosion_Transparent(destination.data(), copy.data(), kSide, kSide, 0, kSide, -1, kSide + 9);
    EXPECT_EQ(CountAlpha(255), 0) << "the corner went as a neighbour of centre (1, 1)";
}

TEST_F(RetouchGrow, ColourFillGrowsOnExactColourAndShrinksToTheRoot) {
    const Bgra fill = Rgb(10, 20, 30, 77);
    copy.set(2, 2, fill);
    copy.set(1, 1, Rgb(10, 20, 31, 0)); // one unit off: unfilled
    destination = copy;
    RE_Dilatation_Couleur(destination.data(), copy.data(), nullptr, kSide, kSide, 1, kSide - 1, 1, kSide - 1, 10, 20,
                          30);
    EXPECT_EQ(destination.at(3, 3), Rgb(10, 20, 30, 0)) << "colour only, alpha kept";
    // Corner (0, 0) can be reached only from centre (1, 1), whose blue is 31 instead of 30. Its
    // zeros show that this centre did not count as filled.
    EXPECT_EQ(destination.at(0, 0), (Bgra{0, 0, 0, 0}));

    Picture full(kSide, kSide, fill);
    // The one centre that differs from the fill colour. Its 3 x 3 block, from (1, 1) to (3, 3),
    // takes the root's colours, while (0, 0) is out of reach and stays filled.
    full.set(2, 2, Rgb(10, 20, 31, 77));
    Picture shrunk = full;
    RE_Erosion_Couleur(shrunk.data(), full.data(), root.data(), kSide, kSide, 1, kSide - 1, 1, kSide - 1, 10, 20, 30);
    EXPECT_EQ(shrunk.at(1, 1), Rgb(1, 2, 3, 77)) << "root colour, alpha kept";
    EXPECT_EQ(shrunk.at(0, 0), fill);
}

TEST_F(RetouchGrow, TextureFillFollowsTheTexturePixelByPixel) {
    Picture texture(kSide, kSide);
    // Gives all 25 texture pixels different colours, so a routine that copied the centre's texture
    // colour to its neighbours would be noticed: (3, 1) must be 30, 10, 7 and not the 20, 20, 7 of
    // centre (2, 2).
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) texture.set(x, y, Rgb(uint8_t(x * 10), uint8_t(y * 10), 7));
    copy.set(2, 2, texture.at(2, 2));
    destination = copy;
    RE_Dilatation_Texture(destination.data(), copy.data(), nullptr, texture.data(), kSide, kSide, 1, kSide - 1, 1,
                          kSide - 1);
    EXPECT_EQ(destination.at(3, 1), Rgb(30, 10, 7, 0));
    Picture shrunk = texture;
    // The bounds 2 to 3 leave exactly one centre, (2, 2), and the later call with 1 to 2 leaves
    // only (1, 1). Whether a centre is filled is judged on copy, where only (2, 2) holds its
    // texture colour, so the first call changes nothing and the second restores the root around
    // (1, 1).
    RE_Erosion_Texture(shrunk.data(), copy.data(), root.data(), texture.data(), kSide, kSide, 2, 3, 2, 3);
    EXPECT_EQ(shrunk.at(1, 1), texture.at(1, 1)) << "centre (2, 2) holds the texture";
    RE_Erosion_Texture(shrunk.data(), copy.data(), root.data(), texture.data(), kSide, kSide, 1, 2, 1, 2);
    EXPECT_EQ(shrunk.at(0, 0), Rgb(1, 2, 3)) << "centre (1, 1) differs: root colours around it";
}

// ---- Blend-layer modes -------------------------------------------------------

std::vector<float> FixedGamma5() {
    // Indices run from 0 to 10000, both ends included, hence the extra entry. The gamma modes read
    // this table through a bare pointer, so nothing but the vector's size tells how long it is.
    std::vector<float> table(10001);
    FA_SetDataGammaFixe(table.data(), 5.0f, nullptr);
    return table;
}

using ChannelMode = int32_t (*)(uint8_t*, const uint8_t*, const uint8_t*, const float*, const uint8_t*, int32_t,
                                int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t*);

// Density modes take no table.
int32_t DensitePlus(uint8_t* d, const uint8_t* l, const uint8_t* b, const float*, const uint8_t* s, int32_t w,
                    int32_t h, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t i, int32_t so, int32_t* p) {
    // Drops the table and passes the rest on in the same order. The wrapper's signature has to
    // match ChannelMode exactly, since a function pointer converts only from its own type, and
    // that match lets density and gamma modes share the case tables and loops.
    return RE_DensitePlus(d, l, b, s, w, h, x0, x1, y0, y1, i, so, p);
}
int32_t DensiteMoins(uint8_t* d, const uint8_t* l, const uint8_t* b, const float*, const uint8_t* s, int32_t w,
                     int32_t h, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t i, int32_t so, int32_t* p) {
    return RE_DensiteMoins(d, l, b, s, w, h, x0, x1, y0, y1, i, so, p);
}

// One grey level stands for all three channels of the layer, of the base and of the result, so a
// single byte describes each picture. The invert flag applies to the layer: an inverted black
// layer acts as a white one.
struct ChannelCase {
    const char* what;
    ChannelMode mode;
    uint8_t layer, base;
    int32_t invert;
    uint8_t expected;
};

// The values are exact bytes, including those where an end of the scale is not quite neutral:
// density plus under a white layer turns 127 into 126, and darken under a white layer turns 200
// into 199. Overlay with layer 128 does keep the base, checked at 0, 100 and 254.
TEST(RetouchBlendModes, ChannelModesGiveTheWorkedValues) {
    const ChannelCase cases[] = {
        {"density minus, white layer", DensiteMoins, 255, 100, 0, 255},
        {"density minus, black layer", DensiteMoins, 0, 100, 0, 100},
        {"density minus, inverted black layer", DensiteMoins, 0, 100, kTrue, 255},
        {"density plus, 127 - 128 / 128", DensitePlus, 255, 127, 0, 126},
        {"density plus, far below 0", DensitePlus, 0, 0, 0, 0},
        {"overlay, layer 128 keeps 0", RE_Incrustration, 128, 0, 0, 0},
        {"overlay, layer 128 keeps 100", RE_Incrustration, 128, 100, 0, 100},
        {"overlay, layer 128 keeps 254", RE_Incrustration, 128, 254, 0, 254},
        {"overlay, layer 0", RE_Incrustration, 0, 200, 0, 0},
        {"overlay, inverted white layer", RE_Incrustration, 255, 200, kTrue, 0},
        {"darken, white layer", RE_Obscurcir, 255, 200, 0, 199},
        {"darken, black layer", RE_Obscurcir, 0, 200, 0, 0},
        {"lighten, black layer", RE_Eclaircir, 0, 100, 0, 100},
        {"lighten, white layer", RE_Eclaircir, 255, 100, 0, 255},
    };
    const std::vector<float> gamma = FixedGamma5();
    for (const ChannelCase& c : cases) {
        Picture layer(1, 1, {c.layer, c.layer, c.layer, 255});
        Picture base(1, 1, {c.base, c.base, c.base, 255});
        Picture destination(1, 1, {9, 9, 9, 9});
        // Both the selection and the progress pointer are null here: the selection flag is 0, and
        // the progress output is optional. The expected alpha of 9 shows that these modes write
        // only the three colour bytes.
        c.mode(destination.data(), layer.data(), base.data(), gamma.data(), nullptr, 1, 1, 0, 1, 0, 1, c.invert, 0,
               nullptr);
        EXPECT_EQ(destination.at(0, 0), (Bgra{c.expected, c.expected, c.expected, 9})) << c.what;
    }
}

TEST(RetouchBlendModes, SelectionRectangleAndProgress) {
    const std::vector<float> gamma = FixedGamma5();
    Picture layer(2, 4, kWhite);
    Picture base(2, 4, Rgb(10, 20, 30));
    Picture selection(2, 4, Rgb(0, 0, 0, 255));
    selection.set(0, 0, Rgb(0, 0, 0, 0));
    Picture destination(2, 4, {9, 9, 9, 9});
    // A start value that no pass can leave behind, so a routine that did not report would be
    // noticed.
    int32_t progress = -5;
    // Rows 0 to 2 of a picture four rows high are processed. Progress is 100 / 4 times the row
    // index, so the last row leaves 50; the full four rows further down leave 75 and not 100.
    RE_DensiteMoins(destination.data(), layer.data(), base.data(), selection.data(), 2, 4, 0, 2, 0, 3, 0, kTrue,
                    &progress);
    EXPECT_EQ(destination.at(0, 0), (Bgra{30, 20, 10, 9})) << "unselected: base colour";
    EXPECT_EQ(destination.at(1, 0), (Bgra{255, 255, 255, 9}));
    EXPECT_EQ(destination.at(1, 3), (Bgra{9, 9, 9, 9})) << "below the rectangle";
    EXPECT_EQ(progress, 50);
    RE_Obscurcir(destination.data(), layer.data(), base.data(), gamma.data(), selection.data(), 2, 4, 0, 2, 0, 4, 0,
                 0, &progress);
    EXPECT_EQ(progress, 75) << "four rows: the last value is 75";
}

// A width of 13 is no multiple of 4 or 8, so a row holds both whole runs and leftover pixels. Each
// mode runs three times: into a separate picture, over its own base and over its own layer. In the
// last two the input is overwritten during the pass, so a routine that read a pixel after writing
// it would give a different result.
TEST(RetouchBlendModes, LongRowsGiveEachPixelItsOwnResultAlsoInPlace) {
    const std::vector<float> gamma = FixedGamma5();
    const Picture layer = Noise(13, 2, 5u), base = Noise(13, 2, 6u);
    const ChannelMode modes[] = {RE_Incrustration, RE_Obscurcir, RE_Eclaircir, DensitePlus, DensiteMoins};
    for (const ChannelMode mode : modes) {
        Picture apart = Noise(13, 2, 7u), onBase = base, onLayer = layer;
        mode(apart.data(), layer.bytes.data(), base.bytes.data(), gamma.data(), nullptr, 13, 2, 0, 13, 0, 2, 0, 0,
             nullptr);
        mode(onBase.data(), layer.bytes.data(), onBase.data(), gamma.data(), nullptr, 13, 2, 0, 13, 0, 2, 0, 0,
             nullptr);
        mode(onLayer.data(), onLayer.data(), base.bytes.data(), gamma.data(), nullptr, 13, 2, 0, 13, 0, 2, 0, 0,
             nullptr);
        for (int32_t i = 0; i < 26; ++i) {
            const int32_t x = i % 13, y = i / 13;
            // The pixel on its own, as a one-pixel picture.
            Picture one(1, 1, {0, 0, 0, 77});
            const Picture l1 = Row({layer.at(x, y)}), b1 = Row({base.at(x, y)});
            mode(one.data(), l1.bytes.data(), b1.bytes.data(), gamma.data(), nullptr, 1, 1, 0, 1, 0, 1, 0, 0, nullptr);
            const Bgra alone = one.at(0, 0), a = apart.at(x, y), b = onBase.at(x, y), l = onLayer.at(x, y);
            // Generates the noise of seed 7 again to get the alpha the destination had before the
            // call, as the modes must leave it alone.
            ASSERT_EQ(a, (Bgra{alone.b, alone.g, alone.r, Noise(13, 2, 7u).at(x, y).a})) << "pixel " << i;
            // Alpha is set to 0 on both sides because the pictures written in place keep the alpha
            // of their base or layer, which is different noise from that of the separate picture.
            ASSERT_EQ((Bgra{b.b, b.g, b.r, 0}), (Bgra{a.b, a.g, a.r, 0})) << "pixel " << i;
            ASSERT_EQ((Bgra{l.b, l.g, l.r, 0}), (Bgra{a.b, a.g, a.r, 0})) << "pixel " << i;
        }
    }
}

// CIELAB tables reduced to what the tests read: lightness by the red byte of
// pixels with blue and green 0 (a* = b* = 0), and RGB tables whose red byte at
// the grid cell of each whole lightness u (a* = b* = 0) is u itself.
class RetouchLightness : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Each table has 546 * 241 * 241 = 31,712,226
    // bytes, too much to build for each test, so the tests share them and must only read them. The
    // vectors start as zeros, which makes other a table of zeros for both green and blue.
    static void SetUpTestSuite() {
        red = new std::vector<uint8_t>(546 * 241 * 241);
        other = new std::vector<uint8_t>(546 * 241 * 241);
        for (int32_t u = 0; u <= 100; ++u) {
            // Lightness has five rows per unit up to 91 and ten above. Both formulas give row 455
            // at 91, and 100 gives row 545, the last of the 546. Within a row of 241 * 241 = 58081
            // cells, a* = b* = 0 is cell 120 * 241 + 120 = 29040. Rows between whole values stay
            // 0.
            const int32_t l = u < 91 ? 5 * u : 10 * u - 455;
            (*red)[size_t(29040) + size_t(l) * 58081] = uint8_t(u);
        }
    }
    static void TearDownTestSuite() {
        delete red;
        delete other;
    }
    void SetUp() override {
        // The index into L is the pixel's red byte, so Rgb(1, 0, 0) has lightness 40 and Rgb(4, 0,
        // 0) has 80. SetUp fills the array before each test, so a test may overwrite it without
        // affecting the others.
        L[1] = 40.0f;
        L[2] = 50.0f;
        L[3] = 49.9f;
        L[4] = 80.0f;
        L[5] = 20.0f;
        L[6] = 0.0f;
    }
    // The new lightness u of base lightness L[base] under layer lightness L[layer].
    uint8_t Maximal(int32_t strength, uint8_t layerIndex, uint8_t baseIndex) {
        // The colour index is built from all three bytes. With green and blue at 0 it stays below
        // 256, the length of L and zeros; any other pixel would read past the end of these arrays.
        Picture layer = Row({Rgb(layerIndex, 0, 0)});
        Picture base = Row({Rgb(baseIndex, 0, 0)});
        Picture destination(1, 1);
        RE_Maximal(destination.data(), layer.data(), base.data(), strength, L, zeros, zeros, red->data(),
                   other->data(), other->data(), nullptr, 1, 1, 0, 1, 0, 1, 0, 0, nullptr);
        // The red table holds the lightness itself at a* = b* = 0, so the red byte is the new
        // lightness in whole units.
        return destination.at(0, 0).r;
    }
    using Mode = int32_t (*)(uint8_t*, const uint8_t*, const uint8_t*, const float*, const float*, const float*,
                             const float*, const uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*, int32_t,
                             int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t*);
    // Like Maximal, but for the modes that take a gamma table instead of a strength. It doubles as
    // the reference for the long-row test, where it gives the result for one pair of indices on
    // its own.
    uint8_t Lightness(Mode mode, uint8_t layerIndex, uint8_t baseIndex, int32_t invert = 0) {
        Picture layer = Row({Rgb(layerIndex, 0, 0)});
        Picture base = Row({Rgb(baseIndex, 0, 0)});
        Picture destination(1, 1);
        mode(destination.data(), layer.data(), base.data(), gamma.data(), L, zeros, zeros, red->data(), other->data(),
             other->data(), nullptr, 1, 1, 0, 1, 0, 1, invert, 0, nullptr);
        return destination.at(0, 0).r;
    }
    // Pointers rather than vectors, so that the memory is taken when the suite starts and given
    // back in TearDownTestSuite, not held from program start to exit.
    static std::vector<uint8_t>* red;
    static std::vector<uint8_t>* other;
    float L[256] = {};
    float zeros[256] = {};
    std::vector<float> gamma = FixedGamma5();
};
std::vector<uint8_t>* RetouchLightness::red = nullptr;
std::vector<uint8_t>* RetouchLightness::other = nullptr;

// The last two arguments are indices into L, so Maximal(3, 2, 4) puts a layer of L* 50 on a base
// of 80. The layer's L* picks the branch: 50 raises and 49.9 lowers, by amounts that do not
// approach each other. At strength 3, a layer of 0 takes base 20 to -23, which is read as 23.
TEST_F(RetouchLightness, MaximalBranchesDoNotMeetAtFifty) {
    EXPECT_EQ(Maximal(0, 2, 1), 65) << "L* 50 raises 40 by 25";
    EXPECT_EQ(Maximal(0, 3, 1), 39) << "L* 49.9 lowers 40 by 0.05, truncated";
    EXPECT_EQ(Maximal(3, 2, 4), 100) << "above 100: the row of L* 100";
    EXPECT_EQ(Maximal(3, 6, 5), 23) << "below 0: the absolute value";
}

// Index 6 has L* 0, a black layer, and inverting makes it act as white. Each mode has one end of
// the layer scale that keeps the base and one that drives it to the limit: darken keeps 80 under
// white and gives 0 under black, lighten does the reverse with a limit of 100.
TEST_F(RetouchLightness, OverlayDarkenAndLightenOnLightness) {
    EXPECT_EQ(Lightness(RE_IncrustrationLAB, 2, 1), 40) << "a layer of L* 50 keeps the base";
    EXPECT_EQ(Lightness(RE_IncrustrationLAB, 6, 1), 0);
    EXPECT_EQ(Lightness(RE_IncrustrationLAB, 6, 1, kTrue), 100) << "inverted black layer";
    EXPECT_EQ(Lightness(RE_ObscurcirLAB, 6, 4), 0);
    EXPECT_EQ(Lightness(RE_ObscurcirLAB, 6, 4, kTrue), 80);
    EXPECT_EQ(Lightness(RE_EclaircirLAB, 6, 4), 80);
    EXPECT_EQ(Lightness(RE_EclaircirLAB, 6, 4, kTrue), 100);
}

TEST_F(RetouchLightness, LongRowsGiveEachPixelItsOwnResultAndKeepTheUnselected) {
    // Seventy pixels: more than two runs of pixels read ahead together.
    constexpr int32_t w = 70;
    Picture layer(w, 1), base(w, 1), selection(w, 1), destination(w, 1, {9, 9, 9, 9});
    for (int32_t x = 0; x < w; ++x) {
        layer.set(x, 0, Rgb(uint8_t(1 + x % 6), 0, 0));
        // The integer division makes the base index move at another pace than the layer index, so
        // the row holds many different pairs of the six lightness values and not one pair
        // repeated.
        base.set(x, 0, Rgb(uint8_t(1 + (x * 5 / 3) % 6), 0, 0));
        selection.set(x, 0, Rgb(0, 0, 0, x % 7 == 3 ? 0 : 255));
    }
    for (const int32_t invert : {0, kTrue}) {
        RE_IncrustrationLAB(destination.data(), layer.data(), base.data(), gamma.data(), L, zeros, zeros, red->data(),
                            other->data(), other->data(), selection.data(), w, 1, 0, w, 0, 1, invert, kTrue, nullptr);
        for (int32_t x = 0; x < w; ++x) {
            // An unselected pixel keeps the base's red byte as it is, which here is an index from
            // 1 to 6. A selected pixel gets a lightness read from the table, so the two kinds of
            // result are not the same quantity.
            const uint8_t expected = x % 7 == 3 ? base.at(x, 0).r
                                                : Lightness(RE_IncrustrationLAB, layer.at(x, 0).r, base.at(x, 0).r, invert);
            ASSERT_EQ(destination.at(x, 0), Rgb(expected, 0, 0, 9)) << "pixel " << x << ", invert " << invert;
        }
    }
}

// Lightness, a* and b* spread over and past their ranges (both sides of
// L* 50 and 91, a* and b* beyond 120 and between whole values), RGB tables
// that give every grid cell its own colour: a row of 83 pixels, read in runs
// and groups of several pixels, gives each pixel the colour it has alone.
TEST_F(RetouchLightness, EveryGammaModeGivesALongRowThePixelsEachHasAlone) {
    constexpr int32_t w = 83;
    const float edges[] = {0, 49.9f, 50, 50.1f, 90.9f, 91, 100, 120, -5, 18.2f, 75.5f, 99.99f};
    float a[256], b[256];
    for (int32_t i = 0; i < 256; ++i) {
        // The first twelve entries are the hand-picked edges, and the rest spread over 0 to 99.9
        // in tenths. The a* and b* values run from -135 to 134.9, past both ends of the grid.
        L[i] = i < 12 ? edges[i] : float(i * 37 % 1000) / 10.0f;
        a[i] = float(i * 53 % 2700) / 10.0f - 135.0f;
        b[i] = float(i * 71 % 2700) / 10.0f - 135.0f;
    }
    // These local tables hide the fixture's red inside this test. The fixture's table is filled
    // only at a* = b* = 0 and could not show a wrong a* or b* cell.
    std::vector<uint8_t> red(546 * 241 * 241), green(red.size()), blue(red.size());
    for (size_t k = 0; k < red.size(); ++k) {
        // Multiplying by a large odd number modulo 2^32 scatters neighbouring cells to unrelated
        // values, and three different bytes of the product become the channels. A lookup that is
        // one cell off then almost surely gives another colour.
        const uint32_t hash = uint32_t(k) * 2654435761u;
        red[k] = uint8_t(hash >> 24), green[k] = uint8_t(hash >> 16), blue[k] = uint8_t(hash >> 8);
    }
    Picture layer(w, 1), base(w, 1);
    for (int32_t x = 0; x < w; ++x) {
        // The steps 7 and 13 are odd, so they share no factor with 256, and the 83 layer indices
        // are all different, as are the 83 base indices. Only red is set, which keeps the colour
        // index inside the 256-entry arrays.
        layer.set(x, 0, Rgb(uint8_t((x * 7 + 3) % 256), 0, 0));
        base.set(x, 0, Rgb(uint8_t((x * 13 + 5) % 256), 0, 0));
    }
    const std::pair<const char*, Mode> modes[] = {
        {"overlay", RE_IncrustrationLAB}, {"darken", RE_ObscurcirLAB}, {"lighten", RE_EclaircirLAB}};
    for (const auto& [name, mode] : modes)
        for (const int32_t invert : {0, kTrue}) {
            Picture destination(w, 1, {9, 9, 9, 9});
            mode(destination.data(), layer.data(), base.data(), gamma.data(), L, a, b, red.data(), green.data(),
                 blue.data(), nullptr, w, 1, 0, w, 0, 1, invert, 0, nullptr);
            for (int32_t x = 0; x < w; ++x) {
                Picture l1 = Row({layer.at(x, 0)}), b1 = Row({base.at(x, 0)}), alone(1, 1, {9, 9, 9, 9});
                mode(alone.data(), l1.data(), b1.data(), gamma.data(), L, a, b, red.data(), green.data(), blue.data(),
                     nullptr, 1, 1, 0, 1, 0, 1, invert, 0, nullptr);
                ASSERT_EQ(destination.at(x, 0), alone.at(0, 0)) << name << ", pixel " << x << ", invert " << invert;
            }
        }
}

// CIELAB tables of the full size whose entries depend on every byte of the
// colour, and pixels that differ from their neighbours in one byte only
// (blue, green or red, of the base or of the layer): a row read eight pixels
// at a time gives each pixel the colour it has alone, so each byte is taken
// from its own place in the colour index.
TEST_F(RetouchLightness, EveryGammaModeLooksUpEachPixelByItsWholeColour) {
    // One entry for each 24-bit colour, so here pixels may use all three bytes. The three float
    // tables take 64 MiB each.
    constexpr size_t kColours = size_t(1) << 24;
    std::vector<float> fullL(kColours), fullA(kColours), fullB(kColours);
    for (size_t i = 0; i < kColours; ++i) {
        // Three separate groups of ten bits from one product: the top ten give a lightness from 0
        // to 99.9, the next ten an a* and the lowest ten a b* from -128 to 127.75.
        const uint32_t hash = uint32_t(i) * 2654435761u;
        fullL[i] = float(hash >> 22) / 10.24f;
        fullA[i] = float((hash >> 12) & 1023u) / 4.0f - 128.0f;
        fullB[i] = float(hash & 1023u) / 4.0f - 128.0f;
    }
    std::vector<uint8_t> red(546 * 241 * 241), green(red.size()), blue(red.size());
    for (size_t k = 0; k < red.size(); ++k) {
        const uint32_t hash = uint32_t(k) * 2246822519u;
        red[k] = uint8_t(hash >> 24), green[k] = uint8_t(hash >> 16), blue[k] = uint8_t(hash >> 8);
    }
    // Runs of four pixels: a start colour, then each of its three bytes
    // raised in turn, the base and the layer changing in alternate runs.
    constexpr int32_t w = 8 * 12;
    Picture layer(w, 1), base(w, 1);
    for (int32_t x = 0; x < w; ++x) {
        const int32_t run = x / 4, step = x % 4;
        uint8_t b[3] = {uint8_t(run * 37 + 11), uint8_t(run * 59 + 3), uint8_t(run * 83 + 29)};
        uint8_t l[3] = {uint8_t(run * 41 + 7), uint8_t(run * 67 + 19), uint8_t(run * 97 + 5)};
        // Both colours are built afresh for each x, so exactly one byte differs from the run's
        // start colour. For x = 6 the run is 1 and the step 2, so the layer's green goes from 86
        // to 87 and the base stays 48, 62, 112. A byte of 255 would wrap to 0, which is still a
        // change.
        if (step > 0) ++(run % 2 == 0 ? b : l)[step - 1];
        base.set(x, 0, Bgra{b[0], b[1], b[2], 255});
        layer.set(x, 0, Bgra{l[0], l[1], l[2], 255});
    }
    const std::pair<const char*, Mode> modes[] = {
        {"overlay", RE_IncrustrationLAB}, {"darken", RE_ObscurcirLAB}, {"lighten", RE_EclaircirLAB}};
    for (const auto& [name, mode] : modes)
        for (const int32_t invert : {0, kTrue}) {
            Picture destination(w, 1, {9, 9, 9, 9});
            mode(destination.data(), layer.data(), base.data(), gamma.data(), fullL.data(), fullA.data(),
                 fullB.data(), red.data(), green.data(), blue.data(), nullptr, w, 1, 0, w, 0, 1, invert, 0, nullptr);
            for (int32_t x = 0; x < w; ++x) {
                Picture l1 = Row({layer.at(x, 0)}), b1 = Row({base.at(x, 0)}), alone(1, 1, {9, 9, 9, 9});
                mode(alone.data(), l1.data(), b1.data(), gamma.data(), fullL.data(), fullA.data(), fullB.data(),
                     red.data(), green.data(), blue.data(), nullptr, 1, 1, 0, 1, 0, 1, invert, 0, nullptr);
                ASSERT_EQ(destination.at(x, 0), alone.at(0, 0)) << name << ", pixel " << x << ", invert " << invert;
            }
        }
}

// A rectangle wider and taller than the blocks a pass walks at once and not a
// multiple of them, away from the picture's corner, with a selection, on one
// thread and on several, apart and written over the base: each selected
// pixel has the colour it has alone, each unselected one the base's colour,
// the pixels outside the rectangle and every alpha are kept, and the progress
// ends where a row-by-row pass leaves it. Lightness spread over 0..100 and
// past it, a* and b* past +-120, RGB tables that give every cell its colour.
TEST_F(RetouchLightness, EveryGammaModeGivesABigRectangleThePixelsEachHasAlone) {
    // The rectangle is 595 by 454 pixels. Limiting the indices to 64 kinds leaves 64 * 64 = 4096
    // possible pairs, so the reference colour of a pair can be computed once and reused over the
    // 270,130 pixels.
    constexpr int32_t w = 611, h = 461, x0 = 5, x1 = 600, y0 = 3, y1 = 457, kinds = 64;
    float a[256], b[256];
    for (int32_t i = 0; i < 256; ++i) {
        L[i] = float(i * 1601 % 1080) / 10.0f - 4.0f;
        a[i] = float(i * 613 % 2500) / 10.0f - 125.0f;
        b[i] = float(i * 887 % 2500) / 10.0f - 125.0f;
    }
    std::vector<uint8_t> red(546 * 241 * 241), green(red.size()), blue(red.size());
    for (size_t k = 0; k < red.size(); ++k) {
        const uint32_t hash = (uint32_t(k) ^ 0x9E3779B9u) * 2246822519u;
        red[k] = uint8_t(hash >> 8), green[k] = uint8_t(hash >> 16), blue[k] = uint8_t(hash >> 24);
    }
    const Picture noise = Noise(w, h, 72u);
    Picture layer(w, h), base(w, h), selection(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const Bgra n = noise.at(x, y);
            // One noise pixel feeds all three pictures: red picks the layer's index, green the
            // base's, and blue gives both the base's alpha and the selection. Of the 256 blue
            // values 37 are multiples of 7, so about one pixel in seven is unselected. The varied
            // alphas make a lost or swapped alpha visible.
            layer.set(x, y, Rgb(uint8_t(n.r % kinds), 0, 0, n.a));
            base.set(x, y, Rgb(uint8_t(n.g % kinds), 0, 0, n.b));
            selection.set(x, y, Rgb(0, 0, 0, n.b % 7 == 0 ? 0 : 255));
        }
    const Mode modes[] = {RE_IncrustrationLAB, RE_ObscurcirLAB, RE_EclaircirLAB};
    struct Case {
        int32_t threads;
        bool overBase;
    };
    for (const Case c : {Case{1, false}, Case{4, false}, Case{1, true}})
        for (size_t m = 0; m < 3; ++m)
            for (const int32_t invert : {0, kTrue}) {
                // The colour of each (layer, base) pair alone, asked for once.
                std::vector<Bgra> alone(kinds * kinds, Bgra{0, 0, 0, 0});
                auto alonePair = [&](Bgra l, Bgra s) {
                    // The cache is indexed by layer and base index, and alpha 0 marks a pair not
                    // yet computed. This works because the mode keeps the alpha of the one-pixel
                    // destination, which is 9, so a stored result is never taken for an empty
                    // slot. The cache is created anew for each mode and invert value, as the
                    // colours depend on both.
                    Bgra& known = alone[size_t(l.r) * kinds + s.r];
                    if (known.a == 0) {
                        Picture l1 = Row({l}), s1 = Row({s}), one(1, 1, {9, 9, 9, 9});
                        modes[m](one.data(), l1.data(), s1.data(), gamma.data(), L, a, b, red.data(), green.data(),
                                 blue.data(), nullptr, 1, 1, 0, 1, 0, 1, invert, 0, nullptr);
                        known = one.at(0, 0);
                    }
                    return known;
                };
                // Applies to the big pass alone. The count goes back to 0 straight afterwards, so
                // the one-pixel reference calls and later tests do not run with this case's
                // setting.
                TW_SetThreadCount(c.threads);
                Picture destination = c.overBase ? base : Picture(w, h, {9, 9, 9, 9});
                // In the in-place case the base pointer must be the destination's own memory. The
                // picture base itself is not written, so it can still supply the expected colours
                // afterwards.
                const uint8_t* source = c.overBase ? destination.data() : base.data();
                int32_t progress = -1;
                modes[m](destination.data(), layer.data(), source, gamma.data(), L, a, b, red.data(),
                         green.data(), blue.data(), selection.data(), w, h, x0, x1, y0, y1, invert, kTrue, &progress);
                TW_SetThreadCount(0);
                // The value belongs to the last row of the rectangle and is a share of the whole
                // picture's height: 100 / 461 * 456 = 98.9, stored as 98. Several threads
                // finishing in another order must not change it.
                EXPECT_EQ(progress, int32_t(float(100.0 / h) * float(y1 - 1)));
                for (int32_t y = 0; y < h; ++y)
                    for (int32_t x = 0; x < w; ++x) {
                        const Bgra l = layer.at(x, y), s = base.at(x, y);
                        // Holds what the destination had before the pass. Outside the rectangle
                        // the whole pixel must equal it; inside, only its alpha survives, so an
                        // unselected pixel in a separate destination has the base's colour but
                        // alpha 9.
                        const Bgra kept = c.overBase ? s : Bgra{9, 9, 9, 9};
                        Bgra colour = kept;
                        if (x >= x0 && x < x1 && y >= y0 && y < y1)
                            colour = selection.at(x, y).a == 0 ? s : alonePair(l, s);
                        ASSERT_EQ(destination.at(x, y), (Bgra{colour.b, colour.g, colour.r, kept.a}))
                            << "mode " << m << ", invert " << invert << ", threads " << c.threads
                            << ", over the base " << c.overBase << ", pixel " << x << ", " << y;
                    }
            }
}

// The weight comes from the base's brightness, or from the layer's with the invert flag.
// RE_RecupClair brings in the layer where that brightness is high, and RE_RecupFonce where it is
// low, so the expected results swap between the white and the black base pixel.
TEST(RetouchBlendModes, RecoveryModesWeighByBrightness) {
    Picture layer = Row({Rgb(10, 20, 30), Rgb(10, 20, 30), kWhite});
    Picture base = Row({kWhite, kBlack, Rgb(40, 50, 60)});
    Picture destination(3, 1, {9, 9, 9, 9});
    RE_RecupClair(destination.data(), layer.data(), base.data(), 4.0f, nullptr, 3, 1, 0, 3, 0, 1, 0, 0, nullptr);
    EXPECT_EQ(destination.at(0, 0), Rgb(10, 20, 30, 9)) << "white base: the layer";
    EXPECT_EQ(destination.at(1, 0), Rgb(0, 0, 0, 9)) << "black base: kept";
    RE_RecupFonce(destination.data(), layer.data(), base.data(), 5.0f, nullptr, 3, 1, 0, 3, 0, 1, 0, 0, nullptr);
    EXPECT_EQ(destination.at(0, 0), Rgb(255, 255, 255, 9));
    EXPECT_EQ(destination.at(1, 0), Rgb(10, 20, 30, 9));
    // The rectangle is column 2 only, where the layer is white and the base dark. Taken from the
    // layer the weight is full, which gives the layer's white.
    RE_RecupClair(destination.data(), layer.data(), base.data(), 1.0f, nullptr, 3, 1, 2, 3, 0, 1, kTrue, 0, nullptr);
    EXPECT_EQ(destination.at(2, 0), Rgb(255, 255, 255, 9)) << "weight from a white layer";

    const std::vector<float> gamma = FixedGamma5();
    // Unlike the other modes in this test, this one writes alpha: 254 appears where the others
    // leave 9. The colour is the layer's own, unmixed, as the 10 over a white base shows.
    RE_RecupClairTrans(destination.data(), layer.data(), base.data(), gamma.data(), nullptr, 3, 1, 0, 3, 0, 1, kTrue,
                       0, nullptr);
    EXPECT_EQ(destination.at(2, 0), Rgb(255, 255, 255, 254)) << "255 * T[9960], truncated";
    EXPECT_EQ(destination.at(0, 0).r, 10);
}

// ---- Stroke brushes ----------------------------------------------------------

TEST(RetouchStroke, TintFollowsTheStrokeWeight) {
    Picture source = Row({Rgb(255, 0, 0, 40), Rgb(255, 0, 0, 40)});
    Picture stroke = Row({kWhite, kBlack});
    Picture destination(2, 1, {9, 9, 9, 9});
    RE_Teinte(destination.data(), stroke.data(), source.data(), 2, 1, 0, 2, 0, 1, 120, 0, 0);
    EXPECT_EQ(destination.at(0, 0), Rgb(255, 0, 0, 9)) << "white stroke: the source";
    EXPECT_EQ(destination.at(1, 0), Rgb(0, 255, 0, 9)) << "black stroke: fully tinted";
    RE_Teinte(destination.data(), stroke.data(), source.data(), 2, 1, 0, 2, 0, 1, 120, kTrue, 0x133);
    EXPECT_EQ(destination.at(0, 0), Rgb(255, 0, 0, 9)) << "uniform: nothing where the stroke is white";
    EXPECT_EQ(destination.at(1, 0), Rgb(204, 51, 0, 9)) << "uniform strength 51 (low byte)";
}

struct RedEyeCase {
    const char* what;
    Bgra source, stroke, expected;
};

// The hue of (255, 114, 75) is 60 * (114 - 75) / (255 - 75) = 13, and with green 111 it is 12, so
// the two cases sit on either side of the limit. The saturation of (255, 200, 200) is 55 / 255, or
// 21.6 percent. Only the expected pixels of the stroke routine carry alpha 255.
TEST(RetouchStroke, RedEyes) {
    // Sources have alpha 10: the stroke routine writes 255, PA_YeuxRouges skips them.
    const RedEyeCase cases[] = {
        {"pure red turns grey 115", Rgb(255, 0, 0, 10), kBlack, Rgb(115, 115, 115)},
        {"hue 13 is outside the window", Rgb(255, 114, 75, 10), kBlack, Rgb(255, 114, 75)},
        {"hue 12 is inside, m = 0.853", Rgb(255, 111, 75, 10), kBlack, Rgb(135, 114, 109)},
        {"white stroke keeps the colour", Rgb(255, 0, 0, 10), kWhite, Rgb(255, 0, 0)},
        {"saturation 21.6 is too low", Rgb(255, 200, 200, 10), kBlack, Rgb(255, 200, 200)},
    };
    Picture brush = Row({kWhite});
    for (const RedEyeCase& c : cases) {
        Picture source = Row({c.source});
        Picture stroke = Row({c.stroke});
        Picture destination(1, 1, {9, 9, 9, 9});
        RE_YeuxRouges(destination.data(), stroke.data(), source.data(), 1, 1, 0, 1, 0, 1, 0, 0, 0);
        EXPECT_EQ(destination.at(0, 0), c.expected) << c.what;
        Picture painted(1, 1, {9, 9, 9, 9});
        // The white brush pixel lets the routine paint, so the untouched 9s are due to the
        // source's alpha of 10 alone. The opaque source further down confirms this with the same
        // brush.
        PA_YeuxRouges(brush.data(), source.data(), painted.data(), nullptr, 1, 1, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(painted.at(0, 0), (Bgra{9, 9, 9, 9})) << c.what << ": source not opaque";
    }
    // PA_YeuxRouges needs an opaque source and has no stroke test.
    Picture source = Row({Rgb(255, 0, 0)});
    Picture painted(1, 1, {9, 9, 9, 9});
    PA_YeuxRouges(brush.data(), source.data(), painted.data(), nullptr, 1, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(painted.at(0, 0), Rgb(115, 115, 115));
}

TEST(RetouchStroke, TwoSidedBrushAndBlendBrushes) {
    Picture source = Row({Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0)});
    Picture light(3, 1, kWhite);
    Picture dark(3, 1, Rgb(100, 100, 100));
    Picture stroke = Row({Rgb(128, 128, 128), kWhite, kBlack});
    Picture destination(3, 1, {9, 9, 9, 9});
    // The stroke grey acts as a signed weight around 128. White gives (255 - 128) / 128 = 127 /
    // 128, so black moves to 255 * 127 / 128 = 253.007, stored as 253. Black gives a full 128 /
    // 128 towards the dark picture and reaches its 100 exactly.
    RE_Pinceau(destination.data(), stroke.data(), source.data(), light.data(), dark.data(), 3, 1, 0, 3, 0, 1);
    EXPECT_EQ(destination.at(0, 0), (Bgra{0, 0, 0, 9})) << "grey 128 is neutral";
    EXPECT_EQ(destination.at(1, 0), (Bgra{253, 253, 253, 9})) << "weight 127 / 128 towards the light picture";
    EXPECT_EQ(destination.at(2, 0), (Bgra{100, 100, 100, 9}));

    // Protect-light threshold 200: a grey protection of 201 blocks, 200 does not.
    Picture black(3, 1, kBlack);
    Picture protection = Row({Rgb(201, 201, 201), Rgb(200, 200, 200), Rgb(201, 200, 201)});
    // The black second picture gives the full effect everywhere, so only the protection decides.
    // It blocks a pixel above the threshold only if its three channels are equal: (201, 200, 201)
    // has values above 200 but is painted all the same.
    RE_PinceauFusionNB(destination.data(), black.data(), source.data(), protection.data(), nullptr, 3, 1, 0, 3, 0, 1,
                       50, 60, 70, 200, kTrue, 0);
    EXPECT_EQ(destination.at(0, 0), Rgb(0, 0, 0, 9));
    EXPECT_EQ(destination.at(1, 0), Rgb(50, 60, 70, 9));
    EXPECT_EQ(destination.at(2, 0), Rgb(50, 60, 70, 9)) << "not grey: no protection";

    Picture weights = Row({kWhite, kBlack, Rgb(51, 51, 51)});
    // Here a light weight means more effect: white 1, black 0, and 51 / 255 = 0.2, which gives 250
    // * 0.2 = 50. Pixel 1 held the earlier fill colour, so its black shows that a weight of 0
    // writes the source back.
    RE_PinceauFusionCouleur(destination.data(), black.data(), source.data(), weights.data(), nullptr, 3, 1, 0, 3, 0,
                            1, 250, 250, 250, 0, 0, 0);
    EXPECT_EQ(destination.at(0, 0), Rgb(250, 250, 250, 9));
    EXPECT_EQ(destination.at(1, 0), Rgb(0, 0, 0, 9));
    EXPECT_EQ(destination.at(2, 0), Rgb(50, 50, 50, 9));
}

TEST(RetouchStroke, MaskedFilterIsNotLimitedToOne) {
    Picture filtered(3, 1, Rgb(200, 100, 250));
    Picture unfiltered(3, 1, Rgb(100, 100, 0));
    Picture mask = Row({kWhite, kBlack, Rgb(51, 51, 51)});
    Picture destination(3, 1, {9, 9, 9, 9});
    RE_MaskFiltrePinceau(destination.data(), filtered.data(), unfiltered.data(), mask.data(), 3, 1, 0, 0, 3, 0, 1);
    EXPECT_EQ(destination.at(0, 0), Rgb(200, 100, 250, 9));
    EXPECT_EQ(destination.at(1, 0), Rgb(100, 100, 0, 9));
    // The offset is added to the mask's grey before dividing: (51 + 255) / 255 = 1.2. Red becomes
    // 100 + 1.2 * (200 - 100) = 220, beyond the filtered value, and blue 1.2 * 250 = 300 is
    // clamped to 255. Green is 100 in both pictures and stays there.
    RE_MaskFiltrePinceau(destination.data(), filtered.data(), unfiltered.data(), mask.data(), 3, 1, 51, 0, 3, 0, 1);
    EXPECT_EQ(destination.at(0, 0), Rgb(220, 100, 255, 9)) << "m = 1.2 overshoots, clamped";
}

// One channel of the masked mix worked out on its own: (1 - m) u + m f in
// float, truncated, 0 outside the 32-bit range, then clamped.
uint8_t MaskedChannel(int32_t offset, const uint8_t* mask, uint8_t u, uint8_t f) {
    // The mask's mean is an integer division, taken before the offset is added. The sum is done in
    // 64 bits because INT32_MAX plus a mean of up to 255 does not fit in 32.
    const float m = float(int64_t(offset) + (int32_t(mask[0]) + mask[1] + mask[2]) / 3) / 255.0f;
    const double v = double((1.0f - m) * float(u) + m * float(f));
    // Converting a value outside the int32_t range is undefined, so this test must come before the
    // cast. The lower limit is one below -2^31, which keeps -2^31 itself valid, and the negated
    // form would also send a NaN to 0. An overshoot that still fits is clamped to 0 or 255
    // instead.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
    const int32_t t = int32_t(v);
    return uint8_t(t < 0 ? 0 : (t > 255 ? 255 : t));
}

TEST(RetouchStroke, MaskedFilterGivesEveryPixelItsOwnMixWhateverTheRowLength) {
    // Widths around the four-pixel steps, a rectangle that starts inside the
    // row, and offsets up to where the weight leaves the 32-bit range.
    const int32_t widths[] = {1, 3, 4, 5, 8, 9, 37};
    const int32_t offsets[] = {0, 51, 255, -255, -70000, (1 << 23) - 1, 1 << 23, INT32_MAX, INT32_MIN};
    for (const int32_t w : widths)
        for (const int32_t offset : offsets) {
            const Picture filtered = Noise(w, 3, 1u), unfiltered = Noise(w, 3, 2u), mask = Noise(w, 3, 3u);
            Picture destination = Noise(w, 3, 4u);
            const Picture before = destination;
            // Leaves column 0 outside the rectangle when the row is wide enough, so groups of four
            // do not begin at the row's start. With the last row left out as well, pixels beside
            // and below the rectangle are checked for being kept.
            const int32_t x0 = w > 2 ? 1 : 0;
            RE_MaskFiltrePinceau(destination.data(), filtered.bytes.data(), unfiltered.bytes.data(),
                                 mask.bytes.data(), w, 3, offset, x0, w, 0, 2);
            for (int32_t y = 0; y < 3; ++y)
                for (int32_t x = 0; x < w; ++x) {
                    const size_t i = (size_t(y) * w + x) * 4;
                    Bgra expected = before.at(x, y);
                    if (y < 2 && x >= x0) {
                        expected.b = MaskedChannel(offset, &mask.bytes[i], unfiltered.bytes[i], filtered.bytes[i]);
                        expected.g =
                            MaskedChannel(offset, &mask.bytes[i], unfiltered.bytes[i + 1], filtered.bytes[i + 1]);
                        expected.r =
                            MaskedChannel(offset, &mask.bytes[i], unfiltered.bytes[i + 2], filtered.bytes[i + 2]);
                    }
                    ASSERT_EQ(destination.at(x, y), expected)
                        << "width " << w << ", offset " << offset << ", pixel " << x << ',' << y;
                }
        }
}

TEST(RetouchStroke, PaintingRoutinesUseInclusiveBoundsAndTheSelectionTest) {
    Picture mask(3, 2, kWhite);
    Picture selection(3, 2, Rgb(0, 0, 0, 255));
    selection.set(1, 0, Rgb(0, 0, 0, 0));
    Picture destination(3, 2, Rgb(5, 5, 5, 100));
    // The bounds are x 1 to 1 and y 0 to 1, both ends included, so column 1 is painted in both
    // rows. Read as an exclusive bound, x 1 to 1 would be empty.
    PA_Transparent(mask.data(), destination.data(), nullptr, 7, 3, 2, 1, 1, 0, 1, 0, 0);
    EXPECT_EQ(destination.at(1, 0).a, 7) << "x0 = x1 processes one column";
    EXPECT_EQ(destination.at(1, 1).a, 7);
    EXPECT_EQ(destination.at(0, 0).a, 100);
    EXPECT_EQ(destination.at(2, 1).a, 100);
    // Bounds beyond the picture on all sides are clipped to it. Only (1, 0) has selection alpha 0,
    // so with the inverted test it alone turns opaque, and (1, 1) keeps the 7 from the call
    // before.
    PA_Opaque(mask.data(), destination.data(), selection.data(), 3, 2, -5, 9, -5, 9, kTrue, kTrue);
    EXPECT_EQ(destination.at(1, 0).a, 255) << "inverted selection: only the unselected pixel";
    EXPECT_EQ(destination.at(1, 1).a, 7);

    // Clone: source shifted by (1, 0); column 0 has no source inside the picture.
    Picture clone(3, 2, Rgb(200, 200, 200));
    clone.set(0, 1, Rgb(100, 100, 100));
    clone.set(2, 1, Rgb(30, 30, 30, 254));
    Picture target(3, 2, Rgb(0, 0, 0, 10));
    // Pixel (x, y) takes its colour from (x - 1, y), so (1, 1) gets the 100s of (0, 1). The
    // opacity test looks at the source at the painted pixel's own position: (2, 1) is skipped for
    // its alpha of 254, although the pixel it would copy from is opaque.
    PA_Copie(mask.data(), clone.data(), target.data(), nullptr, 255, 3, 2, -1, 3, 0, 5, 0, 0, 1, 0);
    EXPECT_EQ(target.at(0, 0), Rgb(0, 0, 0, 10)) << "clone position outside the picture";
    EXPECT_EQ(target.at(1, 1), Rgb(100, 100, 100));
    EXPECT_EQ(target.at(2, 1), Rgb(0, 0, 0, 10)) << "clone source not opaque at the pixel";

    Picture source = Row({Rgb(255, 0, 0), Rgb(255, 0, 0, 254)});
    Picture tinted(2, 1, {9, 9, 9, 9});
    // The mask is larger than this 2 x 1 picture, which does no harm here because all its pixels
    // are white. Hue 240 turns red into blue, and a source alpha of 254 is already enough to skip
    // a pixel.
    PA_Teinte(mask.data(), source.data(), tinted.data(), nullptr, 255, 2, 1, 0, 1, 0, 0, 0, 0, 240);
    EXPECT_EQ(tinted.at(0, 0), Rgb(0, 0, 255));
    EXPECT_EQ(tinted.at(1, 0), (Bgra{9, 9, 9, 9}));
}

// ---- Alpha and channel conversions -------------------------------------------

TEST(RetouchAlpha, GreyPicturesAndTransparency) {
    Picture picture = Row({Rgb(1, 2, 3, 40), Rgb(4, 5, 6, 200), Rgb(7, 8, 9, 0)});
    Picture original = picture;
    Picture grey(3, 1, {9, 9, 9, 9});
    // Saves the alpha as grey before it is overwritten below, so that RE_Black2Trans can restore
    // it. The grey pixels are opaque themselves. RE_SetTransparence uses the low byte of its
    // argument, 0x180 giving 0x80.
    RE_Trans2Black(grey.data(), picture.data(), 3, 1);
    EXPECT_EQ(grey.at(1, 0), (Bgra{200, 200, 200, 255}));
    RE_SetTransparence(picture.data(), 3, 1, 0x180);
    EXPECT_EQ(picture.at(0, 0).a, 0x80);
    RE_Black2Trans(picture.data(), grey.data(), 3, 1, 0, 3, 0, 1);
    EXPECT_EQ(picture.bytes, original.bytes) << "round trip gives back the alpha";

    Picture black(3, 1, kBlack);
    // The rectangle covers column 1 only. Black turns into alpha 0 there, while column 0 keeps its
    // alpha although the grey picture is black there too.
    RE_Black2Trans(picture.data(), black.data(), 3, 1, 1, 2, 0, 1);
    EXPECT_EQ(picture.at(1, 0), Rgb(4, 5, 6, 0));
    EXPECT_EQ(picture.at(0, 0), original.at(0, 0));

    Picture whites = Row({kWhite, Rgb(255, 255, 254)});
    // Only exact white becomes transparent; a blue of 254 is enough to stay opaque.
    RE_White2Trans(whites.data(), 2, 1);
    EXPECT_EQ(whites.at(0, 0).a, 0);
    EXPECT_EQ(whites.at(1, 0).a, 255);
}

TEST(RetouchAlpha, EraserRestoresTheRootByTheMask) {
    Picture root(3, 1, {255, 255, 255, 255});
    Picture mask = Row({Rgb(128, 128, 128), kWhite, kBlack});
    Picture destination(3, 1, {0, 0, 0, 0});
    // The mask's share keeps the destination and the rest brings back the root, alpha included:
    // white keeps the zeros, black restores 255. For grey 128 the float result falls just short of
    // 127, so truncation gives 126; rounding would fail this test.
    RE_Root2Trans(destination.data(), root.data(), mask.data(), 3, 1, 0, 3, 0, 1);
    EXPECT_EQ(destination.at(0, 0), (Bgra{126, 126, 126, 126})) << "126.99999, truncated";
    EXPECT_EQ(destination.at(1, 0), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(destination.at(2, 0), (Bgra{255, 255, 255, 255}));
}

// (1 - w) * from + w * to in float, truncated: the bytes of the per-pixel mix.
uint8_t Mixed(float w, uint8_t from, uint8_t to) { return uint8_t(int32_t((1.0f - w) * float(from) + w * float(to))); }

// Noise whose chosen byte of each pixel is 255 or 0 about half the time, so
// that the per-pixel tests both pass and fail.
Picture NoiseWithFlags(int32_t w, int32_t h, uint32_t seed, int byte, uint8_t flag) {
    Picture p = Noise(w, h, seed);
    for (size_t i = 0; i < p.bytes.size(); i += 4)
        if (p.bytes[i + 1] & 1) p.bytes[i + size_t(byte)] = flag;
    return p;
}

TEST(RetouchAlpha, EraserAndCloneGiveEveryPixelItsOwnMixWhateverTheRowLength) {
    // Widths around the four-pixel steps; clone offsets that push the source
    // out on either side; the selection test off, on and inverted.
    const int32_t widths[] = {1, 3, 4, 5, 8, 9, 37};
    // The offsets are the distance from source to painted pixel. A dx of -40 is wider than the
    // widest row of 37, so that case has no source inside the picture and must leave the target
    // unchanged.
    const struct {
        int32_t dx, dy, selection, inverted;
    } clones[] = {{0, 0, 0, 0}, {2, 1, 0, 0}, {-3, -1, kTrue, 0}, {5, 0, kTrue, kTrue}, {-40, 0, 0, 0}};
    for (const int32_t w : widths) {
        const int32_t h = 3, x0 = w > 2 ? 1 : 0;
        const Picture root = Noise(w, h, 1u);
        // The eraser's mask in fours from the rectangle's left: wholly white,
        // wholly black, then noise with some white.
        Picture mask = NoiseWithFlags(w, h, 3u, 0, 255);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = x0; x < w; ++x)
                if (const int32_t four = (x - x0) / 4 % 3; four < 2)
                    mask.bytes[(size_t(y) * w + x) * 4] = four ? 0 : 255;
        Picture erased = Noise(w, h, 4u);
        const Picture before = erased;
        RE_Root2Trans(erased.data(), root.bytes.data(), mask.bytes.data(), w, h, x0, w, 0, 2);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const size_t i = (size_t(y) * w + x) * 4;
                Bgra expected = before.at(x, y);
                if (y < 2 && x >= x0) {
                    // Only the mask's blue byte counts as weight, which is why the fours above set
                    // that byte alone. With the rectangle starting at column 1, columns 1 to 4 are
                    // white and keep the destination, 5 to 8 are black and take the root, and 9 to
                    // 12 are mixed.
                    const float g = float(mask.bytes[i]) / 255.0f;
                    expected = {Mixed(g, root.bytes[i], before.bytes[i]),
                                Mixed(g, root.bytes[i + 1], before.bytes[i + 1]),
                                Mixed(g, root.bytes[i + 2], before.bytes[i + 2]),
                                Mixed(g, root.bytes[i + 3], before.bytes[i + 3])};
                }
                ASSERT_EQ(erased.at(x, y), expected) << "eraser, width " << w << ", pixel " << x << ',' << y;
            }
        for (const auto& c : clones) {
            const Picture source = NoiseWithFlags(w, h, 5u, 3, 255), selection = NoiseWithFlags(w, h, 6u, 3, 0);
            Picture target = Noise(w, h, 7u);
            const Picture start = target;
            const float m = 137 / 255.0f;
            // The inclusive bounds w - 1 and 1 cover the same pixels as the eraser's exclusive w
            // and 2, so the check can use the same y < 2 and x >= x0.
            PA_Copie(mask.bytes.data(), source.bytes.data(), target.data(), selection.bytes.data(), 137, w, h, x0,
                     w - 1, 0, 1, c.selection, c.inverted, c.dx, c.dy);
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) {
                    const size_t i = (size_t(y) * w + x) * 4;
                    const int32_t sx = x - c.dx, sy = y - c.dy;
                    const uint8_t chosen = c.inverted ? 0 : 255;
                    Bgra expected = start.at(x, y);
                    // Brush, opacity and selection are read at the painted pixel's own index i,
                    // while the colour comes from (sx, sy). Testing them at the source position
                    // would give different pixels for all clones but the one without an offset.
                    const bool passes = mask.bytes[i] == 255 && source.bytes[i + 3] == 255 &&
                                        (!c.selection || selection.bytes[i + 3] == chosen);
                    if (y < 2 && x >= x0 && passes && sx >= 0 && sx < w && sy >= 0 && sy < h) {
                        const Bgra from = start.at(x, y), to = source.at(sx, sy);
                        // Each colour channel is mixed with the weight 137 / 255, but the alpha is
                        // set to 255 outright and not mixed.
                        expected = {Mixed(m, from.b, to.b), Mixed(m, from.g, to.g), Mixed(m, from.r, to.r), 255};
                    }
                    ASSERT_EQ(target.at(x, y), expected)
                        << "clone by " << c.dx << ',' << c.dy << ", width " << w << ", pixel " << x << ',' << y;
                }
        }
    }
}

// The outputs receive red, green, blue and a fourth grey of 60, the mean of 90, 60 and 30, all
// opaque. Of a 3 x 3 picture only (1, 1) is inside the border, so the edge pixel keeps its 1s.
TEST(RetouchAlpha, ChannelSplitSkipsTheBorder) {
    Picture source(3, 3, Rgb(90, 60, 30, 7));
    Picture layers[4] = {Picture(3, 3, {1, 1, 1, 1}), Picture(3, 3, {1, 1, 1, 1}), Picture(3, 3, {1, 1, 1, 1}),
                         Picture(3, 3, {1, 1, 1, 1})};
    RE_Layers(source.data(), layers[0].data(), layers[1].data(), layers[2].data(), layers[3].data(), 3, 3);
    const uint8_t expected[4] = {90, 60, 30, 60};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layers[i].at(1, 1), (Bgra{expected[i], expected[i], expected[i], 255})) << i;
        EXPECT_EQ(layers[i].at(0, 1), (Bgra{1, 1, 1, 1})) << i;
    }
    Picture small(2, 2, {1, 1, 1, 1});
    Picture before = small;
    // All four outputs may point to the same picture here because nothing is to be written.
    RE_Layers(source.data(), small.data(), small.data(), small.data(), small.data(), 2, 2);
    EXPECT_EQ(small.bytes, before.bytes) << "a 2 x 2 picture has no inside";
}

// ---- Transparency gradients --------------------------------------------------

struct RetouchGradient : ::testing::Test {
    RetouchGradient() {
        // An identity table, so the alpha found in the picture is directly the table index that
        // the gradient computed.
        for (int i = 0; i < 256; ++i) table[i] = uint8_t(i);
    }
    uint8_t table[256];
    // The colours must survive the gradients, and an alpha of 77 marks pixels that were not
    // written. The shape picture limits the gradient through its alpha: 255 is inside, 0 outside.
    Picture picture{5, 5, {1, 2, 3, 77}};
    Picture shape{5, 5, {0, 0, 0, 255}};
};

TEST_F(RetouchGradient, RadialFromTheCentreOut) {
    shape.set(4, 0, {0, 0, 0, 0});
    // Centre (2, 2) and radius 2. The index is 255 * (1 - distance / radius), truncated: 255 at
    // the centre, 127 at distance 1 and 0 at distance 2. The corner (0, 0), at distance 2.83,
    // stays at 0 and does not go negative.
    TRA_ImageRadial(picture.data(), shape.data(), table, 5, 5, 2.0f, 2.0f, 2.0f);
    EXPECT_EQ(picture.at(2, 2), (Bgra{1, 2, 3, 255}));
    EXPECT_EQ(picture.at(1, 2).a, 127);
    EXPECT_EQ(picture.at(0, 2).a, 0) << "at the radius";
    EXPECT_EQ(picture.at(0, 0).a, 0) << "beyond the radius";
    EXPECT_EQ(picture.at(4, 0).a, 77) << "outside the shape";

    Picture centre{5, 5, {1, 2, 3, 77}};
    // With radius 0 the division gives NaN at the centre, which has no valid index, and infinity
    // elsewhere, which counts as beyond the radius and gives 0.
    TRA_ImageRadial(centre.data(), shape.data(), table, 5, 5, 2.0f, 2.0f, 0.0f);
    EXPECT_EQ(centre.at(2, 2).a, 77) << "0 / 0 at the centre keeps the alpha";
    EXPECT_EQ(centre.at(1, 2).a, 0);
}

TEST_F(RetouchGradient, LinearAlongTheDiagonal) {
    // From (2, 2) towards (4, 4): slope -1, direction over length 1 / 8 each way.
    TRA_ImageLineaire(picture.data(), shape.data(), table, 0, 5, 5, 2.0f, 2.0f, -1.0f, 0.125f, 0.125f);
    EXPECT_EQ(picture.at(2, 2).a, 255);
    EXPECT_EQ(picture.at(3, 3).a, 191);
    EXPECT_EQ(picture.at(4, 4).a, 127);
    EXPECT_EQ(picture.at(0, 0).a, 255) << "far side of the boundary: the start's entry";
    // The flag swaps the two sides of the boundary: (0, 0), just as far from it as (4, 4), now
    // fades to 127, and (4, 4) gets the start's 255.
    TRA_ImageLineaire(picture.data(), shape.data(), table, kTrue, 5, 5, 2.0f, 2.0f, -1.0f, 0.125f, 0.125f);
    EXPECT_EQ(picture.at(0, 0).a, 127) << "reversed";
    EXPECT_EQ(picture.at(4, 4).a, 255);

    Picture before = picture;
    Picture none(5, 5, {0, 0, 0, 0});
    // Compares all bytes with a copy taken after the two gradients, so the check covers pixels
    // with several different alphas.
    TRA_ImageLineaire(picture.data(), none.data(), table, 0, 5, 5, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(picture.bytes, before.bytes) << "transparent shape: nothing written";
}

} // namespace

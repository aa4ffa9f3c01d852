// Neighbourhood filters of the pixel library: noise reduction, flattening,
// dust removal, edges, threshold, morphology, pixel masks, lens, vibrance,
// selective correction, relief, emboss, mosaic and paint effects.
#include "tarnwick/tarnwick.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tarnwick/pixels.h"

namespace {

// The alpha of 4 lies outside the 200 to 249 that Varied produces, so a destination pixel still
// holding this colour cannot be mistaken for a whole source pixel.
constexpr Bgra kSentinel{1, 2, 3, 4};

// A picture of varied colours, every channel running through its range.
Picture Varied(int32_t w, int32_t h) {
    Picture p(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // The index runs on from row to row, so pixels directly above one another differ too.
            // The uint8_t casts below wrap it modulo 256: index 1 gives {10, 113, 79, 201}, while
            // index 40 gives a blue of 283, stored as 27.
            const int32_t i = y * w + x;
            p.set(x, y, {uint8_t(i * 7 + 3), uint8_t(i * 13 + 100), uint8_t(i * 29 + 50), uint8_t(200 + i % 50)});
        }
    return p;
}

Picture Grey(int32_t w, int32_t h, uint8_t v) { return Picture(w, h, {v, v, v, 255}); }

// The alpha can be overridden because most filters leave the destination's alpha in place. A test
// that starts from kSentinel therefore has to expect grey with the sentinel's alpha.
Bgra GreyPixel(uint8_t v, uint8_t a = 255) { return {v, v, v, a}; }

// The selection picture: alpha 255 on the pixels `selected` accepts.
Picture SelectionWhere(int32_t w, int32_t h, const std::function<bool(int32_t, int32_t)>& selected) {
    // Starting from alpha 0 makes every pixel unselected. The colour channels stay 0 in both
    // states, so alpha alone carries the selection.
    Picture s(w, h, {0, 0, 0, 0});
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (selected(x, y)) s.set(x, y, {0, 0, 0, 255});
    return s;
}

Picture AllSelected(int32_t w, int32_t h) { return Picture(w, h, {0, 0, 0, 255}); }

std::vector<float> SaturationTable() {
    // 511 x 256 is 130816 floats. The caller supplies the storage and FA_SetDataSaturation fills
    // it through the raw pointer, so the vector must have its full size before the call.
    std::vector<float> table(511 * 256);
    FA_SetDataSaturation(table.data(), nullptr);
    return table;
}

// ---- Every filter through one signature -----------------------------------

// dst, src, sel, width, height, selectionOnly, progress, abort.
using Call = std::function<int32_t(uint8_t*, uint8_t*, const uint8_t*, int32_t, int32_t, int32_t, int32_t*,
                                   const uint8_t*)>;

struct Filter {
    std::string name;
    // Each wrapper fixes the filter's own parameters and drops the arguments its routine does not
    // take. A test can then pass a selection, progress and abort to any entry without knowing
    // which of them are used.
    Call call;
    bool inPlace = false;  // works on the destination alone, as the program calls it
};

// What a filter's destination holds before the call: the picture itself for
// the filters that work in place, a sentinel colour for the others.
Picture StartingDestination(const Filter& f, const Picture& src) {
    // An in-place filter has no other input than the destination, so a sentinel there would become
    // the picture being filtered. For the others the sentinel shows which pixels were written.
    return f.inPlace ? src : Picture(src.width, src.height, kSentinel);
}

const std::vector<float>& SharedSaturation() {
    // The function-local static is filled on the first call and lives until the program ends. The
    // Vibrance wrapper can therefore take data() from it on each call without rebuilding the table
    // or holding a dangling pointer.
    static const std::vector<float> table = SaturationTable();
    return table;
}

// Filters that process the whole picture row by row with the default
// progress rule and leave unselected pixels unwritten.
std::vector<Filter> SelectiveFilters() {
    // The names are more than labels: the abort and alpha tests skip entries by comparing them, so
    // renaming one here means changing those comparisons too.
    return {
        {"NoiseReduction",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto a) {
             // Radius 2 and threshold 40. The window is 5 x 5, wider than several of the tiny
             // pictures, which makes the wrapper useful for the bounds test as well.
             return FA_NoiseReduction(d, s, sel, w, h, 2, 40, only, p, a);
         }},
        {"APlat",
         [](auto d, auto, auto sel, auto w, auto h, auto only, auto p, auto a) {
             // The destination is passed as the source too, so pixels flattened earlier in the
             // scan feed the means of later ones. The source argument is ignored, which is why the
             // entry is marked inPlace.
             return FA_APlat(d, d, sel, w, h, 2, 30, only, p, a);
         },
         true},
        {"Depoussierage",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto a) {
             return FA_Depoussierage(d, s, sel, w, h, only, p, a);
         }},
        {"Depoussierage2",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto a) {
             return FA_Depoussierage2(d, s, sel, w, h, 3, only, p, a);
         }},
        {"Depoussierage3",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto a) {
             return FA_Depoussierage3(d, s, sel, w, h, 3, only, p, a);
         }},
        {"Depoussierage4",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto a) {
             return FA_Depoussierage4(d, s, sel, w, h, 3, only, p, a);
         }},
        {"Peinture",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto a) {
             return FA_Peinture(d, s, sel, w, h, 2, 20, only, p, a);
         }},
        {"Gris",
         [](auto d, auto, auto sel, auto w, auto h, auto only, auto p, auto) {
             // This routine takes neither a source nor an abort byte. It greys the destination
             // where it stands, hence the inPlace mark that follows.
             return FA_Gris(d, sel, w, h, only, p);
         },
         true},
        {"Emboss",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto) {
             return FA_Emboss(d, s, sel, w, h, 1.5f, only, p);
         }},
        {"Rock",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto) {
             return FA_Rock(d, s, sel, w, h, 2, only, p);
         }},
    };
}

// The frame filters, which also leave unselected pixels unwritten.
std::vector<Filter> FrameFilters() {
    // These are kept apart because the progress and abort tests do not fit them. Contour, for
    // example, writes no border pixels and leaves progress alone when there are no inner rows, and
    // CorrectionSelect takes no progress pointer at all.
    return {
        {"Contour",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto a) {
             // Edge threshold 40 with the flag at -1, the setting in which edges come out red and
             // the rest blue.
             return FA_Contour(d, s, sel, w, h, 255, 0, 0, 0, 0, 255, 40, -1, only, p, a);
         }},
        {"Seuil",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto) {
             return FA_Seuil(d, s, sel, w, h, 128, only, p);
         }},
        {"ErosionRGB",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto) {
             return FA_ErosionRGB(d, s, sel, w, h, only, p);
         }},
        {"DilatationRGB",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto) {
             return FA_DilatationRGB(d, s, sel, w, h, only, p);
         }},
        {"Distance",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto) {
             return FA_Distance(d, s, sel, w, h, only, p);
         }},
        {"CorrectionSelect",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto, auto) {
             // Three different gammas, then the reference colour in the order red, green, blue,
             // and a range of 50. The reference order is the reverse of the blue, green, red order
             // of the pixels.
             return FA_CorrectionSelect(d, s, sel, w, h, 2.0f, 0.5f, 1.5f, 100, 150, 200, 50, only);
         }},
    };
}

// The rest: every pixel, or a rule of their own for unselected pixels.
std::vector<Filter> OtherFilters() {
    // The order matters: the progress test picks Lentille, Vibrance and Mosaic by the indices 0, 1
    // and 2. New entries belong after these three.
    return {
        {"Lentille",
         [](auto d, auto s, auto, auto w, auto h, auto, auto p, auto) { return FA_Lentille(d, s, w, h, 30, -1, p); }},
        {"Vibrance",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto) {
             // The one selection picture serves both as selection and as weights, and the one flag
             // turns on both the selection and the colour range. The tolerance is 20 around the
             // reference pixel (0, 0), which exists in any picture that is not empty.
             return FA_Vibrance(d, s, SharedSaturation().data(), 200, 400, sel, sel, 20, 0, 0, w, h, only, only, p);
         }},
        {"Mosaic",
         [](auto d, auto s, auto sel, auto w, auto h, auto only, auto p, auto) {
             return FA_Mosaic(d, s, sel, w, h, 3, only, p);
         }},
        {"Inverser", [](auto d, auto, auto, auto w, auto h, auto, auto, auto) { return FA_Inverser(d, w, h); }},
        {"DetourNB", [](auto d, auto s, auto, auto w, auto h, auto, auto, auto) { return FA_DetourNB(d, s, w, h); }},
        {"ClipImage",
         [](auto d, auto s, auto sel, auto w, auto h, auto, auto, auto) { return FA_ClipImage(d, s, sel, w, h); }},
    };
}

std::vector<Filter> AllFilters() {
    std::vector<Filter> all = SelectiveFilters();
    // The vector returned by FrameFilters lives until the loop ends, and push_back copies each
    // entry, so nothing in the result refers to the temporary.
    for (auto& f : FrameFilters()) all.push_back(f);
    for (auto& f : OtherFilters()) all.push_back(f);
    return all;
}

TEST(NeighbourhoodEveryFilter, WidthOrHeightZeroTouchesNoArray) {
    // Negative sizes are included because a guard that tests for equality with 0 would let them
    // through to the size arithmetic.
    const std::pair<int32_t, int32_t> sizes[] = {{0, 6}, {6, 0}, {-1, 6}, {6, -3}};
    for (const Filter& f : AllFilters()) {
        for (auto [w, h] : sizes) {
            // The arrays really hold 6 x 6 pixels although the call announces less. A stray write
            // thus lands in valid memory and shows up in the comparison with the copies instead of
            // crashing.
            Picture dst = Varied(6, 6), src = Varied(6, 6), sel = AllSelected(6, 6);
            const Picture dst0 = dst, src0 = src;
            const uint8_t abort = 0;
            int32_t progress = 0;
            f.call(dst.data(), src.data(), sel.bytes.data(), w, h, -1, &progress, &abort);
            EXPECT_EQ(dst.bytes, dst0.bytes) << f.name << " " << w << "x" << h;
            EXPECT_EQ(src.bytes, src0.bytes) << f.name << " " << w << "x" << h;
        }
    }
}

// Tiny pictures: nothing is read or written outside the arrays (the test
// build checks every access), whatever the window or frame size.
TEST(NeighbourhoodEveryFilter, TinyPicturesStayInsideTheArrays) {
    // The list mixes single rows and columns with both orientations of 4 by 5. The 9 x 9 window of
    // Depoussierage4 is larger than any of these, and the frame filters may have no inner pixel to
    // work on.
    const std::pair<int32_t, int32_t> sizes[] = {{1, 1}, {2, 1}, {1, 3}, {2, 2}, {3, 3}, {4, 5}, {5, 4}};
    for (const Filter& f : AllFilters()) {
        for (auto [w, h] : sizes) {
            // The pictures are sized exactly w x h, with no slack around them, so an access one
            // pixel beyond the end is already outside the vector.
            Picture dst = Varied(w, h), src = Varied(w, h), sel = AllSelected(w, h);
            const uint8_t abort = 0;
            int32_t progress = 0;
            f.call(dst.data(), src.data(), sel.bytes.data(), w, h, 0, &progress, &abort);
            // Progress is reported per row from the row index, so the last report stays short of
            // 100. With 4 rows it is 3 x 25 = 75, and a filter that reports nothing leaves the
            // initial 0.
            EXPECT_LT(progress, 100) << f.name << " " << w << "x" << h;
        }
    }
}

TEST(NeighbourhoodEveryFilter, SelectionOnlyLeavesUnselectedPixelsUnwritten) {
    const int32_t w = 12, h = 10;
    const Picture src = Varied(w, h);
    // The diagonal pattern selects 4 pixels in each row of 12, 40 of the 120 in all. Selected
    // pixels have unselected neighbours beside them, and some fall inside the border that the
    // frame filters skip.
    const Picture sel = SelectionWhere(w, h, [](int32_t x, int32_t y) { return (x + y) % 3 == 0; });
    std::vector<Filter> filters = SelectiveFilters();
    for (auto& f : FrameFilters()) filters.push_back(f);
    for (const Filter& f : filters) {
        Picture dst = StartingDestination(f, src);
        // The wrappers take a writable source pointer, so each filter gets its own copy and the
        // shared picture stays constant as the reference for the checks.
        Picture source = src;
        int32_t progress = 0;
        const uint8_t abort = 0;
        f.call(dst.data(), source.data(), sel.bytes.data(), w, h, -1, &progress, &abort);
        int32_t written = 0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                // An untouched pixel looks different for the two kinds of filter: the original
                // colour when working in place, the sentinel otherwise.
                const Bgra unwritten = f.inPlace ? src.at(x, y) : kSentinel;
                if (sel.at(x, y).a == 0)
                    EXPECT_EQ(dst.at(x, y), unwritten) << f.name << " at " << x << "," << y;
                else if (!(dst.at(x, y) == unwritten))
                    ++written;
            }
        // Without this count a filter that did nothing would pass. Selected pixels may
        // legitimately be left as they were, by a frame or by a result equal to the old colour, so
        // one change is enough.
        EXPECT_GT(written, 0) << f.name;
    }
}

// Each of the 4 rows is worth 25, and the value reported is the index of the row times that share,
// so row 3 gives 75. Mosaic uses blocks of 3 here, and its second and last block row also starts
// at row 3.
TEST(NeighbourhoodEveryFilter, ProgressOnFourRowsEndsAt75) {
    std::vector<Filter> filters = SelectiveFilters();
    // The indexed entry is copied into the list before the temporary vector is destroyed at the
    // end of the statement.
    filters.push_back(OtherFilters()[0]);  // Lentille
    filters.push_back(OtherFilters()[1]);  // Vibrance
    filters.push_back(OtherFilters()[2]);  // Mosaic, one band per block row
    for (const Filter& f : filters) {
        Picture dst(5, 4), src = Varied(5, 4), sel = AllSelected(5, 4);
        // Starting at -1 tells a filter that never reports from one that reports 0.
        int32_t progress = -1;
        const uint8_t abort = 0;
        f.call(dst.data(), src.data(), sel.bytes.data(), 5, 4, 0, &progress, &abort);
        EXPECT_EQ(progress, 75) << f.name;
    }
}

// The routines that take the abort byte stop after the row in progress.
TEST(NeighbourhoodEveryFilter, AbortSetBeforehandProcessesOneRow) {
    const int32_t w = 7, h = 6;
    for (const Filter& f : SelectiveFilters()) {
        // The wrappers of these three do not forward the byte, so they would process all six rows
        // and fail the checks on the later ones.
        if (f.name == "Gris" || f.name == "Emboss" || f.name == "Rock") continue;  // no abort byte
        Picture src = Varied(w, h), sel = AllSelected(w, h);
        Picture dst = StartingDestination(f, src);
        const Picture before = dst;
        int32_t progress = -1;
        const uint8_t abort = 1;
        f.call(dst.data(), src.data(), sel.bytes.data(), w, h, 0, &progress, &abort);
        // Row 0 reports 0 x 100 / 6 = 0. The initial -1 would still be here if the routine had
        // stopped before doing its first row.
        EXPECT_EQ(progress, 0) << f.name;
        int32_t changed = 0;
        // The byte is already set at the call, yet row 0 must be processed: it is looked at after
        // a row, not before. At least one pixel of the row has to differ from its starting value.
        for (int32_t x = 0; x < w; ++x) changed += dst.at(x, 0) == before.at(x, 0) ? 0 : 1;
        EXPECT_GT(changed, 0) << f.name;
        for (int32_t y = 1; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) EXPECT_EQ(dst.at(x, y), before.at(x, y)) << f.name << " row " << y;
    }
}

TEST(NeighbourhoodEveryFilter, AlphaIsNeverWrittenExceptWhereStated) {
    const int32_t w = 9, h = 8;
    for (const Filter& f : AllFilters()) {
        if (f.name == "Lentille" || f.name == "DetourNB") continue;  // write alpha by design
        Picture src = Varied(w, h), sel = AllSelected(w, h);
        // Inverser works on its destination as well but its entry is not marked inPlace, so the
        // picture is put there by hand.
        Picture dst = f.name == "Inverser" ? src : StartingDestination(f, src);
        // The copy is taken after the destination is prepared, since its alpha is the reference:
        // the sentinel's 4 for most filters, the picture's own for those that work in place.
        const Picture before = dst;
        int32_t progress = 0;
        const uint8_t abort = 0;
        f.call(dst.data(), src.data(), sel.bytes.data(), w, h, 0, &progress, &abort);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) EXPECT_EQ(dst.at(x, y).a, before.at(x, y).a) << f.name;
    }
}

// ---- Noise reduction and flattening ---------------------------------------

TEST(NoiseReduction, RadiusZeroReturnsTheSource) {
    const Picture src = Varied(8, 7);
    Picture dst(8, 7, kSentinel);
    // With radius 0 the window is the pixel alone, and its mean is its own colour. A null
    // selection, progress and abort are accepted when the selection flag is 0, and many tests
    // below rely on that.
    FA_NoiseReduction(dst.data(), src.bytes.data(), nullptr, 8, 7, 0, 30, 0, nullptr, nullptr);
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const Bgra s = src.at(x, y);
            EXPECT_EQ(dst.at(x, y), (Bgra{s.b, s.g, s.r, kSentinel.a}));
        }
}

TEST(NoiseReduction, RadiusIsClampedToZeroToTen) {
    // The largest window, radius 10, is 21 x 21. At 23 x 22 a few pixels have it wholly inside the
    // picture, so a radius of 15 that was not limited would bring in other cells and change the
    // result.
    const int32_t w = 23, h = 22;
    const Picture src = Varied(w, h);
    const std::pair<int32_t, int32_t> same[] = {{-3, 0}, {15, 10}};
    for (auto [given, clamped] : same) {
        Picture a(w, h), b(w, h);
        FA_NoiseReduction(a.data(), src.bytes.data(), nullptr, w, h, given, 200, 0, nullptr, nullptr);
        FA_NoiseReduction(b.data(), src.bytes.data(), nullptr, w, h, clamped, 200, 0, nullptr, nullptr);
        EXPECT_EQ(a.bytes, b.bytes) << given;
    }
}

TEST(NoiseReduction, AveragesSimilarNeighboursAndKeepsEdges) {
    // The threshold of 40 lies between the two differences in the picture: the speck is 10 away
    // from its surroundings and joins the mean, the right column is 100 away and stays out.
    Picture src = Grey(7, 5, 100);
    src.set(2, 2, GreyPixel(110));  // a speck within the threshold
    for (int32_t y = 0; y < 5; ++y) src.set(6, y, GreyPixel(200));  // an edge beyond it
    Picture dst(7, 5);
    FA_NoiseReduction(dst.data(), src.bytes.data(), nullptr, 7, 5, 1, 40, 0, nullptr, nullptr);
    EXPECT_EQ(dst.at(2, 2), GreyPixel(101));  // (8 x 100 + 110) / 9
    // The 3 x 3 window here also contains the speck, so it yields the same 910 / 9 = 101.1,
    // truncated to 101.
    EXPECT_EQ(dst.at(1, 1), GreyPixel(101));
    EXPECT_EQ(dst.at(4, 4), GreyPixel(100));
    // The window covers columns 4 to 6. Its three cells of 200 are rejected, which leaves 100;
    // with them the mean would be 133 and the edge would blur.
    EXPECT_EQ(dst.at(5, 2), GreyPixel(100));
    EXPECT_EQ(dst.at(6, 2), GreyPixel(200));
}

// No cell is similar when the threshold is 0: the pixel keeps its colour
// instead of turning black.
TEST(NoiseReduction, ThresholdZeroKeepsTheSource) {
    // Even the centre, whose difference from itself is 0, is not below a threshold of 0. The count
    // of accepted cells is then zero, and the mean has nothing to divide by.
    const Picture src = Varied(6, 5);
    Picture dst(6, 5);
    FA_NoiseReduction(dst.data(), src.bytes.data(), nullptr, 6, 5, 2, 0, 0, nullptr, nullptr);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const Bgra s = src.at(x, y);
            EXPECT_EQ(dst.at(x, y), (Bgra{s.b, s.g, s.r, 255}));
        }
}

TEST(APlat, InPlaceBoxMeanSpreadsDownAndRight) {
    struct Case {
        int32_t threshold;
        std::vector<uint8_t> expected;
    };
    // A 3 x 1 picture 30, 60, 90, radius 1: cells outside stand for the centre;
    // with threshold 255 pixel 1 already sees the flattened pixel 0.
    const Case cases[] = {{255, {33, 60, 86}}, {1000, {33, 60, 86}}, {0, {30, 60, 90}}, {29, {30, 60, 90}}};
    // Pixel 0 has 8 cells of 30 and one of 60: 300 / 9 = 33. Pixel 1 has 7 cells of 60 plus 33 and
    // 90: 543 / 9 = 60. Pixel 2 has 8 cells of 90 and one of 60: 780 / 9 = 86. Neighbours are 30
    // apart, so a threshold of 29 shuts them out, and 1000 admits no more than 255 does.
    for (const Case& c : cases) {
        Picture p(3, 1);
        for (int32_t x = 0; x < 3; ++x) p.set(x, 0, GreyPixel(uint8_t(30 * (x + 1))));
        FA_APlat(p.data(), p.data(), nullptr, 3, 1, 1, c.threshold, 0, nullptr, nullptr);
        for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(p.at(x, 0), GreyPixel(c.expected[x])) << c.threshold << " " << x;
    }
}

// ---- Rank filters ---------------------------------------------------------

TEST(Depoussierage, PicksTheRankOfTheStep) {
    // 9 x 9 picture of 81 distinct greys 3 i; the values at the centre (4, 4).
    Picture src(9, 9);
    // The greys rise in reading order and end at 3 x 80 = 240, so none wraps. In the full 9 x 9
    // window the rank of a value equals its index, which lets an expected grey be read back as a
    // position.
    for (int32_t i = 0; i < 81; ++i) src.set(i % 9, i / 9, GreyPixel(uint8_t(3 * i)));
    using Rank = int32_t (*)(uint8_t*, const uint8_t*, const uint8_t*, int32_t, int32_t, int32_t, int32_t,
                             int32_t*, const uint8_t*);
    // The three routines with a step share one signature and can go through a function pointer.
    // FA_Depoussierage has no step, so it is called separately after the loop.
    struct Case {
        const char* name;
        Rank rank;
        int32_t step;
        uint8_t expected;
    };
    // The centre has index 40, hence 120 for each median. The highest index in the 5 x 5 window is
    // 6 x 9 + 6 = 60, in the 7 x 7 window 7 x 9 + 7 = 70. In the 9 x 9 window step 12 moves 3
    // ranks per step, 40 + 36 = 76, and step 13 is held to the same. Step 256 acts as 0 because
    // its low byte counts.
    const Case cases[] = {
        {"5x5 step 0 (median)", FA_Depoussierage2, 0, 120},
        {"5x5 step 12 (maximum)", FA_Depoussierage2, 12, 3 * 60},
        {"5x5 step 255", FA_Depoussierage2, 255, 3 * 60},
        {"5x5 step 256 (low byte 0)", FA_Depoussierage2, 256, 120},
        {"7x7 step 0 (median)", FA_Depoussierage3, 0, 120},
        {"7x7 step 12 (maximum)", FA_Depoussierage3, 12, 3 * 70},
        {"9x9 step 0 (median)", FA_Depoussierage4, 0, 120},
        {"9x9 step 12", FA_Depoussierage4, 12, 3 * 76},
        {"9x9 step 13 (rank 76, not the maximum)", FA_Depoussierage4, 13, 3 * 76},
    };
    for (const Case& c : cases) {
        Picture dst(9, 9);
        c.rank(dst.data(), src.bytes.data(), nullptr, 9, 9, c.step, 0, nullptr, nullptr);
        EXPECT_EQ(dst.at(4, 4), GreyPixel(c.expected)) << c.name;
    }
    // The window is symmetric about the centre and the greys rise evenly, so as many cells lie
    // below index 40 as above it, and the median is the centre's own 120.
    Picture dst(9, 9);
    FA_Depoussierage(dst.data(), src.bytes.data(), nullptr, 9, 9, 0, nullptr, nullptr);
    EXPECT_EQ(dst.at(4, 4), GreyPixel(120));
}

TEST(Depoussierage, MedianRemovesDustUpToTheBorder) {
    Picture src = Grey(6, 5, 180);
    // Three of the specks sit in corners, where part of the window hangs outside the picture.
    // There too the dust must stay a minority among the ranked cells, or the median would keep it.
    const std::pair<int32_t, int32_t> specks[] = {{0, 0}, {3, 2}, {5, 4}, {5, 0}};
    for (auto [x, y] : specks) src.set(x, y, GreyPixel(10));
    Picture dst(6, 5);
    FA_Depoussierage(dst.data(), src.bytes.data(), nullptr, 6, 5, 0, nullptr, nullptr);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(dst.at(x, y), GreyPixel(180)) << x << "," << y;
}

TEST(Depoussierage, MaximumFilterNearTheBorderRepeatsEdgePixels) {
    Picture src = Grey(7, 6, 20);
    src.set(0, 0, GreyPixel(250));
    Picture dst(7, 6);
    // Step 12 picks the highest of the 25 ranks, so the one bright corner wins wherever the window
    // reaches it. The window extends 2 pixels, which gives the 3 x 3 patch checked below; repeated
    // edge pixels do not widen it.
    FA_Depoussierage2(dst.data(), src.bytes.data(), nullptr, 7, 6, 12, 0, nullptr, nullptr);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(dst.at(x, y).b, x <= 2 && y <= 2 ? 250 : 20) << x << "," << y;
}

// ---- Edges and threshold --------------------------------------------------

TEST(Contour, UniformPictureGetsTheNonEdgeColourInTheFrame) {
    // The threshold is 0 and the contrast is 0 as well, and this must not count as an edge:
    // contrast has to exceed the threshold.
    Picture src = Grey(6, 5, 77), dst(6, 5, kSentinel);
    EXPECT_EQ(FA_Contour(dst.data(), src.data(), nullptr, 6, 5, 255, 0, 0, 0, 0, 255, 0, -1, 0, nullptr, nullptr),
              1);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            // The outermost ring has no complete set of neighbours and is never written, so it
            // keeps the sentinel. Inside, the colour is replaced but the destination's alpha
            // remains.
            const bool frame = x >= 1 && x <= 4 && y >= 1 && y <= 3;
            EXPECT_EQ(dst.at(x, y), frame ? (Bgra{255, 0, 0, kSentinel.a}) : kSentinel) << x << "," << y;
        }
}

TEST(Contour, StepIsAnEdgeInTheChosenColour) {
    Picture src = Grey(8, 5, 0);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 4; x < 8; ++x) src.set(x, y, GreyPixel(255));
    const Bgra red{0, 0, 255, 255}, blue{255, 0, 0, 255};
    // The flag swaps the roles of the two colours: at -1 edges are red on blue, at 0 they are blue
    // on red.
    for (int32_t flag : {-1, 0}) {
        Picture dst(8, 5);
        FA_Contour(dst.data(), src.data(), nullptr, 8, 5, 255, 0, 0, 0, 0, 255, 255, flag, 0, nullptr, nullptr);
        const Bgra edge = flag ? red : blue, plain = flag ? blue : red;
        // The step lies between columns 3 and 4, and both see it through their neighbour on the
        // other side, so the edge is two pixels wide even at threshold 255. Columns 0 and 7 belong
        // to the unwritten border.
        for (int32_t x = 1; x <= 6; ++x) EXPECT_EQ(dst.at(x, 2), x == 3 || x == 4 ? edge : plain) << flag << " " << x;
    }
}

TEST(Contour, TwoRowsOrLessLeaveEverythingAlone) {
    Picture src = Varied(6, 2), dst(6, 2, kSentinel);
    // With two rows there is no inner row, so the loop that reports progress never runs and the 42
    // survives. The return value is 1 all the same, so it cannot be used to tell whether anything
    // was drawn.
    int32_t progress = 42;
    EXPECT_EQ(FA_Contour(dst.data(), src.data(), nullptr, 6, 2, 1, 2, 3, 4, 5, 6, 0, -1, 0, &progress, nullptr), 1);
    EXPECT_EQ(dst.bytes, Picture(6, 2, kSentinel).bytes);
    EXPECT_EQ(progress, 42);
}

TEST(Seuil, MeanAtOrAboveTheThresholdIsWhite) {
    struct Case {
        int32_t threshold;
        uint8_t expected;
    };
    // The comparison includes equality: a mean of 100 is white at 100 and black at 101. A mean
    // lies between 0 and 255, so threshold 0 makes everything white and 256 makes everything
    // black.
    const Case cases[] = {{0, 255}, {256, 0}, {100, 255}, {101, 0}};
    Picture src(6, 6, {90, 100, 110, 255});  // mean exactly 100
    for (const Case& c : cases) {
        Picture dst(6, 6, kSentinel);
        FA_Seuil(dst.data(), src.data(), nullptr, 6, 6, c.threshold, 0, nullptr);
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 6; ++x) {
                // The unwritten border is two pixels wide here, not one as in Contour, which
                // leaves only a 2 x 2 core of the 6 x 6 picture.
                const bool frame = x >= 2 && x <= 3 && y >= 2 && y <= 3;
                EXPECT_EQ(dst.at(x, y), frame ? GreyPixel(c.expected, kSentinel.a) : kSentinel) << c.threshold;
            }
    }
}

// ---- Erosion, dilation and distance ---------------------------------------

TEST(Morphology, ErosionAndDilationMoveByTheNeighbours) {
    // The corners stay 0 and count as neighbours along with the four cells set below. The darkest
    // cell around the centre is therefore 0 and the brightest 150.
    Picture src = Grey(3, 3, 0);
    src.set(1, 1, GreyPixel(100));
    src.set(1, 0, GreyPixel(150));
    src.set(1, 2, GreyPixel(90));
    src.set(0, 1, GreyPixel(90));
    src.set(2, 1, GreyPixel(90));
    Picture eroded(3, 3, kSentinel), dilated(3, 3, kSentinel);
    FA_ErosionRGB(eroded.data(), src.data(), nullptr, 3, 3, 0, nullptr);
    FA_DilatationRGB(dilated.data(), src.data(), nullptr, 3, 3, 0, nullptr);
    // Halfway from the centre's 100 to the darkest cell 0 is 50.
    EXPECT_EQ(eroded.at(1, 1), GreyPixel(50, kSentinel.a));
    // Halfway from 100 to the brightest cell 150 is 125.
    EXPECT_EQ(dilated.at(1, 1), GreyPixel(125, kSentinel.a));
    EXPECT_EQ(eroded.at(0, 0), kSentinel);
}

TEST(Morphology, DilationNeverDarkensAndErosionNeverBrightens) {
    const Picture src = Varied(11, 9);
    // Both results start as copies of the source, so the border pixels and the alpha bytes, which
    // are not written, compare as equal and satisfy both inequalities.
    Picture eroded = src, dilated = src;
    FA_ErosionRGB(eroded.data(), src.bytes.data(), nullptr, 11, 9, 0, nullptr);
    FA_DilatationRGB(dilated.data(), src.bytes.data(), nullptr, 11, 9, 0, nullptr);
    for (size_t i = 0; i < src.bytes.size(); ++i) {
        EXPECT_LE(eroded.bytes[i], src.bytes[i]) << i;
        EXPECT_GE(dilated.bytes[i], src.bytes[i]) << i;
    }
}

TEST(Distance, WhiteEverywhereComesOutBlack) {
    Picture src = Grey(7, 7, 255), dst(7, 7, kSentinel);
    FA_Distance(dst.data(), src.data(), nullptr, 7, 7, 0, nullptr);
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            // The shade is 255 - 255 x distance / largest distance. Where a pixel's distance
            // equals the largest one, as in a picture without any contrast, this is 0.
            const bool frame = x >= 1 && x <= 5 && y >= 1 && y <= 5;
            EXPECT_EQ(dst.at(x, y), frame ? GreyPixel(0, kSentinel.a) : kSentinel) << x << "," << y;
        }
}

// A black 3 x 3 square in white: white cells hold 45, the square's edge 50
// and its middle 55 (Dmax). A black pixel on the untransformed ring holds 300,
// far above Dmax: it shows black instead of wrapping round.
TEST(Distance, BlackSquareDarkensTowardsItsMiddle) {
    Picture src = Grey(11, 11, 255);
    for (int32_t y = 4; y <= 6; ++y)
        for (int32_t x = 4; x <= 6; ++x) src.set(x, y, GreyPixel(0));
    src.set(1, 8, GreyPixel(0));
    Picture dst(11, 11);
    int32_t progress = -1;
    EXPECT_EQ(FA_Distance(dst.data(), src.data(), nullptr, 11, 11, 0, &progress), 11);
    // 255 x 45 / 55 is 208 in integer division, so white far from the square shows as 47. The edge
    // of the square gives 231 and shows as 24. Shades grow darker with distance, hence 0 in the
    // middle.
    EXPECT_EQ(dst.at(2, 2).b, 255 - 255 * 45 / 55);
    EXPECT_EQ(dst.at(4, 5).b, 255 - 255 * 50 / 55);
    EXPECT_EQ(dst.at(5, 5).b, 0);
    // 255 x 300 / 55 is 1390, and 255 - 1390 is negative. Stored in a byte without a lower limit
    // it would wrap to some arbitrary grey.
    EXPECT_EQ(dst.at(1, 8).b, 0);
    // The last row written is 9, as row 10 is border. 9 x 9.09 = 81.8, truncated to 81; the float
    // arithmetic is repeated here so that both sides round alike.
    EXPECT_EQ(progress, int32_t(float(100.0 / 11) * 9.0f));
}

TEST(Distance, PictureTooSmallForThePassesIsLeftAlone) {
    // A width of 4 is already too narrow although the height of 6 is larger, so each side has to
    // be checked. The routine still returns the height, as it does on success.
    Picture src = Varied(4, 6), dst(4, 6, kSentinel);
    EXPECT_EQ(FA_Distance(dst.data(), src.data(), nullptr, 4, 6, 0, nullptr), 6);
    EXPECT_EQ(dst.bytes, Picture(4, 6, kSentinel).bytes);
}

// The work block cannot be had for a picture this size: the routine says so
// instead of ending the process, and touches nothing.
TEST(Distance, OutOfMemoryReturnsInsteadOfExiting) {
#if defined(__SANITIZE_ADDRESS__)
    // By default the address sanitizer ends the process on an allocation beyond its limit, and the
    // null result under test would never be seen. The option makes malloc return null there as it
    // normally does.
    const char* options = std::getenv("ASAN_OPTIONS");
    if (!options || !std::strstr(options, "allocator_may_return_null=1"))
        GTEST_SKIP() << "needs ASAN_OPTIONS=allocator_may_return_null=1 under the address sanitizer";
#endif
    Picture src = Varied(4, 4), dst(4, 4, kSentinel);
    // The side is 2^20, so the picture has 2^40 pixels, which does not fit in 32 bits: a product
    // formed in int32_t would overflow. The real arrays are 4 x 4, so the allocation must be tried
    // before any pixel is read or written.
    const int32_t huge = 1 << 20;
    EXPECT_EQ(FA_Distance(dst.data(), src.data(), nullptr, huge, huge, 0, nullptr), TW_OUT_OF_MEMORY);
    EXPECT_EQ(dst.bytes, Picture(4, 4, kSentinel).bytes);
}

// ---- Grey, negative and masks ---------------------------------------------

TEST(PixelMasks, GreyWeightsTheChannels) {
    struct Case {
        Bgra in;
        uint8_t grey;
    };
    // Green weighs about 0.71, red 0.22 and blue 0.07. The single channels add up to 180 + 18 + 56
    // = 254 while white gives 255, so the fraction is dropped after the weighted sum and not for
    // each channel.
    const Case cases[] = {{{255, 255, 255, 9}, 255}, {{0, 255, 0, 9}, 180}, {{255, 0, 0, 9}, 18}, {{0, 0, 255, 9}, 56}};
    for (const Case& c : cases) {
        Picture p(1, 1, c.in);
        FA_Gris(p.data(), nullptr, 1, 1, 0, nullptr);
        EXPECT_EQ(p.at(0, 0), GreyPixel(c.grey, 9));
    }
}

TEST(PixelMasks, InvertingTwiceRestoresThePicture) {
    const Picture original = Varied(5, 4);
    Picture p = original;
    FA_Inverser(p.data(), 5, 4);
    // The state after one call is checked as well, because a routine that did nothing would pass
    // the round trip. Pixel (1, 0) goes from {10, 113, 79} to {245, 142, 176} and keeps its alpha.
    EXPECT_EQ(p.at(1, 0), (Bgra{uint8_t(255 - original.at(1, 0).b), uint8_t(255 - original.at(1, 0).g),
                                uint8_t(255 - original.at(1, 0).r), original.at(1, 0).a}));
    FA_Inverser(p.data(), 5, 4);
    EXPECT_EQ(p.bytes, original.bytes);
}

TEST(PixelMasks, CutOutBelowBlue100TakesTheColour) {
    // The two pixels sit on either side of the limit and have the same green and red, so blue
    // alone decides. Their alphas start as the opposite of what is expected, which proves that
    // alpha is written in both cases.
    Picture cut(2, 1), colour(2, 1, {10, 20, 30, 40});
    cut.set(0, 0, {99, 7, 7, 0});
    cut.set(1, 0, {100, 7, 7, 255});
    FA_DetourNB(cut.data(), colour.data(), 2, 1);
    // The three colour channels come from the second picture but its alpha of 40 does not: the
    // pixel becomes fully opaque. A pixel at or above the limit keeps its colour and becomes
    // transparent.
    EXPECT_EQ(cut.at(0, 0), (Bgra{10, 20, 30, 255}));
    EXPECT_EQ(cut.at(1, 0), (Bgra{100, 7, 7, 0}));
}

TEST(PixelMasks, ClipImagePutsBackUnselectedPixels) {
    Picture dst(3, 1, {1, 1, 1, 1}), src(3, 1, {9, 8, 7, 6});
    const Picture sel = SelectionWhere(3, 1, [](int32_t x, int32_t) { return x == 1; });
    FA_ClipImage(dst.data(), src.data(), sel.bytes.data(), 3, 1);
    // The colour returns from the source, while the alpha stays the destination's 1 and is not
    // replaced by the source's 6.
    EXPECT_EQ(dst.at(0, 0), (Bgra{9, 8, 7, 1}));
    EXPECT_EQ(dst.at(1, 0), (Bgra{1, 1, 1, 1}));
    EXPECT_EQ(dst.at(2, 0), (Bgra{9, 8, 7, 1}));
}

// ---- Lens -----------------------------------------------------------------

TEST(Lentille, NeverSamplesOutsideTheSource) {
    // Both orientations are needed since the lens scales by the longer half-side: a sample within
    // the long side could still fall outside the short one. Odd sides and 1 x 1 cover centres that
    // do not lie on a whole pixel.
    const std::pair<int32_t, int32_t> sizes[] = {{40, 10}, {10, 40}, {41, 11}, {1, 1}};
    for (auto [w, h] : sizes)
        for (int32_t strength : {-100, 0, 20, 100, 1000})
            for (int32_t bilinear : {0, -1}) {
                // With a uniform source any sample from inside the picture gives the same colour,
                // so a sample taken from elsewhere stands out without the test repeating the lens
                // formula.
                const Picture src(w, h, {10, 20, 30, 200});
                Picture dst(w, h, kSentinel);
                EXPECT_EQ(FA_Lentille(dst.data(), src.bytes.data(), w, h, strength, bilinear, nullptr), h);
                // Bilinear weights sum to 1 only up to rounding, and the sum is truncated.
                const int tolerance = bilinear ? 1 : 0;
                // Alpha is copied from one pixel and not interpolated, so it gets no tolerance.
                // ASSERT ends the test at the first mismatch instead of listing thousands of
                // bytes.
                for (size_t i = 0; i < dst.bytes.size(); ++i)
                    ASSERT_NEAR(dst.bytes[i], src.bytes[i], i % 4 == 3 ? 0 : tolerance)
                        << w << "x" << h << " strength " << strength << " byte " << i;
            }
}

// Strength 0: scale = S / (S + 2), so pixel (0, 10) of a 40 x 20 picture
// samples x = 20 - 20 * 20 / 22 = 1.8 and the middle pixel itself.
TEST(Lentille, StrengthZeroEnlargesSlightlyAboutTheCentre) {
    // The longer side is 40, so S is 20 and the scale 20 / 22 = 0.909. Without interpolation the
    // sample position is truncated, so 1.8 means column 1.
    const Picture src = Varied(40, 20);
    Picture dst(40, 20);
    FA_Lentille(dst.data(), src.bytes.data(), 40, 20, 0, 0, nullptr);
    EXPECT_EQ(dst.at(0, 10), src.at(1, 10));
    EXPECT_EQ(dst.at(20, 10), src.at(20, 10));
    EXPECT_EQ(dst.at(39, 10), src.at(37, 10));  // 20 + 19 * 20 / 22 = 37.3
}

TEST(Lentille, BilinearInterpolatesColourAndCopiesAlpha) {
    // Alpha differs between the pixels so that copying can be told from blending: a third of the
    // way from 100 to 250 would be 150, but 100 is expected. The colours 200, 100 and 50 give
    // 66.7, 33.3 and 16.7, truncated.
    Picture src(3, 1, {0, 0, 0, 100});
    src.set(2, 0, {200, 100, 50, 250});
    Picture dst(3, 1);
    FA_Lentille(dst.data(), src.bytes.data(), 3, 1, 0, -1, nullptr);
    // S = 1, scale 1 / 3: pixel 1 samples x = 1.5 - 0.5 / 3 = 1.33, a third of
    // the way to pixel 2.
    EXPECT_EQ(dst.at(1, 0), (Bgra{66, 33, 16, 100}));
}

// ---- Vibrance -------------------------------------------------------------

TEST(Vibrance, IdentityRowReproducesThePicture) {
    const std::vector<float> table = SaturationTable();
    const Picture src = Varied(16, 16);
    Picture dst(16, 16);
    // 255 for both settings is the neutral position of the table. The picture still passes through
    // the float arithmetic and back to bytes, hence the tolerance of 2 per channel.
    FA_Vibrance(dst.data(), src.bytes.data(), table.data(), 255, 255, nullptr, nullptr, 0, 0, 0, 16, 16, 0, 0,
                nullptr);
    for (size_t i = 0; i < src.bytes.size(); ++i) {
        // Alpha is not written, so the destination keeps its own, which differs from the source's.
        if (i % 4 == 3) continue;
        EXPECT_NEAR(dst.bytes[i], src.bytes[i], 2) << i;
    }
}

TEST(Vibrance, SelectionOnlyCopiesUnselectedPixels) {
    const std::vector<float> table = SaturationTable();
    const Picture src = Varied(6, 5);
    const Picture sel = SelectionWhere(6, 5, [](int32_t x, int32_t) { return x < 3; });
    Picture dst(6, 5, kSentinel);
    FA_Vibrance(dst.data(), src.bytes.data(), table.data(), 100, 500, sel.bytes.data(), nullptr, 0, 0, 0, 6, 5, -1, 0,
                nullptr);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 3; x < 6; ++x) {
            const Bgra s = src.at(x, y);
            // Unselected pixels do receive the source colour here instead of staying untouched,
            // which is why this filter is not in the list of selective ones. Their alpha is still
            // the destination's.
            EXPECT_EQ(dst.at(x, y), (Bgra{s.b, s.g, s.r, kSentinel.a}));
        }
}

// Colour range: weight 1 where the weights alpha is 0, halved for a pixel
// outside the tolerance around the reference pixel.
TEST(Vibrance, ColourRangeHalvesTheEffectOutsideTheTolerance) {
    const std::vector<float> table = SaturationTable();
    Picture src(2, 1, {60, 120, 180, 255});
    // This pixel differs from the reference pixel by 140, 80 and 90, far beyond the tolerance of
    // 10, while the reference itself differs by 0.
    src.set(1, 0, {200, 40, 90, 255});
    const Picture sel = AllSelected(2, 1), weights(2, 1, {0, 0, 0, 0});
    Picture full(2, 1), ranged(2, 1);
    FA_Vibrance(full.data(), src.data(), table.data(), 180, 450, nullptr, nullptr, 0, 0, 0, 2, 1, 0, 0, nullptr);
    // Both flags are on: the first uses the selection, the second the colour range. The first run
    // had both off and no arrays, so it gives the full effect to compare with.
    FA_Vibrance(ranged.data(), src.data(), table.data(), 180, 450, sel.bytes.data(), weights.bytes.data(), 10, 0, 0, 2, 1,
                -1, -1, nullptr);
    EXPECT_EQ(ranged.at(0, 0), full.at(0, 0));
    const Bgra v = full.at(1, 0), s = src.at(1, 0);
    // Half the effect is the mean of the full result and the source, truncated in integer
    // division.
    EXPECT_EQ(ranged.at(1, 0), (Bgra{uint8_t((v.b + s.b) / 2), uint8_t((v.g + s.g) / 2), uint8_t((v.r + s.r) / 2), 255}));
    // If the full effect left this pixel unchanged, its mean with the source would be the source
    // too, and the check above would prove nothing.
    EXPECT_FALSE(v == s);
}

// ---- Selective correction -------------------------------------------------

TEST(CorrectionSelect, ReferenceColourGetsTheFullCurves) {
    struct Case {
        const char* name;
        Bgra pixel;
        float gamma, range;
        Bgra expected;
    };
    // Gamma 2 maps 100, 150, 200 to 159, 195, 225.
    const Case cases[] = {
        {"reference colour", {100, 150, 200, 9}, 2.0f, 50, {159, 195, 225, 9}},
        {"gamma 1 keeps the picture", {10, 230, 70, 9}, 1.0f, 50, {10, 230, 70, 9}},
        {"range 300 corrects every colour", {0, 255, 100, 9}, 2.0f, 300, {0, 255, 159, 9}},
    };
    for (const Case& c : cases) {
        // The destination starts with alpha 9 because the routine does not write it; the 9 in the
        // expected colour comes from here and not from the source.
        Picture src(1, 1, c.pixel), dst(1, 1, {0, 0, 0, 9});
        // The reference is given as red 200, green 150, blue 100, matching the pixel {100, 150,
        // 200}. The curve is 255 x (v / 255)^(1 / gamma): 100 gives 159.7, truncated to 159. The
        // values 0 and 255 are fixed points, so they stay put even under full correction.
        FA_CorrectionSelect(dst.data(), src.data(), nullptr, 1, 1, c.gamma, c.gamma, c.gamma, 200, 150, 100, c.range,
                            0);
        EXPECT_EQ(dst.at(0, 0), c.expected) << c.name;
    }
}

TEST(CorrectionSelect, DistantColoursReceiveLessCorrection) {
    Picture src(2, 1, {100, 150, 200, 255});
    // Blue is the same 100 in both pixels and red alone differs. Any difference in the resulting
    // blue therefore comes from the distance to the reference colour, not from the curve.
    src.set(1, 0, {100, 150, 20, 255});
    Picture dst(2, 1);
    FA_CorrectionSelect(dst.data(), src.data(), nullptr, 2, 1, 3.0f, 3.0f, 3.0f, 200, 150, 100, 0, 0);
    // At full strength gamma 3 takes 100 to about 186, so a margin of 30 is passed comfortably
    // without tying the test to an exact weight.
    EXPECT_GT(dst.at(0, 0).b, 100 + 30);
    EXPECT_LT(dst.at(1, 0).b, dst.at(0, 0).b);
    // A gamma above 1 brightens, so a weaker correction may leave the pixel as it is but must not
    // darken it.
    EXPECT_GE(dst.at(1, 0).b, 100);
}

// ---- Relief, emboss, mosaic and paint -------------------------------------

TEST(Rock, StrengthScalesTheStepFromTheUpperLeftNeighbour) {
    Picture src = Grey(3, 3, 100);
    src.set(2, 2, GreyPixel(110));
    src.set(1, 1, GreyPixel(250));
    Picture copy(3, 3, kSentinel), relief(3, 3, kSentinel);
    // Each result is the pixel plus strength times its difference from the upper-left neighbour.
    // At strength 0 the second part vanishes and the picture is copied.
    FA_Rock(copy.data(), src.data(), nullptr, 3, 3, 0, 0, nullptr);
    FA_Rock(relief.data(), src.data(), nullptr, 3, 3, 1, 0, nullptr);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x) {
            const Bgra s = src.at(x, y);
            // Row 0 and column 0 have no upper-left neighbour and are not written.
            EXPECT_EQ(copy.at(x, y), x && y ? (Bgra{s.b, s.g, s.r, kSentinel.a}) : kSentinel);
        }
    EXPECT_EQ(relief.at(2, 2), GreyPixel(0, kSentinel.a));     // 110 - (250 - 110), clamped
    EXPECT_EQ(relief.at(1, 1), GreyPixel(255, kSentinel.a));   // 250 + 150, clamped
    // The upper-left neighbour of (2, 1) is (1, 0), also 100, so there is no step to enlarge. The
    // bright pixel beside it at (1, 1) has no influence.
    EXPECT_EQ(relief.at(2, 1), GreyPixel(100, kSentinel.a));
    src.set(1, 1, GreyPixel(100));
    FA_Rock(relief.data(), src.data(), nullptr, 3, 3, 1, 0, nullptr);
    EXPECT_EQ(relief.at(2, 2), GreyPixel(120, kSentinel.a));   // a step of 10 becomes 20
}

TEST(Emboss, FlatAreasAndTheLastPixelGive128) {
    Picture dst(5, 4);
    // The temporary grey picture lives until the end of the full expression, so its data pointer
    // stays valid throughout the call.
    FA_Emboss(dst.data(), Grey(5, 4, 37).data(), nullptr, 5, 4, 2.5f, 0, nullptr);
    // Flat areas have zero differences, and the result is the middle grey 128 to which differences
    // are added. Here the border is written as well, unlike in Rock.
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(dst.at(x, y), GreyPixel(128)) << x << "," << y;
    const Picture src = Varied(5, 4);
    FA_Emboss(dst.data(), src.bytes.data(), nullptr, 5, 4, 2.5f, 0, nullptr);
    // The last pixel has nothing to its right or below to differ from, so it stays at 128 in a
    // varied picture too.
    EXPECT_EQ(dst.at(4, 3), GreyPixel(128));
    EXPECT_NE(dst.at(0, 0), GreyPixel(128));
}

TEST(Mosaic, BlocksTakeTheirMiddlePixel) {
    const Picture src = Varied(8, 8);
    struct Case {
        int32_t size;
        int32_t x, y, sampleX, sampleY;
    };
    // The sample is the midpoint of the block's start and its end, with the end held to the last
    // index 7. For size 4 the first block gives (0 + 4) / 2 = 2 and the second (4 + 7) / 2 = 5.
    // Size 20 gives (0 + 7) / 2 = 3, and size 1 at column 6 gives (6 + 7) / 2 = 6.
    const Case cases[] = {
        {4, 0, 0, 2, 2}, {4, 3, 3, 2, 2}, {4, 4, 4, 5, 5}, {4, 7, 7, 5, 5}, {4, 5, 1, 5, 2},
        {1, 6, 3, 6, 3}, {0, 6, 3, 6, 3},  // a size of 0 acts as 1
        {20, 7, 7, 3, 3},
    };
    for (const Case& c : cases) {
        Picture dst(8, 8);
        FA_Mosaic(dst.data(), src.bytes.data(), nullptr, 8, 8, c.size, 0, nullptr);
        const Bgra s = src.at(c.sampleX, c.sampleY);
        EXPECT_EQ(dst.at(c.x, c.y), (Bgra{s.b, s.g, s.r, 255})) << c.size << " at " << c.x << "," << c.y;
    }
}

// With a selection, rows move on one at a time until the first block; a block
// covers its whole square, selected or not.
TEST(Mosaic, SelectionStartsBlocksAtSelectedPixels) {
    const Picture src = Varied(8, 8);
    // The one selected pixel does not lie on the grid of even positions, so a block fixed to that
    // grid would start elsewhere and fail the check.
    const Picture sel = SelectionWhere(8, 8, [](int32_t x, int32_t y) { return x == 3 && y == 2; });
    Picture dst(8, 8, kSentinel);
    FA_Mosaic(dst.data(), src.bytes.data(), sel.bytes.data(), 8, 8, 2, -1, nullptr);
    // The block starts at (3, 2) with size 2, so its sample is (3 + 5) / 2 = 4 and (2 + 4) / 2 =
    // 3. That pixel is itself unselected.
    const Bgra s = src.at(4, 3);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const bool block = x >= 3 && x <= 4 && y >= 2 && y <= 3;
            EXPECT_EQ(dst.at(x, y), block ? (Bgra{s.b, s.g, s.r, kSentinel.a}) : kSentinel) << x << "," << y;
        }
}

TEST(Peinture, LevelsZeroTakesTheWindowsTopLeftPixel) {
    const Picture src = Varied(9, 8);
    Picture dst(9, 8);
    // With 0 levels all cells fall into one class, so the class count cannot choose between them
    // and the first cell visited supplies the colour.
    FA_Peinture(dst.data(), src.bytes.data(), nullptr, 9, 8, 2, 0, 0, nullptr, nullptr);
    const std::pair<int32_t, int32_t> at[] = {{4, 4}, {2, 2}, {8, 7}, {0, 0}, {5, 1}};
    for (auto [x, y] : at) {
        // Nearer than 2 pixels to the left or top edge, the first cell lies outside the picture
        // and the pixel keeps its own colour. Overhang at the right or bottom, as at (8, 7), does
        // not matter, because the first cell is still inside.
        const bool inside = x >= 2 && y >= 2;
        const Bgra s = inside ? src.at(x - 2, y - 2) : src.at(x, y);
        EXPECT_EQ(dst.at(x, y), (Bgra{s.b, s.g, s.r, 255})) << x << "," << y;
    }
}

TEST(Peinture, MostFrequentClassWins) {
    // A dark pixel amid light ones takes the light colour met first.
    Picture src = Grey(5, 5, 200);
    src.set(2, 2, GreyPixel(10));
    // Its mean (210 + 200 + 190) / 3 is 200, the same as the plain light pixels, so it joins their
    // class of 24 against one dark pixel. Being at the top left it is met first, and its tint
    // shows which member gave the colour.
    src.set(0, 0, {210, 200, 190, 255});
    Picture dst(5, 5);
    FA_Peinture(dst.data(), src.bytes.data(), nullptr, 5, 5, 2, 4, 0, nullptr, nullptr);
    EXPECT_EQ(dst.at(2, 2), (Bgra{210, 200, 190, 255}));
}

TEST(Peinture, ArgumentsOutsideTheirRangeActAsTheNearestLimit) {
    // At 25 x 23 some pixels have the whole 21 x 21 window of radius 10 inside the picture, so a
    // radius of 20 that was not limited would give a different result.
    const Picture src = Varied(25, 23);
    struct Case {
        int32_t radius, levels, sameRadius, sameLevels;
    };
    // The radius is held to 2 to 10 and the levels to 0 to 255. The lower radius limit is not the
    // 0 of the noise reduction, so a radius of 1 still uses a 5 x 5 window.
    const Case cases[] = {{1, 30, 2, 30}, {20, 30, 10, 30}, {3, 300, 3, 255}, {3, -5, 3, 0}};
    for (const Case& c : cases) {
        Picture a(25, 23), b(25, 23);
        FA_Peinture(a.data(), src.bytes.data(), nullptr, 25, 23, c.radius, c.levels, 0, nullptr, nullptr);
        FA_Peinture(b.data(), src.bytes.data(), nullptr, 25, 23, c.sameRadius, c.sameLevels, 0, nullptr, nullptr);
        EXPECT_EQ(a.bytes, b.bytes) << c.radius << " " << c.levels;
    }
}

} // namespace

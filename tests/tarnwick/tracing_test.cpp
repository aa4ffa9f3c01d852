// Contour edge graph and walk, contour smoothing, tracing thresholds and the
// cut-out selection masks, through the library's C interface.
#include "tarnwick/tarnwick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tarnwick/pixels.h"

namespace {

// ---- Fixtures ----------------------------------------------------------------

const Bgra kInside{0, 255, 255, 255}; // the tracing convention: yellow inside
// Opaque black is the outside. Green 0 is what TRACE_GetData takes as outside, and alpha 255 keeps
// the pixel distinct from the transparent black some masks below use.
const Bgra kOutside{0, 0, 0, 255};

// Must stay two packed floats in the order x, y: walk() passes &points[0].x to the library as a
// plain float array, and the random blob test reads a float buffer back through a Pt pointer.
struct Pt {
    float x, y;
    // Exact comparison is enough, because at the scales used here the expected coordinates are
    // multiples of a quarter, which a float holds without rounding.
    bool operator==(const Pt&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Pt for failures to show coordinates rather than raw bytes.
void PrintTo(const Pt& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }

using Outline = std::vector<Pt>;

// Fills the picture with `out`, then sets the listed (x, y) pairs to `in`. Taking both colours as
// arguments lets one shape be drawn for builders that test different bytes.
Picture Mask(int32_t w, int32_t h, const std::vector<std::pair<int32_t, int32_t>>& inside, Bgra in = kInside,
             Bgra out = kOutside) {
    Picture p(w, h, out);
    for (auto [x, y] : inside) p.set(x, y, in);
    return p;
}

// Selects which of the three pixel-reading builders fills the graph. The fourth,
// TRACE_GetDataPlan, takes one byte per pixel and so is called directly in its own test.
enum class Builder { GetData, DataBordure, GetBordureTrans };

// The caller's side of tracing: an edge array with room for four edges per
// pixel, a zeroed edge map, then one walk per unused edge.
struct Trace {
    // Entries past `count` stay zeroed, and their x of 0 looks like an unused edge, so scans must
    // stop at `count` and not at the vector's end.
    std::vector<AreteContour> edges;
    // One entry per pixel in row order, so pixel (x, y) is at y * width + x. Walks change it too:
    // they set the entries of used edges to -1.
    std::vector<IndexAretes> map;
    int32_t width, count = 0;
    // Starts at 7, neither of the two values the tests expect, so a 0 or 1 shows that the builder
    // wrote it. The two builders without a flag argument leave it at 7.
    uint8_t borderFlag = 7;

    // A `room` of 0 means four edges per pixel, the most a picture can hold. The initialisers read
    // p.width rather than the member `width`, which is declared later and so not yet set when the
    // vectors are sized.
    Trace(Picture& p, Builder b = Builder::GetData, size_t room = 0)
        : edges(room ? room : size_t(4) * p.width * p.height), map(size_t(p.width) * p.height), width(p.width) {
        // Only TRACE_GetData reports the border flag; the other two return just the edge count.
        switch (b) {
        case Builder::GetData:
            count = TRACE_GetData(p.data(), edges.data(), map.data(), p.width, p.height, &borderFlag);
            break;
        case Builder::DataBordure:
            count = TRACE_DataBordure(p.data(), edges.data(), map.data(), p.width, p.height);
            break;
        case Builder::GetBordureTrans:
            count = TRACE_GetBordureTrans(p.data(), edges.data(), map.data(), p.width, p.height);
            break;
        }
    }

    // Walks one outline from edge `start` and uses up the edges it passes, so repeating the call
    // on the same start gives an empty list. The result holds at most maxPoints points, and a zero
    // or negative count from the library becomes an empty outline.
    Outline walk(int32_t start, int32_t maxPoints, float scale = 1, int32_t offsetX = 0, int32_t offsetY = 0) {
        // One point more than the capacity is allocated and filled with -99, a place no traced
        // picture here reaches. With maxPoints 3 and three points returned, slot 3 is still there
        // to be checked.
        Outline points(size_t(std::max(maxPoints, 0)) + 1, Pt{-99, -99});
        const int32_t n = TRACE_Parcourir(edges.data(), map.data(), &points[0].x, maxPoints, start, scale, scale,
                                          4 * width, offsetX, offsetY);
        // Looks at the first slot after the returned count, which catches a walk that stores a
        // point it does not report, as well as one that runs a point over its capacity.
        EXPECT_EQ(points[size_t(std::max(n, 0))], (Pt{-99, -99})) << "wrote past its count";
        points.resize(size_t(std::max(n, 0)));
        return points;
    }

    // Starts a walk at each edge still unused, in index order, so the outlines come out in scan
    // order of their first edge. Afterwards the edges are used up and a second call finds nothing.
    std::vector<Outline> walkAll() {
        std::vector<Outline> outlines;
        // The test on x is made as the loop reaches each edge, not beforehand, since every walk
        // marks later edges as used. `count` is enough capacity because a point uses one edge.
        for (int32_t e = 0; e < count; ++e)
            if (edges[e].x >= 0) outlines.push_back(walk(e, count));
        return outlines;
    }
};

// Reduces outlines to their point counts, in walk order, for tests where the exact coordinates do
// not matter.
std::vector<size_t> Sizes(const std::vector<Outline>& outlines) {
    std::vector<size_t> s;
    for (const Outline& o : outlines) s.push_back(o.size());
    return s;
}

// One step of a crack walk goes straight on (length 1) or round a corner
// (half a pixel in both directions).
bool IsWalkStep(Pt a, Pt b) {
    // Exact float tests are valid for walks at scale 1 only, where points are edge midpoints such
    // as (2, 1.5). Another scale would change the step lengths.
    const float dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
    return (dx == 1 && dy == 0) || (dx == 0 && dy == 1) || (dx == 0.5f && dy == 0.5f);
}

// The modulo also checks the step from the last point back to the first. An empty outline passes,
// while a single point fails, since a step of length 0 is no walk step.
bool IsClosedWalk(const Outline& o) {
    for (size_t i = 0; i < o.size(); ++i)
        if (!IsWalkStep(o[i], o[(i + 1) % o.size()])) return false;
    return true;
}

// ---- Contour edge graph and walk -------------------------------------------------

TEST(TracingEdges, SinglePixelHasFourEdgesWalkedTopLeftBottomRight) {
    // The pixel keeps clear of the border, so its four sides are the only edges in the picture.
    Picture p = Mask(5, 5, {{2, 2}});
    Trace t(p);
    ASSERT_EQ(t.count, 4);
    EXPECT_EQ(t.borderFlag, 0);
    for (int32_t e = 0; e < 4; ++e) {
        EXPECT_EQ(t.edges[e].x, 2);
        EXPECT_EQ(t.edges[e].y, 2);
        EXPECT_EQ(t.edges[e].side, e);
    }
    // A reference, not a copy, so the checks after the walk see what the walk did to the map.
    const IndexAretes& m = t.map[2 * 5 + 2];
    EXPECT_EQ(m.top, 0);
    // The map does not hold plain edge indices: edges 0, 1, 2 and 3 appear as 0, 9, 18 and 27,
    // that is, nine per edge.
    EXPECT_EQ(m.right, 9);
    EXPECT_EQ(m.bottom, 18);
    EXPECT_EQ(m.left, 27);
    // The top edge's first neighbour is the pixel's own left side, its second
    // the right side.
    EXPECT_EQ(t.edges[0].side1, 3);
    EXPECT_EQ(t.edges[0].side2, 1);

    // Pixel centres lie on whole numbers, so the sides of (2, 2) have their midpoints half a pixel
    // away. The capacity of 16 exceeds the four edges, which means the walk ends by itself on
    // coming round.
    EXPECT_EQ(t.walk(0, 16), (Outline{{2, 1.5f}, {1.5f, 2}, {2, 2.5f}, {2.5f, 2}}));
    // A negative x is the mark of a used edge, the same mark walkAll() relies on to skip it.
    for (int32_t e = 0; e < 4; ++e) EXPECT_LT(t.edges[e].x, 0);
    EXPECT_EQ(m.top, -1);
    EXPECT_EQ(m.left, -1);
    EXPECT_TRUE(t.walk(0, 16).empty()) << "a used edge starts no walk";
}

TEST(TracingEdges, RingOfEightPixelsGivesOuterAndHoleOutlines) {
    // A 3 x 3 block with an outside centre, away from the border.
    Picture p = Mask(5, 5, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}});
    // Sixteen edges: twelve around the block and four around the hole.
    Trace t(p);
    ASSERT_EQ(t.count, 16);
    // Edges in scan order: pixel by pixel, sides top, right, bottom, left.
    const int32_t expected[16][3] = {{1, 1, 0}, {1, 1, 3}, {2, 1, 0}, {2, 1, 2}, {3, 1, 0}, {3, 1, 1},
                                     {1, 2, 1}, {1, 2, 3}, {3, 2, 1}, {3, 2, 3}, {1, 3, 2}, {1, 3, 3},
                                     {2, 3, 0}, {2, 3, 2}, {3, 3, 1}, {3, 3, 2}};
    // The rows of the table are x, y and side. Sides between two inside pixels do not appear, for
    // example the right side of (1, 1), which faces (2, 1).
    for (int32_t e = 0; e < 16; ++e) {
        EXPECT_EQ(t.edges[e].x, expected[e][0]) << e;
        EXPECT_EQ(t.edges[e].y, expected[e][1]) << e;
        EXPECT_EQ(t.edges[e].side, expected[e][2]) << e;
    }
    const std::vector<Outline> outlines = t.walkAll();
    ASSERT_EQ(outlines.size(), 2u);
    // Starting on the top of (1, 1), the walk goes down the left, along the bottom and up the
    // right, which is counter-clockwise on screen with y pointing down.
    EXPECT_EQ(outlines[0], (Outline{{1, 0.5f}, {0.5f, 1}, {0.5f, 2}, {0.5f, 3}, {1, 3.5f}, {2, 3.5f}, {3, 3.5f},
                                    {3.5f, 3}, {3.5f, 2}, {3.5f, 1}, {3, 0.5f}, {2, 0.5f}}));
    // The first edge left after the outer walk is index 3, the bottom side of (2, 1), whose
    // midpoint is (2, 1.5). The hole's points are the same, in the same order, as those of a lone
    // pixel at (2, 2).
    EXPECT_EQ(outlines[1], (Outline{{2, 1.5f}, {1.5f, 2}, {2, 2.5f}, {2.5f, 2}}));
}

TEST(TracingEdges, ShapesGiveTheirOutlines) {
    // `edges` is the total over the picture and `outlines` the points per walk, so the entries of
    // `outlines` add up to `edges`.
    struct Case {
        std::string name;
        int32_t w, h;
        std::vector<std::pair<int32_t, int32_t>> inside;
        bool allInsideBut; // `inside` lists the outside pixels instead
        int32_t edges;
        uint8_t borderFlag;
        std::vector<size_t> outlines;
    };
    // The diagonal pair stays two outlines of 4, as touching at a corner does not join pixels. The
    // bar has 4 + 4 + 2 = 10 sides. With the whole border inside, the picture's rim gives no edges
    // and the flag is 1; one black corner brings the flag to 0 and the rim back, still 20 long
    // because cutting a corner off a 5 x 5 square keeps its perimeter.
    const Case cases[] = {
        {"corner-touching pixels", 6, 6, {{2, 2}, {3, 3}}, false, 8, 0, {4, 4}},
        {"horizontal bar", 7, 5, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}, false, 10, 0, {10}},
        {"pixel in a corner of the picture", 4, 4, {{0, 0}}, false, 4, 0, {4}},
        {"whole border inside, one hole", 5, 5, {{2, 2}}, true, 4, 1, {4}},
        {"whole border inside but a black corner", 5, 5, {{2, 2}, {0, 0}}, true, 20 + 4, 0, {20, 4}},
        {"empty picture", 3, 3, {}, false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        Picture p(c.w, c.h, c.allInsideBut ? kInside : kOutside);
        // The listed pixels get the opposite of the fill: outside pixels in an inside picture, or
        // the reverse.
        for (auto [x, y] : c.inside) p.set(x, y, c.allInsideBut ? kOutside : kInside);
        Trace t(p);
        EXPECT_EQ(t.count, c.edges) << c.name;
        EXPECT_EQ(t.borderFlag, c.borderFlag) << c.name;
        const std::vector<Outline> outlines = t.walkAll();
        EXPECT_EQ(Sizes(outlines), c.outlines) << c.name;
        for (const Outline& o : outlines) EXPECT_TRUE(IsClosedWalk(o)) << c.name;
    }
}

TEST(TracingEdges, EachBuilderTestsItsOwnByte) {
    // For each builder the untested colour bytes are set the other way round from the tested one,
    // so a builder reading the wrong colour byte would see inside and outside swapped.
    struct Case {
        Builder builder;
        Bgra in, out;
    };
    // The deciding bytes are green, blue and alpha in turn. In the first row green is 255 inside
    // and 0 outside, while blue and red are 0 inside and 255 outside.
    const Case cases[] = {
        {Builder::GetData, {0, 255, 0, 0}, {255, 0, 255, 0}},
        {Builder::DataBordure, {255, 0, 0, 0}, {0, 255, 255, 0}},
        {Builder::GetBordureTrans, {0, 0, 0, 255}, {255, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        // An L of three pixels: 8 edges, one outline.
        Picture p = Mask(5, 5, {{1, 1}, {1, 2}, {2, 2}}, c.in, c.out);
        // Three pixels have 12 sides, and the two shared joins take away two each, leaving 8.
        Trace t(p, c.builder);
        EXPECT_EQ(t.count, 8) << int(c.builder);
        EXPECT_EQ(Sizes(t.walkAll()), (std::vector<size_t>{8})) << int(c.builder);
        // Whole border inside by each builder's border test: only the hole.
        Picture framed(5, 5, c.in);
        framed.set(2, 2, c.out);
        Trace hole(framed, c.builder);
        // The 20 rim edges must be missing here; if the border test read another byte than the
        // edge test, they could turn up as 20 + 4.
        EXPECT_EQ(hole.count, 4) << int(c.builder);
    }
}

// Random masks, some with the whole border inside, of widths that end the
// plane builder's eight-pixel steps at every remainder, sparse wide ones whose
// rows hold long outside runs, with inside bytes of every bit pattern: the
// plane of a canvas's green bytes gives the canvas's edges, map and border
// flag.
TEST(TracingEdges, APlaneOfTheGreenBytesBuildsTheCanvasEdgesAndMap) {
    // The seed alone determines sizes, density and pixels, so the seed in a failure message is
    // enough to rebuild the case.
    for (int seed = 0; seed < 120; ++seed) {
        std::mt19937 random{uint32_t(seed)};
        const bool wide = seed >= 60;
        // Seeds 0 to 59 give widths 1 to 29, later ones 30 to 119. Seed 60, for example, is 30 +
        // 660 % 90 = 60 wide and 1 + 420 % 23 = 7 high.
        const int32_t w = wide ? 30 + (seed * 11) % 90 : 1 + seed % 29, h = 1 + (seed * 7) % 23;
        // A percentage of inside pixels: 10 to 94 for the narrow masks, 1 to 10 for the wide ones,
        // which is what leaves long outside runs in their rows.
        const int density = wide ? 1 + seed % 10 : 10 + (seed * 13) % 85;
        const bool borderInside = seed % 4 == 3;
        Picture canvas(w, h, kOutside);
        // Starts zeroed, so pixels skipped below are outside in the plane just as they are black
        // in the canvas.
        std::vector<uint8_t> plane(size_t(w) * size_t(h));
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                // A forced border pixel skips the density draw through the short circuit. Other
                // pixels draw a number from 0 to 99 and stay outside when it reaches the density.
                if (!(borderInside && border) && int(random() % 100) >= density) continue;
                // The range is 1 to 255. A value of 0 would mean outside and leave a gap in a
                // border that is meant to be inside.
                const uint8_t v = uint8_t(1 + random() % 255);
                canvas.set(x, y, {0, v, v, 255});
                plane[size_t(y) * size_t(w) + size_t(x)] = v;
            }
        const std::string name = "seed " + std::to_string(seed) + ", " + std::to_string(w) + " x " + std::to_string(h);
        // The canvas traced by TRACE_GetData is the reference; the plane builder has to match it
        // byte for byte.
        Trace expected(canvas);
        std::vector<AreteContour> edges(size_t(4) * size_t(w) * size_t(h));
        // Zeroed like the map inside Trace. The comparison below covers every pixel's entry,
        // including those without edges, so both maps need the same starting contents.
        std::vector<IndexAretes> map(size_t(w) * size_t(h));
        uint8_t borderFlag = 7;
        const int32_t count = TRACE_GetDataPlan(plane.data(), edges.data(), map.data(), w, h, &borderFlag);
        // Fatal on a mismatch, because the edge comparison below takes its length from this count.
        ASSERT_EQ(count, expected.count) << name;
        EXPECT_EQ(borderFlag, expected.borderFlag) << name;
        // Compares the filled edges only. A picture without edges compares zero bytes and passes.
        EXPECT_EQ(0, std::memcmp(edges.data(), expected.edges.data(), sizeof(AreteContour) * size_t(count))) << name;
        EXPECT_EQ(0, std::memcmp(map.data(), expected.map.data(), sizeof(IndexAretes) * map.size())) << name;
    }
}

TEST(TracingWalk, ScaleAndOffsetPlaceThePoints) {
    // The first edge is the top of (5, 7), with its midpoint at (5, 6.5) before scaling.
    Picture p = Mask(8, 10, {{5, 7}});
    struct Case {
        float scale;
        int32_t ox, oy;
        Pt first;
    };
    // Coordinates are divided by the scale and the offset is added afterwards. In the last case 5
    // / 0.5 + 10 = 20 and 6.5 / 0.5 - 3 = 10; adding the offset first would give 30 and 7.
    const Case cases[] = {{1, 0, 0, {5, 6.5f}}, {2, 0, 0, {2.5f, 3.25f}}, {0.5f, 10, -3, {20, 10}}};
    for (const Case& c : cases) {
        // Traced anew for each case, since the previous walk has used up its edges.
        Trace t(p);
        const Outline o = t.walk(0, 4, c.scale, c.ox, c.oy);
        ASSERT_EQ(o.size(), 4u);
        EXPECT_EQ(o[0], c.first) << c.scale;
    }
}

TEST(TracingWalk, CapacityEndsTheWalkAndLeavesTheRestUnused) {
    Picture p = Mask(6, 6, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}); // 2 x 2 block: 8 edges
    Trace t(p);
    ASSERT_EQ(t.count, 8);
    EXPECT_TRUE(t.walk(0, 0).empty());
    // x is still the pixel's column, not negative, so the edge can start the next walk.
    EXPECT_EQ(t.edges[0].x, 1) << "maxPoints 0 uses nothing";
    EXPECT_EQ(t.walk(0, 3).size(), 3u);
    // Counts the eight real edges only. The vector has room for 144, and the zeroed rest would
    // pass as unused.
    const int32_t unused = int32_t(std::count_if(t.edges.begin(), t.edges.begin() + 8,
                                                 [](const AreteContour& e) { return e.x >= 0; }));
    EXPECT_EQ(unused, 5);
    // The first unused edge is the top of (2, 1), at one end of what is left of the outline. Its
    // neighbour on the left is used, so the walk goes down the right side instead and takes the
    // five remaining edges in one outline.
    EXPECT_EQ(Sizes(t.walkAll()), (std::vector<size_t>{5}));
}

TEST(TracingWalk, BorderPassingTheTestWithAnOutsideBorderPixelEndsWalksSafely) {
    // Blue-only pixels are not black (the border test passes) but have green
    // 0, so TRACE_GetData takes them as outside. The outlines that reach them
    // cannot close inside the picture; they end there instead of jumping to an
    // edge that does not exist.
    Picture p(6, 5, kInside);
    // Three border pixels are made outside by their green of 0, one of them in a corner; the black
    // pixel at (3, 2) gives an ordinary closed hole for comparison.
    p.set(2, 0, {255, 0, 0, 255});
    p.set(0, 3, {255, 0, 0, 255});
    p.set(5, 4, {255, 0, 0, 255});
    p.set(3, 2, kOutside);
    Trace t(p);
    EXPECT_EQ(t.borderFlag, 1);
    const std::vector<Outline> outlines = t.walkAll();
    size_t points = 0;
    for (const Outline& o : outlines) {
        points += o.size();
        // No step is checked from the last point to the first, because the outlines at the border
        // are open. Writing i + 1 < size() rather than i < size() - 1 keeps the unsigned
        // arithmetic right for an empty outline.
        for (size_t i = 0; i + 1 < o.size(); ++i) EXPECT_TRUE(IsWalkStep(o[i], o[i + 1]));
        for (const Pt& q : o) {
            // The limits are the outer rim of a 6 x 5 picture whose pixel centres run from 0 to 5
            // and from 0 to 4.
            EXPECT_GE(q.x, -0.5f);
            EXPECT_GE(q.y, -0.5f);
            EXPECT_LE(q.x, 5.5f);
            EXPECT_LE(q.y, 4.5f);
        }
    }
    EXPECT_EQ(points, size_t(t.count)) << "every edge walked exactly once";
    // In scan order: (2, 0) has three neighbours inside the picture, the hole at (3, 2) four, (0,
    // 3) three and the corner (5, 4) two, together the 12 edges.
    EXPECT_EQ(Sizes(outlines), (std::vector<size_t>{3, 4, 3, 2}));
}

// Draws discs of random size and place, some reaching over the border, then
// carves random holes and scatters single pixels of both kinds.
Picture RandomBlobs(int32_t w, int32_t h, uint32_t seed) {
    Picture p(w, h, kOutside);
    std::mt19937 random(seed);
    // Both ends are included, so uniform(1, 40) can return 40. hi must not be below lo, or the
    // modulus is no longer the size of the range.
    auto uniform = [&](int32_t lo, int32_t hi) { return lo + int32_t(random() % uint32_t(hi - lo + 1)); };
    auto disc = [&](Bgra c) {
        // Centres may lie up to 20 pixels off the picture. One at x = -20 with radius 40 reaches
        // column 20; with radius 10 its loop range is empty and nothing is drawn.
        const int32_t cx = uniform(-20, w + 20), cy = uniform(-20, h + 20), r = uniform(1, 40);
        // The loop bounds are cut to the picture, so a disc over the border writes no pixel
        // outside it.
        for (int32_t y = std::max(0, cy - r); y <= std::min(h - 1, cy + r); ++y)
            for (int32_t x = std::max(0, cx - r); x <= std::min(w - 1, cx + r); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) p.set(x, y, c);
    };
    // The order matters: the holes are carved from discs already drawn, and the single pixels come
    // last so that no disc covers them. Odd steps set inside pixels and even ones outside.
    for (int i = 0; i < 2500; ++i) disc(kInside);
    for (int i = 0; i < 1200; ++i) disc(kOutside);
    for (int i = 0; i < 40000; ++i) p.set(uniform(0, w - 1), uniform(0, h - 1), i % 2 ? kInside : kOutside);
    return p;
}

TEST(TracingProtocol, RandomBlobsTraceIntoClosedOutlinesAndSmooth) {
    Picture p = RandomBlobs(2000, 2000, 20240611);
    size_t insidePixels = 0;
    // Steps over whole pixels of four bytes; offset 1 is green, the byte TRACE_GetData tests.
    for (size_t i = 0; i < p.bytes.size(); i += 4) insidePixels += p.bytes[i + 1] != 0;
    // Room for the edges as the program sizes it: four per inside pixel.
    Trace t(p, Builder::GetData, 4 * insidePixels);
    // Guards the test itself: a picture with few edges would make the checks that follow say
    // little.
    ASSERT_GT(t.count, 100000);
    ASSERT_LE(size_t(t.count), 4 * insidePixels);
    EXPECT_EQ(t.borderFlag, 0);

    // Two floats per point, with room for one point more than the longest possible walk. The extra
    // place takes the closing copy added before smoothing.
    std::vector<float> points(2 * (size_t(t.count) + 1));
    int64_t walked = 0, outlines = 0, smoothed = 0;
    // Results are gathered into flags and checked once after the loop, so a fault that affects
    // many steps gives one failure rather than a flood.
    bool allClosed = true, allNear = true;
    for (int32_t e = 0; e < t.count; ++e) {
        if (t.edges[e].x < 0) continue;
        // The same buffer serves every walk, so floats beyond the n points just written are left
        // over from earlier outlines and must not be read.
        const int32_t n = TRACE_Parcourir(t.edges.data(), t.map.data(), points.data(), t.count, e, 1, 1,
                                          4 * t.width, 0, 0);
        // Stops at once if an unused edge yields nothing, since the edge would stay unused and the
        // totals below could not match.
        ASSERT_GT(n, 0);
        walked += n;
        ++outlines;
        const Pt* o = reinterpret_cast<const Pt*>(points.data());
        for (int32_t i = 0; i < n; ++i) allClosed = allClosed && IsWalkStep(o[i], o[(i + 1) % n]);
        // Walks of fewer than eleven points are counted and checked for closure but not smoothed.
        if (n < 11) continue;
        // Close the list with a copy of its first point and smooth it.
        points[2 * size_t(n)] = points[0];
        // The list now has n + 1 points. The smoothers are given n, the index of the last point,
        // not the number of points.
        points[2 * size_t(n) + 1] = points[1];
        const std::vector<float> before(points.begin(), points.begin() + 2 * (n + 1));
        int32_t (*const smoothers[4])(float*, int32_t) = {TRACE_Adoucir, TRACE_Adoucir2, TRACE_Adoucir3,
                                                         TRACE_Adoucir4};
        // The counter shares the outlines out among the four routines in turn: the first goes to
        // TRACE_Adoucir, the second to TRACE_Adoucir2, and the fifth to TRACE_Adoucir again.
        smoothers[smoothed++ % 4](points.data(), n);
        // Runs over both coordinates of all n + 1 points, closing copy included. No coordinate may
        // move more than 4, and the finite test rejects infinities and NaN.
        for (int32_t i = 0; i <= 2 * n + 1; ++i)
            allNear = allNear && std::isfinite(points[i]) && std::fabs(points[i] - before[i]) <= 4;
    }
    EXPECT_TRUE(allClosed);
    EXPECT_TRUE(allNear);
    EXPECT_EQ(walked, t.count) << "every edge belongs to exactly one outline";
    EXPECT_GT(outlines, 1000);
    EXPECT_GT(smoothed, 100);
    // Checks from the other side that nothing is left over: each edge carries the used mark after
    // the loop.
    EXPECT_TRUE(std::all_of(t.edges.begin(), t.edges.begin() + t.count, [](const AreteContour& e) { return e.x < 0; }));
}

// ---- Contour smoothing ---------------------------------------------------------------

using Smoother = int32_t (*)(float*, int32_t);
// Pairs a routine with its name so that a failure in a shared loop tells which of the four it
// belongs to.
struct NamedSmoother {
    const char* name;
    Smoother f;
};
// The order is relied on: the table of expected bump values picks its routines by index.
const NamedSmoother kSmoothers[] = {
    {"Adoucir", TRACE_Adoucir}, {"Adoucir2", TRACE_Adoucir2}, {"Adoucir3", TRACE_Adoucir3}, {"Adoucir4", TRACE_Adoucir4}};

// The traced outline of a size x size block, closed with a copy of its first
// point as the program passes it.
std::vector<float> SquareOutline(int32_t size) {
    // The block starts at (3, 3) in a picture six pixels larger, which leaves a margin of three
    // outside pixels on each side.
    std::vector<std::pair<int32_t, int32_t>> inside;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) inside.push_back({x + 3, y + 3});
    Picture p = Mask(size + 6, size + 6, inside);
    Trace t(p);
    const std::vector<Outline> outlines = t.walkAll();
    EXPECT_EQ(outlines.size(), 1u);
    std::vector<float> xy;
    for (const Pt& q : outlines[0]) xy.insert(xy.end(), {q.x, q.y});
    // The two values are copied into the initialiser list before the insertion starts, so it does
    // no harm that the vector may reallocate while growing.
    xy.insert(xy.end(), {xy[0], xy[1]});
    return xy;
}

TEST(TracingSmooth, SquareKeepsItsShapeExactly) {
    const std::vector<float> square = SquareOutline(20);
    // A 20 x 20 block has 4 x 20 = 80 edge points, and the closing copy makes 81, at two floats
    // each.
    ASSERT_EQ(square.size(), 2u * (80 + 1));
    for (const NamedSmoother& s : kSmoothers) {
        std::vector<float> xy = square;
        s.f(xy.data(), 80);
        // Compared without tolerance: along the sides the points are evenly spaced, so averaging
        // leaves them in place, and the corners must be held too.
        EXPECT_EQ(xy, square) << s.name;
    }
}

// 41 points on the x axis, x = index, the last one closing the cycle far away
// from the first (corners there); point 20 lifted by `bump`.
std::vector<float> BumpLine(float bump) {
    // Point i has its x at index 2 * i and its y at 2 * i + 1, so the lifted y of point 20 is
    // xy[41].
    std::vector<float> xy;
    for (int i = 0; i <= 40; ++i) xy.insert(xy.end(), {float(i), i == 20 ? bump : 0.0f});
    return xy;
}

TEST(TracingSmooth, BumpSpreadsByEachRoutinesWeights) {
    struct Case {
        NamedSmoother s;
        float y[15]; // points 13 to 27 after the call
    };
    // Dividing a row by the bump of 0.6 gives the share each point takes. For the first routine
    // the middle is 0.156 / 0.6 = 0.26, and its fifteen shares add up to 1; for the second the
    // middle is 0.2. In the third the middle is 0.6 / 7. The first three rows are symmetric about
    // point 20, the in-place one is not.
    const Case cases[] = {
        {kSmoothers[0],
         {0, 0.006f, 0.024f, 0.024f, 0.048f, 0.096f, 0.024f, 0.156f, 0.024f, 0.096f, 0.048f, 0.024f, 0.024f, 0.006f,
          0}},
        {kSmoothers[1],
         {0, 0.024f, 0.048f, 0.024f, 0.048f, 0.048f, 0.048f, 0.12f, 0.048f, 0.048f, 0.048f, 0.024f, 0.048f, 0.024f,
          0}},
        {kSmoothers[2],
         {0.0244898f, 0.0367347f, 0.0244898f, 0.0367347f, 0.0244898f, 0.0489796f, 0.0489796f, 0.0857143f, 0.0489796f,
          0.0489796f, 0.0244898f, 0.0367347f, 0.0244898f, 0.0367347f, 0.0244898f}},
        // In place: each mean takes the points already moved before it.
        {kSmoothers[3],
         {0.0244898f, 0.0402332f, 0.0349854f, 0.0584756f, 0.0519783f, 0.0601178f, 0.0371988f, 0.0546456f,
          0.0349242f, 0.0342401f, 0.0267236f, 0.0257451f, 0.0186613f, 0.0165588f, 0.0132521f}},
    };
    for (const Case& c : cases) {
        // The bump of 0.6 stays below the corner limit of 0.7, so point 20 takes part in the
        // averaging.
        std::vector<float> xy = BumpLine(0.6f);
        c.s.f(xy.data(), 40);
        for (int i = 0; i < 15; ++i) EXPECT_NEAR(xy[2 * (13 + i) + 1], c.y[i], 2e-6) << c.s.name << " point " << 13 + i;
        // Only y may change. The jump from x = 40 back to x = 0 has to count as a corner,
        // otherwise the wrap would pull the end points together.
        for (int i = 0; i <= 40; ++i) EXPECT_EQ(xy[2 * i], float(i)) << c.s.name << ": evenly spaced x stay";
        EXPECT_EQ(xy[1], 0.0f) << c.s.name << ": the corners at the wrap stay";
    }
}

TEST(TracingSmooth, CornerIsStrictlyAboveSevenTenths) {
    for (const NamedSmoother& s : kSmoothers) {
        std::vector<float> xy = BumpLine(0.7f);
        s.f(xy.data(), 40);
        EXPECT_LT(xy[41], 0.7f) << s.name << ": 0.7 is no corner, it is smoothed";
        // Just above the limit the whole line must come back bit for bit: the bump is held as a
        // corner and does not spread into the flat points around it.
        const std::vector<float> corner = BumpLine(0.71f);
        xy = corner;
        s.f(xy.data(), 40);
        EXPECT_EQ(xy, corner) << s.name << ": a corner keeps its window";
    }
}

TEST(TracingSmooth, DuplicateLastPointIsSmoothedOnItsOwn) {
    // A gentle circle: no corner anywhere, so the closing copy of point 0
    // moves like any other point, with other neighbours than point 0.
    std::vector<float> xy;
    for (int i = 0; i < 300; ++i) {
        const double a = 2 * 3.14159265358979 * i / 300;
        // Alternating radii of 39.8 and 40.2 make a fine zigzag, so averaging visibly moves the
        // points while the turns stay too gentle to be corners.
        const double r = 40 + (i % 2 ? 0.2 : -0.2);
        xy.insert(xy.end(), {float(r * std::cos(a)), float(r * std::sin(a))});
    }
    xy.insert(xy.end(), {xy[0], xy[1]});
    for (const NamedSmoother& s : kSmoothers) {
        std::vector<float> p = xy;
        s.f(p.data(), 300);
        EXPECT_NE(p[0], xy[0]) << s.name;
        // Floats 600 and 601 are point 300, the closing copy. It follows point 299 and comes
        // before point 0, so it averages over other neighbours; a caller cannot expect the ends to
        // coincide after smoothing.
        EXPECT_FALSE(p[600] == p[0] && p[601] == p[1]) << s.name;
    }
}

TEST(TracingSmooth, NegativeCountTouchesNothingAndTinyListsStayInside) {
    for (const NamedSmoother& s : kSmoothers) {
        std::vector<float> xy = {1, 2, 3, 4};
        // As the argument is the index of the last point, -1 describes an empty list.
        s.f(xy.data(), -1);
        EXPECT_EQ(xy, (std::vector<float>{1, 2, 3, 4})) << s.name;
        std::vector<float> one = {5, 6};
        s.f(one.data(), 0); // a cycle of one point is its own neighbourhood
        EXPECT_EQ(one, (std::vector<float>{5, 6})) << s.name;
    }
}

// ---- Tracing thresholds and edge detection -------------------------------------------

TEST(TracingThreshold, SeuilKeepsColoursStrictlyWithinTheTolerance) {
    // `tolerance` and `invert` are passed as full integers, although the routine looks at their
    // low bytes, which the hexadecimal cases exercise.
    struct Case {
        Bgra pixel;
        int32_t tolerance, invert;
        Bgra expected;
    };
    const Bgra yellow{0, 255, 255, 255}, black{0, 0, 0, 255};
    // A pixel matches when each colour differs from 100 by less than the tolerance: 91 and 109 are
    // 9 away and pass at 10, while 110 is 10 away and fails. With invert 0x100 the blue of 5 still
    // gives black; taken as a whole, the non-zero value would have turned it yellow.
    const Case cases[] = {
        {{100, 91, 109, 255}, 10, 0, yellow},  // red 109, green 91, blue 100
        {{100, 100, 110, 255}, 10, 0, black},  // red 110 is not strictly within
        {{100, 100, 110, 255}, 10, -1, yellow},
        {{100, 100, 100, 255}, 0, 0, black},   // tolerance 0 matches nothing
        {{100, 100, 100, 255}, 0, -1, yellow},
        {{100, 100, 100, 0}, 0x105, 0, yellow}, // low byte 5; alpha becomes 255
        {{5, 100, 100, 255}, 10, 0x100, black}, // invert's low byte is 0
    };
    for (const Case& c : cases) {
        Picture p(1, 1, c.pixel);
        TRACE_Seuil(p.data(), 1, 1, 100, 100, 100, c.tolerance, c.invert);
        EXPECT_EQ(p.at(0, 0), c.expected) << c.tolerance << " " << c.invert;
    }
}

TEST(TracingThreshold, SeuilBleuAndNoirPlusUn) {
    struct Case {
        // Both routines work in place and share this signature, which lets one table cover them.
        int32_t (*f)(uint8_t*, int32_t, int32_t);
        Bgra before, after;
    };
    // For TRACE_SeuilBleu the blue must be exactly 255, whatever the alpha; 254 already gives
    // black, and the result is opaque both ways. TRACE_NoirPlusUn changes opaque black only, so a
    // red of 2 is enough to leave the pixel alone.
    const Case cases[] = {
        {TRACE_SeuilBleu, {255, 0, 0, 0}, {0, 255, 255, 255}},
        {TRACE_SeuilBleu, {254, 255, 255, 255}, {0, 0, 0, 255}},
        {TRACE_NoirPlusUn, {0, 0, 0, 255}, {1, 1, 1, 255}},
        {TRACE_NoirPlusUn, {0, 0, 0, 0}, {0, 0, 0, 0}},  // transparent black stays
        {TRACE_NoirPlusUn, {0, 0, 2, 255}, {0, 0, 2, 255}},
    };
    for (const Case& c : cases) {
        Picture p(1, 1, c.before);
        c.f(p.data(), 1, 1);
        EXPECT_EQ(p.at(0, 0), c.after);
    }
}

TEST(TracingThreshold, ContourMarksStrongEdgesInsideTheBorder) {
    // Left half dark, right half light: the Sobel response is 4 x 60 on the
    // two columns beside the step, 0 elsewhere.
    Picture step(8, 5, {10, 10, 10, 7});
    // The light half starts at column 4, so columns 3 and 4 have the step within their 3 x 3
    // neighbourhood. Alpha 7 is there to show that the routine keeps it.
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 4; x < 8; ++x) step.set(x, y, {70, 70, 70, 7});
    struct Case {
        int32_t threshold, invert;
        std::vector<int32_t> insideColumns;
    };
    // The response of 240 beats 239 but not 240, so the comparison is strict. 0x1EF has the low
    // byte 0xEF = 239 and behaves like the first case. Inverting marks the other interior columns
    // and still leaves the border alone.
    const Case cases[] = {{239, 0, {3, 4}}, {240, 0, {}}, {0x1EF, 0, {3, 4}}, {239, -1, {1, 2, 5, 6}}};
    for (const Case& c : cases) {
        Picture p = step;
        int32_t progress = -5;
        TRACE_Contour(p.data(), 8, 5, c.threshold, c.invert, &progress);
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 8; ++x) {
                if (x == 0 || y == 0 || x == 7 || y == 4) {
                    // Border pixels lack a full neighbourhood and keep their original bytes, in
                    // the inverted case as well.
                    EXPECT_EQ(p.at(x, y), step.at(x, y)) << "border stays";
                    continue;
                }
                const bool in = std::count(c.insideColumns.begin(), c.insideColumns.end(), x) > 0;
                EXPECT_EQ(p.at(x, y), (in ? Bgra{0, 255, 255, 7} : Bgra{0, 0, 0, 7})) << c.threshold << " " << x;
            }
    }
}

TEST(TracingThreshold, ContourProgressEndsOnTheLastInteriorRow) {
    // After row y the value is int(float(100 / height) * y); the last row
    // written is height - 2: 0.5 x 198 on 200 rows, 2.5 x 38 on 40 rows.
    struct Case {
        int32_t height, last;
    };
    // The height of 7 shows that the division is not done in integers: 100 / 7 x 5 is 71.4, giving
    // 71, whereas 14 x 5 would give 70.
    const Case cases[] = {{200, 99}, {40, 95}, {7, 71}, {4, 50}, {3, 33}};
    for (const Case& c : cases) {
        // Three columns is the narrowest picture with an interior, one column wide here.
        Picture p(3, c.height, {50, 50, 50, 255});
        int32_t progress = -1;
        TRACE_Contour(p.data(), 3, c.height, 10, 0, &progress);
        EXPECT_EQ(progress, c.last) << c.height;
    }
}

// The scratch block cannot be had for a picture this size: the routine says
// so instead of ending the process, and touches nothing.
TEST(TracingThreshold, ContourOutOfMemoryReturnsInsteadOfExiting) {
#if defined(__SANITIZE_ADDRESS__)
    // By default the address sanitizer ends the process on an allocation this large, so without
    // the option the null path cannot be reached and the test is skipped.
    const char* options = std::getenv("ASAN_OPTIONS");
    if (!options || !std::strstr(options, "allocator_may_return_null=1"))
        GTEST_SKIP() << "needs ASAN_OPTIONS=allocator_may_return_null=1 under the address sanitizer";
#endif
    // The real picture has 16 pixels although the call claims far more, so the routine must give
    // up before it reads or writes any of them.
    Picture p(4, 4, {1, 2, 3, 4});
    const Picture before = p;
    int32_t progress = -7;
    // 2^20 in each direction is 2^40 pixels, beyond what an allocation can be expected to supply.
    const int32_t huge = 1 << 20;
    EXPECT_EQ(TRACE_Contour(p.data(), huge, huge, 10, 0, &progress), TW_OUT_OF_MEMORY);
    EXPECT_EQ(p.bytes, before.bytes);
    EXPECT_EQ(progress, -7);
}

TEST(TracingThreshold, ContourLeavesTinyPicturesAlone) {
    // Two columns leave no interior. Threshold 0 with inversion is chosen so that an interior
    // pixel would be changed if there were one, and the progress value must stay untouched too.
    Picture p(2, 9, {1, 2, 3, 4});
    const Picture before = p;
    int32_t progress = -7;
    TRACE_Contour(p.data(), 2, 9, 0, -1, &progress);
    EXPECT_EQ(p.bytes, before.bytes);
    EXPECT_EQ(progress, -7);
}

// ---- Cut-out selection masks ------------------------------------------------------

const Bgra kSelected{255, 0, 0, 255};
// Differs from the selected colour in blue alone, the byte the DS_ masks are read by.
const Bgra kUnselected{0, 0, 0, 255};
// Four different non-zero bytes, so an output pixel shows which of its bytes a routine wrote and
// which it left.
const Bgra kMarker{11, 22, 33, 44};

TEST(TracingMasks, EcartCouleurSelectsByColourAndReportsTheExtremes) {
    struct Case {
        std::string name;
        std::vector<std::pair<int32_t, int32_t>> matches;
        int32_t minX, maxX, minY, maxY;
    };
    // The minimum can exceed the maximum. Without a match the values are 4 and 0 across, 3 and 0
    // down; a single match at (0, 0) gives 1 and 0 even though the count is 1. A caller has to
    // allow for that before using them as a rectangle.
    const Case cases[] = {
        {"no match", {}, 4, 0, 3, 0},
        {"one match in the corner", {{0, 0}}, 1, 0, 1, 0},
        {"two matches", {{2, 1}, {5, 4}}, 2, 5, 1, 4},
    };
    for (const Case& c : cases) {
        Picture p(6, 5, {50, 60, 70, 0});
        // Each colour is 4 away from the wanted one, inside the tolerance of 5. The colour is
        // passed as red, green, blue, the reverse of the byte order.
        for (auto [x, y] : c.matches) p.set(x, y, {104, 96, 204, 0}); // blue 104, green 96, red 204
        int32_t minX = -9, maxX = -9, minY = -9, maxY = -9;
        const int32_t n = DS_EcartCouleur(p.data(), 6, 5, 200, 100, 100, 5, &minX, &maxX, &minY, &maxY);
        EXPECT_EQ(n, int32_t(c.matches.size())) << c.name;
        EXPECT_EQ(minX, c.minX) << c.name;
        EXPECT_EQ(maxX, c.maxX) << c.name;
        EXPECT_EQ(minY, c.minY) << c.name;
        EXPECT_EQ(maxY, c.maxY) << c.name;
        // The routine overwrites the picture with its own mask: alpha was 0 everywhere before and
        // is 255 everywhere after.
        Picture expected(6, 5, kUnselected);
        for (auto [x, y] : c.matches) expected.set(x, y, kSelected);
        EXPECT_EQ(p.bytes, expected.bytes) << c.name;
    }
}

TEST(TracingMasks, Image2MaskAddsOrRemovesWhereTheBrushPainted) {
    for (const int32_t add : {-1, 0}) {
        // Red 254 is not enough to count as painted; only the middle pixel has 255.
        Picture brush(3, 1, {9, 9, 254, 0});
        brush.set(1, 0, {0, 0, 255, 0});
        Picture mask(3, 1, {128, 1, 2, 3});
        DS_Image2Mask(brush.data(), mask.data(), 3, 1, add);
        EXPECT_EQ(mask.at(0, 0), (Bgra{128, 1, 2, 3}));
        // Only blue changes, to 255 when adding and 0 when removing. The other three bytes of the
        // mask pixel stay.
        EXPECT_EQ(mask.at(1, 0), (Bgra{uint8_t(add ? 255 : 0), 1, 2, 3}));
        EXPECT_EQ(mask.at(2, 0), (Bgra{128, 1, 2, 3}));
    }
}

TEST(TracingMasks, BorderOfAFullMaskIsThePictureBorder) {
    struct Case {
        const char* name;
        Bgra selected;
        // The routines take different arguments, so each is wrapped in a call with mask and
        // outline alone.
        std::function<void(const uint8_t*, uint8_t*)> run;
    };
    const Case cases[] = {
        {"DS_Mask2Border", kSelected, [](const uint8_t* m, uint8_t* o) { DS_Mask2Border(m, o, 4, 4, 30, 20, 10); }},
        {"DS_Mask2BorderClip", kSelected,
         [](const uint8_t* m, uint8_t* o) { DS_Mask2BorderClip(m, o, 4, 4, 0, 3, 0, 3, 30, 20, 10); }},
        {"LA_Data2Border", {0, 0, 255, 255}, [](const uint8_t* m, uint8_t* o) { LA_Data2Border(m, o, 4, 4, 30, 20, 10); }},
    };
    for (const Case& c : cases) {
        Picture mask(4, 4, c.selected);
        Picture outline(4, 4, kMarker);
        c.run(mask.data(), outline.data());
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x) {
                // Every pixel is selected, so the frame can arise only because places beyond the
                // picture count as unselected. The paint is given as red, green, blue and lands as
                // {10, 20, 30}.
                const bool border = x == 0 || y == 0 || x == 3 || y == 3;
                EXPECT_EQ(outline.at(x, y), (border ? Bgra{10, 20, 30, 255} : Bgra{0, 0, 0, 0})) << c.name;
            }
    }
}

TEST(TracingMasks, BorderFollowsUnselectedNeighboursAndClipStaysInItsRectangle) {
    // A 3 x 3 selected block in a 7 x 7 mask: its ring is drawn, its centre
    // cleared, unselected pixels lose only their alpha.
    Picture mask(7, 7, kUnselected);
    for (int32_t y = 2; y <= 4; ++y)
        for (int32_t x = 2; x <= 4; ++x) mask.set(x, y, kSelected);
    Picture outline(7, 7, kMarker);
    DS_Mask2Border(mask.data(), outline.data(), 7, 7, 30, 20, 10);
    EXPECT_EQ(outline.at(3, 3), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(outline.at(2, 3), (Bgra{10, 20, 30, 255}));
    // An unselected pixel keeps the marker's colour and gets alpha 0, unlike the centre, which is
    // cleared in full.
    EXPECT_EQ(outline.at(0, 0), (Bgra{11, 22, 33, 0}));

    Picture clipped(7, 7, kMarker);
    DS_Mask2BorderClip(mask.data(), clipped.data(), 7, 7, 3, 4, 3, 3, 30, 20, 10); // inclusive
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            Bgra expected = kMarker;
            // Pixel (3, 3) lies on three sides of the clip rectangle and is still cleared, so its
            // neighbours are judged by the whole mask. The rectangle limits what is written, not
            // what is read.
            if (y == 3 && x == 3) expected = {0, 0, 0, 0};
            if (y == 3 && x == 4) expected = {10, 20, 30, 255};
            EXPECT_EQ(clipped.at(x, y), expected) << x << "," << y;
        }
}

TEST(TracingMasks, Data2BorderOutDrawsJustOutsideTheRedMask) {
    Picture mask(5, 5, {0, 0, 0, 0});
    mask.set(2, 2, {0, 0, 255, 0});
    mask.set(1, 1, {0, 0, 255, 0});
    Picture outline(5, 5, kMarker);
    std::vector<uint8_t> bytes(25, 7);
    LA_Data2BorderOut(mask.data(), outline.data(), bytes.data(), 5, 5, 30, 20, 10);
    // Three outcomes: `paint` for pixels with a red pixel beside, above or below them, `clear` for
    // the other unselected interior pixels, and `kept`, which loses its alpha only, for the red
    // pixels and the remaining border pixels. Diagonal contact does not paint, as (3, 3) shows.
    const Bgra paint{10, 20, 30, 255}, clear{0, 0, 0, 0}, kept{11, 22, 33, 0};
    // Rows of the expected outline.
    const Bgra expected[5][5] = {
        {kept, paint, kept, kept, kept},   // (1, 0) looks down at (1, 1)
        {paint, kept, paint, clear, kept}, // (0, 1) looks right at (1, 1)
        {kept, paint, kept, paint, kept},
        {kept, clear, paint, clear, kept},
        {kept, kept, kept, kept, kept},
    };
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(outline.at(x, y), expected[y][x]) << x << "," << y;
    // Indices 12 and 6 are the red pixels: 2 * 5 + 2 and 1 * 5 + 1. The rest keep their 7, so the
    // byte mask is added to and not cleared first.
    for (int32_t i = 0; i < 25; ++i) EXPECT_EQ(bytes[i], (i == 12 || i == 6) ? 255 : 7) << i;

    // A one-pixel-wide picture: the first column has no right neighbour.
    Picture thin(1, 3, {0, 0, 0, 0});
    thin.set(0, 1, {0, 0, 255, 0});
    Picture thinOutline(1, 3, kMarker);
    std::vector<uint8_t> thinBytes(3, 0);
    LA_Data2BorderOut(thin.data(), thinOutline.data(), thinBytes.data(), 1, 3, 30, 20, 10);
    EXPECT_EQ(thinOutline.at(0, 0), kept);
    EXPECT_EQ(thinOutline.at(0, 1), paint);
    EXPECT_EQ(thinOutline.at(0, 2), kept);
}

TEST(TracingMasks, TransparencyPreviewAndCutOut) {
    Picture mask(4, 2, kUnselected);
    mask.set(1, 0, kSelected);
    mask.set(2, 1, {254, 0, 0, 255}); // not 255: unselected
    Picture p(4, 2, {1, 2, 3, 4});
    DS_Mask2Transparent(mask.data(), p.data(), 4, 2);
    // Selected pixels become opaque and the others get alpha 80, with colours untouched.
    const uint8_t alphas[8] = {80, 255, 80, 80, 80, 80, 80, 80};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(p.at(i % 4, i / 4), (Bgra{1, 2, 3, alphas[i]})) << i;

    Picture clip(4, 2, {1, 2, 3, 4});
    DS_Mask2TransparentClip(mask.data(), clip.data(), 4, 2, 1, 2, 0, 0);
    // The rectangle is columns 1 to 2 of row 0, ends included. Outside it the alpha of 4 survives.
    const uint8_t clipAlphas[8] = {4, 255, 80, 4, 4, 4, 4, 4};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(clip.at(i % 4, i / 4).a, clipAlphas[i]) << i;

    // A 2 x 2 mask applied to a 4 x 4 picture at half scale.
    Picture small(2, 2, kUnselected);
    small.set(1, 0, kSelected);
    Picture big(4, 4, {1, 2, 3, 200});
    // Picture coordinates are multiplied by the scale to find the mask pixel: (3, 1) becomes (1.5,
    // 0.5) and reads mask pixel (1, 0). Here the selected area is cut out with alpha 0, the
    // opposite of the preview, where it stays opaque.
    DS_Mask2TransparentAppliquer(small.data(), big.data(), 4, 4, 2, 2, 0.5f, 0.5f);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(big.at(x, y).a, (x >= 2 && y < 2) ? 0 : 200) << x << "," << y;
}

TEST(TracingMasks, DilationAndErosionStampBlocksFromTheRectangle) {
    struct Case {
        const char* name;
        int32_t (*f)(uint8_t*, const uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
        Bgra hit, miss, background, stamped;
    };
    // One byte decides and one byte is written: blue for the two iData routines, red for the last.
    // The 9s in the other bytes of `miss` must not count as a hit, and erosion stamps where blue
    // is 0.
    const Case cases[] = {
        {"DS_Dilatation_iData", DS_Dilatation_iData, {1, 0, 0, 0}, {0, 9, 9, 9}, {0, 5, 6, 7}, {255, 5, 6, 7}},
        {"DS_Erosion_iData", DS_Erosion_iData, {0, 9, 9, 9}, {1, 0, 0, 0}, {200, 5, 6, 7}, {0, 5, 6, 7}},
        {"DS_Dilatation_Rouge", DS_Dilatation_Rouge, {0, 0, 1, 0}, {9, 9, 0, 9}, {5, 6, 0, 7}, {5, 6, 255, 7}},
    };
    for (const Case& c : cases) {
        Picture source(7, 6, c.miss);
        source.set(2, 2, c.hit);
        source.set(5, 4, c.hit); // outside the rectangle x < 5
        Picture destination(7, 6, c.background);
        // The bounds 1, 5 are half open, so the hit in column 5 is left out.
        c.f(destination.data(), source.data(), 7, 0, 1, 5, 1, 5);
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 7; ++x) {
                // The hit at (2, 2) covers one pixel in each direction, columns and rows 1 to 3.
                const bool block = x >= 1 && x <= 3 && y >= 1 && y <= 3;
                EXPECT_EQ(destination.at(x, y), block ? c.stamped : c.background) << c.name << " " << x << "," << y;
            }
    }
}

TEST(TracingMasks, ReducedMaskGreyOperations) {
    // Centre c with neighbours up, down, left, right; blue, green and red
    // alike. The result of the centre for each routine.
    struct Case {
        const char* name;
        int32_t (*f)(uint8_t*, const uint8_t*, int32_t, int32_t);
        uint8_t c, u, d, l, r, expected;
    };
    // Dilation moves the centre half way to the brightest neighbour if that is brighter: 100 +
    // (150 - 100) / 2 = 125. Erosion moves half way to the darkest, upwards too: 10 + (50 - 10) /
    // 2 = 30. In the last case (99 - 100) / 2 is 0 in integer division, so 100 stays; rounding
    // down would give 99.
    const Case cases[] = {
        {"dilation keeps a brighter pixel", DS_DilatationReduc, 200, 10, 20, 30, 40, 200},
        {"dilation rises half way", DS_DilatationReduc, 100, 150, 20, 131, 40, 125},
        {"erosion raises a dark pixel", DS_ErosionReduc, 10, 50, 60, 70, 80, 30},
        {"erosion lowers half way", DS_ErosionReduc, 100, 150, 20, 131, 255, 60},
        {"erosion truncates toward zero", DS_ErosionReduc, 100, 99, 150, 150, 150, 100},
    };
    for (const Case& c : cases) {
        Picture src(3, 3, {0, 0, 0, 1});
        auto grey = [](uint8_t v) { return Bgra{v, v, v, 1}; };
        src.set(1, 1, grey(c.c));
        src.set(1, 0, grey(c.u));
        src.set(1, 2, grey(c.d));
        src.set(0, 1, grey(c.l));
        src.set(2, 1, grey(c.r));
        Picture dst(3, 3, kMarker);
        c.f(dst.data(), src.data(), 3, 3);
        // The alpha of 44 comes from the destination's marker, not from the source, whose alpha is
        // 1.
        EXPECT_EQ(dst.at(1, 1), (Bgra{c.expected, c.expected, c.expected, 44})) << c.name;
        EXPECT_EQ(dst.at(0, 0), kMarker) << c.name << ": the outer ring is not written";
        EXPECT_EQ(dst.at(2, 1), kMarker) << c.name;
    }
}

TEST(TracingMasks, GaussianOfAUniformMaskAndContrast) {
    Picture src(6, 6, {200, 200, 200, 9});
    Picture dst(6, 6, kMarker);
    DS_FlouGaussienReduc(dst.data(), src.data(), 6, 6);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            // The filter leaves a frame two pixels wide unwritten, so a 6 x 6 picture has a 2 x 2
            // interior. A uniform 200 must come back as exactly 200, without loss from rounding.
            const bool interior = x >= 2 && x <= 3 && y >= 2 && y <= 3;
            EXPECT_EQ(dst.at(x, y), interior ? (Bgra{200, 200, 200, 44}) : kMarker) << x << "," << y;
        }
    struct Case {
        uint8_t in, out;
    };
    // The pairs fit 128 + 1.5 x (value - 128), truncated and held to 0 to 255: 200 gives 128 + 108
    // = 236, 129 gives 129.5 and so 129, and 1 falls below zero and becomes 0.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{128, 128}, Case{129, 129}, Case{200, 236}, Case{255, 255}}) {
        Picture p(1, 1, {c.in, c.in, c.in, 77});
        DS_ContrasterReduc(p.data(), 1, 1);
        EXPECT_EQ(p.at(0, 0), (Bgra{c.out, c.out, c.out, 77})) << int(c.in);
    }
}

TEST(TracingMasks, WholePictureByteOperations) {
    // The selection differs between the two pixels of the test picture; only the routine that
    // takes a selection gives them different results.
    const Bgra source{1, 2, 3, 4}, selection{0, 0, 0, 0}, selectedPixel{9, 9, 9, 1};
    struct Case {
        const char* name;
        std::function<void(uint8_t* picture, const uint8_t* other, const uint8_t* selection)> run;
        Bgra before, after, afterSelected;
    };
    // The wrappers bring the library's argument orders to one form; the transfer routines take the
    // source first and the picture after it. The blue of 0x10A is cut to its low byte, 10.
    // DS_SetAlphaData copies the colour and leaves the alpha at 8, and DS_TransfertDataSelected
    // copies colour to the pixel whose selection is zero and leaves the selected one alone.
    const Case cases[] = {
        {"DS_InverserMask", [](uint8_t* p, const uint8_t*, const uint8_t*) { DS_InverserMask(p, 2, 1); },
         {200, 5, 6, 7}, {55, 5, 6, 7}, {55, 5, 6, 7}},
        {"DS_EffacerTransparent", [](uint8_t* p, const uint8_t*, const uint8_t*) { DS_EffacerTransparent(p, 2, 1); },
         {5, 6, 7, 8}, {5, 6, 7, 255}, {5, 6, 7, 255}},
        {"DS_InverserTransparent",
         [](uint8_t* p, const uint8_t*, const uint8_t*) { DS_InverserTransparent(p, 2, 1); }, {5, 6, 7, 8},
         {5, 6, 7, 247}, {5, 6, 7, 247}},
        {"DS_SetColorData", [](uint8_t* p, const uint8_t*, const uint8_t*) { DS_SetColorData(p, 2, 1, 30, 20, 0x10A); },
         {5, 6, 7, 8}, {10, 20, 30, 8}, {10, 20, 30, 8}},
        {"DS_SetAlphaData", [](uint8_t* p, const uint8_t* o, const uint8_t*) { DS_SetAlphaData(o, p, 2, 1); },
         {5, 6, 7, 8}, {1, 2, 3, 8}, {1, 2, 3, 8}},
        {"DS_TransfertAlpha", [](uint8_t* p, const uint8_t* o, const uint8_t*) { DS_TransfertAlpha(o, p, 2, 1); },
         {5, 6, 7, 8}, {5, 6, 7, 4}, {5, 6, 7, 4}},
        {"DS_TransfertDataSelected",
         [](uint8_t* p, const uint8_t* o, const uint8_t* s) { DS_TransfertDataSelected(s, o, p, 2, 1); },
         {5, 6, 7, 8}, {1, 2, 3, 8}, {5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        Picture p(2, 1, c.before), other(2, 1, source), sel(2, 1, selection);
        sel.set(1, 0, selectedPixel);
        c.run(p.data(), other.data(), sel.data());
        EXPECT_EQ(p.at(0, 0), c.after) << c.name;
        EXPECT_EQ(p.at(1, 0), c.afterSelected) << c.name;
    }
    // Inverting is its own reverse: 200 becomes 55 and then 200 again.
    Picture twice(2, 1, {200, 5, 6, 7});
    DS_InverserMask(twice.data(), 2, 1);
    DS_InverserMask(twice.data(), 2, 1);
    EXPECT_EQ(twice.at(0, 0), (Bgra{200, 5, 6, 7}));
}

TEST(TracingEmptyPicture, WidthOrHeightZeroTouchesNoArray) {
    using Run = std::function<void(uint8_t* a, uint8_t* b, int32_t w, int32_t h)>;
    const std::pair<const char*, Run> routines[] = {
        {"TRACE_GetData", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             uint8_t flag = 0;
             // The same block stands in for both edges and map, which is possible only because
             // nothing may be written to either.
             EXPECT_EQ(TRACE_GetData(a, reinterpret_cast<AreteContour*>(b), reinterpret_cast<IndexAretes*>(b), w, h,
                                     &flag), 0);
         }},
        {"TRACE_Seuil", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) { TRACE_Seuil(a, w, h, 0, 0, 0, 255, -1); }},
        {"TRACE_SeuilBleu", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) { TRACE_SeuilBleu(a, w, h); }},
        {"TRACE_NoirPlusUn", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) { TRACE_NoirPlusUn(a, w, h); }},
        {"TRACE_Contour", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) {
             int32_t progress = 0;
             TRACE_Contour(a, w, h, 0, -1, &progress);
         }},
        {"DS_EcartCouleur", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) {
             // Receives the four extremes. They are not checked, as the test is about the picture
             // arrays.
             int32_t v[4];
             DS_EcartCouleur(a, w, h, 0, 0, 0, 255, &v[0], &v[1], &v[2], &v[3]);
         }},
        {"DS_Mask2Border", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) { DS_Mask2Border(a, b, w, h, 1, 2, 3); }},
        {"LA_Data2BorderOut",
         [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) { LA_Data2BorderOut(a, b, b, w, h, 1, 2, 3); }},
        {"DS_Mask2Transparent", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) { DS_Mask2Transparent(a, b, w, h); }},
        {"DS_Mask2TransparentAppliquer", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             DS_Mask2TransparentAppliquer(a, b, w, h, 1, 1, 0, 0);
         }},
        {"DS_DilatationReduc", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) { DS_DilatationReduc(b, a, w, h); }},
        {"DS_ErosionReduc", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) { DS_ErosionReduc(b, a, w, h); }},
        {"DS_FlouGaussienReduc", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) { DS_FlouGaussienReduc(b, a, w, h); }},
        {"DS_ContrasterReduc", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) { DS_ContrasterReduc(a, w, h); }},
        {"DS_InverserMask", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) { DS_InverserMask(a, w, h); }},
        {"DS_SetColorData", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) { DS_SetColorData(a, w, h, 1, 2, 3); }},
        {"DS_TransfertDataSelected",
         [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) { DS_TransfertDataSelected(a, a, b, w, h); }},
    };
    for (const auto& [name, run] : routines)
        for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}}) {
            // The two blocks have different fills, so a stray write shows in either, and 400 bytes
            // leave room for a faulty write to land inside the block and be noticed by the checks.
            std::vector<uint8_t> a(400, 0), b(400, 77);
            run(a.data(), b.data(), w, h);
            EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](uint8_t v) { return v == 0; })) << name << " " << w;
            EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](uint8_t v) { return v == 77; })) << name << " " << w;
        }
}

} // namespace

// Contour edge graph: one crack edge for every pixel side between an inside
// and an outside pixel, each linked to the edge that continues the outline at
// either end; and the walk that follows those links round one outline.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace {

// Sides 0 top, 1 right, 2 bottom, 3 left, as steps to the pixel across them.
constexpr int32_t kStepX[4] = {0, 1, 0, -1};
constexpr int32_t kStepY[4] = {-1, 0, 1, 0};
// The side that points towards each end of an edge: the first end of a
// horizontal edge is its left end, of a vertical edge its top end.
constexpr int32_t kFirstEnd[4] = {3, 0, 3, 0};
constexpr int32_t kSecondEnd[4] = {1, 2, 1, 2};

constexpr int32_t Opposite(int32_t side) { return (side + 2) & 3; }

struct EdgeRef {
    int32_t x, y, side;
};

// The mask as the builders see it: the tested byte of each pixel, `step`
// bytes apart. Beyond the picture counts as outside, unless the whole border
// passed the border test: then it counts as inside, so that no edge faces out
// of the picture.
class Mask {
public:
    Mask(const uint8_t* pixels, int32_t width, int32_t height, int32_t step, int32_t lane, bool beyondIsInside)
        : pixels_(pixels), width_(width), height_(height), step_(step), lane_(lane), beyondIsInside_(beyondIsInside) {}

    bool inPicture(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int32_t step() const { return step_; }
    // The tested bytes of row y, one every `step` bytes.
    const uint8_t* row(int32_t y) const {
        return pixels_ + size_t(y) * size_t(width_) * size_t(step_) + size_t(lane_);
    }
    bool inside(int32_t x, int32_t y) const {
        if (!inPicture(x, y)) return beyondIsInside_;
        return pixels_[(size_t(y) * size_t(width_) + size_t(x)) * size_t(step_) + size_t(lane_)] != 0;
    }

private:
    const uint8_t* pixels_;
    int32_t width_, height_, step_, lane_;
    bool beyondIsInside_;
};

// The edge that continues the outline of edge (x, y, side) at the end that
// lies towards `end`. A is the pixel next to the edge's pixel towards that
// end, D the pixel next to A on the outside's side: the outline turns round
// the edge's own pixel when A is outside, runs straight on along A when D is
// outside, and turns outward round D otherwise. Inside and outside are tested
// alike for A and D, so the edge named always exists; the one exception is a
// mask whose border passed the border test while a border pixel is outside
// by the tested byte: an end that would leave the picture there has no
// neighbour, and the edge names itself, which ends the walk instead of
// jumping to an edge that is not there.
template <typename Inside, typename InPicture>
constexpr EdgeRef Link(const Inside& inside, const InPicture& inPicture, int32_t x, int32_t y, int32_t side, int32_t end) {
    const int32_t ax = x + kStepX[end], ay = y + kStepY[end];
    if (!inside(ax, ay)) return {x, y, end};
    const int32_t dx = ax + kStepX[side], dy = ay + kStepY[side];
    if (!inside(dx, dy)) return {ax, ay, side};
    if (!inPicture(dx, dy)) return {x, y, side};
    return {dx, dy, Opposite(end)};
}

EdgeRef Neighbour(const Mask& mask, int32_t x, int32_t y, int32_t side, int32_t end) {
    return Link([&](int32_t px, int32_t py) { return mask.inside(px, py); },
                [&](int32_t px, int32_t py) { return mask.inPicture(px, py); }, x, y, side, end);
}

void SetEntry(IndexAretes* map, int32_t width, int32_t x, int32_t y, int32_t side, int32_t value) {
    int32_t* entries = &map[size_t(y) * size_t(width) + size_t(x)].top;
    entries[side] = value;
}

// The eight neighbours of a pixel as the bits of a pattern: the four across
// its sides (bit = side), then the four corners.
constexpr int32_t kAroundX[8] = {0, 1, 0, -1, -1, 1, 1, -1};
constexpr int32_t kAroundY[8] = {-1, 0, 1, 0, -1, -1, 1, 1};

// The edges of an inside pixel that lies at least one pixel away from the
// picture's border, for each pattern of its neighbours (all in the picture):
// which sides have edges, and the links of each, relative to the pixel.
class InteriorEdges {
public:
    struct Pattern {
        uint8_t sides = 0; // bit s: side s has an edge
        EdgeRef first[4]{}, second[4]{};
    };

    constexpr InteriorEdges() {
        for (uint32_t bits = 0; bits < 256; ++bits) {
            auto inside = [bits](int32_t dx, int32_t dy) {
                if (dx == 0 && dy == 0) return true;
                for (int32_t b = 0; b < 8; ++b)
                    if (kAroundX[b] == dx && kAroundY[b] == dy) return (bits >> b & 1u) != 0;
                return false;
            };
            auto inPicture = [](int32_t, int32_t) { return true; };
            Pattern& p = patterns_[bits];
            for (int32_t side = 0; side < 4; ++side) {
                if (inside(kStepX[side], kStepY[side])) continue;
                p.sides = uint8_t(p.sides | 1u << side);
                p.first[side] = Link(inside, inPicture, 0, 0, side, kFirstEnd[side]);
                p.second[side] = Link(inside, inPicture, 0, 0, side, kSecondEnd[side]);
            }
        }
    }
    // The pattern of the pixel whose tested byte is at `at`. Most inside
    // pixels have their four sides inside, and then no edge: their corners
    // are not read.
    const Pattern& of(const uint8_t* at, ptrdiff_t rowBytes, int32_t step) const {
        uint32_t bits = 0;
        for (int32_t b = 0; b < 4; ++b) bits |= uint32_t(at[kAroundY[b] * rowBytes + kAroundX[b] * step] != 0) << b;
        if (bits == 15) return patterns_[255];
        for (int32_t b = 4; b < 8; ++b) bits |= uint32_t(at[kAroundY[b] * rowBytes + kAroundX[b] * step] != 0) << b;
        return patterns_[bits];
    }

private:
    Pattern patterns_[256];
};

class EdgeWriter {
public:
    EdgeWriter(AreteContour* edges, IndexAretes* map, int32_t width) : edges_(edges), map_(map), width_(width) {}
    void add(int32_t x, int32_t y, int32_t side, const EdgeRef& first, const EdgeRef& second) {
        edges_[count_] = AreteContour{x, y, side, first.x, first.y, first.side, second.x, second.y, second.side};
        SetEntry(map_, width_, x, y, side, int32_t(int64_t(count_) * 9));
        ++count_;
    }
    int32_t count() const { return count_; }

private:
    AreteContour* edges_;
    IndexAretes* map_;
    int32_t width_;
    int32_t count_ = 0;
};

void InteriorPixelEdges(const InteriorEdges::Pattern& p, int32_t x, int32_t y, EdgeWriter& out) {
    auto at = [x, y](const EdgeRef& r) { return EdgeRef{x + r.x, y + r.y, r.side}; };
    for (int32_t side = 0; side < 4; ++side)
        if (p.sides >> side & 1u) out.add(x, y, side, at(p.first[side]), at(p.second[side]));
}

void BorderPixelEdges(const Mask& mask, int32_t x, int32_t y, EdgeWriter& out) {
    for (int32_t side = 0; side < 4; ++side) {
        if (mask.inside(x + kStepX[side], y + kStepY[side])) continue;
        out.add(x, y, side, Neighbour(mask, x, y, side, kFirstEnd[side]), Neighbour(mask, x, y, side, kSecondEnd[side]));
    }
}

static_assert(std::endian::native == std::endian::little, "the word masks below take byte 0 as the low byte");

// The first pixel from x on whose tested byte (at `row`, one every four
// bytes) is not 0, or `width`. Most pixels of a mask are outside: sixteen
// pixels are passed by at each step while one more follows them, so that no
// read leaves the picture.
int32_t NextInside(const uint8_t* row, int32_t x, int32_t width) {
    constexpr uint64_t kLanes = 0x000000FF000000FFull;
    while (x + 16 < width) {
        uint64_t words[8];
        std::memcpy(words, row + size_t(x) * 4, sizeof words);
        uint64_t any = 0;
        for (uint64_t w : words) any |= w;
        if ((any & kLanes) != 0) break;
        x += 16;
    }
    while (x < width && row[size_t(x) * 4] == 0) ++x;
    return x;
}

constexpr InteriorEdges kInterior;

void InteriorPixel(const Mask& mask, const uint8_t* row, ptrdiff_t rowBytes, int32_t x, int32_t y, EdgeWriter& out) {
    const InteriorEdges::Pattern& p = kInterior.of(row + size_t(x) * size_t(mask.step()), rowBytes, mask.step());
    if (p.sides != 0) InteriorPixelEdges(p, x, y, out);
}

// The edges of every inside pixel of row y, from the left; the step-4 scan.
void RowEdges(const Mask& mask, int32_t y, int32_t width, int32_t height, EdgeWriter& out) {
    const uint8_t* row = mask.row(y);
    const ptrdiff_t rowBytes = ptrdiff_t(width) * 4;
    const bool interiorRow = y > 0 && y < height - 1;
    for (int32_t x = NextInside(row, 0, width); x < width; x = NextInside(row, x + 1, width)) {
        if (interiorRow && x > 0 && x < width - 1) InteriorPixel(mask, row, rowBytes, x, y, out);
        else BorderPixelEdges(mask, x, y, out);
    }
}

// Bit 7 of each byte of the result is set where that byte of w is not 0.
constexpr uint64_t NonZeroBytes(uint64_t w) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    return (((w & kLow7) + kLow7) | w) & ~kLow7;
}

uint64_t Word(const uint8_t* at) {
    uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return NonZeroBytes(w);
}

bool OutsideRun(const uint8_t* at) {
    uint64_t words[4];
    std::memcpy(words, at, sizeof words);
    return (words[0] | words[1] | words[2] | words[3]) == 0;
}

// The same on a plane of one byte a pixel. Within the border, only an inside
// pixel with an outside neighbour across a side has edges: eight pixels are
// tested at a step from the five words around them, and a step with none
// costs no more than the reads.
void PlaneRowEdges(const Mask& mask, int32_t y, int32_t width, int32_t height, EdgeWriter& out) {
    const uint8_t* row = mask.row(y);
    if (y == 0 || y == height - 1 || width < 3) {
        for (int32_t x = 0; x < width; ++x)
            if (row[x] != 0) BorderPixelEdges(mask, x, y, out);
        return;
    }
    const ptrdiff_t rowBytes = width;
    const uint8_t *above = row - rowBytes, *below = row + rowBytes;
    if (row[0] != 0) BorderPixelEdges(mask, 0, y, out);
    int32_t x = 1;
    for (; x + 8 <= width - 1; x += 8) {
        // Most of a mask is outside: thirty-two such pixels are passed by at once.
        while (x + 32 <= width - 1 && OutsideRun(row + x)) x += 32;
        if (x + 8 > width - 1) break;
        uint64_t edged = Word(row + x) & ~(Word(row + x - 1) & Word(row + x + 1) & Word(above + x) & Word(below + x));
        for (; edged != 0; edged &= edged - 1)
            InteriorPixel(mask, row, rowBytes, x + std::countr_zero(edged) / 8, y, out);
    }
    for (; x < width - 1; ++x)
        if (row[x] != 0) InteriorPixel(mask, row, rowBytes, x, y, out);
    if (row[width - 1] != 0) BorderPixelEdges(mask, width - 1, y, out);
}

int32_t BuildEdges(const Mask& mask, AreteContour* edges, IndexAretes* map, int32_t width, int32_t height) {
    EdgeWriter out(edges, map, width);
    for (int32_t y = 0; y < height; ++y) {
        if (mask.step() == 1) PlaneRowEdges(mask, y, width, height, out);
        else RowEdges(mask, y, width, height, out);
    }
    return out.count();
}

int32_t Build(const uint8_t* pixels, AreteContour* edges, IndexAretes* map, int32_t width, int32_t height,
              int32_t lane, bool wholeBorderInside) {
    if (width <= 0 || height <= 0) return 0;
    return BuildEdges(Mask(pixels, width, height, 4, lane, wholeBorderInside), edges, map, width, height);
}

// Every border byte of a plane is not 0.
bool PlaneBorderInside(const uint8_t* plane, int32_t width, int32_t height) {
    const size_t w = size_t(width), last = size_t(height - 1) * w;
    for (size_t x = 0; x < w; ++x)
        if (plane[x] == 0 || plane[last + x] == 0) return false;
    for (size_t y = 0; y < size_t(height); ++y)
        if (plane[y * w] == 0 || plane[y * w + w - 1] == 0) return false;
    return true;
}

constexpr int32_t kGreen = 1, kBlue = 0, kAlpha = 3;

// The point of an edge: the midpoint of its pixel side, pixel centres on
// whole numbers, scaled and shifted.
void WritePoint(const AreteContour& e, float scaleX, float scaleY, int32_t offsetX, int32_t offsetY, float* point) {
    double x = e.x, y = e.y;
    switch (e.side) {
    case 0: y -= 0.5; break;
    case 1: x += 0.5; break;
    case 2: y += 0.5; break;
    default: x -= 0.5; break;
    }
    point[0] = float(x / double(scaleX) + double(offsetX));
    point[1] = float(y / double(scaleY) + double(offsetY));
}

} // namespace

extern "C" TW_API int32_t TRACE_GetData(const uint8_t* pixels, AreteContour* edges, IndexAretes* map, int32_t width,
                                        int32_t height, uint8_t* borderFlag) {
    const bool wholeBorder = tw::BordSansNoir(pixels, width, height);
    *borderFlag = wholeBorder ? 1 : 0;
    return Build(pixels, edges, map, width, height, kGreen, wholeBorder);
}

extern "C" TW_API int32_t TRACE_GetDataPlan(const uint8_t* plane, AreteContour* edges, IndexAretes* map,
                                            int32_t width, int32_t height, uint8_t* borderFlag) {
    if (width <= 0 || height <= 0) {
        *borderFlag = 1;
        return 0;
    }
    const bool wholeBorder = PlaneBorderInside(plane, width, height);
    *borderFlag = wholeBorder ? 1 : 0;
    return BuildEdges(Mask(plane, width, height, 1, 0, wholeBorder), edges, map, width, height);
}

extern "C" TW_API int32_t TRACE_DataBordure(const uint8_t* pixels, AreteContour* edges, IndexAretes* map,
                                            int32_t width, int32_t height) {
    return Build(pixels, edges, map, width, height, kBlue, tw::BordSansNoir(pixels, width, height));
}

extern "C" TW_API int32_t TRACE_GetBordureTrans(const uint8_t* pixels, AreteContour* edges, IndexAretes* map,
                                                int32_t width, int32_t height) {
    return Build(pixels, edges, map, width, height, kAlpha, tw::BordOpaque(pixels, width, height));
}

extern "C" TW_API int32_t TRACE_Parcourir(AreteContour* edges, IndexAretes* map, float* points, int32_t maxPoints,
                                          int32_t startEdge, float scaleX, float scaleY, int32_t mapStride,
                                          int32_t offsetX, int32_t offsetY) {
    int32_t* entries = &map->top;
    auto entryOf = [&](int32_t x, int32_t y, int32_t side) -> int32_t& {
        return entries[int64_t(side) + int64_t(mapStride) * y + 4 * int64_t(x)];
    };
    AreteContour* e = &edges[startEdge];
    // A used edge no longer knows its pixel: starting there would write outside
    // the map, so such a walk writes nothing.
    if (maxPoints > 0 && e->x < 0) return 0;
    int32_t i = 0;
    while (i < maxPoints) {
        if (i > 0) {
            // Map entries are record offsets, 9 integers a record.
            int32_t next = entryOf(e->x1, e->y1, e->side1);
            if (next < 0) next = entryOf(e->x2, e->y2, e->side2);
            if (next < 0) break;
            e = &edges[next / 9];
        }
        WritePoint(*e, scaleX, scaleY, offsetX, offsetY, points + 2 * int64_t(i));
        entryOf(e->x, e->y, e->side) = -1;
        e->x = -1;
        ++i;
    }
    return i;
}

#include "vector/border_fill.h"

#include <utility>

namespace border_fill {

namespace {

struct Image {
    std::vector<uint8_t>& px;
    int32_t w;

    uint8_t* At(int32_t x, int32_t y) const { return px.data() + 4 * (size_t(y) * size_t(w) + size_t(x)); }
    bool Bord(int32_t x, int32_t y) const {
        const uint8_t* p = At(x, y);
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    }
    bool Rouge(int32_t x, int32_t y) const {
        const uint8_t* p = At(x, y);
        return p[0] == 0 && p[1] == 0 && p[2] == 255 && p[3] == 255;
    }
    bool Libre(int32_t x, int32_t y) const { return !Bord(x, y) && !Rouge(x, y); }
    void Peindre(int32_t x, int32_t y) const {
        uint8_t* p = At(x, y);
        p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 255;
    }
};

} // namespace

// A scanline fill: each span of a row is painted at once, then the rows
// above and below are searched for free spans under it, so the stack holds
// one seed per span rather than one per pixel.
int64_t RemplirEnRouge(std::vector<uint8_t>& pixels, int32_t w, int32_t h, int32_t x, int32_t y) {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x >= w || y >= h) return 0;
    if (pixels.size() < size_t(w) * size_t(h) * 4) return 0;
    const Image im{pixels, w};
    if (!im.Libre(x, y)) return 0;
    int64_t peints = 0;
    std::vector<std::pair<int32_t, int32_t>> graines{{x, y}};
    while (!graines.empty()) {
        auto [sx, sy] = graines.back();
        graines.pop_back();
        if (!im.Libre(sx, sy)) continue;
        int32_t g = sx, d = sx;
        while (g > 0 && im.Libre(g - 1, sy)) --g;
        while (d < w - 1 && im.Libre(d + 1, sy)) ++d;
        for (int32_t i = g; i <= d; ++i) im.Peindre(i, sy);
        peints += d - g + 1;
        for (int32_t ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool dansSpan = false;
            for (int32_t i = g; i <= d; ++i) {
                const bool libre = im.Libre(i, ny);
                if (libre && !dansSpan) graines.emplace_back(i, ny);
                dansSpan = libre;
            }
        }
    }
    return peints;
}

} // namespace border_fill

// Small pixel-array fixtures for Tarnwick tests: a picture is a vector of
// bytes in blue, green, red, alpha order, rows from the top.
#ifndef TESTS_TARNWICK_PIXELS_H
#define TESTS_TARNWICK_PIXELS_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

struct Bgra {
    uint8_t b, g, r, a;
    bool operator==(const Bgra&) const = default;
};

// Pixels print as b,g,r,a in failure messages.
inline void PrintTo(const Bgra& p, std::ostream* os) {
    *os << int(p.b) << ',' << int(p.g) << ',' << int(p.r) << ',' << int(p.a);
}

struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> bytes;

    Picture(int32_t w, int32_t h, Bgra fill = {0, 0, 0, 255}) : width(w), height(h), bytes(size_t(w) * h * 4) {
        for (int32_t i = 0; i < w * h; ++i) set(i % w, i / w, fill);
    }
    uint8_t* data() { return bytes.data(); }
    Bgra at(int32_t x, int32_t y) const {
        const uint8_t* p = &bytes[(size_t(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int32_t x, int32_t y, Bgra c) {
        uint8_t* p = &bytes[(size_t(y) * width + x) * 4];
        p[0] = c.b; p[1] = c.g; p[2] = c.r; p[3] = c.a;
    }
};

#endif

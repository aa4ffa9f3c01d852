// Thinning of two-tone pictures: eight thinning templates erode shapes towards
// one-pixel lines, then eight pruning templates trim the spurs at their ends.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cstring>

namespace {

// Each pass's 3 x 3 template, rows top to bottom: F foreground, B background,
// '-' not looked at. Passes 1 to 8 thin, 9 to 16 prune.
constexpr const char* kTemplates[16] = {
    "BBB" "-F-" "FFF", "-BB" "FFB" "-F-", "F-B" "FFB" "F-B", "-F-" "FFB" "-BB",
    "FFF" "-F-" "BBB", "-F-" "BFF" "BB-", "B-F" "BFF" "B-F", "BB-" "BFF" "-F-",
    "B--" "BFB" "BBB", "BB-" "BF-" "BBB", "BBB" "BF-" "BB-", "BBB" "BFB" "B--",
    "BBB" "BFB" "--B", "BBB" "-FB" "-BB", "-BB" "-FB" "BBB", "--B" "BFB" "BBB",
};
constexpr int32_t kPasses = 16;

struct Rule {
    int32_t lane;        // byte of the pixel tested: 0 blue, 1 green, 2 red
    uint8_t foreground;  // value of the shapes in that byte
    uint8_t background;
    uint8_t removed[3];  // blue, green, red of a removed pixel
    const uint8_t* mask; // when set, pixels whose mask alpha is 0 stay
};

// A template as byte offsets from the centre's test byte and the values
// expected there, the centre first so that most pixels are rejected at once.
struct CompiledTemplate {
    ptrdiff_t offsets[9];
    uint8_t values[9];
    int32_t cells = 0;
};

CompiledTemplate Compile(const char* cells, const Rule& rule, int32_t width) {
    CompiledTemplate t;
    auto add = [&](int32_t i) {
        if (cells[i] == '-') return;
        const ptrdiff_t dx = i % 3 - 1, dy = i / 3 - 1;
        t.offsets[t.cells] = (dy * width + dx) * 4;
        t.values[t.cells] = cells[i] == 'F' ? rule.foreground : rule.background;
        ++t.cells;
    };
    add(4);
    for (int32_t i = 0; i < 9; ++i)
        if (i != 4) add(i);
    return t;
}

bool Matches(const CompiledTemplate& t, const uint8_t* centre) {
    for (int32_t i = 0; i < t.cells; ++i)
        if (centre[t.offsets[i]] != t.values[i]) return false;
    return true;
}

// One pass: every test reads the copy taken at the pass's start, every
// removal writes the picture.
void RunPass(uint8_t* picture, const uint8_t* copy, int32_t width, int32_t height, const Rule& rule,
             const CompiledTemplate& t, int32_t pass, float rowShare, int32_t* progress) {
    for (int32_t y = 2; y <= height - 3; ++y) {
        for (int32_t x = 2; x <= width - 3; ++x) {
            const size_t i = (size_t(y) * width + x) * 4;
            if (rule.mask && rule.mask[i + 3] == 0) continue;
            if (!Matches(t, copy + i + rule.lane)) continue;
            std::memcpy(picture + i, rule.removed, 3);
        }
        *progress = tw::TruncToInt32((float(625 * (pass - 1)) + rowShare * float(y)) / 100);
    }
}

int32_t Thin(uint8_t* picture, int32_t width, int32_t height, int32_t* progress, const Rule& rule) {
    if (width < 5 || height < 5) return height;
    const size_t bytes = size_t(width) * height * 4;
    tw::Scratch<uint8_t> copy(bytes);
    if (!copy.get()) return TW_OUT_OF_MEMORY;
    const float rowShare = float(10000 / (16 * height));
    for (int32_t pass = 1; pass <= kPasses; ++pass) {
        std::memcpy(copy.get(), picture, bytes);
        RunPass(picture, copy.get(), width, height, rule, Compile(kTemplates[pass - 1], rule, width), pass, rowShare,
                progress);
    }
    return height;
}

} // namespace

extern "C" TW_API int32_t MORPH_Thinning(uint8_t* picture, int32_t width, int32_t height, int32_t* progress) {
    return Thin(picture, width, height, progress, Rule{0, 255, 0, {0, 0, 0}, nullptr});
}

extern "C" TW_API int32_t MORPH_ThinningInverse(uint8_t* picture, int32_t width, int32_t height, int32_t* progress) {
    return Thin(picture, width, height, progress, Rule{1, 0, 255, {255, 255, 255}, nullptr});
}

extern "C" TW_API int32_t MORPH_ThinningJaune(uint8_t* picture, int32_t width, int32_t height, int32_t* progress) {
    return Thin(picture, width, height, progress, Rule{1, 255, 0, {0, 0, 0}, nullptr});
}

extern "C" TW_API int32_t MORPH_ThinningInverseJaune(uint8_t* picture, int32_t width, int32_t height,
                                                     int32_t* progress) {
    return Thin(picture, width, height, progress, Rule{1, 0, 255, {0, 255, 255}, nullptr});
}

extern "C" TW_API int32_t MORPH_ThinningCouleur(uint8_t* picture, const uint8_t*, const uint8_t* mask, int32_t width,
                                                int32_t height, int32_t backgroundRed, int32_t backgroundGreen,
                                                int32_t backgroundBlue, int32_t foregroundRed,
                                                int32_t foregroundGreen, int32_t foregroundBlue, int32_t useMask,
                                                int32_t* progress) {
    const uint8_t background[3] = {uint8_t(backgroundBlue), uint8_t(backgroundGreen), uint8_t(backgroundRed)};
    const uint8_t foreground[3] = {uint8_t(foregroundBlue), uint8_t(foregroundGreen), uint8_t(foregroundRed)};
    // The first byte, blue then green, in which the two colours differ; red otherwise.
    const int32_t lane = foreground[0] != background[0] ? 0 : (foreground[1] != background[1] ? 1 : 2);
    Rule rule{lane, foreground[lane], background[lane], {background[0], background[1], background[2]},
              uint8_t(useMask) != 0 ? mask : nullptr};
    return Thin(picture, width, height, progress, rule);
}

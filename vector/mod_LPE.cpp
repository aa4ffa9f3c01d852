/*
 * Turns a picture into a map of edge strength: grey levels first, an optional 5 x 5 blur, then the
 * steepest rise to a direct neighbour. Gradient works on arrays of its own and writes nothing
 * outside them but the progress counter it is given. CalculerGradient feeds it the shared picture
 * and blur option, keeps the result in a static buffer, then clears ActionEnCours.
 */
#include "vector/mod_LPE.h"

#include "brushes/state_brushes.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "filters/state_filters.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

#include <algorithm>
#include <array>

namespace mod_LPE {

namespace D = mod_Declaration;

namespace {

constexpr std::array<std::array<int32_t, 5>, 5> Noyau{{
    {1, 4, 7, 4, 1},
    {4, 16, 26, 16, 4},
    {7, 26, 41, 26, 7},
    {4, 16, 26, 16, 4},
    {1, 4, 7, 4, 1},
}};
// Sum of the 25 weights (17 + 66 + 107 + 66 + 17); it must follow the table, or the blur would
// lighten or darken flat areas.
constexpr int32_t SommeNoyau = 273;

void Gris(uint8_t* p, int32_t v) { p[0] = p[1] = p[2] = uint8_t(std::clamp(v, 0, 255)); }

// The last gradient the job made. It runs on the worker with buffers of its
// own, so the shared pixel arrays of the user-interface thread stay untouched.
std::vector<uint8_t>& DernierGradient() {
    static std::vector<uint8_t> gradient;
    return gradient;
}

} // namespace

void MemoriserPositionSouris() {
    D::SourisPrecedenteX = vb::CLng(D::SourisX);
    D::SourisPrecedenteY = vb::CLng(D::SourisY);
}

std::vector<uint8_t> Gradient(const QImage& image, bool avecFlou, std::atomic<int32_t>* progression) {
    const int32_t w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint8_t> data(size_t(w) * size_t(h) * 4);
    for (int32_t y = 0; y < h; ++y) std::copy_n(argb.constScanLine(y), size_t(w) * 4, data.data() + size_t(y) * w * 4);
    const auto at = [w](std::vector<uint8_t>& b, int32_t x, int32_t y) { return b.data() + 4 * (size_t(y) * w + x); };
    for (size_t i = 0; i < data.size(); i += 4) {
        // The weights add up to 1000, so white stays 255; pure green gives 180.285, stored as 180.
        const float g = (222.0f * data[i + 2] + 707.0f * data[i + 1] + 71.0f * data[i]) / 1000.0f;
        Gris(&data[i], vb::CLng(std::min(g, 255.0f)));
    }
    // Each pass reads copie and writes data, so no pixel is computed from a neighbour the same
    // pass has already changed.
    std::vector<uint8_t> copie = data;
    const bool flou = avecFlou && w >= 5 && h >= 5;
    if (flou) {
        if (progression) *progression = 0;
        // The kernel reaches two cells each way; the two-pixel frame is skipped and keeps its
        // unblurred grey.
        for (int32_t y = 2; y <= h - 3; ++y) {
            for (int32_t x = 2; x <= w - 3; ++x) {
                int32_t s = 0;
                for (int32_t j = -2; j <= 2; ++j)
                    for (int32_t i = -2; i <= 2; ++i) s += Noyau[size_t(j + 2)][size_t(i + 2)] * at(copie, x + i, y + j)[0];
                Gris(at(data, x, y), vb::CLng(double(s) / SommeNoyau));
            }
            if (progression) *progression = 100 * y / h;
        }
        copie = data;
    }
    for (int32_t y = 1; y <= h - 2; ++y)
        for (int32_t x = 1; x <= w - 2; ++x) {
            const int32_t c = at(copie, x, y)[0];
            // Starting from 0 ignores falls: a centre of 100 with neighbours 90, 130, 110 and 100
            // gives 30, or 40 after the blur's 4/3.
            int32_t m = 0;
            for (auto [dx, dy] : {std::pair{0, -1}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{1, 0}})
                m = std::max(m, at(copie, x + dx, y + dy)[0] - c);
            Gris(at(data, x, y), flou ? vb::CLng(4.0 * m / 3.0) : m);
        }
    return data;
}

void CalculerGradient() {
    DernierGradient() = Gradient(D::curImage, D::AvecFlou.load(), &D::ValeurProgression);
    // Cleared last, once the new gradient is in its buffer.
    D::ActionEnCours = false;
}

void SegmenterLPE() {}

} // namespace mod_LPE

// The conversion of a cut-out selection into one path object: a 1024 x 768
// mask of 1,000 separate 5 x 5 dots inside one large ring (1,001 outlines,
// the ring's two edges), walked, fitted and made into figures; and the
// bitmap vectorisation's run over a 983 x 737 marked picture of the same
// pattern (a fill, a crack walk, fits and one object per region). Each
// beside potrace_trace of the same pattern as a bitmap, default parameters.
// Goal: within 5 times potrace's time.
#include "bench_app.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "vector/mod_DetourageSelection.h"
#include "vector/mod_Selection2Vecteur.h"
#include "vector/mod_Tracing.h"
#include "vector/state_tracing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

#ifdef QB_BENCH_POTRACE
#include <potracelib.h>
#endif

namespace {

namespace D = mod_Declaration;

constexpr int W = 1024, H = 768;
constexpr int LargeurTrace = 983, HauteurTrace = 737;

// 1,000 dots of 5 x 5 on a 40 x 25 grid of pitch 12 in the middle, and a
// ring 10 pixels thick around them, on a w x h picture.
bool MotifDe(int x, int y, int w, int h) {
    const double r = std::hypot(x - w / 2, y - h / 2);
    if (r >= 355 && r <= 365) return true;
    const int gx = x - (w / 2 - 240), gy = y - (h / 2 - 150);
    if (gx < 0 || gy < 0 || gx >= 40 * 12 || gy >= 25 * 12) return false;
    return gx % 12 < 5 && gy % 12 < 5;
}
bool Motif(int x, int y) { return MotifDe(x, y, W, H); }

void PreparerMasque() {
    bench::EnsureGuiApplication();
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetoucheDetourage;
    D::LargeurApercu = D::LargeurMasqueReduit = W;
    D::HauteurApercu = D::HauteurMasqueReduit = H;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = W, D::ImageAffHauteur = H;
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1].Utilise = vb::True;
    D::Objets[1].TypeObjet = 10;
    D::ObjetCourant = 1;
    D::DataMask.assign(size_t(W) * H * 4, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (Motif(x, y)) D::DataMask[4 * (size_t(y) * W + size_t(x))] = 255;
    mod_DetourageSelection::RecalculerContourSelection();
}

void BM_SelectionVersVecteur(benchmark::State& state) {
    PreparerMasque();
    size_t noeuds = 0;
    for (auto _ : state) {
        D::Objets.resize(2);
        mod_Selection2Vecteur::ConvertirSelectionEnVecteur();
        noeuds = D::Objets.back().Noeuds.size();
    }
    state.counters["noeuds"] = double(noeuds);
    D::Objets.clear();
    D::ImageSelection = QImage();
    D::DataMask.clear();
}
BENCHMARK(BM_SelectionVersVecteur)->Unit(benchmark::kMillisecond);

// The marked picture of the pattern: the pattern lit, the rest dark.
QImage ImageMarquee() {
    QImage image(LargeurTrace, HauteurTrace, QImage::Format_ARGB32);
    for (int y = 0; y < HauteurTrace; ++y)
        for (int x = 0; x < LargeurTrace; ++x)
            image.setPixel(x, y, MotifDe(x, y, LargeurTrace, HauteurTrace) ? mod_Tracing::Allume : mod_Tracing::Eteint);
    return image;
}

void BM_TracerImageMarquee(benchmark::State& state) {
    bench::EnsureGuiApplication();
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = LargeurTrace, D::ImageAffHauteur = HauteurTrace;
    D::MiniPointsTrace = 10;
    const QImage marquee = ImageMarquee();
    mod_Tracing::OptionsTrace options;
    options.fin = true;
    options.inverser = false;
    size_t objets = 0;
    for (auto _ : state) {
        // The run uses up the crack records and blackens the region bitmap:
        // each one starts from a fresh marking, outside the timing.
        state.PauseTiming();
        D::Objets.assign(2, ObjetDessin{});
        D::Objets[1].Utilise = vb::True;
        D::Objets[1].TypeObjet = 10;
        D::ObjetCourant = 1;
        D::EtatsCalques.assign(2, vb::True);
        mod_Tracing::sImage = marquee;
        // Already marked: the colour marking keeps the lit pixels lit.
        mod_Tracing::MarquerImage(options, 0xFFFF);
        state.ResumeTiming();
        mod_Tracing::TraitementTracing(options);
        objets = D::Objets.size() - 2;
    }
    state.counters["objets"] = double(objets);
    mod_Tracing::LibererImageTrace();
    mod_Tracing::CopieRegionsTrace = QImage();
    mod_Tracing::AretesTrace = {};
    D::Objets.clear();
}
BENCHMARK(BM_TracerImageMarquee)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_POTRACE
void Potrace(benchmark::State& state, int w, int h) {
    constexpr int bits = int(8 * sizeof(potrace_word));
    const int dy = (w + bits - 1) / bits;
    std::vector<potrace_word> carte(size_t(dy) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (MotifDe(x, y, w, h)) carte[size_t(y) * dy + size_t(x / bits)] |= potrace_word(1) << (bits - 1 - x % bits);
    potrace_bitmap_t bitmap{w, h, dy, carte.data()};
    potrace_param_t* parametres = potrace_param_default();
    for (auto _ : state) {
        potrace_state_t* resultat = potrace_trace(parametres, &bitmap);
        benchmark::DoNotOptimize(resultat);
        potrace_state_free(resultat);
    }
    potrace_param_free(parametres);
}
void BM_PotraceTrace(benchmark::State& state) { Potrace(state, W, H); }
BENCHMARK(BM_PotraceTrace)->Unit(benchmark::kMillisecond);
void BM_PotraceTraceImageMarquee(benchmark::State& state) { Potrace(state, LargeurTrace, HauteurTrace); }
BENCHMARK(BM_PotraceTraceImageMarquee)->Unit(benchmark::kMillisecond);
#endif

} // namespace

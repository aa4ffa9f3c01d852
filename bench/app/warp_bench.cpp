// The warp brush: one push step of radius 50 at strength 3 on a 6000 x 4000
// picture (the kernel, the re-sampling of the buffer region and its write
// into the picture), without presentation and with a 1600 x 1000 canvas
// attached; beside OpenCV's nearest remap of the same region from maps built
// from the same displacement fields.
#include "app/bench_app.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_Warp.h"
#include "brushes/state_brushes.h"
#include "brushes/warp_buffers.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "ui/state_dialogs.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#ifdef QB_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int W = 6000, H = 4000;

void PreparerWarp(bool canevas) {
    bench::EnsureGuiApplication();
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetouchePinceau;
    D::ModePinceau = 6;
    D::ModeWarp = 0;
    D::ForceWarp = 3;
    D::RayonPinceau = 50;
    D::ImageLargeur = W;
    D::ImageHauteur = H;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = W;
    D::ImageAffHauteur = H;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1].TypeObjet = 10;
    D::ObjetCourant = 1;
    D::curImage = QImage(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(D::curImage.scanLine(y));
        for (int x = 0; x < W; ++x) ligne[x] = qRgba(x % 256, y % 256, (x + y) % 256, 255);
    }
    if (canevas)
        D::GraphicsCanvas.Redimensionner(QSize(1600, 1000));
    else
        D::GraphicsCanvas.Liberer();
    mod_Brosse::PreparerTampon(true);
    D::SourisEnfoncee = vb::True;
    D::AngleInitialise = vb::True;
    D::PointWarpX = 3000;
    D::PointWarpY = 2000;
}

// One step, the pointer a pixel right or left of the reference point.
void Pas(int i) {
    D::SourisX = D::PointWarpX + ((i & 1) ? -1.0f : 1.0f);
    D::SourisY = D::PointWarpY;
    mod_Warp::AppliquerWarp();
}

void BM_WarpPushStep(benchmark::State& state) {
    PreparerWarp(state.range(0) != 0);
    std::vector<double> durees;
    int i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Pas(i++);
        durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(durees.begin(), durees.end());
    if (!durees.empty()) state.counters["p99_ms"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
    benchmark::DoNotOptimize(D::curImage.constBits());
}
BENCHMARK(BM_WarpPushStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef QB_BENCH_OPENCV
// The anchor: the same buffer region re-sampled by OpenCV from maps of the
// same fields (nearest), written back into the picture.
void BM_WarpRemapAnchor(benchmark::State& state) {
    PreparerWarp(false);
    for (int i = 0; i < 50; ++i) Pas(i);
    const warp_buffers::Geometrie g = warp_buffers::Calculer();
    const int gauche = 3000 - g.demiCote, haut = 2000 - g.demiCote;
    cv::Mat source(H, W, CV_8UC4, D::DataWarp.data());
    cv::Mat image(H, W, CV_8UC4, D::curImage.bits(), size_t(D::curImage.bytesPerLine()));
    cv::Mat carteX(g.hauteur, g.largeur, CV_32FC1), carteY(g.hauteur, g.largeur, CV_32FC1);
    cv::Mat region(g.hauteur, g.largeur, CV_8UC4);
    for (auto _ : state) {
        for (int y = 0; y < g.hauteur; ++y)
            for (int x = 0; x < g.largeur; ++x) {
                const size_t n = size_t(haut + y) * W + size_t(gauche + x);
                carteX.at<float>(y, x) = float(gauche + x) + D::DeplacementX[n];
                carteY.at<float>(y, x) = float(haut + y) + D::DeplacementY[n];
            }
        cv::remap(source, region, carteX, carteY, cv::INTER_NEAREST, cv::BORDER_TRANSPARENT);
        region.copyTo(image(cv::Rect(gauche, haut, g.largeur, g.hauteur)));
        benchmark::DoNotOptimize(image.data);
    }
}
BENCHMARK(BM_WarpRemapAnchor)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

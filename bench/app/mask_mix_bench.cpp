// The full mix pass of the mask filter on a 6000 x 4000 picture (the copies
// of the pass, the mix through the mask, the redraw), beside OpenCV blending
// the same two pictures with the same per-pixel weights; the linear gradient
// mask of the whole picture, made pixel by pixel. One thread.
#include "app/bench_app.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/mask/mask_gradients.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"
#include "document/mod_UndoRedoImage.h"

#include <benchmark/benchmark.h>

#include <vector>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int32_t W = bench::kWidth, H = bench::kHeight;

// The untouched picture, a filtered one (its inverse) and a mask of its own grey.
void PreparerPasse() {
    bench::EnsureGuiApplication();
    TW_SetThreadCount(1);
    D::ImageLargeur = W, D::ImageHauteur = H;
    D::DataRoot = bench::MakePicture();
    D::DataRoot.push_back(0);
    D::DataCopie = D::DataRoot;
    FA_Inverser(D::DataCopie.data(), W, H);
    D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, W, H);
    D::MaskImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, W, H);
    D::NiveauFiltreMasque = 0;
    D::MasqueVisible = D::ApercuRapide = vb::False;
}

void BM_AppliquerMasque(benchmark::State& state) {
    PreparerPasse();
    for (auto _ : state) {
        mod_Mask::AppliquerMasque();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
    bench::ReportMegapixels(state);
    D::curImage = D::MaskImage = QImage();
    D::DataRoot.clear(), D::DataCopie.clear();
}
BENCHMARK(BM_AppliquerMasque)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The anchor: the same mix as weights, untouched x (1 - m) + filtered x m.
void BM_CvBlendLinearAnchor(benchmark::State& state) {
    cv::setNumThreads(1);
    std::vector<uint8_t> intact = bench::MakePicture(), filtre = intact, sortie(intact.size());
    FA_Inverser(filtre.data(), W, H);
    cv::Mat a(H, W, CV_8UC4, intact.data()), b(H, W, CV_8UC4, filtre.data()), dst(H, W, CV_8UC4, sortie.data());
    cv::Mat poidsA(H, W, CV_32FC1), poidsB(H, W, CV_32FC1);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            const uint8_t* p = &intact[(size_t(y) * W + x) * 4];
            const float m = float((p[0] + p[1] + p[2]) / 3) / 255.0f;
            poidsB.at<float>(y, x) = m;
            poidsA.at<float>(y, x) = 1.0f - m;
        }
    for (auto _ : state) {
        cv::blendLinear(a, b, poidsA, poidsB, dst);
        benchmark::DoNotOptimize(dst.data);
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_CvBlendLinearAnchor)->Unit(benchmark::kMillisecond);
#endif

// The linear gradient mask of a 6000 x 4000 picture whose outline covers it,
// one intermediate point, on the long axis of a zoomed-out view.
void BM_MasqueLineaire(benchmark::State& state) {
    bench::EnsureGuiApplication();
    namespace G = mask_gradients;
    G::Lineaire l;
    l.p1 = {500, 1000};
    l.p2 = {5500, 3000};
    l.points = 1;
    l.demiLongueur = 9600;
    QPainterPath contour;
    contour.addRect(0, 0, W, H);
    for (auto _ : state) benchmark::DoNotOptimize(G::MasqueLineaire(l, QSize(W, H), QTransform(), contour));
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_MasqueLineaire)->Unit(benchmark::kMillisecond);

} // namespace

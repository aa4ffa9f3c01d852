// The blend of a layer into a 6000 x 4000 picture: the whole overlay pass
// (the copies of the pass, the routine, the redraw) in RGB and through the
// CIELAB tables, beside the routine alone and beside OpenCV mixing the same
// two pictures. One thread.
#include "app/bench_app.h"
#include "bench_canvas.h"
#include "platform/gdip_path.h"
#include "platform/large_tables.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"

#include <benchmark/benchmark.h>

#include <vector>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int32_t W = bench::kWidth, H = bench::kHeight;

// The layer: the picture inverted.
std::vector<uint8_t> Calque() {
    std::vector<uint8_t> calque = bench::MakePicture();
    FA_Inverser(calque.data(), W, H);
    return calque;
}

void PreparerFusion(bool rvb) {
    bench::EnsureGuiApplication();
    TW_SetThreadCount(1);
    D::ImageLargeur = W, D::ImageHauteur = H;
    D::DataRoot = bench::MakePicture();
    D::DataRoot.push_back(0);
    D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, W, H);
    D::FusionImage = mod_UndoRedoImage::ImagePixels(Calque(), W, H);
    D::FusionTexture = QBrush(D::FusionImage);
    D::TableGammaFixe2.assign(10002, 0);
    int32_t progression = 0;
    FA_SetDataGammaFixe(D::TableGammaFixe2.data(), 2, &progression);
    D::TypeFusion = 1;
    D::FusionIncrustationLab = 0;
    D::FusionOption2 = vb::ToBool16(rvb);
    D::NiveauFusion = 2;
    if (rvb || !D::TableL.empty()) return;
    // Sized as the program's table loader sizes them.
    for (auto* t : {&D::TableL, &D::TableA, &D::TableB}) qb::DimensionnerGrandeTable(*t, 16777218);
    for (auto* t : {&D::TableRouge, &D::TableVert, &D::TableBleu}) qb::DimensionnerGrandeTable(*t, 31712227);
    FA_SetDataLab(D::TableL.data(), D::TableA.data(), D::TableB.data(), &progression);
    FA_SetDataRGB(D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), &progression);
}

void Liberer() {
    D::curImage = D::FusionImage = QImage();
    D::FusionTexture = QBrush();
    D::DataRoot.clear();
    D::TypeFusion = 0;
}

void Passe(benchmark::State& state, bool rvb) {
    PreparerFusion(rvb);
    for (auto _ : state) {
        D::ActionEnCours = true;
        mod_Fusion::AppliquerFusion();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
    bench::ReportMegapixels(state);
    Liberer();
}

void BM_AppliquerFusionIncrustationRVB(benchmark::State& state) { Passe(state, true); }
BENCHMARK(BM_AppliquerFusionIncrustationRVB)->Unit(benchmark::kMillisecond);

void BM_AppliquerFusionIncrustationLab(benchmark::State& state) { Passe(state, false); }
BENCHMARK(BM_AppliquerFusionIncrustationLab)->Unit(benchmark::kMillisecond);

// The routine alone on the same buffers.
void BM_RE_IncrustrationSeule(benchmark::State& state) {
    PreparerFusion(true);
    const std::vector<uint8_t> calque = Calque();
    std::vector<uint8_t> sortie(D::DataRoot.begin(), D::DataRoot.end() - 1), selection(4, 0);
    int32_t progression = 0;
    for (auto _ : state) {
        RE_Incrustration(sortie.data(), calque.data(), D::DataRoot.data(), D::TableGammaFixe2.data(),
                         selection.data(), W, H, 0, W, 0, H, 0, 0, &progression);
        benchmark::DoNotOptimize(sortie.data());
    }
    bench::ReportMegapixels(state);
    Liberer();
}
BENCHMARK(BM_RE_IncrustrationSeule)->Unit(benchmark::kMillisecond);

// The layer overlay of layer editing on a 1920 x 1080 canvas: the cached
// view, the object filled with the ground and the picture-sized layer at the
// preview scale, the frame, the presentation.
void BM_DessinerFusion(benchmark::State& state) {
    PreparerFusion(true);
    bench::PreparerCanevasBlanc(QSize(1920, 1080));
    ObjetDessin objet;
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddRectangle(QRectF(100, 100, 1500, 1000));
    objet.Chemin = chemin;
    const double reduite = 1500.0 / (W * mod_PreparationFinir::EchelleReduite(W, H, 0.7));
    objet.MatriceTexture = std::make_shared<QTransform>(QTransform::fromScale(reduite, reduite).translate(
        100 / reduite, 100 / reduite));
    D::Objets.push_back(objet);
    D::ObjetCourant = 1;
    for (auto _ : state) mod_Fusion::DessinerFusion();
    bench::ReportMegapixels(state, 1920, 1080);
    bench::LibererCanevas();
    D::ObjetCourant = 0;
    Liberer();
}
BENCHMARK(BM_DessinerFusion)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The anchor: the same two pictures mixed half and half.
void BM_CvAddWeightedAnchor(benchmark::State& state) {
    cv::setNumThreads(1);
    std::vector<uint8_t> image = bench::MakePicture(), calque = Calque(), sortie(image.size());
    cv::Mat a(H, W, CV_8UC4, image.data()), b(H, W, CV_8UC4, calque.data()), dst(H, W, CV_8UC4, sortie.data());
    for (auto _ : state) {
        cv::addWeighted(a, 0.5, b, 0.5, 0, dst);
        benchmark::DoNotOptimize(dst.data);
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_CvAddWeightedAnchor)->Unit(benchmark::kMillisecond);
#endif

} // namespace

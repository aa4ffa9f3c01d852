// One move of the mask brush on a 6000 x 4000 picture: a 100-unit segment
// stamped into the working mask, its rectangle mixed again and the brushed
// region redrawn, beside OpenCV blending the same rectangle with the same
// per-pixel weights. One thread.
#include "app/bench_app.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/mask/mask_stamp.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"
#include "document/mod_UndoRedoImage.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <memory>
#include <vector>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int32_t W = bench::kWidth, H = bench::kHeight;
constexpr int32_t kDiametre = 40;
// The segment, in canvas pixels at zoom 1, and the rectangle it mixes.
constexpr int32_t kX0 = 3000, kY0 = 2000, kLongueur = 100;

// A soft round tip: white, alpha falling from the centre.
QBrush Pointe() {
    QImage pointe(kDiametre, kDiametre, QImage::Format_ARGB32);
    pointe.fill(Qt::transparent);
    QPainter p(&pointe);
    QRadialGradient g(QPointF(kDiametre / 2.0, kDiametre / 2.0), kDiametre / 2.0);
    g.setColorAt(0, QColor(255, 255, 255, 255));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(pointe.rect(), g);
    return QBrush(pointe);
}

void PreparerTrait() {
    bench::EnsureGuiApplication();
    TW_SetThreadCount(1);
    mod_Tracer::RedimensionnerCanvas(QSize(1920, 1080));
    D::ImageLargeur = W, D::ImageHauteur = H;
    D::DataRoot = bench::MakePicture();
    D::DataRoot.push_back(0);
    D::DataCopie = D::DataRoot;
    FA_Inverser(D::DataCopie.data(), W, H);
    D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, W, H);
    D::curImageBlanche = QImage(W, H, QImage::Format_ARGB32);
    D::curImageBlanche.fill(qRgb(0, 0, 0));
    D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
    D::VueEnCache = QImage(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    D::VueEnCache.fill(Qt::gray);
    D::Objets.assign(2, ObjetDessin{});
    D::ObjetCourant = 1;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = W, D::ImageAffHauteur = H;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::MatriceInverse = std::make_shared<QTransform>();
    D::TaillePinceau = kDiametre;
    D::TexturePointe = Pointe();
    D::NiveauFiltreMasque = 0;
    D::MasqueVisible = vb::False;
    D::SourisEnfoncee = vb::True;
}

void FinirTrait() {
    D::curImageBlancheGraphics.reset();
    D::curImage = D::curImageBlanche = D::VueEnCache = QImage();
    D::DataRoot.clear(), D::DataCopie.clear();
    D::Objets.clear();
    D::ObjetCourant = 0;
    D::TexturePointe = QBrush();
    D::SourisEnfoncee = vb::False;
    mod_Tracer::RedimensionnerCanvas(QSize());
}

void BM_PeindreMasque(benchmark::State& state) {
    PreparerTrait();
    for (auto _ : state) {
        D::SourisPrecedenteX = kX0;
        D::SourisPrecedenteY = kY0;
        D::SourisX = float(kX0 + kLongueur);
        D::SourisY = float(kY0);
        mod_Mask::PeindreMasque();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
    FinirTrait();
}
BENCHMARK(BM_PeindreMasque)->Unit(benchmark::kMicrosecond);

// The step's stamps alone: the soft tip composited 25 times, 4 pixels apart,
// onto an opaque grey mask.
void BM_TamponsMasque(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QImage masque(W, H, QImage::Format_ARGB32);
    masque.fill(qRgb(90, 90, 90));
    const QImage pointe = Pointe().textureImage();
    for (auto _ : state) {
        for (int32_t k = 0; k < 25; ++k)
            mask_stamp::Tamponner(masque, pointe, QRectF(kX0 - kDiametre / 2 + 4 * k, kY0 - kDiametre / 2, kDiametre,
                                                         kDiametre), 1, 1);
        benchmark::DoNotOptimize(masque.constBits());
    }
}
BENCHMARK(BM_TamponsMasque)->Unit(benchmark::kMicrosecond);

#ifdef QB_BENCH_OPENCV
// The anchor: the move's rectangle (the segment plus 1.1 half-diameters each
// side) blended as untouched x (1 - m) + filtered x m.
void BM_CvBlendLinearRectangleAnchor(benchmark::State& state) {
    cv::setNumThreads(1);
    std::vector<uint8_t> intact = bench::MakePicture(), filtre = intact, sortie(intact.size());
    FA_Inverser(filtre.data(), W, H);
    const int32_t marge = int32_t(kDiametre * 0.55 + 0.5);
    const cv::Rect rect(kX0 - marge, kY0 - marge, kLongueur + 2 * marge, 2 * marge);
    cv::Mat a(H, W, CV_8UC4, intact.data()), b(H, W, CV_8UC4, filtre.data()), dst(H, W, CV_8UC4, sortie.data());
    cv::Mat poidsA(rect.height, rect.width, CV_32FC1, cv::Scalar(0.5f)), poidsB(rect.height, rect.width, CV_32FC1,
                                                                            cv::Scalar(0.5f));
    cv::Mat ra = a(rect), rb = b(rect), rd = dst(rect);
    for (auto _ : state) {
        cv::blendLinear(ra, rb, poidsA, poidsB, rd);
        benchmark::DoNotOptimize(rd.data);
    }
}
BENCHMARK(BM_CvBlendLinearRectangleAnchor)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

// Picture retouching: the raster view of a 4000 x 3000 working picture on a
// 1920 x 1080 canvas (cached view, picture clipped to its outline, presented),
// beside its anchor, one QPainter::drawImage of the same picture into the
// same buffer; and the reduced preview copies of that picture (819 x 614),
// beside OpenCV's area resize of the same pixels when OpenCV is there.
#include "app/bench_app.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#ifdef QB_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

constexpr int kLargeur = 4000, kHauteur = 3000;
const QSize kCanvas(1920, 1080);
// The picture fits the canvas height: 1440 x 1080.
const QRectF kCible(0, 0, 1440, 1080);

QImage Photo() {
    QImage image(kLargeur, kHauteur, QImage::Format_ARGB32);
    for (int y = 0; y < kHauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Red, green and blue wrap at 256: at x = 40, red is 280 & 255 = 24. Alpha stays 255, so
        // the whole picture is opaque.
        for (int x = 0; x < kLargeur; ++x) ligne[x] = qRgba((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255, 255);
    }
    return image;
}

// Fills the global state of the raster view before the redraw is timed: one object with its
// outline, the working picture and the cached view. The application object comes first, as Qt
// needs it before graphics resources are made.
void PreparerVue() {
    bench::EnsureGuiApplication();
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(kCanvas);
    // Slot 0 stays a default object and slot 1 carries the picture, matching ObjetCourant = 1
    // below. The reference o holds only while the vector is not resized.
    D::Objets.assign(2, ObjetDessin{});
    ObjetDessin& o = D::Objets[1];
    o.TypeObjet = 10;
    o.Utilise = o.Visible = vb::True;
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddRectangle(kCible);
    o.Chemin = chemin;
    o.Matrice = std::make_shared<QTransform>();
    D::ObjetCourant = 1;
    D::ModeOutil = OutilRetouche;
    D::SousModeOutil = RetouchePinceau;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::RetoucheActive = vb::True;
    D::LimiterAuContour = vb::True;
    D::curImage = Photo();
    D::ImageLargeur = kLargeur;
    D::ImageHauteur = kHauteur;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = int32_t(kCible.width());
    D::ImageAffHauteur = int32_t(kCible.height());
    // Picture pixels per displayed pixel: 4000 / 1440 = 2.78. The height gives the same, 3000 /
    // 1080, so one value serves both axes; a kCible of other proportions would need two.
    D::EchelleImageX = D::EchelleImageY = float(kLargeur) / float(kCible.width());
    QImage cache(kCanvas, QImage::Format_ARGB32_Premultiplied);
    cache.fill(QColor(40, 40, 40));
    D::VueEnCache = cache;
}

void BM_RedessinerImage4000x3000(benchmark::State& state) {
    PreparerVue();
    for (auto _ : state) mod_Tracer::RedessinerImage();
    // The globals outlive this function; emptying curImage drops its hold on 48,000,000 bytes
    // before the next benchmark runs.
    D::curImage = QImage();
    D::RetoucheActive = vb::False;
}
BENCHMARK(BM_RedessinerImage4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The anchor: the same picture into a buffer of the back buffer's size and
// format, with the canvas's smooth scaling.
void BM_DrawImageQPainter4000x3000(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const QImage photo = Photo();
    QImage tampon(kCanvas, QImage::Format_ARGB32_Premultiplied);
    tampon.fill(Qt::white);
    for (auto _ : state) {
        // The painter is opened and ended in each iteration, so its set-up counts in the time and
        // no painter is active on the buffer when its bits are read.
        QPainter p(&tampon);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(kCible, photo);
        p.end();
        benchmark::DoNotOptimize(tampon.constBits());
    }
}
BENCHMARK(BM_DrawImageQPainter4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CreerImagesReduites4000x3000(benchmark::State& state) {
    bench::EnsureGuiApplication();
    D::SousModeOutil = RetoucheFiltre;
    D::ResolutionAffichage = 1;
    D::DiagonaleAffichage = 1280;
    D::ImageLargeur = kLargeur;
    D::ImageHauteur = kHauteur;
    D::curImageRoot = Photo();
    for (auto _ : state) {
        mod_PreparationFinir::CreerImagesReduites();
        benchmark::DoNotOptimize(D::sImage.constBits());
    }
    // Reported so that the width made here can be compared with the 819 written into the OpenCV
    // benchmark. It has to be read before the next line empties sImage.
    state.counters["largeur"] = D::sImage.width();
    D::curImageRoot = D::sImage = D::sImageRoot = QImage();
    D::sData.clear();
}
BENCHMARK(BM_CreerImagesReduites4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QB_BENCH_OPENCV
void BM_CvResizeInterArea4000x3000(benchmark::State& state) {
    QImage photo = Photo();
    // The Mat wraps the QImage's pixels without copying them, so photo must outlive source. The
    // row length in bytes is passed along because QImage sets its own.
    const cv::Mat source(kHauteur, kLargeur, CV_8UC4, photo.bits(), size_t(photo.bytesPerLine()));
    // Declared outside the loop: the first resize allocates it, and later ones, with the same size
    // and type, reuse the memory.
    cv::Mat reduite;
    for (auto _ : state) {
        cv::resize(source, reduite, cv::Size(819, 614), 0, 0, cv::INTER_AREA);
        benchmark::DoNotOptimize(reduite.data);
    }
}
BENCHMARK(BM_CvResizeInterArea4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

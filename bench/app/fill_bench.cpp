// Fill brushes: the ellipse gradient rebuilt on every handle move, beside Qt's
// own radial gradient filling the same frame; the composition of the colour
// and transparency layers, beside OpenCV copying the alpha channel. A frame of
// 1000 x 800.
#include "app/bench_app.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "platform/gdip_path.h"
#include "ui/mod_Fill.h"

#include <QPainter>
#include <QRadialGradient>
#include <benchmark/benchmark.h>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

namespace D = mod_Declaration;
// Both are even, so the integer halves used below are exact: the centre is (500, 400).
constexpr int W = 1000, H = 800;

void PreparerObjet(uint8_t genre, uint8_t mode) {
    bench::EnsureGuiApplication();
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Largeur = W;
    o.Hauteur = H;
    o.Chemin = std::make_shared<qb::GdipPath>();
    o.Chemin->AddRectangle(QRectF(0, 0, W, H));
    o.TypeRemplissage = genre;
    o.ModeTransparence = mode;
    // Opaque red first and opaque blue last, as ARGB. The casts keep the bits of values too large
    // for a signed 32-bit integer: 0xFFFF0000 becomes -65536.
    o.CouleursRemplissage = {int32_t(0xFFFF0000), 0, 0, 0, 0, 0, int32_t(0xFF0000FF)};
    // Middle of the right edge, centre and middle of the top edge: half axes of 500 and 400, so
    // the ellipse touches all four sides of the frame.
    o.CadreRemplissage = {PointF{W, H / 2}, PointF{W / 2, H / 2}, PointF{W / 2, 0}};
    o.CentreRemplissage = PointF{W / 2, H / 2};
    o.CadreTransparence = o.CadreRemplissage;
    o.CentreTransparence = o.CentreRemplissage;
    // Replacing the whole list also drops the object, and with it the brush, that an earlier
    // benchmark left in slot 1.
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1] = o;
    D::ObjetCourant = 1;
    D::EcranRefLargeur = 1920;
    D::Zoom = 1;
}

void BM_GradientEllipse(benchmark::State& state) {
    PreparerObjet(3, 0);
    for (auto _ : state) {
        mod_Fill::CreerBrushRemplissage();
        benchmark::DoNotOptimize(D::Objets[1].Brosse);
    }
}
// Process CPU time adds up the work of all threads, not just the calling one; the Qt anchor is
// measured the same way, so the two figures compare.
BENCHMARK(BM_GradientEllipse)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The anchor: a radial gradient filling a picture of the frame with QPainter.
void BM_QRadialGradientAnchor(benchmark::State& state) {
    bench::EnsureGuiApplication();
    for (auto _ : state) {
        QImage image(W, H, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        QRadialGradient gradient(QPointF(W / 2, H / 2), W / 2.0);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        QPainterPath chemin;
        chemin.addRect(0, 0, W, H);
        g.fillPath(chemin, gradient);
        // Ending the painter first lets the brush share the pixels: a QImage copied while it is
        // being painted on is duplicated in full, here 3.2 MB.
        g.end();
        benchmark::DoNotOptimize(QBrush(image));
    }
}
BENCHMARK(BM_QRadialGradientAnchor)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Colour layer in opaque blue, transparency layer in white at alpha 64, about a quarter opaque.
void PreparerCalques() {
    PreparerObjet(3, 2);
    D::oImage = QImage(W, H, QImage::Format_ARGB32);
    D::oImage.fill(QColor(0, 0, 255, 255));
    D::oImageRoot = QImage(W, H, QImage::Format_ARGB32);
    D::oImageRoot.fill(QColor(255, 255, 255, 64));
}

// The layers are filled once, before the timing, and are not reset between passes.
void BM_CombinerTransparenceGradient(benchmark::State& state) {
    PreparerCalques();
    for (auto _ : state) {
        mod_Fill::CombinerTransparenceGradient();
        benchmark::DoNotOptimize(D::Objets[1].Brosse);
    }
}
BENCHMARK(BM_CombinerTransparenceGradient)->Unit(benchmark::kMicrosecond);

#ifdef QB_BENCH_OPENCV
// The anchor: OpenCV copies the alpha channel of one picture into the other.
void BM_MixChannelsAnchor(benchmark::State& state) {
    PreparerCalques();
    // Both matrices wrap the pixels of the QImages without a copy, with bytesPerLine as row step,
    // so the images must stay alive and keep their buffers during the loop.
    cv::Mat couleur(H, W, CV_8UC4, D::oImage.bits(), size_t(D::oImage.bytesPerLine()));
    cv::Mat alpha(H, W, CV_8UC4, D::oImageRoot.bits(), size_t(D::oImageRoot.bytesPerLine()));
    // Channel 3 goes to channel 3: on a little-endian machine ARGB32 lies in memory as B, G, R, A.
    // A blue pixel 0xFF0000FF becomes 0x400000FF.
    const int paire[] = {3, 3};
    for (auto _ : state) {
        cv::mixChannels(&alpha, 1, &couleur, 1, paire, 1);
        benchmark::DoNotOptimize(couleur.data);
    }
}
BENCHMARK(BM_MixChannelsAnchor)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

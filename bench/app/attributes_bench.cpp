// One pass of a picture's adjustments, as a slider drag of the attributes
// pane runs it on the reduced copy (1024 x 768): the colour matrix of the
// object's seven values, beside OpenCV's cv::transform with the same 4 x 4
// matrix and offsets in the same run.
#include "document/ObjetDessin.h"
#include "vector/mod_Texture.h"

#include <QImage>
#include <benchmark/benchmark.h>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

constexpr int W = 1024, H = 768;

QImage Copie() {
    QImage image(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        auto* p = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < W; ++x) p[x] = qRgba(x & 255, y & 255, (x + y) & 255, 255);
    }
    return image;
}

mod_Texture::Matrice5x5 Matrice() {
    ObjetDessin o;
    o.Opacite = 230;
    o.Contraste = 300;
    o.Saturation = 400;
    o.Brillance = 20;
    o.AjustementRouge = 10;
    o.AjustementVert = -5;
    o.AjustementBleu = 0;
    return mod_Texture::MatriceCouleurs(o);
}

void BM_PasseReglagesImage(benchmark::State& state) {
    const QImage source = Copie();
    const auto m = Matrice();
    for (auto _ : state) {
        QImage image = source.copy();
        mod_Texture::AppliquerMatriceCouleurs(image, m);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PasseReglagesImage)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The anchor: the same copy and the same matrix through cv::transform (the
// pixels are B, G, R, A in memory; the offsets in bytes).
void BM_TransformAnchor(benchmark::State& state) {
    const QImage source = Copie();
    const auto m = Matrice();
    cv::Matx<float, 4, 5> t;
    const int canal[4] = {2, 1, 0, 3}; // memory order B, G, R, A -> matrix R, G, B, A
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) t(i, j) = m[size_t(canal[j])][size_t(canal[i])];
        t(i, 4) = m[4][size_t(canal[i])] * 255.0f;
    }
    for (auto _ : state) {
        QImage image = source.copy();
        cv::Mat mat(H, W, CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
        cv::transform(mat, mat, t);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TransformAnchor)->Unit(benchmark::kMillisecond);
#endif

} // namespace

// One pass of a picture's adjustments, as a slider drag of the attributes
// pane runs it on the reduced copy (1024 x 768): the colour matrix of the
// object's seven values, beside OpenCV's cv::transform with the same 4 x 4
// matrix and offsets in the same run. And one preview of the transparency
// profile dialog over the same copy, beside the bare gradient routine.
#include "document/ObjetDessin.h"
#include "filters/mod_GradientImage.h"
#include "tarnwick/tarnwick.h"
#include "vector/mod_Texture.h"

#include <QImage>
#include <array>
#include <benchmark/benchmark.h>
#include <vector>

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

// A linear gradient across the copy with a profile bent below the identity.
mod_GradientImage::SourceApercu SourceGradient() {
    mod_GradientImage::SourceApercu s;
    s.travail = Copie();
    s.intacte = Copie();
    s.largeur = W;
    s.hauteur = H;
    s.x0 = 0;
    s.y0 = H / 2.0f;
    s.dx = W;
    s.dy = 0;
    s.longueur = W;
    return s;
}

std::array<uint8_t, 256> ProfilCourbe() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[size_t(i)] = uint8_t(i * i / 255);
    return p;
}

// One preview of a profile drag: the working pictures read, the gradient
// made and handed back as a picture.
void BM_ApercuGradient(benchmark::State& state) {
    const mod_GradientImage::SourceApercu s = SourceGradient();
    const auto profil = ProfilCourbe();
    for (auto _ : state) {
        QImage image = mod_GradientImage::ApercuGradient(s, profil);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ApercuGradient)->Unit(benchmark::kMillisecond);

// The anchor: the bare routine over buffers made once, in place.
void BM_ApercuGradientAnchor(benchmark::State& state) {
    const QImage source = Copie();
    std::vector<uint8_t> pixels(source.constBits(), source.constBits() + source.sizeInBytes());
    const std::vector<uint8_t> intacts = pixels;
    const auto profil = ProfilCourbe();
    for (auto _ : state) {
        TRA_ImageLineaire(pixels.data(), intacts.data(), profil.data(), 0, W, H, 0.0f, H / 2.0f, 0.0f, 1.0f / W, 0.0f);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_ApercuGradientAnchor)->Unit(benchmark::kMillisecond);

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

// The morphology workbench's Sobel (both passes, with the frame's copies of
// the working picture) and its square alpha dilation on a 6000 x 4000
// picture, each timed beside OpenCV doing the same work on one thread.
#include "app/bench_app.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "filters/morphology/mod_Morphologie.h"
#include "filters/morphology/noyaux_morphologie.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;

constexpr int W = 6000, H = 4000;

QImage Motif() {
    QImage image(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < W; ++x)
            ligne[x] = qRgba((x * 7 + y) % 256, (x + y * 3) % 256, (x * y) % 251, ((x / 40 + y / 40) % 3) ? 255 : 0);
    }
    return image;
}

// The working picture of a pixel edit held by the page's only object.
void PreparerEdition() {
    bench::EnsureGuiApplication();
    static const QImage motif = Motif();
    D::curImage = motif.copy();
    D::ImageLargeur = W, D::ImageHauteur = H;
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1].Largeur = W, D::Objets[1].Hauteur = H;
    D::ObjetCourant = 1;
    D::Zoom = 1;
}

void BM_MorphologieSobel(benchmark::State& state) {
    PreparerEdition();
    for (auto _ : state) {
        mod_Morphologie::Sobel();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
}
BENCHMARK(BM_MorphologieSobel)->Unit(benchmark::kMillisecond);

// The core over a separate copy (the frame gives it the working buffer
// as its own copy: see below).
void BM_MorphologieDilatation8CopieSeparee(benchmark::State& state) {
    PreparerEdition();
    std::vector<uint8_t> copie(size_t(W) * H * 4), data(size_t(W) * H * 4);
    std::memcpy(copie.data(), D::curImage.constBits(), copie.size());
    // The dilation only ever writes 255: running it again over its own
    // result does the same work.
    data = copie;
    for (auto _ : state) {
        noyaux_morphologie::Dilatation8(W, H, copie.data(), data.data());
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_MorphologieDilatation8CopieSeparee)->Unit(benchmark::kMillisecond);

// The call the frame makes: the working buffer serves as its own copy. The
// picture is put back after each run, outside the timing, so that every run
// dilates the same picture.
void BM_MorphologieDilatation8(benchmark::State& state) {
    PreparerEdition();
    std::vector<uint8_t> image(size_t(W) * H * 4);
    std::memcpy(image.data(), D::curImage.constBits(), image.size());
    std::vector<uint8_t> data = image;
    for (auto _ : state) {
        noyaux_morphologie::Dilatation8(W, H, data.data(), data.data());
        benchmark::DoNotOptimize(data.data());
        state.PauseTiming();
        std::memcpy(data.data(), image.data(), image.size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MorphologieDilatation8)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The anchors: OpenCV's two 3 x 3 convolutions on the same BGRA picture, and
// its 3 x 3 dilation of the alpha plane, on one thread.
void BM_SobelAnchor(benchmark::State& state) {
    PreparerEdition();
    cv::setNumThreads(1);
    cv::Mat image(H, W, CV_8UC4, D::curImage.bits(), size_t(D::curImage.bytesPerLine()));
    const cv::Mat kx = (cv::Mat_<float>(3, 3) << -1, 0, 1, -2, 0, 2, -1, 0, 1);
    const cv::Mat ky = (cv::Mat_<float>(3, 3) << -1, -2, -1, 0, 0, 0, 1, 2, 1);
    cv::Mat premier, second;
    for (auto _ : state) {
        cv::filter2D(image, premier, -1, kx);
        cv::filter2D(premier, second, -1, ky);
        benchmark::DoNotOptimize(second.data);
    }
}
BENCHMARK(BM_SobelAnchor)->Unit(benchmark::kMillisecond);

void BM_Dilatation8Anchor(benchmark::State& state) {
    PreparerEdition();
    cv::setNumThreads(1);
    cv::Mat image(H, W, CV_8UC4, D::curImage.bits(), size_t(D::curImage.bytesPerLine()));
    cv::Mat alpha;
    cv::extractChannel(image, alpha, 3);
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    cv::Mat sortie;
    for (auto _ : state) {
        cv::dilate(alpha, sortie, element);
        benchmark::DoNotOptimize(sortie.data);
    }
}
BENCHMARK(BM_Dilatation8Anchor)->Unit(benchmark::kMillisecond);
#endif

} // namespace

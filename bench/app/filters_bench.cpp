// The image filters on a 6000 x 4000 picture: the whole box-blur pass (the
// pass frame with its copies and the pixel engine's box blur) beside the
// engine's blur alone and beside OpenCV's two box blurs; the own Gaussian blur
// of a picture beside OpenCV's; the fifteen look-up table files read by their
// loaders beside one plain read of the same bytes. Everything on one thread.
#include "app/bench_app.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "filters/filter_tables.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_undo.h"
#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int32_t W = bench::kWidth, H = bench::kHeight;
// The slider value of the box blur: a box of 2n - 1 pixels, two rounds.
constexpr int32_t kFlou = 20;

QImage ImageDepart() {
    const std::vector<uint8_t> pixels = bench::MakePicture();
    QImage image(W, H, QImage::Format_ARGB32);
    for (int32_t y = 0; y < H; ++y) std::memcpy(image.scanLine(y), pixels.data() + size_t(y) * W * 4, size_t(W) * 4);
    return image;
}

// The working picture of a filter edit at rest (no reduced copy), as the
// filter preparation leaves it.
void PreparerEdition() {
    bench::EnsureGuiApplication();
    TW_SetThreadCount(1);
    D::curImage = ImageDepart();
    D::DataRoot = bench::MakePicture();
    D::DataRoot.push_back(0);
    D::PixelSelected.clear();
    D::ImageLargeur = W;
    D::ImageHauteur = H;
    D::ApercuRapide = vb::False;
    D::RestreindreSelection = vb::False;
    D::NiveauFlou = int16_t(kFlou);
}

void BM_FlouPasseComplete(benchmark::State& state) {
    PreparerEdition();
    for (auto _ : state) {
        mod_Filtre::AppliquerFlou();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
    bench::ReportMegapixels(state);
    D::curImage = QImage();
    std::vector<uint8_t>().swap(D::DataRoot);
    std::vector<uint8_t>().swap(D::data);
}
BENCHMARK(BM_FlouPasseComplete)->Unit(benchmark::kMillisecond);

// The anchor inside: the engine's blur alone on arrays made once.
void BM_FlouMoteurSeul(benchmark::State& state) {
    TW_SetThreadCount(1);
    std::vector<uint8_t> image = bench::MakePicture(), travail(image.size());
    for (auto _ : state) {
        FA_Flou(image.data(), travail.data(), nullptr, W, H, kFlou, 0, 0);
        benchmark::DoNotOptimize(image.data());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_FlouMoteurSeul)->Unit(benchmark::kMillisecond);

// The own separable Gaussian blur of a picture at radius 40.
void BM_FlouterBitmap40(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QImage image = ImageDepart();
    for (auto _ : state) {
        mod_Filtre::FlouterBitmap(image, 40);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_FlouterBitmap40)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The anchors outside: OpenCV's two box blurs of the same box, and its
// Gaussian blur of the same kernel and sigma, on one thread.
void BM_CvBlurDeuxFois(benchmark::State& state) {
    cv::setNumThreads(1);
    std::vector<uint8_t> pixels = bench::MakePicture();
    cv::Mat image(H, W, CV_8UC4, pixels.data()), sortie(H, W, CV_8UC4);
    const cv::Size k(2 * kFlou - 1, 2 * kFlou - 1);
    for (auto _ : state) {
        cv::blur(image, sortie, k, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(sortie, image, k, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(image.data);
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_CvBlurDeuxFois)->Unit(benchmark::kMillisecond);

void BM_CvGaussianBlur40(benchmark::State& state) {
    cv::setNumThreads(1);
    std::vector<uint8_t> pixels = bench::MakePicture();
    cv::Mat image(H, W, CV_8UC4, pixels.data()), sortie(H, W, CV_8UC4);
    const double sigma = mod_Filtre::SigmaFlou(40);
    for (auto _ : state) {
        cv::GaussianBlur(image, sortie, cv::Size(81, 81), sigma, sigma, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(sortie.data);
    }
    bench::ReportMegapixels(state);
}
BENCHMARK(BM_CvGaussianBlur40)->Unit(benchmark::kMillisecond);
#endif

// The fifteen cache files of their real sizes in a temporary data folder,
// removed with it after the run.
struct DossierTables {
    QTemporaryDir dossier;
    DossierTables() {
        D::DossierDonnees = dossier.path();
        QDir().mkpath(filter_tables::Dossier());
        std::vector<char> octets;
        for (const filter_tables::FichierTable& f : filter_tables::Fichiers()) {
            octets.assign(size_t(f.octets), char(0x3c));
            QFile fichier(filter_tables::Dossier() + QString::fromLatin1(f.nom));
            if (fichier.open(QIODevice::WriteOnly)) fichier.write(octets.data(), f.octets);
        }
    }
};

void ChargerQuinzeTables() {
    mod_Filtre::ChargerTablesFiltre();
    mod_Filtre::DefinirDonneesCloche();
    mod_Filtre::DefinirGammaFixe06();
    mod_Filtre::DefinirGammasFixes();
}

void LibererQuinzeTables() {
    mod_Filtre::LibererTablesFiltre();
    mod_Filtre::LibererGammasFixes();
    std::vector<float>().swap(D::TableGammaFixe06);
}

void BM_LectureTables(benchmark::State& state) {
    DossierTables dossier;
    for (auto _ : state) {
        ChargerQuinzeTables();
        benchmark::DoNotOptimize(D::TableL.data());
        state.PauseTiming();
        LibererQuinzeTables();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LectureTables)->Unit(benchmark::kMillisecond);

// The anchor: each file read at once into a fresh buffer of its size.
void BM_LectureSimple(benchmark::State& state) {
    DossierTables dossier;
    std::vector<std::unique_ptr<char[]>> tampons;
    for (auto _ : state) {
        for (const filter_tables::FichierTable& f : filter_tables::Fichiers()) {
            QFile fichier(filter_tables::Dossier() + QString::fromLatin1(f.nom));
            tampons.emplace_back(new char[size_t(f.octets)]);
            if (fichier.open(QIODevice::ReadOnly)) fichier.read(tampons.back().get(), f.octets);
        }
        benchmark::DoNotOptimize(tampons.data());
        state.PauseTiming();
        tampons.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LectureSimple)->Unit(benchmark::kMillisecond);

} // namespace

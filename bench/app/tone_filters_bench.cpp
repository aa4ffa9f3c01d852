// The tone filters on a 6000 x 4000 picture with its 1500 x 1000 reduced
// copy, on one thread: the equaliser's preparation (both equalised
// pictures) beside OpenCV's Lab conversion and histogram equalisation of L
// at both sizes; the light/dark full pass with its detail layer (the pass
// frame and the engine's routine) beside the engine's routine alone.
#include "app/bench_app.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_system.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_containers.h"
#include "document/mod_UndoRedoImage.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int32_t W = bench::kWidth, H = bench::kHeight;
constexpr int32_t kLargeurApercu = W / 4, kHauteurApercu = H / 4;

// A filter edit of the tone filters: both sizes, the colour tables computed
// once into a temporary data folder.
void PreparerEdition() {
    static QTemporaryDir dossier;
    static bool tables = false;
    bench::EnsureGuiApplication();
    TW_SetThreadCount(1);
    if (!tables) {
        D::DossierDonnees = dossier.path();
        mod_Filtre::ChargerTablesFiltre();
        tables = true;
    }
    D::DataRoot = bench::MakePicture();
    D::DataRoot.push_back(0);
    D::sDataRoot = bench::MakePicture(kLargeurApercu, kHauteurApercu);
    D::sDataRoot.push_back(0);
    D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, W, H);
    D::sImage = mod_UndoRedoImage::ImagePixels(D::sDataRoot, kLargeurApercu, kHauteurApercu);
    D::ImageLargeur = W, D::ImageHauteur = H;
    D::LargeurApercu = kLargeurApercu, D::HauteurApercu = kHauteurApercu;
    D::PixelSelected.clear(), D::sPixelSelected.clear();
    D::ApercuRapide = vb::False;
    D::ReglageEnCours = vb::True; // no undo snapshot asked
    D::RestreindreSelection = vb::False;
}

void BM_CalculerEgaliseur(benchmark::State& state) {
    PreparerEdition();
    D::NiveauEgaliseur = 50;
    for (auto _ : state) {
        mod_Filtre::CalculerEgaliseur();
        benchmark::DoNotOptimize(D::DataEqua.data());
    }
    mod_Filtre::LibererEgaliseur();
}
BENCHMARK(BM_CalculerEgaliseur)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The anchor: Lab conversion and equalisation of L at both sizes.
void BM_CvLabEgaliserL(benchmark::State& state) {
    cv::setNumThreads(1);
    const std::vector<uint8_t> grand = bench::MakePicture(), petit = bench::MakePicture(kLargeurApercu, kHauteurApercu);
    const cv::Mat sources[2] = {cv::Mat(H, W, CV_8UC4, const_cast<uint8_t*>(grand.data())),
                                cv::Mat(kHauteurApercu, kLargeurApercu, CV_8UC4, const_cast<uint8_t*>(petit.data()))};
    cv::Mat bgr, lab, l;
    for (auto _ : state) {
        for (const cv::Mat& s : sources) {
            cv::cvtColor(s, bgr, cv::COLOR_BGRA2BGR);
            cv::cvtColor(bgr, lab, cv::COLOR_BGR2Lab);
            cv::extractChannel(lab, l, 0);
            cv::equalizeHist(l, l);
            benchmark::DoNotOptimize(l.data);
        }
    }
}
BENCHMARK(BM_CvLabEgaliserL)->Unit(benchmark::kMillisecond);
#endif

void PreparerClairFonce() {
    PreparerEdition();
    D::WindowsVistaOuPlus = true;
    mod_Filtre::AppliquerContrasteLocal();
    D::NiveauClair = 40, D::NiveauFonce = 30, D::DetailClairFonce = 50;
}

void BM_ClairFoncePasseComplete(benchmark::State& state) {
    PreparerClairFonce();
    for (auto _ : state) {
        mod_Filtre::AppliquerClairFonce();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
}
BENCHMARK(BM_ClairFoncePasseComplete)->Unit(benchmark::kMillisecond);

// The anchor: the engine's routine alone on the same arrays.
void BM_ClairFonceHistoDetailSeul(benchmark::State& state) {
    PreparerClairFonce();
    std::vector<uint8_t> sortie(D::DataRoot);
    int32_t progression = 0;
    for (auto _ : state) {
        FA_ClairFonceHistoDetail(sortie.data(), D::DataRoot.data(), D::DataSource.data(), D::TableGammaFixe1.data(), 50,
                                 D::TableCloche.data(), D::TableL.data(), D::TableA.data(), D::TableB.data(),
                                 D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), 50, nullptr, W, H, 30,
                                 40, mod_Filtre::ContrasteClairFonce(0, 30), 128, 128, 0, &progression);
        benchmark::DoNotOptimize(sortie.data());
    }
}
BENCHMARK(BM_ClairFonceHistoDetailSeul)->Unit(benchmark::kMillisecond);

} // namespace

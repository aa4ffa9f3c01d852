// The curves filter on a 6000 x 4000 picture with its 1500 x 1000 reduced
// copy, on one thread: the full pass (tables copied under their lock, the
// pass frame and the engine's routine) beside the engine's routine alone;
// one drag step on the reduced copy (the four channels' splines and tables
// and the preview pass) beside OpenCV's table look-up on the same copy.
#include "app/bench_app.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "filters/mod_Filtre.h"
#include "filters/modele_courbes.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "tarnwick/bench_pictures.h"
#include "tarnwick/tarnwick.h"
#include "document/mod_UndoRedoImage.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <vector>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int32_t W = bench::kWidth, H = bench::kHeight;
constexpr int32_t kLargeurApercu = W / 4, kHauteurApercu = H / 4;

// A bent curve on every channel, tabulated as the dialog does.
modele_courbes::Courbes CourbesPliees() {
    modele_courbes::Courbes c;
    modele_courbes::ResetCourbe(c);
    for (spline_naturelle::Spline& s : c) {
        bool inseree = false;
        modele_courbes::Presser(s, 96, 120, inseree);
        modele_courbes::Presser(s, 180, 50, inseree);
    }
    return c;
}

void Tabuler(modele_courbes::Courbes& c) {
    std::array<std::array<int32_t, 258>*, 4> tables{&D::TableCourbeRGB, &D::TableCourbeR, &D::TableCourbeG,
                                                    &D::TableCourbeB};
    for (size_t k = 0; k < 4; ++k) {
        std::array<int32_t, 258> t = *tables[k];
        int32_t mini = 0, maxi = 0;
        spline_naturelle::Echantillonner(c[k], t, mini, maxi);
        std::lock_guard verrou(mod_Filtre::VerrouCourbes());
        *tables[k] = t;
    }
}

void PreparerEdition() {
    bench::EnsureGuiApplication();
    TW_SetThreadCount(1);
    D::SansThread = true;
    D::TablePuissanceCourbe.assign(65536, 0);
    FA_SetDataCourbe(D::TablePuissanceCourbe.data(), nullptr);
    D::DataRoot = bench::MakePicture();
    D::DataRoot.push_back(0);
    D::sDataRoot = bench::MakePicture(kLargeurApercu, kHauteurApercu);
    D::sDataRoot.push_back(0);
    D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, W, H);
    D::sImage = mod_UndoRedoImage::ImagePixels(D::sDataRoot, kLargeurApercu, kHauteurApercu);
    D::ImageLargeur = W, D::ImageHauteur = H;
    D::LargeurApercu = kLargeurApercu, D::HauteurApercu = kHauteurApercu;
    D::PixelSelected.clear(), D::sPixelSelected.clear();
    D::ReglageEnCours = vb::True; // no undo snapshot asked
    D::RestreindreSelection = vb::False;
    D::ModeCIELAB = false;
    modele_courbes::Courbes c = CourbesPliees();
    Tabuler(c);
}

void BM_CourbesPasseComplete(benchmark::State& state) {
    PreparerEdition();
    D::ApercuRapide = vb::False;
    for (auto _ : state) {
        D::ActionEnCours = true;
        mod_Filtre::AppliquerCourbes();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
}
BENCHMARK(BM_CourbesPasseComplete)->Unit(benchmark::kMillisecond);

// The anchor: the engine's routine alone on the same arrays.
void BM_FA_CourbesSeul(benchmark::State& state) {
    PreparerEdition();
    std::vector<uint8_t> sortie(D::DataRoot);
    for (auto _ : state) {
        FA_Courbes(sortie.data(), D::DataRoot.data(), D::TablePuissanceCourbe.data(), &D::TableCourbeRGB[1],
                   &D::TableCourbeR[1], &D::TableCourbeG[1], &D::TableCourbeB[1], 0, nullptr, W, H, 0);
        benchmark::DoNotOptimize(sortie.data());
    }
}
BENCHMARK(BM_FA_CourbesSeul)->Unit(benchmark::kMillisecond);

// One pointer move of a point drag: the point moves, the four channels are
// tabulated again and the preview pass runs on the reduced copy.
void BM_CourbesPasGlissement(benchmark::State& state) {
    PreparerEdition();
    D::ApercuRapide = vb::True;
    modele_courbes::Courbes c = CourbesPliees();
    float y = 100;
    for (auto _ : state) {
        y = y > 140 ? 100 : y + 1;
        modele_courbes::Deplacer(c[0], 2, 96, y);
        Tabuler(c);
        D::ActionEnCours = true;
        mod_Filtre::AppliquerCourbes();
        benchmark::DoNotOptimize(D::sImage.constBits());
    }
    D::ApercuRapide = vb::False;
}
BENCHMARK(BM_CourbesPasGlissement)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The anchor: one table look-up of every component of the reduced copy.
void BM_CvLUTApercu(benchmark::State& state) {
    cv::setNumThreads(1);
    const std::vector<uint8_t> petit = bench::MakePicture(kLargeurApercu, kHauteurApercu);
    const cv::Mat source(kHauteurApercu, kLargeurApercu, CV_8UC4, const_cast<uint8_t*>(petit.data()));
    cv::Mat table(1, 256, CV_8UC4), sortie;
    for (int i = 0; i < 256; ++i) table.at<cv::Vec4b>(0, i) = cv::Vec4b(uint8_t(255 - i), uint8_t(i), uint8_t(i / 2), 255);
    for (auto _ : state) {
        cv::LUT(source, table, sortie);
        benchmark::DoNotOptimize(sortie.data);
    }
}
BENCHMARK(BM_CvLUTApercu)->Unit(benchmark::kMillisecond);
#endif

} // namespace

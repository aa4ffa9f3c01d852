// The fill tool's tolerance pass on a 4000 x 3000 picture, beside OpenCV
// marking and painting the same pixels (absdiff, inRange, setTo); and a
// selection mask of 819 x 614 with 200 blobs traced into a selection shape,
// beside OpenCV finding the same contours.
#include "app/bench_app.h"
#include "canvas/state_canvas.h"
#include "document/FormeSelection.h"
#include "document/mod_Remplissage.h"
#include "document/mod_Selection2Path.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int W = 4000, H = 3000;
constexpr int MW = 819, MH = 614;

// Soft blotches of two colours, so that the tolerance band cuts through them.
const QImage& Photo() {
    static const QImage photo = [] {
        QImage image(W, H, QImage::Format_ARGB32);
        image.fill(QColor(120, 140, 160));
        QPainter p(&image);
        std::mt19937 aleas(7);
        std::uniform_int_distribution<int> x(0, W), y(0, H), r(20, 200), c(0, 40);
        for (int i = 0; i < 400; ++i) p.fillRect(QRect(x(aleas), y(aleas), r(aleas), r(aleas)), QColor(120 + c(aleas), 140, 160));
        return image;
    }();
    return photo;
}

void BM_FillPassColour(benchmark::State& state) {
    mod_Remplissage::Reglages r;
    r.seuil = 10, r.marches = 5, r.bleu = 255;
    QImage resultat;
    for (auto _ : state) {
        mod_Remplissage::CalculerPasse(r, Photo(), {}, {}, {}, QPoint(0, 0), resultat);
        benchmark::DoNotOptimize(resultat.constBits());
    }
}
BENCHMARK(BM_FillPassColour)->Unit(benchmark::kMillisecond);

// 200 discs on the mask.
void PreparerMasque() {
    D::LargeurApercu = MW, D::HauteurApercu = MH;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = MW, D::ImageAffHauteur = MH;
    QImage masque(MW, MH, QImage::Format_ARGB32);
    masque.fill(QColor(0, 0, 0));
    QPainter p(&masque);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    std::mt19937 aleas(3);
    std::uniform_int_distribution<int> x(10, MW - 30), y(10, MH - 30), r(3, 12);
    for (int i = 0; i < 200; ++i) {
        const int rayon = r(aleas);
        p.drawEllipse(QPoint(x(aleas), y(aleas)), rayon, rayon);
    }
    p.end();
    D::DataMask.assign(masque.constBits(), masque.constBits() + size_t(MW) * MH * 4);
}

void BM_MasqueVersChemin(benchmark::State& state) {
    bench::EnsureGuiApplication();
    PreparerMasque();
    for (auto _ : state) {
        D::SelectionsMatricielles.assign(1, FormeSelection{});
        D::NombreSelectionsMatricielles = 0;
        mod_Selection2Path::MasqueVersChemin();
        benchmark::DoNotOptimize(D::SelectionsMatricielles.back().Chemin);
    }
}
BENCHMARK(BM_MasqueVersChemin)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The anchor: the pixels within the tolerance marked and painted.
void BM_FillPassOpenCvAnchor(benchmark::State& state) {
    cv::Mat source(H, W, CV_8UC4, const_cast<uchar*>(Photo().constBits()), size_t(Photo().bytesPerLine()));
    cv::Mat ecart, masque, resultat;
    const cv::Scalar graine(160, 140, 120, 255);
    for (auto _ : state) {
        cv::absdiff(source, graine, ecart);
        cv::inRange(ecart, cv::Scalar(0, 0, 0, 0), cv::Scalar(19, 19, 19, 255), masque);
        source.copyTo(resultat);
        resultat.setTo(cv::Scalar(255, 0, 0, 255), masque);
        benchmark::DoNotOptimize(resultat.data);
    }
}
BENCHMARK(BM_FillPassOpenCvAnchor)->Unit(benchmark::kMillisecond);

// The anchor: the contours of the same mask, outer edges and holes.
void BM_FindContoursAnchor(benchmark::State& state) {
    PreparerMasque();
    cv::Mat bgra(MH, MW, CV_8UC4, D::DataMask.data());
    cv::Mat bleu;
    cv::extractChannel(bgra, bleu, 0);
    for (auto _ : state) {
        std::vector<std::vector<cv::Point>> contours;
        cv::Mat copie = bleu.clone();
        cv::findContours(copie, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
        benchmark::DoNotOptimize(contours.data());
    }
}
BENCHMARK(BM_FindContoursAnchor)->Unit(benchmark::kMillisecond);
#endif

} // namespace

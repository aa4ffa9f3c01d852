// Painting on a 4000 x 3000 picture: one eraser step of diameter 60 and one
// soft clone step, each beside OpenCV doing the same pixel work over the same
// rectangle (discs stamped into a mask and blended; a masked weighted sum);
// and one fade pass at 1920 x 1080 beside QPainter drawing the same picture
// at the same opacity.
#include "app/bench_app.h"
#include "brushes/mod_Copie.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Gomme.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

#ifdef QB_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

namespace D = mod_Declaration;
constexpr int W = 4000, H = 3000, Diametre = 60;

QImage Photo(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) ligne[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return image;
}

// The picture shown at one picture pixel per unit.
void PreparerImage() {
    bench::EnsureGuiApplication();
    D::ImageLargeur = W;
    D::ImageHauteur = H;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = W;
    D::ImageAffHauteur = H;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ObjetCourant = 0;
    D::TaillePinceau = Diametre;
    D::curImageGraphics.reset();
    D::curImage = Photo(W, H);
    D::curImageRoot = D::curImage.copy();
    D::curImageRoot.invertPixels();
    D::SourisEnfoncee = vb::True;
}

// A step of 30 pixels along x in the middle of the picture.
void Pas() {
    D::SourisPrecedenteX = 2000;
    D::SourisPrecedenteY = 1500;
    D::SourisX = 2030;
    D::SourisY = 1500;
}

// Argument 0: a plain disc; 1: the tip texture the eraser's set-up builds.
void BM_EraserStep(benchmark::State& state) {
    PreparerImage();
    D::SousModeOutil = tool_modes::RetouchePinceauSimple;
    D::TexturePointe = QBrush();
    if (state.range(0) != 0) {
        D::ModeOutil = tool_modes::OutilRetouche;
        mod_Curseur::CreerBitmapCurseur();
    }
    state.counters["pointe"] = D::TexturePointe.style() == Qt::TexturePattern ? 1 : 0;
    D::DataRoot = mod_UndoRedoImage::PixelsImage(D::curImageRoot);
    D::curImageTempGraphics.reset();
    D::curImageTemp = QImage(W, H, QImage::Format_ARGB32);
    D::curImageTemp.fill(Qt::white);
    D::curImageTempGraphics = std::make_unique<QPainter>(&D::curImageTemp);
    D::curImageTempGraphics->setRenderHint(QPainter::Antialiasing, true);
    for (auto _ : state) {
        Pas();
        mod_Gomme::Gommer();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
    D::curImageTempGraphics.reset();
    D::TexturePointe = QBrush();
}
BENCHMARK(BM_EraserStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SoftCloneStep(benchmark::State& state) {
    PreparerImage();
    D::SousModeOutil = tool_modes::RetouchePinceau;
    D::OpacitePinceau = 200;
    D::DataPinceau.assign(size_t(W) * H * 4 + 1, 0);
    D::pincGraphics.reset();
    D::pincImage = QImage(D::DataPinceau.data(), W, H, W * 4, QImage::Format_ARGB32);
    D::pincGraphics = std::make_unique<QPainter>(&D::pincImage);
    D::DecalageClone = QPointF(300, 200);
    D::SourceCloneNouvelle = vb::False;
    for (auto _ : state) {
        D::PremierPointFait = vb::True;
        Pas();
        mod_Copie::AppliquerTampon();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
    D::pincGraphics.reset();
}
BENCHMARK(BM_SoftCloneStep)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_OPENCV
// The eraser's pixel work: the step's discs stamped into a mask, the touched
// rectangle blended from the root by it.
void BM_EraserStepOpenCVAnchor(benchmark::State& state) {
    cv::Mat image(H, W, CV_8UC4, cv::Scalar(10, 20, 30, 255)), racine(H, W, CV_8UC4, cv::Scalar(200, 100, 50, 255));
    const cv::Rect r(2000 - 33, 1500 - 33, 30 + 66, 66);
    cv::Mat masque(r.size(), CV_32F), inverse(r.size(), CV_32F);
    for (auto _ : state) {
        masque.setTo(0);
        for (int i = 0; i < 5; ++i) cv::circle(masque, cv::Point(33 + i * 6, 33), Diametre / 2, cv::Scalar(1), -1, cv::LINE_AA);
        cv::subtract(cv::Scalar(1), masque, inverse);
        cv::Mat dst = image(r);
        cv::blendLinear(racine(r), dst, masque, inverse, dst);
        benchmark::DoNotOptimize(image.data);
    }
}
BENCHMARK(BM_EraserStepOpenCVAnchor)->Unit(benchmark::kMillisecond);

// The soft clone's pixel work: the displaced source weighted into the box under a mask.
void BM_SoftCloneStepOpenCVAnchor(benchmark::State& state) {
    cv::Mat image(H, W, CV_8UC4, cv::Scalar(10, 20, 30, 255)), source(H, W, CV_8UC4, cv::Scalar(200, 100, 50, 255));
    const cv::Rect r(2000 - 33, 1500 - 33, 30 + 66, 66), s = r - cv::Point(300, 200);
    cv::Mat masque(r.size(), CV_8U, cv::Scalar(0)), melange;
    cv::ellipse(masque, cv::Point(48, 33), cv::Size(48, 30), 0, 0, 360, cv::Scalar(255), -1);
    for (auto _ : state) {
        cv::addWeighted(source(s), 20 / 255.0, image(r), 1 - 20 / 255.0, 0, melange);
        melange.copyTo(image(r), masque);
        benchmark::DoNotOptimize(image.data);
    }
}
BENCHMARK(BM_SoftCloneStepOpenCVAnchor)->Unit(benchmark::kMillisecond);
#endif

constexpr int EcranW = 1920, EcranH = 1080;

void BM_FadePass(benchmark::State& state) {
    bench::EnsureGuiApplication();
    D::ImageLargeur = EcranW;
    D::ImageHauteur = EcranH;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = EcranW;
    D::ImageAffHauteur = EcranH;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ObjetCourant = 0;
    D::ModePinceau = D::TypePinceau = 0;
    D::GraphicsCanvas.Redimensionner(QSize(EcranW, EcranH));
    D::curImageRoot = Photo(EcranW, EcranH);
    D::curImageTempGraphics.reset();
    D::curImageTemp = Photo(EcranW, EcranH);
    D::curImageTemp.invertPixels();
    D::EcranRefLargeur = EcranW;
    D::EcranRefHauteur = EcranH;
    D::CacheFondValide = false;
    D::Attenuation = 40;
    mod_Tracer::RedessinerAttenuation(); // the background, once per drag
    int32_t pourcent = 40;
    for (auto _ : state) {
        D::Attenuation = (pourcent = pourcent == 40 ? 41 : 40);
        mod_Tracer::RedessinerAttenuation();
    }
    D::GraphicsCanvas.Liberer();
}
BENCHMARK(BM_FadePass)->Unit(benchmark::kMillisecond);

// The anchor: the background and the stroke layer drawn at that opacity.
void BM_FadePassQPainterAnchor(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const QImage fond = Photo(EcranW, EcranH).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage trait = Photo(EcranW, EcranH);
    trait.invertPixels();
    QImage tampon(EcranW, EcranH, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&tampon);
        p.drawImage(QPointF(0, 0), fond);
        p.setOpacity(0.4);
        p.drawImage(QRectF(0, 0, EcranW, EcranH), trait);
        p.end();
        benchmark::DoNotOptimize(tampon.constBits());
    }
}
BENCHMARK(BM_FadePassQPainterAnchor)->Unit(benchmark::kMillisecond);

} // namespace

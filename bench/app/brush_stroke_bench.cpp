// A plain-brush stroke on a 6000 x 4000 picture at zoom 0.25: 400 pointer
// moves of 8 canvas pixels along x (8 dabs a step at diameter 40), timed
// beside QPainter drawing the same tip at the same dab centres onto a
// picture of the stroke layer's format; and the 99th-percentile time of one
// step (dabs, partial redraw, presentation) with a 1600 x 1000 canvas, for
// the plain brush and for the correction brush.
#include "app/bench_app.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Correcteur.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

namespace D = mod_Declaration;
using Horloge = std::chrono::steady_clock;

constexpr int W = 6000, H = 4000, Pas = 400;
constexpr float Zoom = 0.25f;

QImage Photo() {
    QImage image(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < W; ++x) ligne[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return image;
}

void Preparer(int32_t mode, int32_t diametre, bool canevas) {
    bench::EnsureGuiApplication();
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetouchePinceau;
    D::ModePinceau = mode;
    D::TypePinceau = 0;
    D::TaillePinceau = diametre;
    D::DuretePinceau = 50;
    D::OpacitePinceau = 255;
    D::ImageLargeur = W;
    D::ImageHauteur = H;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = W;
    D::ImageAffHauteur = H;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::Zoom = Zoom;
    D::DecalageX = D::DecalageY = 0;
    D::ObjetCourant = 0;
    static const QImage photo = Photo();
    D::curImageGraphics.reset();
    D::curImage = photo.copy();
    D::curImageRoot = photo;
    mod_Curseur::CreerBitmapCurseur();
    if (canevas) {
        D::GraphicsCanvas.Redimensionner(QSize(1600, 1000));
        D::VueEnCache = QImage(1600, 1000, QImage::Format_RGB32);
        D::VueEnCache.fill(Qt::gray);
    } else {
        D::GraphicsCanvas.Liberer();
        D::VueEnCache = QImage();
    }
    D::SourisX = D::SourisY = 20;
    D::SourisEnfoncee = vb::True;
    mod_Pinceau::DebutPinceau();
    mod_BrosseSub::RedessinerCacheCanevas();
}

// Move k of the stroke: 8 canvas pixels to the right, 2 down, kept within
// the picture's 1500 x 1000 canvas pixels.
QPointF Position(int k) { return QPointF(20 + 8.0 * (k % 180), 20 + 2.0 * (k % 180)); }

// One step to move k; its time in seconds.
double Etape(int k, void (*moteur)()) {
    const QPointF p = Position(k);
    if (k % 180 == 0) {
        D::SourisPrecedenteX = D::SourisPixelX = int32_t(p.x());
        D::SourisPrecedenteY = D::SourisPixelY = int32_t(p.y());
    }
    D::SourisX = float(p.x());
    D::SourisY = float(p.y());
    const auto debut = Horloge::now();
    moteur();
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// QPainter's own dabs: the tip at the same centres onto a picture of the
// stroke layer's format.
double DabsQPainter(const std::vector<QPointF>& centres, int32_t diametre) {
    static QImage cible(W, H, D::curImageTemp.format());
    QPainter g(&cible);
    g.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const auto debut = Horloge::now();
    for (const QPointF& c : centres)
        g.drawImage(QRectF(c.x() - diametre / 2.0, c.y() - diametre / 2.0, diametre, diametre), D::ImagePointe);
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

void BM_BrushStrokeDabs(benchmark::State& state) {
    const int32_t diametre = int32_t(state.range(0));
    Preparer(0, diametre, false);
    double notre = 0, qt = 0;
    size_t dabs = 0;
    for (auto _ : state) {
        std::vector<QPointF> centres;
        for (int k = 0; k < Pas; ++k) {
            notre += Etape(k, mod_Brosse::TracerPinceau);
            for (const mod_Brosse::Tampon& t : mod_Brosse::DerniersTampons()) centres.push_back(t.matrice.map(t.carre.center()));
        }
        dabs += centres.size();
        qt += DabsQPainter(centres, diametre);
        benchmark::DoNotOptimize(D::curImageTemp.constBits());
    }
    state.counters["dabs_per_s"] = double(dabs) / notre;
    state.counters["qpainter_dabs_per_s"] = double(dabs) / qt;
    state.counters["ratio"] = qt / notre;
}
BENCHMARK(BM_BrushStrokeDabs)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

double Centile99(std::vector<double> temps) {
    std::sort(temps.begin(), temps.end());
    return temps.empty() ? 0 : temps[std::min(temps.size() - 1, size_t(double(temps.size()) * 0.99))];
}

void PasAvecCanevas(benchmark::State& state, int32_t mode, void (*moteur)()) {
    Preparer(mode, int32_t(state.range(0)), true);
    std::vector<double> temps;
    for (auto _ : state)
        for (int k = 0; k < Pas; ++k) temps.push_back(Etape(k, moteur));
    state.counters["p99_step_ms"] = Centile99(temps) * 1000;
    D::GraphicsCanvas.Liberer();
}

void BM_BrushStrokeStep(benchmark::State& state) { PasAvecCanevas(state, 0, mod_Brosse::TracerPinceau); }
BENCHMARK(BM_BrushStrokeStep)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_CorrectionStep(benchmark::State& state) { PasAvecCanevas(state, 8, mod_Correcteur::AppliquerCorrecteur); }
BENCHMARK(BM_CorrectionStep)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

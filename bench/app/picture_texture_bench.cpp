// The texture of the working picture that pixel painting shows on the canvas
// is rebuilt after every zoom, scroll and edit: a 5000 x 3000 picture scaled
// to its display size with smooth filtering. The anchor, in the same run, is
// Qt's own smooth scaling to the same size; the goal is at most 1.5 times it.
#include "app/bench_app.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "ui/colour_picks.h"
#include "ui/frm_SVG.h"

#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

QImage Photo() {
    QImage image(5000, 3000, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) ligne[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return image;
}

void BM_SetCurImageTexture(benchmark::State& state) {
    bench::EnsureGuiApplication();
    frm_SVG window;
    D::curImage = Photo();
    D::ImageLargeur = 5000;
    D::ImageHauteur = 3000;
    D::ResolutionAffichage = 1;
    D::SousModeOutil = 1;
    for (auto _ : state) {
        window.SetCurImageTexture();
        benchmark::DoNotOptimize(D::TextureImage);
    }
    D::curImage = QImage();
    D::TextureImage = QBrush();
}
BENCHMARK(BM_SetCurImageTexture)->Unit(benchmark::kMillisecond);

void BM_AncreQImageScaled(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const QImage photo = Photo();
    const QSize taille = colour_picks::TailleTexture(5000, 3000, D::DiagonaleAffichage, 1);
    for (auto _ : state) {
        QImage copie = photo.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_AncreQImageScaled)->Unit(benchmark::kMillisecond);

} // namespace

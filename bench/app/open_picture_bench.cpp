// Opening a 24-megapixel JPEG (6000 x 4000) as a new picture object, up to the
// first redraw of the canvas that shows it: reading the header, decoding,
// storing the picture, building the display texture, fitting the object and
// composing a 1920 x 1080 canvas. Argument 0: the default pixel budget
// (100 000 000), the JPEG kept byte for byte; argument 1: the 16 000 000-pixel
// budget, the picture reduced and stored as PNG.
#include "app/bench_app.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_transformation.h"
#include "io/mod_OuverturePhotoRetouche.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

void BM_OuvrirJpeg24MegapixelsJusquauRedessin(benchmark::State& state) {
    bench::EnsureGuiApplication();
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(QSize(1920, 1080));
    QTemporaryDir dossier;
    const QString jpeg = dossier.path() + "/photo.jpg";
    {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) ligne[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
        QImageWriter(jpeg, "jpeg").write(photo);
    }
    D::CheminImageTemp = dossier.path() + "/Temp_";
    D::TailleMaxImage = int32_t(state.range(0));
    D::EcranRefLargeur = 1920;
    D::EcranRefHauteur = 1200;
    D::PageLargeur = 1280;
    D::PageHauteur = 960;
    D::PageGauche = 320;
    D::PageHaut = 110;
    D::Zoom = 1;
    D::ModeOutil = 0;
    for (auto _ : state) {
        state.PauseTiming();
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        for (const QString& f : QDir(dossier.path()).entryList({"Temp_*"}, QDir::Files)) QFile::remove(dossier.path() + "/" + f);
        state.ResumeTiming();
        mod_OuverturePhotoRetouche::AjouterImage(jpeg);
        mod_Tracer::Redessiner(false);
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    D::Objets.clear();
    mod_Tracer::RedimensionnerCanvas(QSize());
}
BENCHMARK(BM_OuvrirJpeg24MegapixelsJusquauRedessin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

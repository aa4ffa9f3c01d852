// The layers panel: rebuilding its rows after an edit of a page of 2,000
// objects in 20 layers stored out of stacking order, and repainting the
// whole list of 200 objects with their thumbnails.
#include "app/bench_app.h"
#include "app/mod_InitialisationDestruction.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Vignette.h"

#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

// Fills the shared page state with `nombre` bordered rectangles. Objects and layers are numbered
// from 1, so entry 0 of each array is only a placeholder.
void PreparerPage(int32_t nombre, int32_t calques) {
    D::Objets.assign(1, ObjetDessin{});
    for (int32_t k = 1; k <= nombre; ++k) {
        ObjetDessin objet;
        objet.Utilise = vb::True;
        objet.Visible = vb::True;
        objet.TypeObjet = 1;
        // Stored top first: the array order is the reverse of the stack.
        objet.Rang = int16_t(nombre + 1 - k);
        // Multiplying before the integer division splits the objects into equal runs, highest
        // layer first. With 2000 objects and 20 layers, k = 1 to 100 gives layer 20, k = 101 gives
        // 20 - 100 * 20 / 2000 = 19, and k = 2000 gives 1.
        objet.Calque = int16_t(calques - (k - 1) * calques / nombre);
        objet.Nom = QStringLiteral("Objet %1").arg(k);
        objet.Gauche = float(k % 300);
        objet.Haut = float(k % 200);
        objet.Largeur = float(40 + k % 90);
        objet.Hauteur = float(30 + k % 70);
        auto chemin = std::make_shared<qb::GdipPath>();
        // The path repeats the bounds held in the object's own fields, so the two must change
        // together.
        chemin->AddRectangle(QRectF(objet.Gauche, objet.Haut, objet.Largeur, objet.Hauteur));
        objet.Chemin = chemin;
        // 37 and 360 share no factor, so hues repeat only after 360 objects.
        objet.Brosse = std::make_shared<QBrush>(QColor::fromHsv(k * 37 % 360, 180, 220));
        objet.AvecBordure = vb::True;
        objet.EpaisseurBordure = 2;
        objet.CouleurBordure = int32_t(0xFF202020);
        D::Objets.push_back(objet);
    }
    D::EtatsCalques.assign(size_t(calques) + 1, vb::True);
    D::TableCalques = {std::vector<int32_t>(size_t(calques) + 1, 0), std::vector<int32_t>(size_t(calques) + 1, 0)};
    D::CalqueCourant = 1;
    D::ObjetCourant = 0;
    D::ModeOutil = 0;
}

void BM_ActualiserListeCalques2000Objets(benchmark::State& state) {
    PreparerPage(2000, 20);
    for (auto _ : state) {
        mod_Vignette::ActualiserListeCalques();
        benchmark::DoNotOptimize(D::ListeCalques.data());
    }
    // These lists are globals shared by the benchmarks of the process; emptying them keeps the
    // 2000 objects out of the next one.
    D::Objets.clear();
    D::ListeCalques.clear();
}
BENCHMARK(BM_ActualiserListeCalques2000Objets)->Unit(benchmark::kMicrosecond);

void BM_DessinerCalques200Objets(benchmark::State& state) {
    bench::EnsureGuiApplication();
    // Fills in the reference screen size only if it is still 0, so a size set earlier in the
    // process is kept.
    if (D::EcranRefLargeur == 0) {
        D::EcranRefLargeur = 1920;
        D::EcranRefHauteur = 1200;
    }
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    PreparerPage(200, 4);
    // The rows are built once, outside the loop, so that only the drawing is timed.
    mod_Vignette::ActualiserListeCalques();
    for (auto _ : state) {
        mod_Vignette::DessinerCalques(0, 0, false, false);
        benchmark::DoNotOptimize(D::SurfaceCalques.Bitmap.constBits());
    }
    D::Objets.clear();
    D::ListeCalques.clear();
}
// Wall-clock time is reported, so time spent outside the main thread's own CPU time counts too.
BENCHMARK(BM_DessinerCalques200Objets)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

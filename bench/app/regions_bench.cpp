// The region pass rebuilds every hit and handle region and every border path
// of the page at each call (after every drag step, zoom change or command):
// its cost on a crowded page.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Transformation.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"

#include <benchmark/benchmark.h>

#include <QTransform>

namespace {

NoeudChemin Cote(PointF a, PointF b, bool debutFigure) {
    NoeudChemin n;
    n.Points = {a, PointF{a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3},
                PointF{a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3}, b};
    n.DebutFigure = debutFigure ? vb::True : vb::False;
    return n;
}

// A page of `nombre` closed four-node shapes laid out on a grid.
void RemplirPage(int nombre) {
    auto& objets = mod_Declaration::Objets;
    objets.assign(1, ObjetDessin{});
    objets.reserve(static_cast<size_t>(nombre) + 1);
    for (int i = 0; i < nombre; ++i) {
        const float x = 30.0f * (i % 100), y = 30.0f * (i / 100);
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Utilise = vb::True;
        o.Ferme = vb::True;
        const PointF a{x, y}, b{x + 20, y}, c{x + 20, y + 20}, d{x, y + 20};
        o.Noeuds = {Cote(a, b, true), Cote(b, c, false), Cote(c, d, false), Cote(d, a, false)};
        o.CadreRemplissage = {a, c, b};
        o.CadreTransparence = {a, c, d};
        objets.push_back(std::move(o));
    }
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
}

void BM_CreerRegion(benchmark::State& state) {
    mod_Declaration::Zoom = 1;
    mod_Declaration::ModeOutil = 1;
    RemplirPage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        mod_CreerPathRegionBorder::CreerRegion();
        benchmark::DoNotOptimize(mod_Declaration::Objets.back().Region.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    mod_Declaration::Objets.clear();
}
BENCHMARK(BM_CreerRegion)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// One drag step over a single object: regions moved in place, outline rebuilt.
void BM_TransformerObjet(benchmark::State& state) {
    mod_Declaration::ModeOutil = 1;
    mod_Declaration::OptionsTransformation = {true, true};
    RemplirPage(1);
    mod_CreerPathRegionBorder::CreerRegion();
    const QTransform pas = QTransform::fromTranslate(0.5, -0.5);
    for (auto _ : state) mod_Transformation::TransformerObjet(1, pas, vb::True);
    mod_Declaration::Objets.clear();
}
BENCHMARK(BM_TransformerObjet);

} // namespace

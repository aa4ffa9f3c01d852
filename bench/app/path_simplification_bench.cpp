// The simplify-all command on a vectorised page: 200 traced outlines of 250
// short segments each (50,000 nodes), merged in four passes and smoothed,
// timed beside the one rebuild of the page's regions the command ends with.
// Goal: the merging and smoothing take at most twice that rebuild.
#include "bench_app.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "platform/vb_numbers.h"
#include "vector/mod_Path.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

namespace D = mod_Declaration;

constexpr int Chemins = 200, NoeudsParChemin = 250;

// A closed outline as a tracer leaves it: many short straight segments along
// a wobbly circle, control points at the thirds.
ObjetDessin Trace(int i) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = o.Visible = o.Ferme = vb::True;
    o.Rang = static_cast<int16_t>(i + 1);
    const float cx = 60.0f * float(i % 20) + 30, cy = 60.0f * float(i / 20) + 30;
    std::vector<PointF> points;
    for (int k = 0; k <= NoeudsParChemin; ++k) {
        const double a = 2 * M_PI * k / NoeudsParChemin;
        const double r = 25 + 1.5 * std::sin(7 * a) + 0.4 * std::sin(31 * a + i);
        points.push_back({float(cx + r * std::cos(a)), float(cy + r * std::sin(a))});
    }
    for (int k = 0; k < NoeudsParChemin; ++k) {
        const PointF a = points[size_t(k)], b = points[size_t(k + 1)];
        NoeudChemin n;
        n.Points = {a, PointF{a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3},
                    PointF{a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3}, b};
        n.DebutFigure = vb::ToBool16(k == 0);
        o.Noeuds.push_back(n);
    }
    o.Selectionne = vb::True;
    return o;
}

const std::vector<ObjetDessin>& PageVectorisee() {
    static const std::vector<ObjetDessin> page = [] {
        std::vector<ObjetDessin> objets(1);
        for (int i = 0; i < Chemins; ++i) objets.push_back(Trace(i));
        return objets;
    }();
    return page;
}

void Preparer() {
    bench::EnsureGuiApplication();
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ObjetCourant = 0;
    D::Objets = PageVectorisee();
}

// Four merging passes and the smoothing on every path, as the command runs them.
void BM_FusionEtLissage(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Preparer();
        state.ResumeTiming();
        for (int i = 1; i <= Chemins; ++i) {
            const auto index = static_cast<int16_t>(i);
            for (int p = 0; p < 4; ++p) mod_Path::FusionnerSegments(index, 1.0f);
            mod_Path::LisserChemin(index, true);
        }
        benchmark::DoNotOptimize(D::Objets.data());
    }
    size_t reste = 0;
    for (const ObjetDessin& o : D::Objets) reste += o.Noeuds.size();
    state.counters["noeuds_restants"] = double(reste);
    D::Objets.clear();
}
BENCHMARK(BM_FusionEtLissage)->Unit(benchmark::kMillisecond);

// The rebuild of the regions of the same page (outlines built beforehand).
void BM_CreerRegionPageVectorisee(benchmark::State& state) {
    Preparer();
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    for (auto _ : state) mod_CreerPathRegionBorder::CreerRegion();
    D::Objets.clear();
}
BENCHMARK(BM_CreerRegionPageVectorisee)->Unit(benchmark::kMillisecond);

} // namespace

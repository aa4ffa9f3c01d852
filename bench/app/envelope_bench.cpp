// One envelope mapping of 50 shapes (20,000 node points) between the two
// arcs of the ring, outline rebuilds included: it runs on every pointer move
// of a guide drag. Beside it, its 40,000 guide lookups alone, and the same
// lookups through QPainterPath::pointAtPercent on the same flattened guides.
// Goals: the mapping under 8 ms; its lookups no slower than Qt's.
#include "bench_app.h"

#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace T = mod_TransformationNonLineaire;

constexpr int Formes = 50, NoeudsParForme = 100;

// A circle of radius 25 drawn as a closed polygon of 100 nodes, on a grid ten wide with a pitch of
// 60, so neighbours stay 10 apart: shape 0 is centred at (150, 400), shape 49 at (690, 640).
ObjetDessin Forme(int i) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = o.Visible = o.Ferme = o.Selectionne = vb::True;
    o.Rang = static_cast<int16_t>(i + 1);
    const float cx = 150.0f + 60 * float(i % 10), cy = 400.0f + 60 * float(i / 10);
    for (int k = 0; k < NoeudsParForme; ++k) {
        const auto p = [&](int j) {
            const double a = 2 * M_PI * j / NoeudsParForme;
            return PointF{float(cx + 25 * std::cos(a)), float(cy + 25 * std::sin(a))};
        };
        NoeudChemin n;
        // Each control point sits on an end point, which makes the segment a straight line. Node
        // 99 asks for p(100), a full turn, and so comes back to p(0) and closes the outline. Four
        // points a node give 50 x 100 x 4 = 20,000.
        n.Points = {p(k), p(k), p(k + 1), p(k + 1)};
        n.DebutFigure = vb::ToBool16(k == 0);
        o.Noeuds.push_back(n);
    }
    return o;
}

// Envelope editing of kind 2 started over the 50 shapes.
void Preparer() {
    // The three benchmarks share this state, so it is built once per process, by whichever of them
    // runs first.
    static bool fait = false;
    if (fait) return;
    fait = true;
    bench::EnsureGuiApplication();
    D::Zoom = 1;
    D::PageGauche = D::PageHaut = 0;
    D::PageLargeur = 800;
    D::PageHauteur = 1100;
    D::OrientationPage = -1;
    // Slot 0 holds a blank object, so shape i lands at index i + 1, the same number as its Rang,
    // and ObjetCourant = 50 names the last shape.
    D::Objets.assign(1, ObjetDessin{});
    for (int i = 0; i < Formes; ++i) D::Objets.push_back(Forme(i));
    D::ObjetCourant = Formes;
    D::TypeTNL = 2;
    D::ModeOutil = tool_modes::OutilTransformation;
    // Takes no arguments, so the page, objects, kind and tool have to be set before it.
    T::DemarrerTNL();
}

void BM_EnveloppeProjectionAnneau(benchmark::State& state) {
    Preparer();
    for (auto _ : state) {
        T::ProjeterEntreGuidesHautBas();
        benchmark::DoNotOptimize(D::Objets.data());
    }
    state.counters["points"] = double(T::CoordonneesRelatives.size());
}
BENCHMARK(BM_EnveloppeProjectionAnneau)->Unit(benchmark::kMillisecond);

void BM_EnveloppeRecherches(benchmark::State& state) {
    Preparer();
    const auto n = static_cast<int32_t>(T::CoordonneesRelatives.size());
    for (auto _ : state) {
        float somme = 0;
        // One lookup on each guide per point; the sum uses both results, so the compiler cannot
        // drop the calls.
        for (int32_t k = 0; k < n; ++k) somme += T::ChercherPointGuideASelonX(k).X + T::ChercherPointGuideBSelonX(k).X;
        benchmark::DoNotOptimize(somme);
    }
    state.counters["recherches"] = 2.0 * n;
}
BENCHMARK(BM_EnveloppeRecherches)->Unit(benchmark::kMillisecond);

QPainterPath Polyligne(const std::vector<PointLongueur>& table) {
    QPainterPath p;
    if (table.empty()) return p;
    p.moveTo(table[0].X, table[0].Y);
    for (size_t k = 1; k < table.size(); ++k) p.lineTo(table[k].X, table[k].Y);
    return p;
}

void BM_EnveloppeRecherchesQt(benchmark::State& state) {
    Preparer();
    // Both paths are built before the timed loop, which leaves only the pointAtPercent calls in
    // the measurement.
    const QPainterPath a = Polyligne(T::LongueursGuideA), b = Polyligne(T::LongueursGuideB);
    for (auto _ : state) {
        double somme = 0;
        for (const PointF& r : T::CoordonneesRelatives) {
            // pointAtPercent accepts only 0 to 1, so an X of 1.02 is looked up as 1.
            const double t = std::clamp(double(r.X), 0.0, 1.0);
            somme += a.pointAtPercent(t).x() + b.pointAtPercent(t).x();
        }
        benchmark::DoNotOptimize(somme);
    }
    state.counters["recherches"] = 2.0 * double(T::CoordonneesRelatives.size());
}
BENCHMARK(BM_EnveloppeRecherchesQt)->Unit(benchmark::kMillisecond);

} // namespace

// The union, intersection and exclusion of two shapes of 200 nodes each,
// 1000 units across and half overlapping, as the ribbon's commands run them;
// beside GEOS's union, intersection and difference of the same outlines
// flattened at 0.02. Goal for each: under 50 ms, within 20 times GEOS.
#include "bench_app.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "vector/mod_CombineExclusion.h"
#include "vector/mod_CombineIntersection.h"
#include "vector/mod_CombineUnion.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#ifdef QB_BENCH_GEOS
#include <geos_c.h>
#endif

namespace {

namespace D = mod_Declaration;

constexpr int Noeuds = 200;

// A wobbly closed outline of straight nodes around (cx, cy), radius about 500.
ObjetDessin Forme(float cx, float cy, int rang) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = o.Visible = o.Ferme = vb::True;
    o.Rang = int16_t(rang);
    std::vector<PointF> points;
    // Runs to Noeuds inclusive, giving 201 points for 200 nodes: each node needs its end point as
    // well as its start.
    for (int k = 0; k <= Noeuds; ++k) {
        const double a = 2 * M_PI * k / Noeuds;
        const double r = 480 + 20 * std::sin(5 * a);
        points.push_back({float(cx + r * std::cos(a)), float(cy + r * std::sin(a))});
    }
    // The sine of 2 * M_PI is not exactly zero in floating point, so the last point is copied from
    // the first to close the outline without a tiny gap.
    points.back() = points.front();
    for (int k = 0; k < Noeuds; ++k) {
        const PointF a = points[size_t(k)], b = points[size_t(k + 1)];
        NoeudChemin n;
        // Control points at one and two thirds of the chord keep the cubic straight: from X 0 to X
        // 30 they sit at 10 and 20.
        n.Points = {a, PointF{a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3},
                    PointF{a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3}, b};
        n.DebutFigure = vb::ToBool16(k == 0);
        o.Noeuds.push_back(n);
    }
    return o;
}

void Preparer() {
    bench::EnsureGuiApplication();
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    // Index 0 holds an empty object, so the two shapes land at 1 and 2, matching their Rang.
    D::Objets.assign(1, ObjetDessin{});
    D::Objets.push_back(Forme(600, 600, 1));
    D::Objets.push_back(Forme(1100, 700, 2));
    // Forme fills in only the nodes; the paths are built from them here, and Polygone later
    // dereferences Chemin.
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    mod_CreerPathRegionBorder::CreerRegion();
    D::Objets[1].Selectionne = D::Objets[2].Selectionne = vb::True;
}

// The combiner works on the global object list, so the two selected shapes are rebuilt before each
// run, with the clock stopped.
void Combiner(benchmark::State& state, void (*combiner)()) {
    for (auto _ : state) {
        state.PauseTiming();
        Preparer();
        state.ResumeTiming();
        combiner();
        benchmark::DoNotOptimize(D::Objets.data());
    }
    // Read before the list is cleared: the node count of the last object left by the final run.
    state.counters["noeuds_resultat"] = double(D::Objets.back().Noeuds.size());
    D::Objets.clear();
}

void BM_UnionDeuxFormes(benchmark::State& state) { Combiner(state, mod_CombineUnion::Combiner); }
BENCHMARK(BM_UnionDeuxFormes)->Unit(benchmark::kMillisecond);
void BM_IntersectionDeuxFormes(benchmark::State& state) { Combiner(state, mod_CombineIntersection::Combiner); }
BENCHMARK(BM_IntersectionDeuxFormes)->Unit(benchmark::kMillisecond);
void BM_ExclusionDeuxFormes(benchmark::State& state) { Combiner(state, mod_CombineExclusion::Combiner); }
BENCHMARK(BM_ExclusionDeuxFormes)->Unit(benchmark::kMillisecond);

#ifdef QB_BENCH_GEOS
GEOSGeometry* Polygone(GEOSContextHandle_t geos, const ObjetDessin& o) {
    // Flatten changes the path in place, so it works on a copy and the object keeps its curves.
    qb::GdipPath chemin = *o.Chemin;
    chemin.Flatten(0.02f);
    const std::vector<QPointF>& p = chemin.Points();
    GEOSCoordSequence* s = GEOSCoordSeq_create_r(geos, unsigned(p.size() + 1), 2);
    // One extra coordinate wraps round to the first point, since GEOS requires a closed ring: with
    // 200 points, index 200 reads p[0]. The path must not be empty.
    for (size_t i = 0; i <= p.size(); ++i) GEOSCoordSeq_setXY_r(geos, s, unsigned(i), p[i % p.size()].x(), p[i % p.size()].y());
    // The ring takes over the sequence and the polygon the ring, so the caller destroys only the
    // polygon.
    return GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, s), nullptr, 0);
}

using OperationGeos = GEOSGeometry* (*)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*);

void Geos(benchmark::State& state, OperationGeos operation) {
    // Once is enough here: the operations take const inputs and return a new geometry, whose
    // destruction is part of the timed loop.
    Preparer();
    GEOSContextHandle_t geos = GEOS_init_r();
    GEOSGeometry* a = Polygone(geos, D::Objets[1]);
    GEOSGeometry* b = Polygone(geos, D::Objets[2]);
    for (auto _ : state) {
        GEOSGeometry* u = operation(geos, a, b);
        benchmark::DoNotOptimize(u);
        GEOSGeom_destroy_r(geos, u);
    }
    GEOSGeom_destroy_r(geos, a);
    GEOSGeom_destroy_r(geos, b);
    GEOS_finish_r(geos);
    D::Objets.clear();
}

void BM_UnionGeos(benchmark::State& state) { Geos(state, GEOSUnion_r); }
BENCHMARK(BM_UnionGeos)->Unit(benchmark::kMillisecond);
void BM_IntersectionGeos(benchmark::State& state) { Geos(state, GEOSIntersection_r); }
BENCHMARK(BM_IntersectionGeos)->Unit(benchmark::kMillisecond);
void BM_DifferenceGeos(benchmark::State& state) { Geos(state, GEOSDifference_r); }
BENCHMARK(BM_DifferenceGeos)->Unit(benchmark::kMillisecond);
#endif

} // namespace

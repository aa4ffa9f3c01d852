// The conversion of marked selection shapes into recorded strokes: twenty
// marked shapes (closed wavy outlines of Bezier curves) that flatten to about
// 160,000 points (the flattening halves curves, so the count moves in large
// steps with the size), every point kept, beside QPainterPath::toSubpathPolygons
// of the same combined path in the same run, which gives the same count here.
// Goal: the conversion within 1.5 times the flattening alone. Most of the
// conversion's time is qb::GdipPath::Flatten itself.
#include "app/bench_app.h"
#include "canvas/input/state_input.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "ui/frm_Vignette.h"
#include "ui/state_ribbon.h"

#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

namespace D = mod_Declaration;

constexpr int kFormes = 20;

// A closed outline of `arcs` Bezier arcs around a circle of radius r.
std::shared_ptr<qb::GdipPath> Forme(int i, int arcs, double r) {
    auto chemin = std::make_shared<qb::GdipPath>();
    const QPointF centre(400.0 + 30 * i, 400.0 + 20 * i);
    auto point = [&](double t, double rayon) {
        return centre + QPointF(rayon * std::cos(t), rayon * std::sin(t));
    };
    for (int a = 0; a < arcs; ++a) {
        const double t0 = 2 * M_PI * a / arcs, t1 = 2 * M_PI * (a + 1) / arcs;
        const double dt = (t1 - t0) / 3;
        chemin->AddBezier(point(t0, r), point(t0 + dt, r * 1.3), point(t0 + 2 * dt, r * 0.7), point(t1, r));
    }
    chemin->CloseFigure();
    return chemin;
}

void Preparer(int arcs) {
    D::SelectionsMatricielles.assign(kFormes + 1, FormeSelection{});
    for (int i = 1; i <= kFormes; ++i) {
        D::SelectionsMatricielles[size_t(i)].Chemin = Forme(i, arcs, 450);
        D::SelectionsMatricielles[size_t(i)].Active = vb::True;
    }
    D::LimiteSelectionsMatricielles = D::NombreSelectionsMatricielles = kFormes;
    D::PremierGroupeSelections = vb::True;
    D::Option3158 = vb::False;
}

QPainterPath Combine() {
    QPainterPath chemin;
    for (int i = 1; i <= kFormes; ++i) chemin.addPath(D::SelectionsMatricielles[size_t(i)].Chemin->toQPainterPath());
    return chemin;
}

constexpr int kArcs = 2000;

void BM_Courbe2DataMouse(benchmark::State& state) {
    bench::EnsureGuiApplication();
    Preparer(kArcs);
    for (auto _ : state) {
        frm_Vignette::Courbe2DataMouse();
        benchmark::DoNotOptimize(D::PointsTraits.data());
    }
    state.counters["points"] = double(D::PointsTraits.size() - 1);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(D::PointsTraits.size() - 1));
}
BENCHMARK(BM_Courbe2DataMouse)->Unit(benchmark::kMillisecond);

void BM_ToSubpathPolygons(benchmark::State& state) {
    bench::EnsureGuiApplication();
    Preparer(kArcs);
    const QPainterPath chemin = Combine();
    size_t points = 0;
    for (auto _ : state) {
        const QList<QPolygonF> polygones = chemin.toSubpathPolygons();
        points = 0;
        for (const QPolygonF& p : polygones) points += size_t(p.size());
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points));
}
BENCHMARK(BM_ToSubpathPolygons)->Unit(benchmark::kMillisecond);

} // namespace

// The pen's quick redraw while an arc is dragged at the end of a 500-node
// path on a 1920 x 1080 canvas: the cached view, the path, and the arc
// tool's overlay (circle, arc, centre, read-outs, guides); beside it the
// same redraw without the overlay, the floor it adds to.
#include "app/bench_canvas.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"
#include "vector/state_arcs.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

namespace D = mod_Declaration;

constexpr int kNoeuds = 500;

// A wave of 500 cubic nodes across the canvas, then the node the press opened.
void Preparer() {
    bench::PreparerCanevasBlanc(QSize(1920, 1080));
    D::Objets.emplace_back();
    ObjetDessin& objet = D::Objets[1];
    objet.Visible = vb::True;
    for (int k = 0; k < kNoeuds; ++k) {
        auto at = [](int i) { return PointF{100.0f + 3.0f * float(i), 540.0f + 300.0f * std::sin(float(i) / 40.0f)}; };
        const PointF a = at(k), b = at(k + 1);
        NoeudChemin n;
        n.Points = {a, PointF{(2 * a.X + b.X) / 3, (2 * a.Y + b.Y) / 3}, PointF{(a.X + 2 * b.X) / 3, (a.Y + 2 * b.Y) / 3}, b};
        objet.Noeuds.push_back(n);
    }
    NoeudChemin ouvert;
    ouvert.Points[0] = ouvert.Points[1] = objet.Noeuds.back().Fin();
    objet.Noeuds.push_back(ouvert);
    mod_CreerPathRegionBorder::CreerPathContinu(1);
    D::DernierObjetCree = 1;
    D::ModeOutil = tool_modes::OutilBezier;
    D::TypeConstructionBezier = 1;
    D::ConstructionEnCours = D::SourisEnfoncee = D::ArcEnCours = vb::True;
    D::AimantationAngle = vb::True;
    const PointF fin = objet.Noeuds.back().Debut();
    D::PointFixeX = fin.X - 150;
    D::PointFixeY = fin.Y;
    D::MesuresArcs.assign(1, 0);
}

void Finir() {
    D::ConstructionEnCours = D::SourisEnfoncee = D::ArcEnCours = D::AimantationAngle = vb::False;
    D::TypeConstructionBezier = 0;
    bench::LibererCanevas();
}

// One frame per pointer move round the centre; without the overlay, each
// frame is one the overlay is told to skip.
void Redessiner(benchmark::State& state, bool surcouche) {
    Preparer();
    int k = 0;
    for (auto _ : state) {
        const double t = 0.02 * (k++ % 300);
        D::SourisX = float(D::PointFixeX + 150 * std::cos(t));
        D::SourisY = float(D::PointFixeY - 150 * std::sin(t));
        D::SauterDessinArc = vb::ToBool16(!surcouche);
        mod_Tracer::RedessinerBezier();
    }
    Finir();
}

void BM_PenQuickRedrawDraggingAnArc(benchmark::State& state) { Redessiner(state, true); }
void BM_PenQuickRedrawWithoutArcOverlay(benchmark::State& state) { Redessiner(state, false); }

} // namespace

BENCHMARK(BM_PenQuickRedrawDraggingAnArc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenQuickRedrawWithoutArcOverlay)->Unit(benchmark::kMillisecond);

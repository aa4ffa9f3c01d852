// A nib-4 calligraphic stroke of 2,000 accepted moves on a 1600 x 1000
// canvas: the time of the moves 1,901 to 2,000, each recomputing the profile
// of every point, refitting both edges, laying out and shaping the nodes and
// drawing the preview over the cached view; beside it the two fits of the
// same two edge lists alone, which every move has to do, and the fill of the
// last outline over the whole canvas alone. The stroke is drawn in the start
// colour at two opacities: 0, whose fill leaves every pixel as it is (the
// painter then fills nothing), and 255, the start value, whose fill the
// preview draws.
#include "app/bench_canvas.h"
#include "brushes/mod_Calli_FreeHand.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_ApproximationBezier.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_geometry.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace A = mod_ApproximationBezier;

constexpr int kMoves = 2000, kMesures = 100;

// The pointer of move k: four turns round a circle of the canvas (canvas
// pixels), each step 5 pixels long, so every move passes the threshold.
void Pointeur(int k, float& x, float& y) {
    x = 800.0f + 400.0f * std::cos(0.0125f * float(k));
    y = 500.0f + 400.0f * std::sin(0.0125f * float(k));
}

void Deplacer(int k) {
    float x = 0, y = 0;
    Pointeur(k, x, y);
    D::SourisX = x;
    D::SourisY = y;
    mod_Calli_FreeHand::TracerCalligraphie(x, y);
}

// The colour settings the benchmark found, given back when it ends.
int32_t opaciteAvant = 0;
uint32_t couleurAvant = 0;

void Preparer(int32_t opacite) {
    bench::PreparerCanevasBlanc(QSize(1600, 1000));
    opaciteAvant = D::Opacite;
    couleurAvant = D::CouleurRemplissage;
    D::Opacite = opacite;
    D::CouleurRemplissage = 0x00C8C8C8;
    D::ModeOutil = tool_modes::OutilCalligraphie;
    D::ModeCalligraphie = 4;
    D::EpaisseurCalligraphie = 20;
    D::TraineCalligraphie = 2;
    Pointeur(0, D::SourisX, D::SourisY);
    mod_Calli_FreeHand::DebuterCalligraphie();
}

void Finir() {
    D::PointsTrait.clear();
    A::PointsContour.clear();
    A::PointsBord2.clear();
    D::Opacite = opaciteAvant;
    D::CouleurRemplissage = couleurAvant;
    bench::LibererCanevas();
}

// The stroke state a replay of the last moves starts from.
struct Etat {
    std::vector<PointF> centre, bord1, bord2;
    std::vector<float> angles, longueurs;
    int32_t n;
    float x, y;
};

Etat Garder() {
    return {D::PointsTrait,   A::PointsContour, A::PointsBord2, D::AnglesTrait, D::LongueursTrait,
            D::IndexDernierPoint, D::DernierPointX, D::DernierPointY};
}

void Rendre(const Etat& e) {
    D::PointsTrait = e.centre;
    A::PointsContour = e.bord1;
    A::PointsBord2 = e.bord2;
    D::AnglesTrait = e.angles;
    D::LongueursTrait = e.longueurs;
    D::IndexDernierPoint = e.n;
    D::DernierPointX = e.x;
    D::DernierPointY = e.y;
}

void BM_CalligraphyMovesAfter1900(benchmark::State& state) {
    Preparer(int32_t(state.range(0)));
    for (int k = 1; k <= kMoves - kMesures; ++k) Deplacer(k);
    const Etat etat = Garder();
    for (auto _ : state) {
        state.PauseTiming();
        Rendre(etat);
        state.ResumeTiming();
        for (int k = kMoves - kMesures + 1; k <= kMoves; ++k) Deplacer(k);
    }
    state.SetItemsProcessed(state.iterations() * kMesures);
    Finir();
}
// Real time, as for the anchor: the preview's fill runs on the pool's threads.
BENCHMARK(BM_CalligraphyMovesAfter1900)
    ->ArgName("opacity")
    ->Arg(0)
    ->Arg(255)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The anchor: the two edge fits of the last 100 moves, alone.
void BM_TwoEdgeFitsOfTheLast100Moves(benchmark::State& state) {
    Preparer(255);
    for (int k = 1; k <= kMoves; ++k) Deplacer(k);
    const int32_t n = D::IndexDernierPoint;
    for (auto _ : state) {
        for (int32_t m = n - kMesures + 1; m <= n; ++m) {
            D::NombrePointsBords = m;
            A::ApproximerBord1(70, 0.05);
            A::ApproximerBord2(70, 0.05);
            benchmark::DoNotOptimize(A::SegmentsBord2.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kMesures);
    Finir();
}
BENCHMARK(BM_TwoEdgeFitsOfTheLast100Moves)->Unit(benchmark::kMillisecond)->UseRealTime();

// Beside both: 100 fills of the last move's outline over the whole canvas,
// as a preview of the whole view fills it; the part of a move that the
// raster engine's fill of the whole outline takes, in the same run.
void BM_100WholeFillsOfTheLastOutline(benchmark::State& state) {
    Preparer(255);
    for (int k = 1; k <= kMoves; ++k) Deplacer(k);
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::DernierObjetCree);
    const QPainterPath chemin = objet->Chemin->toQPainterPath();
    auto& g = D::GraphicsCanvas;
    for (auto _ : state)
        for (int m = 0; m < kMesures; ++m) g.FillPath(*objet->Brosse, chemin);
    state.SetItemsProcessed(state.iterations() * kMesures);
    Finir();
}
BENCHMARK(BM_100WholeFillsOfTheLastOutline)->Unit(benchmark::kMillisecond);

} // namespace

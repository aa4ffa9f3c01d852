// Node propagation over a closed figure of 10,000 nodes per drag step, beside
// a plain loop that translates the same 40,000 points (goal: at most 3 times,
// and under 1 ms); and 1,000 paths stroked with start, middle and end
// markers, beside the same paths stroked without them (goal: at most 2 times),
// alike and each at an angle of its own.
#include "bench_app.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "document/ObjetDessin.h"
#include "vector/mod_DMF.h"
#include "vector/node_propagation.h"

#include <benchmark/benchmark.h>

#include <QPen>
#include <QTransform>
#include <vector>

namespace {

namespace D = mod_Declaration;

std::vector<NoeudChemin> Anneau(int nombre) {
    std::vector<NoeudChemin> noeuds(static_cast<size_t>(nombre));
    for (int i = 0; i < nombre; ++i)
        for (size_t s = 0; s < 4; ++s) noeuds[size_t(i)].Points[s] = {float(i + s), float(i - s)};
    return noeuds;
}

void BM_PropagationFigure10000(benchmark::State& state) {
    std::vector<NoeudChemin> noeuds = Anneau(10000);
    for (auto _ : state) {
        node_propagation::PropagerFigure(noeuds, 2500, 0, 9999, 0.5f, -0.25f);
        benchmark::DoNotOptimize(noeuds.data());
    }
}
BENCHMARK(BM_PropagationFigure10000)->Unit(benchmark::kMicrosecond);

void BM_Translation40000Points(benchmark::State& state) {
    std::vector<NoeudChemin> noeuds = Anneau(10000);
    for (auto _ : state) {
        for (NoeudChemin& n : noeuds)
            for (PointF& p : n.Points) {
                p.X += 0.5f;
                p.Y -= 0.25f;
            }
        benchmark::DoNotOptimize(noeuds.data());
    }
}
BENCHMARK(BM_Translation40000Points)->Unit(benchmark::kMicrosecond);

// 1,000 paths of three nodes with start, middle and end markers, on a grid
// of 40 by 25; `tournes`: each path runs at an angle of its own, so no two
// markers are alike.
std::vector<ObjetDessin> Chemins(bool tournes) {
    std::vector<ObjetDessin> chemins(1000);
    for (int i = 0; i < 1000; ++i) {
        ObjetDessin& o = chemins[size_t(i)];
        o.TypeObjet = 1;
        o.EpaisseurBordure = 2;
        o.CouleurBordure = static_cast<int32_t>(0xFF000000);
        o.NbLignes = 2;
        o.MarqueurMilieu = 5;
        o.NbColonnes = 1;
        const float x = float(40 * (i % 40)), y = float(40 * (i / 40));
        const QTransform sens = tournes ? QTransform().translate(x + 15, y).rotate(0.36 * i).translate(-x - 15, -y)
                                        : QTransform();
        const auto point = [&sens](float px, float py) {
            const QPointF p = sens.map(QPointF(px, py));
            return PointF{float(p.x()), float(p.y())};
        };
        for (int k = 0; k < 3; ++k) {
            NoeudChemin n;
            n.Points = {point(x + 10 * k, y), point(x + 10 * k + 3, y + 3), point(x + 10 * k + 7, y + 3),
                        point(x + 10 * k + 10, y)};
            o.Noeuds.push_back(n);
        }
    }
    return chemins;
}

void Dessiner(benchmark::State& state, bool marqueurs, bool tournes = false) {
    bench::EnsureGuiApplication();
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(QSize(1600, 1000));
    D::GraphicsCanvas.ResetTransform();
    const std::vector<ObjetDessin> chemins = Chemins(tournes);
    std::vector<QPainterPath> contours;
    for (const ObjetDessin& o : chemins) {
        QPainterPath c(QPointF(o.Noeuds[0].Points[0].X, o.Noeuds[0].Points[0].Y));
        for (const NoeudChemin& n : o.Noeuds)
            c.cubicTo(n.Points[1].X, n.Points[1].Y, n.Points[2].X, n.Points[2].Y, n.Points[3].X, n.Points[3].Y);
        contours.push_back(c);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < chemins.size(); ++i) {
            QPen stylo(Qt::black, 2);
            D::GraphicsCanvas.DrawPath(stylo, UniteStylo::Pixel, contours[i]);
            if (marqueurs) mod_DMF::DessinerMarqueurs(D::GraphicsCanvas, chemins[i], stylo);
        }
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    mod_Tracer::RedimensionnerCanvas(QSize());
}

void BM_Chemins1000SansMarqueurs(benchmark::State& state) { Dessiner(state, false); }
BENCHMARK(BM_Chemins1000SansMarqueurs)->Unit(benchmark::kMillisecond);

void BM_Chemins1000AvecMarqueurs(benchmark::State& state) { Dessiner(state, true); }
BENCHMARK(BM_Chemins1000AvecMarqueurs)->Unit(benchmark::kMillisecond);

// Every marker of a different angle: the redraws that kept pictures of the
// fills cannot serve, beside the same paths stroked without markers.
void BM_Chemins1000TournesSansMarqueurs(benchmark::State& state) { Dessiner(state, false, true); }
BENCHMARK(BM_Chemins1000TournesSansMarqueurs)->Unit(benchmark::kMillisecond);

void BM_Chemins1000TournesAvecMarqueurs(benchmark::State& state) { Dessiner(state, true, true); }
BENCHMARK(BM_Chemins1000TournesAvecMarqueurs)->Unit(benchmark::kMillisecond);

} // namespace

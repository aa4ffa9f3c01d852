// The hover tests run on every pointer move: one test over a crowded page in
// the selection and path tools, and over the largest table (50 x 50 cells,
// 5,000 border pieces) in the table tool, which has no early exit.
#include "bench_app.h"

#include "canvas/input/hit_tests.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"

#include <benchmark/benchmark.h>

#include <QPointF>

namespace {

namespace D = mod_Declaration;

NoeudChemin Cote(PointF a, PointF b, bool debutFigure) {
    NoeudChemin n;
    n.Points = {a, PointF{a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3},
                PointF{a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3}, b};
    n.DebutFigure = vb::ToBool16(debutFigure);
    return n;
}

ObjetDessin Carre(float x, float y, float cote, int16_t rang) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = vb::True;
    o.Visible = vb::True;
    o.Ferme = vb::True;
    o.Rang = rang;
    const PointF a{x, y}, b{x + cote, y}, c{x + cote, y + cote}, d{x, y + cote};
    o.Noeuds = {Cote(a, b, true), Cote(b, c, false), Cote(c, d, false), Cote(d, a, false)};
    return o;
}

// 1,000 overlapping squares on a 40 x 25 grid, every fourth unfilled, ranks
// in the reverse of the array order; regions and borders built once.
void PageDeMilleObjets() {
    D::Objets.assign(1, ObjetDessin{});
    const int nombre = 1000;
    for (int i = 0; i < nombre; ++i) {
        ObjetDessin o = Carre(25.0f * (i % 40), 25.0f * (i / 40), 40, static_cast<int16_t>(nombre - i));
        if (i % 4 == 3) o.TypeRemplissage = 7;
        D::Objets.push_back(std::move(o));
    }
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    mod_CreerPathRegionBorder::CreerRegion();
}

// A 50 x 50 table of 20 x 12 cells: 2,500 cell regions, 2,500 left and
// 2,500 top border pieces.
void GrandTableau() {
    const int32_t nc = 50, nl = 50;
    const float w = 20, h = 12;
    ObjetDessin t = Carre(0, 0, 1, 1);
    t.TypeObjet = 11;
    t.Noeuds = {Cote({0, 0}, {nc * w, 0}, true), Cote({nc * w, 0}, {nc * w, nl * h}, false),
                Cote({nc * w, nl * h}, {0, nl * h}, false), Cote({0, nl * h}, {0, 0}, false)};
    t.NbColonnes = nc;
    t.NbLignes = nl;
    t.Cellules.resize(static_cast<size_t>(nc * nl));
    for (int32_t r = 0; r < nl; ++r)
        for (int32_t c = 0; c < nc; ++c)
            t.Cellules[static_cast<size_t>(r * nc + c)].Polygone = {
                PointF{c * w, r * h}, PointF{(c + 1) * w, r * h}, PointF{(c + 1) * w, (r + 1) * h},
                PointF{c * w, (r + 1) * h}};
    t.CheminsColonnes.resize(t.Cellules.size());
    t.CheminsLignes.resize(t.Cellules.size());
    D::Objets.assign(1, ObjetDessin{});
    D::Objets.push_back(std::move(t));
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    mod_CreerPathRegionBorder::CreerRegion();
}

// The pointer goes round a few places, so that no answer is the same twice
// in a row: inside bodies, on lines, over empty canvas.
const QPointF Parcours[] = {{312, 211}, {501, 38}, {262.5, 300}, {977, 611}, {1200, 900}, {15, 15}, {640, 40}};

void BM_WhatRegionOver(benchmark::State& state) {
    bench::EnsureGuiApplication();
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ModeOutil = static_cast<int32_t>(state.range(0));
    PageDeMilleObjets();
    D::ObjetCourant = 500;
    size_t k = 0;
    for (auto _ : state) {
        const QPointF& p = Parcours[k++ % std::size(Parcours)];
        benchmark::DoNotOptimize(hit_tests::WhatRegionOver(float(p.x()), float(p.y()), 0));
    }
    D::Objets.clear();
}
// Selection tool, then path tool (node tests of the current object).
BENCHMARK(BM_WhatRegionOver)->Arg(tool_modes::OutilSelection)->Arg(tool_modes::OutilChemin)->Unit(benchmark::kMicrosecond);

void BM_WhatRegionOverTableau(benchmark::State& state) {
    bench::EnsureGuiApplication();
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ModeOutil = tool_modes::OutilTableau;
    D::SourisEnfoncee = vb::False;
    GrandTableau();
    D::ObjetCourant = 1;
    const QPointF points[] = {{510, 305}, {520.5, 300}, {433, 324.5}, {999, 599}, {1500, 800}};
    size_t k = 0;
    for (auto _ : state) {
        const QPointF& p = points[k++ % std::size(points)];
        benchmark::DoNotOptimize(hit_tests::WhatRegionOverTableau(float(p.x()), float(p.y()), 0));
    }
    D::Objets.clear();
}
BENCHMARK(BM_WhatRegionOverTableau)->Unit(benchmark::kMicrosecond);

// What the border pass costs for that table, strokes for the hover tests included.
void BM_BorduresTableau(benchmark::State& state) {
    bench::EnsureGuiApplication();
    D::Zoom = 1;
    GrandTableau();
    for (auto _ : state) {
        mod_CreerPathRegionBorder::CreerBordure();
        benchmark::DoNotOptimize(D::Objets[1].CheminsLignes.back().get());
    }
    D::Objets.clear();
}
BENCHMARK(BM_BorduresTableau)->Unit(benchmark::kMillisecond);

} // namespace

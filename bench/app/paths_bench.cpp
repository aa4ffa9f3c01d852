// Rebuilding an object's outline from its nodes (it runs at every pointer move
// of a drag), hit-testing it, and writing and reading object records as the
// page store and the project file do.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/record_codecs.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A closed star-like outline of n cubic nodes.
ObjetDessin Contour(int n) {
    ObjetDessin o;
    o.Utilise = vb::True;
    o.Ferme = vb::True;
    o.Noeuds.resize(static_cast<size_t>(n));
    // Odd points lie at radius 80 and even ones at 100, so n must be even for point(n) to fall
    // back on point(0) and close the outline.
    auto point = [n](int i) {
        const double t = 2 * M_PI * i / n, r = i % 2 ? 80 : 100;
        return PointF{float(200 + r * std::cos(t)), float(200 + r * std::sin(t))};
    };
    for (int i = 0; i < n; ++i) {
        const PointF a = point(i), b = point(i + 1);
        // Control points at the thirds of the chord make each cubic a straight line. With n = 8
        // the first node runs from (300, 200) to about (256.6, 256.6), its first control point
        // near (285.5, 218.9).
        o.Noeuds[i].Points = {a, PointF{a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3},
                              PointF{a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3}, b};
    }
    // One figure start for the whole outline; this access also needs n to be at least 1.
    o.Noeuds[0].DebutFigure = vb::True;
    return o;
}

void BM_CreerPath(benchmark::State& state) {
    // Slot 0 stays a blank object; the outline under test goes in slot 1, the index passed to
    // CreerPath.
    mod_Declaration::Objets.assign(2, ObjetDessin{});
    mod_Declaration::Objets[1] = Contour(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        mod_CreerPathRegionBorder::CreerPath(1);
        benchmark::DoNotOptimize(mod_Declaration::Objets[1].Chemin.get());
    }
    mod_Declaration::Objets.clear();
}
BENCHMARK(BM_CreerPath)->Arg(8)->Arg(1000);

void BM_OutlineHit(benchmark::State& state) {
    ObjetDessin o = Contour(static_cast<int>(state.range(0)));
    // Built once before the loop, so that the hit test alone is timed.
    mod_CreerPathRegionBorder::ConstruireChemins(o);
    // (300, 200) is the start of node 0, at angle 0 and radius 100, so the tested point lies on
    // the outline.
    for (auto _ : state) benchmark::DoNotOptimize(o.Chemin->IsOutlineVisible({300, 200}, 4));
}
BENCHMARK(BM_OutlineHit)->Arg(8)->Arg(1000);

// A page of 50 objects of 200 nodes each, with text runs.
std::vector<ObjetDessin> Page() {
    std::vector<ObjetDessin> page(50, Contour(200));
    for (ObjetDessin& o : page) {
        o.Nom = "Forme";
        // The first run carries text, the other two keep their default contents.
        o.Runs.assign(3, RunTexte{});
        o.Runs[0].Texte = "Un texte de quelques mots¤";
    }
    return page;
}

void BM_WriteObjects(benchmark::State& state) {
    const std::vector<ObjetDessin> page = Page();
    for (auto _ : state) {
        qb::BinaryWriter out;
        for (const ObjetDessin& o : page) record_codecs::WriteObjetDessin(out, o);
        benchmark::DoNotOptimize(out.bytes().data());
        // SetBytesProcessed replaces the total, so each pass adds its size to the previous value.
        state.SetBytesProcessed(state.bytes_processed() + out.size());
    }
}
BENCHMARK(BM_WriteObjects);

void BM_ReadObjects(benchmark::State& state) {
    qb::BinaryWriter out;
    for (const ObjetDessin& o : Page()) record_codecs::WriteObjetDessin(out, o);
    // Must match the 50 objects of Page(), since the loop reads one record per element. From the
    // second pass on, the records are read into objects already filled.
    std::vector<ObjetDessin> lus(50);
    for (auto _ : state) {
        qb::BinaryReader in(out.bytes());
        for (ObjetDessin& o : lus) record_codecs::ReadObjetDessin(in, o);
        benchmark::DoNotOptimize(lus.data());
        state.SetBytesProcessed(state.bytes_processed() + out.size());
    }
}
BENCHMARK(BM_ReadObjects);

} // namespace

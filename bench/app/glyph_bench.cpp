// Glyph typing: the 26 lower-case letters made into glyph shapes on an empty
// page (outline, conversion into segment records, placement, the block's
// bookkeeping; no redraw), then the same with each shape's hit regions and
// border paths. The anchor, in the same run: QPainterPath::addText of the
// same letters in the same font at the same size.
#include "app/bench_app.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "text/glyph_outline.h"
#include "text/mod_Glyph.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

void PreparerPage() {
    D::Objets.assign(1, ObjetDessin{});
    D::ObjetCourant = 0;
    D::EtatsCalques = {vb::False, vb::True};
    D::PageGauche = 100;
    D::PageHaut = 50;
    D::Zoom = 1;
    D::SourisDepartX = D::SourisDepartY = 0;
    D::PoliceCourante = QStringLiteral("Arial");
    mod_Glyph::DemarrerGlyph();
}

void BM_GlyphesDesMinuscules(benchmark::State& state) {
    bench::EnsureGuiApplication();
    for (auto _ : state) {
        state.PauseTiming();
        PreparerPage();
        state.ResumeTiming();
        for (char c = 'a'; c <= 'z'; ++c) mod_Glyph::ConstruireGlyph(QString(QChar(c)));
        benchmark::DoNotOptimize(D::Objets.back().Noeuds.data());
    }
    state.SetItemsProcessed(state.iterations() * 26);
}
BENCHMARK(BM_GlyphesDesMinuscules)->Unit(benchmark::kMicrosecond);

void BM_GlyphesDesMinusculesAvecRegions(benchmark::State& state) {
    bench::EnsureGuiApplication();
    for (auto _ : state) {
        state.PauseTiming();
        PreparerPage();
        state.ResumeTiming();
        for (char c = 'a'; c <= 'z'; ++c)
            mod_CreerPathRegionBorder::CreerRegionObjet(int16_t(mod_Glyph::ConstruireGlyph(QString(QChar(c)))));
        benchmark::DoNotOptimize(D::Objets.back().Region.get());
    }
    state.SetItemsProcessed(state.iterations() * 26);
}
BENCHMARK(BM_GlyphesDesMinusculesAvecRegions)->Unit(benchmark::kMicrosecond);

void BM_AncreAddTextDesMinuscules(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QFont police;
    glyph_outline::PoliceGlyph(QStringLiteral("Arial"), 0, police);
    const double ascent = QFontMetricsF(police).ascent();
    for (auto _ : state) {
        for (char c = 'a'; c <= 'z'; ++c) {
            QPainterPath chemin;
            chemin.addText(QPointF(100, 50 + ascent), police, QString(QChar(c)));
            benchmark::DoNotOptimize(chemin.elementCount());
        }
    }
    state.SetItemsProcessed(state.iterations() * 26);
}
BENCHMARK(BM_AncreAddTextDesMinuscules)->Unit(benchmark::kMicrosecond);

} // namespace

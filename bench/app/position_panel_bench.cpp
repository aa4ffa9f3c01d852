// One arrow step of the position panel's width field on the shared page of
// 1,000 shapes at 1920 x 1080 with 200 of them selected: the selection
// resized, the fields refreshed and the canvas redrawn, the regions left to
// the panel's timer as between two steps of a run. In the same run, the
// anchors: one full redraw of the same page, and Qt's QTransform::map of the
// same 200 outlines (the resize's transformation part is timed beside it).
#include "app/bench_app.h"
#include "app/bench_scene.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Transformation.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/spin_edit.h"
#include "ui/frm_LTWH.h"
#include "ui/state_dialogs.h"

#include <QCoreApplication>
#include <QTransform>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

namespace D = mod_Declaration;

constexpr int32_t Nombre = 1000;
constexpr int32_t Pas = Nombre / 200; // every fifth shape is selected

void PreparerPage() {
    bench::EnsureGuiApplication();
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(QSize(1920, 1080));
    std::mt19937 hasard(12345);
    D::Objets.assign(1, ObjetDessin{});
    for (int32_t k = 1; k <= Nombre; ++k) {
        ObjetDessin o = bench::FormeAleatoire(k, hasard);
        o.Utilise = vb::True;
        o.Brosse = std::make_shared<QBrush>(QColor::fromHsv(int(k * 37 % 360), 180, 220));
        o.AvecBordure = vb::True;
        o.EpaisseurBordure = 1;
        o.CouleurBordure = int32_t(0xFF202020);
        o.Noeuds = bench::NoeudsDuContour(o, k % 2 == 0);
        o.Selectionne = vb::ToBool16(k % Pas == 0);
        D::Objets.push_back(std::move(o));
    }
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    mod_CreerPathRegionBorder::CreerRegion();
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ModeOutil = tool_modes::OutilSelection;
    D::MultiSelection = vb::True;
    D::ObjetCourant = Nombre;
    D::OptionsTransformation = {true, true};
    D::PageGauche = D::PageHaut = 20;
    D::PageLargeur = D::DocLargeur = 1800;
    D::PageHauteur = D::DocHauteur = 1000;
    D::FormatPhysique = vb::False; // pixel steps: 4 per arrow
}

void LibererPage() {
    D::Objets.clear();
    D::ObjetCourant = 0;
    D::MultiSelection = vb::False;
    mod_Tracer::RedimensionnerCanvas(QSize());
}

// Up then down in turn, so that the selection keeps its size over the run.
void BM_PanneauPositionPasLargeur(benchmark::State& state) {
    PreparerPage();
    QWidget principal;
    principal.resize(1600, 1000);
    frm_LTWH::AfficherEnfant(&principal);
    frm_LTWH* panneau = frm_LTWH::Instance();
    if (!panneau) {
        state.SkipWithError("the panel did not open");
        return;
    }
    int direction = 0;
    for (auto _ : state) {
        panneau->SpinW_Spin(direction);
        direction = 1 - direction;
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    panneau->TimerRegions.stop();
    frm_LTWH::Decharger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LibererPage();
}
BENCHMARK(BM_PanneauPositionPasLargeur)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PanneauPositionRedessiner(benchmark::State& state) {
    PreparerPage();
    for (auto _ : state) {
        mod_Tracer::Redessiner(false);
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    LibererPage();
}
BENCHMARK(BM_PanneauPositionRedessiner)->Unit(benchmark::kMillisecond)->UseRealTime();

// A width step's matrix: a scale about the frame's centre.
QTransform MatricePas(float facteur) {
    const mod_Transformation::RectF c = mod_Transformation::CalculerCadreSelection(Nombre);
    const float cx = c.X + c.Width / 2, cy = c.Y + c.Height / 2;
    return QTransform::fromTranslate(-cx, -cy) * QTransform::fromScale(facteur, 1) * QTransform::fromTranslate(cx, cy);
}

// The transformation part of a step: the 200 selected objects transformed,
// their outlines rebuilt. Besides the outline it carries each object's hit
// region and the handle regions of its nodes (up to four per node), so that the
// handles stay under the shape until the regions are rebuilt.
void BM_PanneauPositionTransformation(benchmark::State& state) {
    PreparerPage();
    const QTransform agrandir = MatricePas(1.01f), reduire = agrandir.inverted();
    bool haut = true;
    for (auto _ : state) {
        const QTransform& m = haut ? agrandir : reduire;
        for (int32_t k = Pas; k <= Nombre; k += Pas) mod_Transformation::TransformerObjet(int16_t(k), m, vb::True);
        haut = !haut;
        benchmark::DoNotOptimize(D::Objets[Nombre].Chemin);
    }
    LibererPage();
}
BENCHMARK(BM_PanneauPositionTransformation)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Qt's map of the same 200 outlines by the same matrix.
void BM_PanneauPositionQTransformMap(benchmark::State& state) {
    PreparerPage();
    std::vector<QPainterPath> contours;
    for (int32_t k = Pas; k <= Nombre; k += Pas) contours.push_back(D::Objets[size_t(k)].Chemin->toQPainterPath());
    const QTransform m = MatricePas(1.01f);
    for (auto _ : state) {
        for (const QPainterPath& c : contours) {
            QPainterPath p = m.map(c);
            benchmark::DoNotOptimize(p);
        }
    }
    LibererPage();
}
BENCHMARK(BM_PanneauPositionQTransformMap)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

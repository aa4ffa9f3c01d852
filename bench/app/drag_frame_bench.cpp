// Dragging one object across a page of 1,000 other objects at 1920 x 1080:
// the time per drag frame (one pointer move: the drag step, then the redraw
// clipped around the dragged object), and the drag step alone for the share
// the geometry takes of it. Drag frames draw over the backdrop cache: the
// first frame of a drag renders the still layers, the later ones copy them;
// the dragged object is on top of the stack, or in its middle (500 objects
// over it), and the first frame is measured on its own. On the same page, the
// envelope tool's frame: guide A's end dragged, 50 shapes of 100 nodes
// (5,000 nodes) mapped between the guides, the redraw. Goals: under 16 ms a
// frame, and within twice the selection tool's frame (the CPU time of those
// two counts every thread: the frames are drawn on the pool). The shape
// tool's frame with a library shape of 400 nodes (the outline fitted to the
// dragged box, then drawn over the cached view) against Qt drawing the same
// outline, fitted beforehand, over the same view: goal within 1.3 times Qt's
// frame.
#include "app/bench_app.h"
#include "app/bench_scene.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Creation.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "canvas/drag/envelope_drag.h"
#include "canvas/drag/vector_drag.h"
#include "core/main_window.h"
#include "vector/mod_Shape.h"
#include "vector/mod_TransformationNonLineaire.h"
#include "vector/state_shapes.h"
#include "canvas/input/canvas_overlays.h"
#include "canvas/input/state_input.h"

#include <QPainter>

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace {

namespace D = mod_Declaration;

ObjetDessin Objet(int32_t k, std::mt19937& hasard) {
    ObjetDessin objet = bench::FormeAleatoire(k, hasard);
    objet.Brosse = std::make_shared<QBrush>(QColor::fromHsv(static_cast<int>(k * 37 % 360), 180, 220));
    objet.AvecBordure = vb::ToBool16(k % 3 != 1);
    objet.EpaisseurBordure = static_cast<float>(1 + k % 4);
    objet.CouleurBordure = static_cast<int32_t>(0xFF202020);
    return objet;
}

// A page of 1,000 objects and, on top, one rectangle made as the rectangle
// tool makes it, grabbed by its body with the selection tool.
void PreparerGlissement() {
    bench::EnsureGuiApplication();
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(QSize(1920, 1080));
    std::mt19937 hasard(12345);
    D::Objets.assign(1, ObjetDessin{});
    for (int32_t k = 1; k <= 1000; ++k) D::Objets.push_back(Objet(k, hasard));
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::PageGauche = D::PageHaut = 20;
    D::PageLargeur = 1800;
    D::PageHauteur = 1000;
    D::OptionsTransformation = {true, true};
    D::ModeOutil = tool_modes::OutilRectangle;
    mod_Creation::CreerRectangle(200, 400, 160, 120);
    D::ModeOutil = tool_modes::OutilSelection;
    D::TypePoignee = tool_modes::PoigneeObjet;
    D::IndexSurvol = D::ObjetCourant;
    D::SourisEnfoncee = vb::True;
    D::TraitCommence = vb::True;
    D::SourisPixelX = 280;
    D::SourisPixelY = 460;
}

void Finir() {
    D::SourisEnfoncee = vb::False;
    D::TraitCommence = vb::False;
    D::TypePoignee = 0;
    D::ObjetCourant = 0;
    D::Objets.clear();
    D::OptionsTransformation = {};
    mod_Tracer::RedimensionnerCanvas(QSize());
}

// The pointer's next position: 4 pixels a frame, back and forth across the page.
void Avancer(int64_t i, float& x, float& y) {
    const int64_t aller = i % 600;
    const float pas = aller < 300 ? 4.0f : -4.0f;
    x = static_cast<float>(D::SourisPixelX) + pas;
    y = static_cast<float>(D::SourisPixelY) + pas / 4;
}

// One drag frame per iteration: the pointer moves, the drag step, the redraw.
void GlisserChaqueImage(benchmark::State& state) {
    int64_t i = 0;
    for (auto _ : state) {
        float x = 0, y = 0;
        Avancer(i++, x, y);
        D::SourisX = x;
        D::SourisY = y;
        vector_drag::IsInBezierRegionsMove(x, y);
        mod_Tracer::Redessiner(false);
        D::SourisPixelX = static_cast<int32_t>(std::lround(x));
        D::SourisPixelY = static_cast<int32_t>(std::lround(y));
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
}

void BM_ImageGlissementPage1000Objets(benchmark::State& state) {
    PreparerGlissement();
    GlisserChaqueImage(state);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Finir();
}
BENCHMARK(BM_ImageGlissementPage1000Objets)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The dragged object moved to the middle of the stack: 500 objects lie over it.
void PlacerAuMilieu() {
    const size_t glisse = D::Objets.size() - 1;
    for (size_t k = 1; k < glisse; ++k)
        if (D::Objets[k].Rang >= 500) ++D::Objets[k].Rang;
    D::Objets[glisse].Rang = 500;
}

void BM_ImageGlissementMilieuPile(benchmark::State& state) {
    PreparerGlissement();
    PlacerAuMilieu();
    GlisserChaqueImage(state);
    Finir();
}
BENCHMARK(BM_ImageGlissementMilieuPile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first frame of a drag, which renders the still layers.
void BM_PremiereImageGlissement(benchmark::State& state) {
    PreparerGlissement();
    PlacerAuMilieu();
    int64_t i = 0;
    for (auto _ : state) {
        D::SourisDepartX = static_cast<int32_t>(i++ % 2); // a new drag each time
        D::SourisX = static_cast<float>(D::SourisPixelX) + 1;
        mod_Tracer::Redessiner(false);
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    D::SourisDepartX = 0;
    Finir();
}
BENCHMARK(BM_PremiereImageGlissement)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PasGlissementSeul(benchmark::State& state) {
    PreparerGlissement();
    int64_t i = 0;
    for (auto _ : state) {
        float x = 0, y = 0;
        Avancer(i++, x, y);
        D::SourisX = x;
        D::SourisY = y;
        vector_drag::IsInBezierRegionsMove(x, y);
        D::SourisPixelX = static_cast<int32_t>(std::lround(x));
        D::SourisPixelY = static_cast<int32_t>(std::lround(y));
    }
    Finir();
}
BENCHMARK(BM_PasGlissementSeul)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Objects 1 to 50 of the page given 100 nodes each around their frames, made
// the participants of envelope editing (top and bottom guides); the others
// keep their outlines; guide A's end point is grabbed.
void PreparerEnveloppe() {
    PreparerGlissement();
    for (int32_t k = 51; k <= 1000; ++k) {
        ObjetDessin& o = D::Objets[static_cast<size_t>(k)];
        // Without their nodes the mapping, which builds every outline of the
        // page again, would leave them empty and drawing nothing.
        o.Noeuds = bench::NoeudsDuContour(o, k % 2 == 0);
    }
    for (int32_t k = 1; k <= 50; ++k) {
        ObjetDessin& o = D::Objets[static_cast<size_t>(k)];
        const float cx = o.Gauche + o.Largeur / 2, cy = o.Haut + o.Hauteur / 2;
        const auto p = [&](int j) {
            const double a = 2 * M_PI * j / 100;
            return PointF{static_cast<float>(cx + o.Largeur / 2 * std::cos(a)), static_cast<float>(cy + o.Hauteur / 2 * std::sin(a))};
        };
        o.Noeuds.clear();
        for (int j = 0; j < 100; ++j) {
            NoeudChemin n;
            n.Points = {p(j), p(j), p(j + 1), p(j + 1)};
            n.DebutFigure = vb::ToBool16(j == 0);
            o.Noeuds.push_back(n);
        }
        o.Selectionne = vb::True;
    }
    D::ObjetCourant = 50;
    D::MultiSelection = vb::True;
    D::TypeTNL = 0;
    D::ModeOutil = tool_modes::OutilTransformation;
    main_window::Services().Redessiner = [](bool b) { mod_Tracer::Redessiner(b); };
    mod_TransformationNonLineaire::DemarrerTNL();
    const int32_t a = mod_TransformationNonLineaire::IndexGuideA();
    const ObjetDessin& guide = D::Objets[static_cast<size_t>(a)];
    D::IndexSurvol = a;
    D::NoeudSurvol = static_cast<int32_t>(guide.Noeuds.size()) - 1;
    D::TypePoignee = tool_modes::PoigneePointFin;
    D::SourisPixelX = static_cast<int32_t>(std::lround(guide.Noeuds.back().Points[3].X));
    D::SourisPixelY = static_cast<int32_t>(std::lround(guide.Noeuds.back().Points[3].Y));
}

void FinirEnveloppe() {
    mod_TransformationNonLineaire::QuitterTNL();
    main_window::Services().Redessiner = nullptr;
    D::TypeTNL = 0;
    D::MultiSelection = vb::False;
    Finir();
}

// Move i of the envelope drag: the pointer goes up and down in 2-pixel
// steps, the drag step and the mapping run as the canvas input runs them.
void PasEnveloppe(int64_t i) {
    const float pas = (i % 40) < 20 ? -2.0f : 2.0f;
    const float x = static_cast<float>(D::SourisPixelX), y = static_cast<float>(D::SourisPixelY) + pas;
    D::SourisX = x;
    D::SourisY = y;
    envelope_drag::IsInBezierRegionsMoveTNL(x, y);
    mod_TransformationNonLineaire::ActualiserTNL();
    D::SourisPixelX = static_cast<int32_t>(std::lround(x));
    D::SourisPixelY = static_cast<int32_t>(std::lround(y));
}

// One envelope frame per iteration: the pointer moves up and down, the drag
// step, the mapping and the redraw (as the canvas input runs them).
void BM_ImageGlissementEnveloppe(benchmark::State& state) {
    PreparerEnveloppe();
    int64_t i = 0;
    for (auto _ : state) {
        PasEnveloppe(i++);
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    state.counters["nodes"] = double(mod_TransformationNonLineaire::CoordonneesRelatives.size() / 4);
    FinirEnveloppe();
}
BENCHMARK(BM_ImageGlissementEnveloppe)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same frames without their redraw: the share the drag step and the
// mapping take of an envelope frame.
void BM_PasEnveloppeSansRedessin(benchmark::State& state) {
    PreparerEnveloppe();
    main_window::Services().Redessiner = [](bool) {};
    int64_t i = 0;
    for (auto _ : state) {
        PasEnveloppe(i++);
    }
    FinirEnveloppe();
}
BENCHMARK(BM_PasEnveloppeSansRedessin)->Unit(benchmark::kMillisecond)->UseRealTime();

// A closed library shape of 400 nodes: a wavy ring, one cubic per node.
std::vector<NoeudChemin> FormeBibliotheque() {
    const auto p = [](int j) {
        const double a = 2 * M_PI * j / 400, r = 200 + 40 * std::sin(8 * a);
        return QPointF(300 + r * std::cos(a), 260 + r * std::sin(a));
    };
    std::vector<NoeudChemin> noeuds(400);
    for (int j = 0; j < 400; ++j) {
        const QPointF a = p(j), b = p(j + 1), t = (b - a) / 3;
        const auto f = [](QPointF q) { return PointF{static_cast<float>(q.x()), static_cast<float>(q.y())}; };
        noeuds[size_t(j)].Points = {f(a), f(a + t), f(b - t), f(b)};
    }
    noeuds[0].DebutFigure = vb::True;
    return noeuds;
}

// The page drawn once and kept as the cached view, then the shape tool
// pressed at (300, 200) with the library shape as its shape.
void PreparerOutilForme() {
    PreparerGlissement();
    D::SourisEnfoncee = vb::False;
    D::ObjetCourant = 0;
    mod_Tracer::Redessiner(false);
    D::VueEnCache = D::GraphicsCanvas.Tampon().copy();
    D::ModeOutil = tool_modes::OutilForme;
    D::NoeudsForme = FormeBibliotheque();
    D::FormeFermee = vb::True;
    mod_Shape::NormaliserFormeOutil();
    D::SourisEnfoncee = vb::True;
    D::SourisDepartX = 300;
    D::SourisDepartY = 200;
    D::CompteurAideForme = 10;
}

void FinirOutilForme() {
    D::NoeudsForme.clear();
    D::CheminFormeOutil.reset();
    D::VueEnCache = QImage();
    Finir();
}

// The pointer's next position: the dragged box grows and shrinks.
QPointF Pointeur(int64_t i) { return QPointF(900 + 4 * (i % 100), 700 + 2 * (i % 100)); }

void BM_ImageOutilForme400Noeuds(benchmark::State& state) {
    PreparerOutilForme();
    int64_t i = 0;
    for (auto _ : state) {
        const QPointF p = Pointeur(i++);
        D::SourisX = static_cast<float>(p.x());
        D::SourisY = static_cast<float>(p.y());
        mod_Tracer::DessinerFormeEnCours();
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    FinirOutilForme();
}
BENCHMARK(BM_ImageOutilForme400Noeuds)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt alone: the cached view, then the outline fitted before the loop.
void BM_ImageQtCheminAjuste400Noeuds(benchmark::State& state) {
    PreparerOutilForme();
    const QPointF p = Pointeur(50);
    const QRectF boite(300, 200, p.x() - 300, p.y() - 200);
    const auto ajuste =
        canvas_overlays::FormeOutilPlacee(D::CheminFormeOutil->toQPainterPath(), D::TailleFormeOutil, 0, boite);
    QImage cible(D::VueEnCache.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&cible);
    peintre.setRenderHint(QPainter::Antialiasing);
    QPen stylo = D::PenOrange1;
    stylo.setCosmetic(true);
    peintre.setPen(stylo);
    peintre.setBrush(Qt::NoBrush);
    for (auto _ : state) {
        peintre.drawImage(QPointF(0, 0), D::VueEnCache);
        if (ajuste) peintre.drawPath(*ajuste);
        benchmark::DoNotOptimize(cible.constBits());
    }
    peintre.end();
    FinirOutilForme();
}
BENCHMARK(BM_ImageQtCheminAjuste400Noeuds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The share of the shape tool's frame that is its own: the fit alone.
void BM_AjustementFormeOutil400Noeuds(benchmark::State& state) {
    PreparerOutilForme();
    const QPainterPath forme = D::CheminFormeOutil->toQPainterPath();
    int64_t i = 0;
    for (auto _ : state) {
        const QPointF p = Pointeur(i++);
        const auto ajuste =
            canvas_overlays::FormeOutilPlacee(forme, D::TailleFormeOutil, 0, QRectF(300, 200, p.x() - 300, p.y() - 200));
        benchmark::DoNotOptimize(ajuste);
    }
    FinirOutilForme();
}
BENCHMARK(BM_AjustementFormeOutil400Noeuds)->Unit(benchmark::kMicrosecond);

// The same frame of the rectangle tool: what every shape tool's frame costs
// besides its outline.
void BM_ImageOutilRectangle(benchmark::State& state) {
    PreparerOutilForme();
    D::ModeOutil = tool_modes::OutilRectangle;
    int64_t i = 0;
    for (auto _ : state) {
        const QPointF p = Pointeur(i++);
        D::SourisX = static_cast<float>(p.x());
        D::SourisY = static_cast<float>(p.y());
        mod_Tracer::DessinerFormeEnCours();
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    FinirOutilForme();
}
BENCHMARK(BM_ImageOutilRectangle)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// A full canvas redraw of a page of 1,000 mixed objects (filled and bordered
// rectangles, ellipses, dashed outlines, gradients, drop shadows) at 1920 x 1080.
// The time per iteration is the time per composed and presented frame.
#include "app/bench_app.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <benchmark/benchmark.h>
#include <random>

namespace {

namespace D = mod_Declaration;

ObjetDessin ObjetMelange(int32_t k, std::mt19937& hasard) {
    std::uniform_real_distribution<float> x(0, 1800), y(0, 1000), taille(10, 160);
    const QRectF rect(x(hasard), y(hasard), taille(hasard), taille(hasard));
    ObjetDessin objet;
    objet.TypeObjet = 1;
    objet.Rang = static_cast<int16_t>(k);
    objet.Visible = vb::True;
    objet.Ferme = vb::True;
    objet.Gauche = static_cast<float>(rect.x());
    objet.Haut = static_cast<float>(rect.y());
    objet.Largeur = static_cast<float>(rect.width());
    objet.Hauteur = static_cast<float>(rect.height());
    auto chemin = std::make_shared<qb::GdipPath>();
    if (k % 2 == 0)
        chemin->AddEllipse(objet.Gauche, objet.Haut, objet.Largeur, objet.Hauteur);
    else
        chemin->AddRectangle(rect);
    objet.Chemin = chemin;
    objet.Region = std::make_shared<qb::GdipRegion>(rect);
    const QColor couleur = QColor::fromHsv(static_cast<int>(k * 37 % 360), 180, 220, k % 3 == 0 ? 160 : 255);
    if (k % 5 == 0) {
        QLinearGradient degrade(rect.topLeft(), rect.bottomRight());
        degrade.setColorAt(0, couleur);
        degrade.setColorAt(1, Qt::white);
        objet.Brosse = std::make_shared<QBrush>(degrade);
    } else if (k % 7 != 0) {
        objet.Brosse = std::make_shared<QBrush>(couleur);
    }
    objet.AvecBordure = vb::ToBool16(k % 3 != 1);
    objet.EpaisseurBordure = static_cast<float>(1 + k % 4);
    objet.CouleurBordure = static_cast<int32_t>(0xFF202020);
    objet.StyleTableau = k % 6; // solid and every dash style
    if (k % 25 == 0) {
        objet.ModeOmbre = 1;
        objet.FlouOmbre = 6;
        objet.CentreOmbre = PointF{objet.Gauche + objet.Largeur / 2 + 8, objet.Haut + objet.Hauteur / 2 + 8};
        objet.BrosseOmbre = std::make_shared<QBrush>(QColor(0, 0, 0, 90));
    }
    return objet;
}

void PreparerPage(int32_t nombre) {
    bench::EnsureGuiApplication();
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(QSize(1920, 1080));
    std::mt19937 hasard(12345);
    D::Objets.assign(1, ObjetDessin{});
    for (int32_t k = 1; k <= nombre; ++k) D::Objets.push_back(ObjetMelange(k, hasard));
    D::Zoom = 1;
    D::DecalageX = 0;
    D::DecalageY = 0;
    D::ModeOutil = 0;
    D::ObjetCourant = 0;
    D::PageGauche = 20;
    D::PageHaut = 20;
    D::PageLargeur = 1800;
    D::PageHauteur = 1000;
}

void BM_RedessinerPage1000Objets(benchmark::State& state) {
    PreparerPage(1000);
    for (auto _ : state) {
        mod_Tracer::Redessiner(false);
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    D::Objets.clear();
    mod_Tracer::RedimensionnerCanvas(QSize());
}
BENCHMARK(BM_RedessinerPage1000Objets)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The brush tip built for the plain brush (profile, tip picture, outline
// cursor and the editor's tip view) at diameters 40, 200 and 1000, hardness
// 50, flattening 60 and a turn of 30 degrees, timed beside QPainter filling
// the same turned ellipse with a radial gradient into a picture of the tip's
// format: the tip is rebuilt at every release of a tip slider or drag.
#include "app/bench_app.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QPainter>
#include <QRadialGradient>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

namespace D = mod_Declaration;

void Preparer(int32_t diametre) {
    bench::EnsureGuiApplication();
    static std::unique_ptr<QWidget> fenetre;
    if (!fenetre) {
        fenetre = std::make_unique<QWidget>();
        auto* canevas = new QWidget(fenetre.get());
        canevas->resize(1600, 1000);
        D::BoiteDessin = canevas;
    }
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetouchePinceau;
    D::ModePinceau = 0;
    D::TypePinceau = 0;
    D::TaillePinceau = diametre;
    D::RayonPinceau = diametre / 2;
    D::DuretePinceau = 50;
    D::RapportEllipsePinceau = 60;
    D::AnglePinceau = float(30 * 3.14159265358979 / 180);
    D::OpacitePinceau = 255;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::Zoom = 1;
    D::ObjetCourant = 0;
}

void BM_ConstructionPointe(benchmark::State& state) {
    Preparer(int32_t(state.range(0)));
    for (auto _ : state) {
        mod_Curseur::CalculerProfilOpacite();
        mod_Curseur::CreerBitmapCurseur();
        benchmark::DoNotOptimize(D::ImagePointe.constBits());
    }
    state.SetLabel("tip, cursor and views");
}

// The anchor: one turned, flattened ellipse under a radial gradient.
void BM_EllipseQPainter(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const int cote = int(state.range(0));
    QImage pointe(cote, cote, QImage::Format_ARGB32);
    for (auto _ : state) {
        pointe.fill(Qt::transparent);
        QPainter p(&pointe);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(cote / 2.0, cote / 2.0);
        p.rotate(30);
        p.scale(1, 0.6);
        QRadialGradient degrade(QPointF(0, 0), cote / 2.0);
        degrade.setColorAt(0, QColor(200, 0, 0, 255));
        degrade.setColorAt(0.5, QColor(200, 0, 0, 255));
        degrade.setColorAt(1, QColor(200, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(degrade);
        p.drawEllipse(QPointF(0, 0), cote / 2.0, cote / 2.0);
        p.end();
        benchmark::DoNotOptimize(pointe.constBits());
    }
    state.SetLabel("QPainter anchor");
}

BENCHMARK(BM_ConstructionPointe)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EllipseQPainter)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

// A full canvas redraw of a page of 1,000 mixed objects (filled and bordered
// rectangles, ellipses, dashed outlines, gradients, drop shadows) at 1920 x 1080.
// The time per iteration is the time per composed and presented frame, with
// about the given number of tiles (1: one painter; 0: as many as the program
// takes on this machine). Beside it, in the same
// run, the anchor: the same scene as an SVG document drawn by QtSvg into a
// picture of the same size.
#include "app/bench_app.h"
#include "app/bench_scene.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/band_composition.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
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
#include <ctime>
#include <random>
#ifdef QB_BENCH_QTSVG
#include <QPainter>
#include <QSvgRenderer>
#endif

namespace {

namespace D = mod_Declaration;

ObjetDessin ObjetMelange(int32_t k, std::mt19937& hasard) {
    ObjetDessin objet = bench::FormeAleatoire(k, hasard);
    const QRectF rect(objet.Gauche, objet.Haut, objet.Largeur, objet.Hauteur);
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

double CpuProcessusMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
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

// The page of PreparerPage redrawn once per iteration in about state.range(0)
// tiles, with the frame rate, the CPU time of a frame and the tiles drawn.
void RedessinerPage(benchmark::State& state) {
    band_composition::DefinirNombreTuiles(static_cast<int>(state.range(0)));
    const double cpuAvant = CpuProcessusMs();
    for (auto _ : state) {
        mod_Tracer::Redessiner(false);
        benchmark::DoNotOptimize(D::GraphicsCanvas.Tampon().constBits());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The work of a frame on every thread: what the frame costs the machine
    // whatever else runs on it.
    state.counters["cpu_ms/frame"] = (CpuProcessusMs() - cpuAvant) / static_cast<double>(state.iterations());
    state.counters["tiles"] = band_composition::DernierNombreTuiles();
    D::Objets.clear();
    mod_Tracer::RedimensionnerCanvas(QSize());
}

void BM_RedessinerPage1000Objets(benchmark::State& state) {
    PreparerPage(1000);
    RedessinerPage(state);
}
BENCHMARK(BM_RedessinerPage1000Objets)->Arg(0)->Arg(1)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same page with a line of text over it (the message shown when an
// effect ends): the tiles draw the objects, one painter the text.
void BM_RedessinerPage1000ObjetsEtTexte(benchmark::State& state) {
    PreparerPage(1000);
    D::AvisEffetTermine = vb::True;
    RedessinerPage(state);
    D::AvisEffetTermine = vb::False;
}
BENCHMARK(BM_RedessinerPage1000ObjetsEtTexte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same page under a layout grid of 12 columns and 8 rows with its frame:
// lines across the whole page, each over every tile on its way.
void BM_RedessinerPage1000ObjetsEtReperes(benchmark::State& state) {
    PreparerPage(1000);
    D::RepereLignesV = 11;
    D::RepereLignesH = 7;
    D::RepereCadre = true;
    RedessinerPage(state);
    D::RepereLignesV = D::RepereLignesH = 0;
    D::RepereCadre = false;
}
BENCHMARK(BM_RedessinerPage1000ObjetsEtReperes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A light frame, the empty page a session starts on and a page of a few
// shapes: too few calls to start the tiles (argument 0), against one painter
// drawing without the recorder (1).
void BM_RedessinerPageLegere(benchmark::State& state) {
    PreparerPage(static_cast<int32_t>(state.range(1)));
    RedessinerPage(state);
}
BENCHMARK(BM_RedessinerPageLegere)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 6})
    ->Args({1, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef QB_BENCH_QTSVG
QString Couleur(const QColor& c) { return c.name(QColor::HexRgb); }

// The page as SVG: per object its shadow, its border, then its fill over it,
// in the order and with the geometry, colours, widths and dashes the canvas uses.
QByteArray PageSvg() {
    QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='1920' height='1080'>"
                                 "<rect x='0' y='0' width='1920' height='1080' fill='white'/>"
                                 "<rect x='20.5' y='20.5' width='1800' height='1000' fill='none' stroke='gray'/>");
    QString defs;
    for (size_t k = 1; k < D::Objets.size(); ++k) {
        const ObjetDessin& o = D::Objets[k];
        const bool ellipse = k % 2 == 0;
        auto forme = [&](const QString& style, const QString& extra = QString()) {
            if (ellipse)
                return QStringLiteral("<ellipse cx='%1' cy='%2' rx='%3' ry='%4' %5 %6/>")
                    .arg(o.Gauche + o.Largeur / 2).arg(o.Haut + o.Hauteur / 2).arg(o.Largeur / 2).arg(o.Hauteur / 2)
                    .arg(style, extra);
            return QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' %5 %6/>")
                .arg(o.Gauche).arg(o.Haut).arg(o.Largeur).arg(o.Hauteur).arg(style, extra);
        };
        if (o.ModeOmbre == 1)
            svg += forme(QStringLiteral("fill='black' fill-opacity='0.35'"),
                         QStringLiteral("transform='translate(8 8)'"));
        if (vb::IsTrue(o.AvecBordure)) {
            const double w = o.EpaisseurBordure;
            static const char* motifs[] = {"", "3 1", "1 1", "3 1 1 1", "3 1 1 1 1 1"};
            QString tirets;
            if (o.StyleTableau >= 1 && o.StyleTableau <= 4) {
                QStringList longueurs;
                for (const QString& l : QString::fromLatin1(motifs[o.StyleTableau]).split(' '))
                    longueurs << QString::number(l.toDouble() * w);
                tirets = QStringLiteral("stroke-dasharray='%1'").arg(longueurs.join(' '));
            }
            svg += forme(QStringLiteral("fill='none' stroke='#202020' stroke-width='%1' stroke-linejoin='miter' %2")
                             .arg(w).arg(tirets));
        }
        if (o.Brosse) {
            if (o.Brosse->gradient()) {
                const auto* g = static_cast<const QLinearGradient*>(o.Brosse->gradient());
                const QColor c = g->stops().front().second;
                defs += QStringLiteral("<linearGradient id='g%1' gradientUnits='userSpaceOnUse' x1='%2' y1='%3' x2='%4' "
                                       "y2='%5'><stop offset='0' stop-color='%6' stop-opacity='%7'/><stop offset='1' "
                                       "stop-color='white'/></linearGradient>")
                            .arg(k).arg(g->start().x()).arg(g->start().y()).arg(g->finalStop().x())
                            .arg(g->finalStop().y()).arg(Couleur(c)).arg(c.alphaF());
                svg += forme(QStringLiteral("fill='url(#g%1)'").arg(k));
            } else {
                const QColor c = o.Brosse->color();
                svg += forme(QStringLiteral("fill='%1' fill-opacity='%2'").arg(Couleur(c)).arg(c.alphaF()));
            }
        }
    }
    svg += QStringLiteral("<defs>") + defs + QStringLiteral("</defs></svg>");
    return svg.toUtf8();
}

void BM_RedessinerPage1000ObjetsQtSvg(benchmark::State& state) {
    PreparerPage(1000);
    QSvgRenderer rendu(PageSvg());
    if (!rendu.isValid()) state.SkipWithError("the SVG page did not load");
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    const double cpuAvant = CpuProcessusMs();
    for (auto _ : state) {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        rendu.render(&peintre);
        peintre.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms/frame"] = (CpuProcessusMs() - cpuAvant) / static_cast<double>(state.iterations());
    D::Objets.clear();
    mod_Tracer::RedimensionnerCanvas(QSize());
}
BENCHMARK(BM_RedessinerPage1000ObjetsQtSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

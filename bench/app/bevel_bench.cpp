// The bevel on a 6000 x 4000 picture whose elliptic selection covers it:
// kind 0, size 140, force 5, without redraw or undo snapshot (the root
// picture restored, the relief and light maps drawn, the composition). The
// anchor, in the same run: the relief strokes alone drawn by a plain
// QPainter, the same flattened outline stroked at the same widths and steps
// into a picture of the same size. A row without a goal: the automatic
// correction chooser opened on a picture object of the same size (preview,
// histograms and the six corrections), its look-up tables already loaded.
#include "app/bench_app.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/ObjetDessin.h"
#include "filters/filter_tables.h"
#include "filters/frm_Chance.h"
#include "filters/mod_Bevel.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "platform/gdip_path.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;
namespace B = mod_Bevel;

constexpr int kLargeur = 6000, kHauteur = 4000, kTaille = 140;

qb::GdipPath Ellipse() {
    qb::GdipPath p;
    p.AddEllipse(0, 0, kLargeur, kHauteur);
    return p;
}

void Installer() {
    bench::EnsureGuiApplication();
    QImage photo(kLargeur, kHauteur, QImage::Format_ARGB32);
    photo.fill(qRgb(120, 140, 160));
    D::curImageRoot = photo;
    D::curImage = photo.copy();
    D::ImageLargeur = kLargeur;
    D::ImageHauteur = kHauteur;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::TailleBevel = kTaille;
    D::ForceBevel = 5;
    D::AngleBevel = 45;
    D::StyleBevel = 0;
    B::DefinirContour(Ellipse());
    B::SimplifierContour();
    B::OrienterFigures();
}

void Liberer() {
    D::curImage = D::curImageRoot = QImage();
    B::CarteRelief.clear();
    B::CarteLumiere.clear();
}

void BM_AppliquerBevel(benchmark::State& state) {
    Installer();
    for (auto _ : state) {
        B::RendreBevel();
        benchmark::DoNotOptimize(D::curImage.constBits());
    }
    Liberer();
}
BENCHMARK(BM_AppliquerBevel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TraitsReliefQPainter(benchmark::State& state) {
    bench::EnsureGuiApplication();
    qb::GdipPath chemin = Ellipse();
    chemin.Flatten(0.01f);
    const QPainterPath contour = chemin.toQPainterPath();
    const int pas = B::PasRelief(kLargeur, kHauteur);
    for (auto _ : state) {
        QImage carte(kLargeur, kHauteur, QImage::Format_ARGB32);
        carte.fill(0);
        QPainter p(&carte);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(contour);
        for (int w = kTaille - 1; w >= 1; w -= pas) {
            const int niveau = w * 255 / kTaille;
            QPen stylo(QColor(niveau, niveau, niveau), 2.0 * w, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
            p.strokePath(contour, stylo);
        }
        p.end();
        benchmark::DoNotOptimize(carte.constBits());
    }
}
BENCHMARK(BM_TraitsReliefQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

// The tables' cache files at their real sizes (their values do not matter
// to the timing), loaded once before the row.
void BM_OuvertureChance(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTemporaryDir dossier;
    D::DossierDonnees = dossier.path();
    QDir().mkpath(filter_tables::Dossier());
    for (const filter_tables::FichierTable& f : filter_tables::Fichiers()) {
        QFile fichier(filter_tables::Dossier() + QString::fromLatin1(f.nom));
        if (fichier.open(QIODevice::WriteOnly)) fichier.write(std::vector<char>(size_t(f.octets), char(0x3c)).data(), f.octets);
    }
    mod_Filtre::ChargerTablesFiltre();
    QImage photo(kLargeur, kHauteur, QImage::Format_ARGB32);
    for (int y = 0; y < kHauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < kLargeur; ++x) ligne[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    const QString fichier = dossier.path() + "/photo.png";
    photo.save(fichier, "PNG");
    D::Objets.assign(1, ObjetDessin{});
    ObjetDessin o;
    o.TypeObjet = 10;
    o.FichierImage = fichier;
    D::Objets.push_back(o);
    D::ObjetCourant = 1;
    for (auto _ : state) {
        frm_Chance form;
        if (!form.Form_Load()) state.SkipWithError("no preview");
        form.Form_Activate();
        benchmark::DoNotOptimize(D::sDataRoot.data());
    }
    D::Objets.clear();
    D::ObjetCourant = 0;
    mod_Filtre::LibererTablesFiltre();
}
BENCHMARK(BM_OuvertureChance)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

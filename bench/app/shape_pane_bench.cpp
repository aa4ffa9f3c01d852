// The shape library pane's fill of one category of 500 shapes: the folder
// listed, one item per file, and each thumbnail made from the file's own
// preview, as the user waits for it after a category change. In the same run
// the same 500 previews, saved as 100 x 100 PNG files, are read with Qt's
// QImageReader scaled to 50 x 50: the floor a thumbnail view reading picture
// files would set.
#include "app/bench_app.h"
#include "platform/thumbnail_list.h"
#include "ui/frm_Shape_remplissage.h"
#include "vector/mod_Shape.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int NombreFormes = 500;
constexpr int TailleVignette = 50;
// The busy flag of the shape view's loader.
constexpr size_t ChargeurFormes = 4;

// 500 library shapes made from the starter library's outlines, and their
// previews beside them as PNG files.
struct Categorie {
    QTemporaryDir racine;
    QString formes = racine.path() + QStringLiteral("/Forme-Bench/");
    QString images = racine.path() + QStringLiteral("/Png/");

    Categorie() {
        QDir().mkpath(formes);
        QDir().mkpath(images);
        const std::vector<mod_Shape::FormeDepart> depart = mod_Shape::FormesDepart();
        for (int i = 0; i < NombreFormes; ++i) {
            const QString nom = QStringLiteral("Forme%1").arg(i, 3, 10, QLatin1Char('0'));
            const QString fichier = formes + nom + QStringLiteral(".vxs");
            mod_Shape::EcrireFormeBibliotheque(fichier, depart[size_t(i) % depart.size()].Noeuds);
            mod_Shape::VignetteForme(fichier, 100).save(images + nom + QStringLiteral(".png"));
        }
    }
};

Categorie& LaCategorie() {
    static Categorie categorie;
    return categorie;
}

void BM_RemplirCategorieFormes(benchmark::State& state) {
    bench::EnsureGuiApplication();
    Categorie& categorie = LaCategorie();
    qb::ThumbnailList vue;
    vue.Initialize();
    vue.SetThumbnailSize(TailleVignette);
    vue.resize(240, 600);
    vue.show();
    frm_Shape::Remplissage remplissage(vue, {QStringLiteral("*.vxs")}, mod_Shape::VignetteForme, ChargeurFormes);
    for (auto _ : state) {
        remplissage.Demarrer(categorie.formes);
        remplissage.Finir();
        // The view laid out and drawn once with every thumbnail.
        QCoreApplication::processEvents();
    }
    if (vue.Count() != NombreFormes || vue.item(NombreFormes - 1)->icon().isNull())
        state.SkipWithError("the fill missed shapes");
}
BENCHMARK(BM_RemplirCategorieFormes)->Unit(benchmark::kMillisecond);

void BM_LirePngQImageReader(benchmark::State& state) {
    bench::EnsureGuiApplication();
    Categorie& categorie = LaCategorie();
    const QStringList fichiers = QDir(categorie.images).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    int lues = 0;
    for (auto _ : state) {
        lues = 0;
        for (const QString& nom : fichiers) {
            QImageReader lecteur(categorie.images + nom);
            lecteur.setScaledSize(QSize(TailleVignette, TailleVignette));
            const QImage image = lecteur.read();
            lues += image.isNull() ? 0 : 1;
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    if (lues != NombreFormes) state.SkipWithError("PNG files missing");
}
BENCHMARK(BM_LirePngQImageReader)->Unit(benchmark::kMillisecond);

} // namespace

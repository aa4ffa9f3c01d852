// The undo stores on disk: a document snapshot of a page with many shapes
// taken and read back (every change and every undo step pays for one), and a
// raw dump of a 12-megapixel working picture written and read back (every
// filter step in picture mode). Throughput is the bytes of the file.
#include "app/bench_app.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/mod_UndoRedo.h"
#include "document/mod_UndoRedoImage.h"
#include "document/undo_files.h"
#include "document/state_undo.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

ObjetDessin Forme(int16_t rang) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = vb::True;
    o.Rang = rang;
    o.Calque = 1;
    o.Nom = QStringLiteral("Objet %1").arg(rang);
    o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    NoeudChemin n;
    n.Points = {PointF{10, 10}, PointF{200, 10}, PointF{400, 410}, PointF{610, 410}};
    o.Noeuds.assign(8, n);
    return o;
}

struct Dossier {
    Dossier() {
        bench::EnsureGuiApplication();
        D::DossierUndo = dir.path() + "/UndoRedo/";
        D::DossierUndoImage = dir.path() + "/UndoRedoI/";
        QDir().mkpath(D::DossierUndo);
        QDir().mkpath(D::DossierUndoImage);
    }
    QTemporaryDir dir;
};

void BM_DocumentSnapshot(benchmark::State& state) {
    Dossier dossier;
    qb::DialogScript script;
    D::NombrePages = D::PageCourante = 1;
    D::Pages.assign(2, EntreePage{});
    D::EtatsCalques = {vb::False, vb::True};
    D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    D::Objets.assign(1, ObjetDessin{});
    for (int16_t k = 1; k <= 300; ++k) D::Objets.push_back(Forme(k));
    D::NombreMaxEtats = 100;
    D::DernierEtat = D::EtatCourant = 0;
    D::ModeOutil = 0;
    for (auto _ : state) mod_UndoRedo::SauverEtat(false);
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(undo_files::Chemin(D::DossierUndo, 1)).size());
    D::Objets.clear();
}
BENCHMARK(BM_DocumentSnapshot)->Unit(benchmark::kMillisecond);

void BM_PictureDumpWriteRead(benchmark::State& state) {
    Dossier dossier;
    constexpr int w = 4000, h = 3000;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(qRgba(30, 60, 90, 255));
    const QString chemin = undo_files::Chemin(D::DossierUndoImage, 1);
    std::vector<uint8_t> lu;
    for (auto _ : state) {
        const std::vector<uint8_t> pixels = mod_UndoRedoImage::PixelsImage(image);
        mod_UndoRedoImage::EcrireDump(chemin, pixels, w, h);
        mod_UndoRedoImage::LireDump(chemin, w, h, lu);
        benchmark::DoNotOptimize(mod_UndoRedoImage::ImagePixels(lu, w, h));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4 * 2);
}
BENCHMARK(BM_PictureDumpWriteRead)->Unit(benchmark::kMillisecond);

} // namespace

// Saving a document of 20 pages with 10 pictures as a template, beside the
// save of the same document to its own project file in the same run (the
// anchor): a template is written by the project writer, so it should cost
// no more than 1.1 times the save.
#include "app/bench_app.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/state_project.h"
#include "platform/vb_numbers.h"
#include "templates/mod_Modele.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

namespace D = mod_Declaration;

constexpr int NombrePages = 20;
constexpr int NombreImages = 10;

// Both arguments vary per call while the geometry stays the same, so shapes on a page differ by
// rank and name alone.
ObjetDessin Objet(int16_t rang, uint8_t genre) {
    ObjetDessin o;
    o.TypeObjet = genre;
    o.Utilise = vb::True;
    o.Rang = rang;
    o.Calque = 1;
    o.Nom = QStringLiteral("Objet %1").arg(rang);
    // The identity matrix: no scaling, rotation or offset.
    o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    NoeudChemin n;
    n.Points = {PointF{10, 10}, PointF{200, 10}, PointF{400, 410}, PointF{610, 410}};
    o.Noeuds.assign(4, n);
    return o;
}

// Twenty pages of shapes; pages 1 to 10 each hold one 1600 x 1200 picture.
class Document {
public:
    // Page 1 is built in the live object list, as the open page, while pages 2 to 20 are written
    // straight to page files. The folders and the pictures come first because the page files and
    // picture paths refer to them.
    Document() {
        bench::EnsureGuiApplication();
        D::DossierDonnees = dossier_.path();
        D::CheminImageTemp = dossier_.path() + "/Quillobant/ProjetTemporaire/Temp_";
        QDir().mkpath(dossier_.path() + "/Quillobant/Pages");
        QDir().mkpath(dossier_.path() + "/Quillobant/ProjetTemporaire");
        QDir().mkpath(mod_Modele::DossierModeles());
        for (int i = 1; i <= NombreImages; ++i) {
            QImage photo(1600, 1200, QImage::Format_ARGB32);
            for (int y = 0; y < photo.height(); ++y) {
                // The 32-bit format makes each scan line an array of QRgb, so the cast is valid.
                auto* ligne = reinterpret_cast<QRgb*>(photo.scanLine(y));
                // The picture number shifts the red ramp, so no two pictures are identical. At x =
                // 300 in picture 1, red is 301 & 255 = 45.
                for (int x = 0; x < photo.width(); ++x) ligne[x] = qRgba((x + i) & 255, y & 255, (x ^ y) & 255, 255);
            }
            images_ << dossier_.path() + QStringLiteral("/photo%1.png").arg(i);
            photo.save(images_.back(), "PNG");
        }
        mod_Fichier::NouveauProjet(false);
        for (int p = 2; p <= NombrePages; ++p) {
            project_codecs::BlocPage bloc;
            bloc.EtatsCalques = {vb::False, vb::True};
            bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
            // Slot 0 holds an empty placeholder, so real objects start at index 1.
            bloc.Objets = {mod_Pages::EmplacementVide()};
            if (p <= NombreImages) {
                ObjetDessin image = Objet(1, 10);
                // The list counts from 0 and pages from 1: page 2 takes photo2.png at index 1, and
                // index 0 is left for page 1.
                image.FichierImage = images_[p - 1];
                bloc.Objets.push_back(image);
            }
            for (int16_t i = 2; i <= 10; ++i) bloc.Objets.push_back(Objet(i, 1));
            mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(p), bloc);
        }
        D::NombrePages = NombrePages;
        D::PageCourante = 1;
        // One entry more than the pages, so that a page number can serve as the index.
        D::Pages.assign(NombrePages + 1, EntreePage{});
        ObjetDessin image = Objet(1, 10);
        image.FichierImage = images_[0];
        D::Objets.push_back(image);
        for (int16_t i = 2; i <= 10; ++i) D::Objets.push_back(Objet(i, 1));
        D::CheminProjet = dossier_.path() + "/document.qbt";
    }

private:
    // Removes the folder and its contents when the static document is destroyed at program exit.
    QTemporaryDir dossier_;
    QStringList images_;
};

Document& LeDocument() {
    // Built at the first call, outside the timed loops, then shared by both benchmarks.
    static Document document;
    return document;
}

void BM_EnregistrerCommeModele(benchmark::State& state) {
    LeDocument();
    const QString chemin = mod_Modele::DossierModeles() + "Flyer.qbt";
    ::sync();
    for (auto _ : state) {
        state.PauseTiming();
        // Removed with the clock stopped, so that each timed save starts without an existing
        // template.
        QFile::remove(chemin);
        state.ResumeTiming();
        QString erreur;
        if (!mod_Modele::EcrireModele(chemin, erreur)) state.SkipWithError(qPrintable(erreur));
    }
    // The size of the last file stands for every iteration, since the document doesn't change
    // between saves.
    state.SetBytesProcessed(state.iterations() * QFile(chemin).size());
}
// Real time counts the waits on the disk, which CPU time would leave out.
BENCHMARK(BM_EnregistrerCommeModele)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The anchor: the project save of the same document.
void BM_EnregistrerProjetDuModele(benchmark::State& state) {
    LeDocument();
    ::sync();
    // Nothing is removed between iterations here, so later saves find the project file of the
    // earlier one.
    for (auto _ : state)
        if (!mod_Fichier::EnregistrerProjet()) state.SkipWithError("the project was not saved");
    state.SetBytesProcessed(state.iterations() * QFile(D::CheminProjet).size());
}
BENCHMARK(BM_EnregistrerProjetDuModele)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

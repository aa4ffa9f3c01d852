// The page list: rendering the thumbnail of a page of 200 filled shapes (the
// cost of every page write), drawing the strip of 50 page slots (every
// mouse move of a drag), and a page move in a store of 50 pages.
#include "app/bench_app.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"

#include <QBrush>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

// Resets the shared state to a one-page document with n ellipses on a 960 x 720 page whose corner
// is at (480, 190). Slot 0 holds an empty object and the shapes start at 1.
void PageDeFormes(int n) {
    D::PaginationEnEdition = vb::False;
    D::PageGauche = 480;
    D::PageHaut = 190;
    D::PageLargeur = 960;
    D::PageHauteur = 720;
    D::Objets.assign(1, mod_Pages::EmplacementVide());
    for (int k = 1; k <= n; ++k) {
        ObjetDessin o;
        o.TypeObjet = 3;
        o.Utilise = vb::True;
        o.Visible = vb::True;
        o.Rang = int16_t(n + 1 - k); // drawn in the reverse order of the array
        o.Chemin = std::make_shared<qb::GdipPath>();
        // The remainders keep each ellipse on the page: the offsets reach at most 896 and 649, so
        // the far edges stay within 956 of 960 and 689 of 720.
        o.Chemin->AddEllipse(480 + float(k * 4 % 900), 190 + float(k * 7 % 650), 60, 40);
        // The alpha of 200 makes the fills translucent, so overlapping shapes have to be blended.
        o.Brosse = std::make_shared<QBrush>(QColor::fromHsv(k * 37 % 360, 200, 220, 200));
        D::Objets.push_back(o);
    }
    D::NombrePages = 1;
    D::PageCourante = 1;
    D::Pages.assign(2, EntreePage{});
}

void BM_CreerVignettePage(benchmark::State& state) {
    bench::EnsureGuiApplication();
    PageDeFormes(200);
    for (auto _ : state) mod_Pages::CreerVignettePage(1);
    D::Objets.clear();
}
BENCHMARK(BM_CreerVignettePage)->Unit(benchmark::kMillisecond);

void BM_TracerListePages(benchmark::State& state) {
    bench::EnsureGuiApplication();
    PageDeFormes(20);
    mod_Pages::CreerVignettePage(1);
    D::NombrePages = 50;
    // Pages count from 1, hence 51 entries for 50 pages. Slots 2 to 50 are copies of entry 1,
    // which is why CreerVignettePage(1) runs first.
    D::Pages.resize(51, D::Pages[1]);
    // Puts the list in the middle of a row drag; the flag is shared state and is lowered again
    // after the loop.
    D::GlissementLignes = vb::True;
    D::LigneCliquee = 3;
    D::ContourGlisseVisible = vb::True;
    for (auto _ : state) mod_Pages::TracerListePages(6, 700, false);
    D::GlissementLignes = vb::False;
    D::Objets.clear();
}
BENCHMARK(BM_TracerListePages)->Unit(benchmark::kMillisecond);

void BM_DeplacerPage(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTemporaryDir dossier;
    D::DossierDonnees = dossier.path();
    // The page folder has to exist before the first EnregistrerPage call below.
    QDir().mkpath(dossier.path() + "/Quillobant/Pages");
    PageDeFormes(20);
    for (int k = 1; k <= 50; ++k) mod_Pages::EnregistrerPage(k, true);
    D::NombrePages = 50;
    D::Pages.resize(51);
    for (auto _ : state) {
        // One iteration makes two moves, so the reported time is that of the pair. The current
        // page number is read afresh each time.
        mod_Pages::DeplacerPageAvant(D::PageCourante, 1);
        mod_Pages::DeplacerPageApres(1, 50);
    }
    D::Objets.clear();
    D::DossierDonnees.clear();
}
BENCHMARK(BM_DeplacerPage)->Unit(benchmark::kMillisecond);

} // namespace

#include "document/mod_CouperCopierColler.h"

#include "document/ObjetDessin.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/gdip_string_format.h"

#include <QBrush>
#include <QFont>
#include <QTransform>

namespace mod_CouperCopierColler {

namespace {

// Every-page copies (kind + 100) hold the same resources as their source
// kind, so the kind is compared without the hundreds.
constexpr int GenreTexte = 6;
constexpr int GenreTableau = 11;
int GenreDeBase(const ObjetDessin& objet) { return objet.TypeObjet % 100; }

struct Liberer {
    template <typename T> void operator()(std::shared_ptr<T>& handle) const { handle.reset(); }
};

struct Cloner {
    template <typename T> void operator()(std::shared_ptr<T>& handle) const {
        if (handle) handle = std::make_shared<T>(*handle);
    }
};

// Walks the handles of the record in one fixed order, text and table parts
// only where asked, and applies `f` to each.
template <typename F> void ParcourirHandles(ObjetDessin& objet, bool avecTexte, bool avecTableau, F f) {
    for (NoeudChemin& noeud : objet.Noeuds) {
        for (RegionHandle& region : noeud.RegionsPoignees) f(region);
        f(noeud.CheminSegment);
    }
    auto runs = [&](std::vector<RunTexte>& liste) {
        for (RunTexte& run : liste) {
            f(run.Brosse);
            f(run.Police);
            f(run.Format);
        }
    };
    if (avecTexte) {
        for (RegionHandle& region : objet.RegionsCaracteres) f(region);
        runs(objet.Runs);
    }
    if (avecTableau) {
        for (RegionHandle& region : objet.RegionsCaracteres) f(region);
        for (PathHandle& chemin : objet.CheminsColonnes) f(chemin);
        for (PathHandle& chemin : objet.CheminsLignes) f(chemin);
        for (CelluleTableau& cellule : objet.Cellules) {
            f(cellule.RegionCellule);
            runs(cellule.Caracteres);
            for (RegionHandle& region : cellule.RegionsCaracteres) f(region);
        }
    }
    f(objet.Region);
    for (RegionHandle& region : objet.RegionsCadreRemplissage) f(region);
    for (RegionHandle& region : objet.RegionsCadreTransparence) f(region);
    f(objet.RegionCadreTexte);
    f(objet.RegionPoignee1);
    f(objet.RegionPoignee3);
    f(objet.RegionPoignee2);
    f(objet.Chemin);
    f(objet.Chemin2);
    f(objet.Brosse);
    f(objet.MatriceTexture);
    f(objet.Matrice);
    f(objet.BrosseOmbre);
}

} // namespace

void DetruireObjet(ObjetDessin& objet, vb::Bool16 avecTexte) {
    const int genre = GenreDeBase(objet);
    ParcourirHandles(objet, genre == GenreTexte && avecTexte != 0, genre == GenreTableau, Liberer{});
}

void ClonerObjet(ObjetDessin& objet) {
    const int genre = GenreDeBase(objet);
    ParcourirHandles(objet, genre == GenreTexte, genre == GenreTableau, Cloner{});
}

} // namespace mod_CouperCopierColler

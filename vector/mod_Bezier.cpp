#include "vector/mod_Bezier.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_Tableau.h"
#include "document/state_editing.h"
#include "platform/not_built.h"

namespace mod_Bezier {

namespace D = mod_Declaration;

void AjouterObjetVide() {
    D::DernierNoeud = 0;
    // Element 0 is the blank record that stands for "no object".
    if (D::Objets.empty()) D::Objets.resize(1);
    ObjetDessin& objet = D::Objets.emplace_back();
    D::DernierObjetCree = static_cast<int32_t>(D::Objets.size() - 1);
    objet.Noeuds.assign(1, NoeudChemin{});
    objet.Runs.assign(1, RunTexte{});
    objet.Lignes.assign(1, LigneTexte{});
    objet.RegionsCaracteres.assign(1, RegionHandle{});
    objet.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(objet);
}

void SupprimerDernierObjet() {
    if (D::Objets.size() < 2) return;
    mod_CouperCopierColler::DetruireObjet(D::Objets.back(), vb::True);
    D::Objets.pop_back();
    D::DernierObjetCree = static_cast<int32_t>(D::Objets.size() - 1);
    const ObjetDessin& dernier = D::Objets.back();
    if (!dernier.Noeuds.empty()) D::DernierNoeud = static_cast<int32_t>(dernier.Noeuds.size() - 1);
}

void SupprimerDernierNoeud() { QB_NOT_BUILT(); }
void AjusterPositionCurseur(float& x, float& y) {
    mod_Declaration::SourisX = x;
    mod_Declaration::SourisY = y;
    QB_NOT_BUILT();
}

void AimanterAngleCurseur(float& x, float& y) {
    mod_Declaration::SourisX = x;
    mod_Declaration::SourisY = y;
    QB_NOT_BUILT();
}

void DessinerConstruction() { QB_NOT_BUILT_NAMED("mod_Bezier::DessinerConstruction"); }
void TerminerConstruction() { QB_NOT_BUILT(); }

void ExecuterCommandeBezier(int32_t KeyCode) {
    (void)KeyCode;
    QB_NOT_BUILT_NAMED("mod_Bezier::ExecuterCommandeBezier");
}

} // namespace mod_Bezier

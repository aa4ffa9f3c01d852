// The rows of the layers panel: their geometry, the row under the pointer,
// selecting a layer's objects, renaming and locking.
#include "ui/mod_Vignette.h"

#include "core/state_resources.h"
#include "document/state_transformation.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Renommer.h"
#include "ui/frm_Vignette.h"
#include "ui/layers_internal.h"

#include <QLineEdit>

namespace mod_Vignette {

using namespace layers_internal;

namespace {

// Heights in pixels. The row walks below add these up, so the drawing of the rows has to use the
// same two values.
constexpr int32_t kHauteurCalque = 20;
constexpr int32_t kHauteurObjet = 50;

// An object number for which Objet gives null counts as not selected, so a row's number can be
// passed without a check.
bool Selectionne(int32_t objet) {
    const ObjetDessin* o = Objet(objet);
    return o && o->Selectionne != 0;
}

} // namespace

// The rows of a closed layer stay in the list with height 0, so row numbers do not shift when a
// layer opens or closes. An object row whose Calque is 0 belongs to no layer that could close and
// keeps its full height.
int32_t HauteurLigne(int32_t i) {
    const LigneCalque* l = Ligne(i);
    if (!l) return 0;
    if (l->EstCalque != 0) return kHauteurCalque;
    if (l->Calque == 0 || CalqueOuvert(l->Calque)) return kHauteurObjet;
    return 0;
}

// Adds up row heights until a bottom edge lies below y. With heights 20, 50, 50 and no offset, the
// edges are 20, 70 and 120, so y = 75 gives row 3, and so does y = 70, an edge belonging to the
// next row. Below the last row the answer is the last row, and with no rows it is 0.
int32_t TrouverLigneSousSouris(int32_t nombreLignes, float y) {
    int32_t bas = 0;
    for (int32_t i = 1; i <= nombreLignes; ++i) {
        bas += HauteurLigne(i);
        if (y < float(bas + D::DecalageCalques)) return i;
    }
    return nombreLignes;
}

// The span runs from the top of the first selected row to the bottom of the last and includes
// unselected rows between them. With heights 20, 50, 50, 50 and rows 2 and 4 selected, haut is 20
// and hauteur 150. Without a selection both are 0, and the two row numbers in D keep their former
// values.
void EtendueLignesSelection(int32_t nombreLignes, float& haut, float& hauteur) {
    int32_t bas = 0;
    float premierHaut = 0, dernierBas = 0;
    bool trouve = false;
    for (int32_t i = 1; i <= nombreLignes; ++i) {
        const int32_t dessus = bas;
        bas += HauteurLigne(i);
        const LigneCalque* l = Ligne(i);
        if (!l || !Selectionne(l->Objet)) continue;
        if (!trouve) {
            trouve = true;
            D::PremiereLigneSelection = i;
            premierHaut = float(dessus);
        }
        D::DerniereLigneSelection = i;
        dernierBas = float(bas);
    }
    haut = trouve ? premierHaut : 0;
    hauteur = trouve ? dernierBas - premierHaut : 0;
}

// Writes the same two row numbers as EtendueLignesSelection, so the later call of the two decides
// them. The top is counted back from the bottom edge: heights 20, 50, 50 with the current object
// in row 3 give 120 - 50 = 70.
void EtendueLigneCourante(int32_t nombreLignes, float& haut, float& hauteur) {
    int32_t bas = 0;
    for (int32_t i = 1; i <= nombreLignes; ++i) {
        bas += HauteurLigne(i);
        const LigneCalque* l = Ligne(i);
        if (l && l->Objet == D::ObjetCourant) {
            D::PremiereLigneSelection = i;
            D::DerniereLigneSelection = i;
            break;
        }
    }
    haut = float(bas - kHauteurObjet);
    hauteur = float(kHauteurObjet);
}

// The 46 puts the result 4 pixels below the top of a 50-pixel row: after heights 20 and 50 it is
// 24, where the row starts at 20. RenommerCalque places its edit box there.
int32_t PositionLigneCourante() {
    int32_t bas = 0;
    for (int32_t i = 1; i <= NombreLignes(); ++i) {
        bas += HauteurLigne(i);
        if (D::ListeCalques[size_t(i)].Objet == D::ObjetCourant) break;
    }
    return bas - 46;
}

void BasculerSelectionCalque(int32_t p, int32_t premiere, int32_t derniere, int32_t nombreObjets) {
    auto objetDe = [](int32_t i) { const LigneCalque* l = Ligne(i); return l ? l->Objet : 0; };
    // The object rows of p from `premiere` on, up to the first row of
    // another layer or a layer row.
    int32_t rangees = 0;
    // Must be worked out before RazSelectionCalques runs, since that clears the very marks it is
    // read from.
    bool toutes = true;
    for (int32_t i = premiere; i <= NombreLignes(); ++i) {
        const LigneCalque& l = D::ListeCalques[size_t(i)];
        if (l.EstCalque != 0 || l.Calque != p) break;
        ++rangees;
        if (!Selectionne(l.Objet)) toutes = false;
    }
    if (rangees > 1) {
        RazSelectionCalques(nombreObjets);
        // A fully selected layer is switched off; a partly selected one is first completed.
        const vb::Bool16 etat = toutes ? vb::False : vb::True;
        int32_t marques = 0;
        for (int32_t i = premiere; i <= derniere; ++i) {
            const LigneCalque* l = Ligne(i);
            if (!l || l->Calque != p || l->EstCalque != 0) continue;
            if (ObjetDessin* o = Objet(l->Objet)) {
                o->Selectionne = etat;
                ++marques;
            }
        }
        if (etat != 0 && marques > 1) {
            D::MultiSelection = vb::True;
            D::ObjetCourant = objetDe(premiere);
        } else if (etat != 0 && marques == 1) {
            // Happens when `derniere` cuts the range down to one object: a single object is shown
            // as the current one, not as a multiple selection.
            RazSelectionCalques(nombreObjets);
            D::ObjetCourant = objetDe(premiere);
        } else {
            RazSelectionCalques(nombreObjets);
            D::ObjetCourant = 0;
        }
    } else if (rangees == 1) {
        RazSelectionCalques(nombreObjets);
        // RazSelectionCalques leaves ObjetCourant alone, so this still compares with the former
        // one: choosing the same lone object twice selects it and then deselects it.
        D::ObjetCourant = objetDe(premiere) == D::ObjetCourant ? 0 : objetDe(premiere);
    }
}

// ObjetCourant is not touched; a caller that wants no current object has to set it to 0 itself.
void RazSelectionCalques(int32_t nombreObjets) {
    for (int32_t i = 1; i <= nombreObjets; ++i)
        if (ObjetDessin* o = Objet(i)) o->Selectionne = vb::False;
    D::MultiSelection = vb::False;
}

// A multiple selection is renamed through the form, a single object through the edit box laid over
// its row. Without a current object nothing happens.
void RenommerCalque() {
    if (D::MultiSelection != 0) {
        frm_Renommer::Afficher();
        DessinerCalques(0, 0, false, false);
        return;
    }
    const ObjetDessin* courant = Objet(D::ObjetCourant);
    if (!courant) return;
    frm_Vignette* panneau = frm_Vignette::Instance();
    if (panneau && panneau->txtTitre) {
        QLineEdit* boite = panneau->txtTitre;
        boite->move(110, PositionLigneCourante());
        boite->setText(courant->Nom);
        boite->setSelection(0, int(courant->Nom.size()));
        boite->show();
        boite->setFocus();
    }
    DessinerCalques(0, 0, false, false);
}

namespace {
// Numbering starts at 1, so an ObjetCourant of 0 matches no object and only the selected ones
// change.
void FixerVerrou(vb::Bool16 verrou) {
    for (int32_t i = 1; i <= NombreObjets(); ++i) {
        ObjetDessin& o = D::Objets[size_t(i)];
        if (i == D::ObjetCourant || o.Selectionne != 0) o.Verrouille = verrou;
    }
    DessinerCalques(0, 0, false, false);
}
} // namespace

void VerrouillerCalques() { FixerVerrou(vb::True); }
void DeverrouillerCalques() { FixerVerrou(vb::False); }

void EffacerMarquesCalques() {
    auto& formes = D::SelectionsMatricielles;
    // Entry 0 is not used, so the last valid index is size - 1: a count of 5 with 4 entries stops
    // at 3, and an empty list gives -1 and no pass at all.
    const int32_t n = std::min<int32_t>(D::NombreSelectionsMatricielles, int32_t(formes.size()) - 1);
    for (int32_t i = 1; i <= n; ++i) formes[size_t(i)].Active = vb::False;
}

} // namespace mod_Vignette

// The new-layer command of the layers panel: an empty layer above the current
// one, or the current layer split at the edges of the selection.
#include "ui/mod_Vignette.h"

#include "core/state_resources.h"
#include "document/mod_UndoRedo.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/layers_internal.h"

#include <vector>

namespace mod_Vignette {

using namespace layers_internal;

namespace {

void Calquer(int32_t premiere, int32_t derniere, int32_t calque) {
    for (int32_t i = premiere; i <= derniere; ++i) {
        const LigneCalque* l = Ligne(i);
        if (!l || l->EstCalque != 0) continue;
        if (ObjetDessin* o = Objet(l->Objet)) o->Calque = int16_t(calque);
    }
}

} // namespace

bool AjouterCalques(int32_t combien) {
    const int32_t calques = NombreCalques();
    if (calques + combien > NombreMaxCalques) {
        vb::MsgBox(captions_propres::Texte(captions_propres::TropDeCalques).arg(NombreMaxCalques),
                   vb::vbOKOnly | vb::vbExclamation);
        return false;
    }
    RedimensionnerCalques(calques + combien);
    for (int32_t k = calques + 1; k <= calques + combien; ++k) D::EtatsCalques[size_t(k)] = vb::True;
    return true;
}

void NouveauCalque() {
    const int32_t n = NombreObjets();
    if (n == 0) return;
    const int32_t g = D::CalqueCourant;
    const int32_t h = LigneDuCalque(g);

    const bool plusieurs = D::MultiSelection != 0;
    const int32_t courant = D::ObjetCourant;
    if (!plusieurs && courant == 0) {
        // An empty layer directly above the current one, unless one is held
        // there already or the current layer is itself held empty.
        if (Lien(1, g) != 0 || Lien(0, g) != 0) return;
        if (!AjouterCalques(1)) return;
        const int32_t nouveau = NombreCalques();
        FixerLien(0, nouveau, g);
        FixerLien(1, g, nouveau);
        D::CalqueCourant = nouveau;
    } else {
        // The object rows of g: from h + 1 to the row before the next layer row.
        if (h == 0) return;
        const int32_t suivante = CalqueApres(h);
        const int32_t premiere = h + 1;
        const int32_t derniere = suivante != 0 ? suivante - 1 : NombreLignes();
        if (derniere < premiere) return;
        auto marque = [&](int32_t ligne) {
            const LigneCalque* l = Ligne(ligne);
            if (!l) return false;
            if (plusieurs) {
                const ObjetDessin* o = Objet(l->Objet);
                return o && o->Selectionne != 0;
            }
            return l->Objet == courant;
        };
        // The split acts on the current layer only: a selection or a current
        // object outside it leaves the page as it is.
        int32_t s = 0, t = 0;
        for (int32_t i = premiere; i <= derniere; ++i) {
            if (!marque(i)) continue;
            if (s == 0) s = i;
            t = i;
        }
        if (s == 0) return;
        const bool f = marque(premiere);
        const bool e = marque(derniere);
        if (f && e) return;
        const int32_t calques = NombreCalques();
        if (f && !e) {
            if (!AjouterCalques(1)) return;
            Calquer(t + 1, derniere, calques + 1);
            D::CalqueCourant = calques + 1;
        } else if (!f && e) {
            if (!AjouterCalques(1)) return;
            Calquer(s, derniere, calques + 1);
            D::CalqueCourant = calques + 1;
        } else {
            if (!AjouterCalques(2)) return;
            Calquer(s, t, calques + 1);
            Calquer(t + 1, derniere, calques + 2);
            D::CalqueCourant = calques + 1;
        }
        RazSelectionCalques(n);
        D::ObjetCourant = 0;
    }
    ActualiserListeCalques();
    DessinerCalques(0, 0, false, false);
    // One new layer or split is one undo step.
    mod_UndoRedo::SauverEtat(true);
}

} // namespace mod_Vignette

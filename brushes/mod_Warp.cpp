#include "brushes/mod_Warp.h"

#include "canvas/input/state_input.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "i18n/mod_Caption.h"
#include "ui/mod_Couleur.h"
#include "ui/state_dialogs.h"

#include <array>

namespace mod_Warp {

namespace D = mod_Declaration;

namespace {

int32_t GenreCourant() {
    const auto i = size_t(D::ObjetCourant);
    return D::ObjetCourant > 0 && i < D::Objets.size() ? D::Objets[i].TypeObjet : -1;
}

} // namespace

void ReinitialiserContourImage() {
    // A toggle that is on already shows its "on" caption: only one that was
    // off is captioned again, so that the bar is not laid out for nothing.
    const std::array<int32_t, 2> commandes{4022, 4023}, captions{4, 8};
    for (size_t i = 0; i < 2; ++i) {
        if (D::OptionsTransformation[i]) continue;
        D::OptionsTransformation[i] = true;
        main_window::ModifierCaptionCommande(4, commandes[i], mod_Caption::GetCaption50(captions[i]));
    }
}

void PreparerModeTexte() {
    const int32_t genre = GenreCourant();
    if (genre != object_kinds::GenreTexte && genre != object_kinds::GenreTableau) {
        D::CouleurRemplissage = 0;
        D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
        mod_Couleur::AfficherCouleurRemplissage(0);
    }
    mod_UndoRedoTexte::InitialiserEtats();
    if (genre == object_kinds::GenreTexte) mod_UndoRedoTexte::SauverEtat();
    D::AccentCirconflexe = D::AccentTrema = vb::False;
    D::LigatureO = D::LigatureOMajuscule = D::LigatureOe = D::LigatureOeMajuscule = vb::False;
    D::EtatGuillemets = {};
}

} // namespace mod_Warp

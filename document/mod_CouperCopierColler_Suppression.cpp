#include "document/mod_CouperCopierColler_Suppression.h"

#include "app/mod_Declaration.h"
#include "canvas/mod_Tracer.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_UndoRedoTexte.h"
#include "pages/mod_Pagines.h"
#include "text/mod_Glyph.h"
#include "ui/frm_LTWH.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_PinceauPV_Forme.h"

namespace mod_CouperCopierColler {

namespace {

namespace d = mod_Declaration;

constexpr int32_t ModeMainLevee = 9;
constexpr int32_t ModeEditionTexte = 11;
constexpr int32_t ModeGlyphes = 15;
constexpr uint8_t GenreTexte = 6;
constexpr uint8_t GenreImage = 10;

int32_t Dernier() { return static_cast<int32_t>(d::Objets.size()) - 1; }

// Frees record i, moves the later records down one slot (each takes its own
// graphics objects along), closes the gap in the stacking numbers and drops
// the last slot.
void Retirer(int32_t i) {
    auto& objets = d::Objets;
    const int16_t rang = objets[i].Rang;
    DetruireObjet(objets[i], vb::True);
    for (int32_t j = i; j < Dernier(); ++j) {
        objets[j] = std::move(objets[j + 1]);
        d::CelluleCourante = 0;
    }
    objets.pop_back();
    for (int32_t j = 1; j <= Dernier(); ++j)
        if (objets[j].Rang >= rang) --objets[j].Rang;
}

int32_t Borne(size_t taille) { return taille == 0 ? 0 : static_cast<int32_t>(taille) - 1; }

void Rafraichir(bool chercherPagination) {
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserTableCalques(Borne(d::EtatsCalques.size()), Borne(d::ListeCalques.size()));
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    if (chercherPagination) mod_Pagines::ChercherPagination();
    if (d::ModeOutil == ModeEditionTexte) mod_UndoRedoTexte::OublierEtatsObjet();
    if (d::LTWHOuvert != 0) frm_LTWH::SetSpin(true, 0);
}

} // namespace

void SupprimerSelection(bool forcer) {
    if (!forcer && d::ModeOutil == ModeMainLevee && d::CalligraphieCourante != 0 && d::CalligraphieCourante != 1) {
        mod_PinceauPV_Forme::AnnulerObjetPV();
        return;
    }
    if (d::ObjetCourant == 0) return;
    if (!forcer && d::ModeOutil == ModeGlyphes) {
        mod_Glyph::EffacerDernierGlyph();
        return;
    }
    d::ObjetCourantSauve = d::ObjetCourant;
    bool chercherPagination = false;
    for (int32_t i = 1; i <= Dernier();) {
        const ObjetDessin& objet = d::Objets[i];
        const bool candidat = i == d::ObjetCourant || objet.Selectionne != 0;
        if (!candidat || objet.Verrouille != 0) {
            ++i;
            continue;
        }
        if (objet.TypeObjet == GenreImage) --d::NombreImages;
        // The text that shows the page numbers is searched again whenever a
        // text object goes while they are being edited.
        if (d::PaginationEnEdition != 0 && objet.TypeObjet == GenreTexte) chercherPagination = true;
        Retirer(i);
        // The current object's record moves down with the others.
        --d::ObjetCourant;
    }
    d::MultiSelection = vb::False;
    d::ObjetCourant = d::ModeOutil == ModeEditionTexte ? 0 : Dernier();
    Rafraichir(chercherPagination);
}

void SupprimerObjet(int32_t index) {
    if (index < 1 || index > Dernier()) return;
    Retirer(index);
}

} // namespace mod_CouperCopierColler

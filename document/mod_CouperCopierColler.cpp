/*
 * Manages the graphics objects a drawing record holds and takes records out of the page's array.
 * Release and deep copy share one walk over the handles and differ only in the functor they pass,
 * so a handle added to the walk is covered by both. Deletion works on the shared Objets array,
 * whose objects start at slot 1: each removal releases the record, closes its slot and renumbers
 * the stacking, and the user's command refreshes the display once, after the last removal.
 */
#include "document/mod_CouperCopierColler.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "pages/mod_Pagines.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/gdip_string_format.h"
#include "platform/vb_numbers.h"
#include "text/mod_Glyph.h"
#include "ui/frm_LTWH.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_PinceauPV_Forme.h"

#include <QBrush>
#include <QFont>
#include <QTransform>

using namespace tool_modes;

namespace mod_CouperCopierColler {

namespace {

using namespace object_kinds;

// Every-page copies (kind + 100) hold the same resources as their source
// kind, so the kind is compared without the hundreds.
int GenreDeBase(const ObjetDessin& objet) { return objet.TypeObjet % object_kinds::DecalageToutesPages; }

// Gives up this record's share only; an object that another record still names lives on.
struct Liberer {
    template <typename T> void operator()(std::shared_ptr<T>& handle) const { handle.reset(); }
};

struct Cloner {
    template <typename T> void operator()(std::shared_ptr<T>& handle) const {
        // A null handle stays null. The handle is pointed at a new object, so the record it was
        // copied from keeps the old one.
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
    // Both callers derive the two flags from a single kind, so the character regions, listed in
    // both branches, are not visited twice.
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

// The kind decides which handles are visited, so TypeObjet must still be the record's own here;
// changed beforehand, it would leave the text or table handles held.
void DetruireObjet(ObjetDessin& objet, vb::Bool16 avecTexte) {
    const int genre = GenreDeBase(objet);
    ParcourirHandles(objet, genre == GenreTexte && avecTexte != 0, genre == GenreTableau, Liberer{});
}

void ClonerObjet(ObjetDessin& objet) {
    const int genre = GenreDeBase(objet);
    ParcourirHandles(objet, genre == GenreTexte, genre == GenreTableau, Cloner{});
}

// ----- Deleting objects -----

namespace {

namespace d = mod_Declaration;

int32_t Dernier() { return static_cast<int32_t>(d::Objets.size()) - 1; }

// Frees record i, moves the later records down one slot (each takes its own
// graphics objects along), closes the gap in the stacking numbers and drops
// the last slot.
void Retirer(int32_t i) {
    auto& objets = d::Objets;
    // Read before the slot is overwritten by the next record.
    const int16_t rang = objets[i].Rang;
    DetruireObjet(objets[i], vb::True);
    for (int32_t j = i; j < Dernier(); ++j) {
        objets[j] = std::move(objets[j + 1]);
        d::CelluleCourante = 0;
    }
    objets.pop_back();
    // Removing number 2 from 1, 2, 3, 4 leaves 1, 3, 4, which become 1, 2, 3.
    for (int32_t j = 1; j <= Dernier(); ++j)
        if (objets[j].Rang >= rang) --objets[j].Rang;
}

// Gives 0 for an empty list, where Dernier gives -1.
int32_t Borne(size_t taille) { return taille == 0 ? 0 : static_cast<int32_t>(taille) - 1; }

void Rafraichir(bool chercherPagination) {
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserTableCalques(Borne(d::EtatsCalques.size()), Borne(d::ListeCalques.size()));
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    if (chercherPagination) mod_Pagines::ChercherPagination();
    if (d::ModeOutil == OutilTexte) mod_UndoRedoTexte::RetirerEtatsObjet();
    frm_LTWH::RafraichirSiOuvert();
}

} // namespace

void SupprimerSelection(bool forcer) {
    if (!forcer && d::ModeOutil == OutilCalligraphie && d::ModeCalligraphie != 0 && d::ModeCalligraphie != 1) {
        mod_PinceauPV_Forme::AnnulerObjetPV();
        return;
    }
    if (d::ObjetCourant == 0) return;
    if (!forcer && d::ModeOutil == OutilGlyphe) {
        mod_Glyph::SupprimerDernierGlyph();
        return;
    }
    d::ObjetCourantSauve = d::ObjetCourant;
    bool chercherPagination = false;
    // The index stays put after a removal because the next record has slid into that slot. With
    // object 4 current and object 2 selected, removing 2 brings the current one to slot 3 and
    // ObjetCourant to 3, so it is still recognised when the loop gets there.
    for (int32_t i = 1; i <= Dernier();) {
        const ObjetDessin& objet = d::Objets[i];
        const bool candidat = i == d::ObjetCourant || objet.Selectionne != 0;
        if (!candidat || objet.Verrouille != 0) {
            ++i;
            continue;
        }
        // Must come before the removal: afterwards this reference names the next record, or a slot
        // that is gone.
        if (objet.TypeObjet == GenreImage) --d::NombreImages;
        // The text that shows the page numbers is searched again whenever a
        // text object goes while they are being edited.
        if (d::PaginationEnEdition != 0 && objet.TypeObjet == GenreTexte) chercherPagination = true;
        Retirer(i);
        // The current object's record moves down with the others.
        --d::ObjetCourant;
    }
    d::MultiSelection = vb::False;
    // When no object is left, Dernier() is 0, which also means no current object. This runs even
    // if locks prevented every deletion.
    d::ObjetCourant = d::ModeOutil == OutilTexte ? 0 : Dernier();
    Rafraichir(chercherPagination);
}

// An index out of range, slot 0 included, is ignored. The lock is not checked, and NombreImages
// and ObjetCourant keep their values.
void SupprimerObjet(int32_t index) {
    if (index < 1 || index > Dernier()) return;
    Retirer(index);
}

} // namespace mod_CouperCopierColler

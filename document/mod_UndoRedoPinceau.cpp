/*
 * Keeps brush undo states as full picture copies in memory and restores them on undo or redo.
 * InitialiserEtats sets the capacity and state 1, SauverEtat pushes a copy after dropping any redo
 * states, and AnnulerRetablir puts a stored copy back and rebuilds the buffers of the active
 * brush. The vector, its counters and the flags live in mod_Declaration; the current state stays
 * between 1 and the last one, and slot 0 is never a target of undo.
 */
#include "document/mod_UndoRedoPinceau.h"

#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "core/state_system.h"
#include "document/state_clipboard.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_Copie.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/mod_Tracer.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace mod_UndoRedoPinceau {

namespace D = mod_Declaration;

namespace {

// Slots are made as states reach them: the capacity of a small picture runs
// to millions of states, most of which are never pushed.
QImage& Emplacement(int32_t n) {
    // Growing the vector can move its elements, so a reference from an earlier call must not be
    // kept across another call.
    if (D::EtatsPinceau.size() <= size_t(n)) D::EtatsPinceau.resize(size_t(n) + 1);
    return D::EtatsPinceau[size_t(n)];
}

// The stroke buffers of the brush kind, over the picture just restored.
void ReconstruireTampons() {
    // Each brush kind works from buffers derived from the picture, which would still show the
    // undone stroke if they were not remade. Kinds 7 and 8 have nothing to rebuild here.
    switch (D::ModePinceau) {
    case 0:
        // The blend variants of the standard brush keep the pixel arrays in step.
        if ((D::TypePinceau == 0 || D::TypePinceau == 5) && D::PinceauFusion != vb::False)
            mod_PreparationFinir::CopierPixels(false);
        mod_Pinceau::InitialiserCalquePinceau();
        break;
    case 2: mod_PreparationFinir::CreerImageBlanche(); break;
    case 5: mod_Copie::RafraichirVue(); break;
    case 6: mod_Brosse::PreparerTampon(true); break;
    case 7:
    case 8: break;
    case 9:
    case 10:
    case 11:
        mod_PreparationFinir::RefaireTamponsTonals();
        break;
    default: mod_Pinceau::InitialiserCalquePinceau(); break;
    }
}

} // namespace

// Budget divided by the size of one copy: 100 MB for 1000 x 500 gives 100000000 / 2000000 = 50
// states. An empty picture or a tiny budget gives 1, and the upper clamp leaves room for max + 1
// in 32 bits.
int32_t Capacite(int64_t budgetMo, int32_t w, int32_t h) {
    const int64_t octets = int64_t(std::max(w, 0)) * 4 * int64_t(std::max(h, 0));
    const int64_t n = octets > 0 ? budgetMo * 1000000 / octets : 1;
    return int32_t(std::clamp<int64_t>(n, 1, INT32_MAX - 1));
}

void InitialiserEtats() {
    EffacerEtats();
    D::AnnulerPinceauPossible = vb::False;
    D::RetablirPinceauPossible = vb::False;
    D::NombreMaxEtatsPinceau = Capacite(D::BudgetMemoire, D::ImageLargeur, D::ImageHauteur);
    D::EtatsPinceau.assign(2, QImage());
    // assign alone keeps the old capacity, so this asks for the slots of a longer history to be
    // given back.
    D::EtatsPinceau.shrink_to_fit();
    D::DernierEtatPinceau = D::EtatPinceauCourant = 1;
    D::EtatsPinceau[1] = D::curImage.copy();
    D::EtatsPinceau[0] = D::curImage.copy();
}

void SauverEtat() {
    // A painted transparent layer is no longer empty: leaving keeps it.
    D::CalqueTransparentVide = vb::False;
    int32_t& d = D::DernierEtatPinceau;
    int32_t& c = D::EtatPinceauCourant;
    const int32_t max = std::max(D::NombreMaxEtatsPinceau, 1);
    if (c == d) {
        // When full, the oldest state is dropped. With max = 3, slots 2 and 3 move to 1 and 2, d
        // becomes 2, and the push below fills slot 3. Slot 0 is not shifted.
        if (d + 1 > max) {
            Emplacement(max);
            std::move(D::EtatsPinceau.begin() + 2, D::EtatsPinceau.begin() + max + 1, D::EtatsPinceau.begin() + 1);
            D::EtatsPinceau[size_t(max)] = QImage();
            d = max - 1;
        }
        c = ++d;
        Emplacement(d) = D::curImage.copy();
    } else if (c < d) {
        // A push after undo discards the redo states: with c = 2 and d = 5, slots 3 to 5 are
        // released and the new copy becomes state 3, the last one.
        for (int32_t k = c + 1; k <= d; ++k) Emplacement(k) = QImage();
        d = ++c;
        Emplacement(c) = D::curImage.copy();
    }
    // With a capacity of 1 the push replaces state 1 and d stays at 1, so undo is not offered.
    if (c == d && d > 1) {
        D::AnnulerPinceauPossible = vb::True;
        D::RetablirPinceauPossible = vb::False;
    }
}

void AnnulerRetablir(bool retablir) {
    int32_t& c = D::EtatPinceauCourant;
    const int32_t d = D::DernierEtatPinceau;
    // The shared counter moves before the slot is checked; these values bring it and the flags
    // back if the slot is empty.
    const int32_t avant = c;
    const vb::Bool16 annulerAvant = D::AnnulerPinceauPossible, retablirAvant = D::RetablirPinceauPossible;
    D::AnnulerPinceauPossible = vb::True;
    D::RetablirPinceauPossible = vb::True;
    if (retablir) {
        if (c >= d) {
            D::RetablirPinceauPossible = vb::False;
            if (d == 1) D::AnnulerPinceauPossible = vb::False;
            return;
        }
        ++c;
        if (c == d) D::RetablirPinceauPossible = vb::False;
    } else {
        if (c < 2) {
            D::AnnulerPinceauPossible = vb::False;
            if (d == 1) D::RetablirPinceauPossible = vb::False;
            return;
        }
        --c;
        if (c == 1) {
            D::AnnulerPinceauPossible = vb::False;
            if (d == 1) D::RetablirPinceauPossible = vb::False;
        }
    }
    if (Emplacement(c).isNull()) {
        // An empty slot (its copy failed): the working picture stays.
        c = avant;
        D::AnnulerPinceauPossible = annulerAvant;
        D::RetablirPinceauPossible = retablirAvant;
        vb::MsgBox(captions_propres::Texte(captions_propres::UndoIllisible), vb::vbExclamation);
        return;
    }
    // A deep copy, so later strokes on the working picture cannot alter the stored state.
    mod_PreparationFinir::RemplacerImageCourante(Emplacement(c).copy());
    mod_PreparationFinir::SauverImageCourante();
    mod_Pinceau::AbandonnerTrait();
    busy_cursor::CurseurAttente();
    mod_PreparationFinir::CreerImagesReduites();
    // The brush buffers are rebuilt, and the picture redrawn, only while the brush is the active
    // tool, after the picture they derive from is in place.
    if (D::SousModeOutil == tool_modes::RetouchePinceau) {
        ReconstruireTampons();
        mod_Tracer::RedessinerImage();
    }
    busy_cursor::CurseurFleche();
}

// Frees the pixels but leaves the slots and counters as they are; InitialiserEtats resets those,
// and until then a step lands on an empty slot and is refused.
void EffacerEtats() {
    for (QImage& etat : D::EtatsPinceau) etat = QImage();
}

} // namespace mod_UndoRedoPinceau

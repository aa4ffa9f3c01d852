/*
 * Brings the ribbon's fill and transparency lists in line with the current object and resets that
 * object's transparency profile. Without a current object, lists and profile stay as they are. The
 * list functions copy object values into shared state; the profile reset writes to the object and
 * reads its mode, so the mode must be set first.
 */
#include "document/mod_PreparationFinir.h"

#include "canvas/input/state_input.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "document/page_objects.h"
#include "i18n/mod_Caption.h"
#include "platform/not_built.h"
#include "ui/mod_Couleur.h"
#include "ui/state_ribbon.h"

#include <QStringList>

#include <numeric>

namespace mod_PreparationFinir {

namespace {

constexpr int32_t BarreOptions = 4;
constexpr int32_t ListeRemplissage = 9100, ListeTransparence = 4100;
constexpr int32_t CaptionPremierMode = 376;

// A picture, or a text filled with one, offers the modes of pictures.
bool ModesImage(const ObjetDessin& o) {
    return o.TypeObjet == object_kinds::GenreImage || (o.TypeObjet == object_kinds::GenreTexte && o.TypeRemplissage == 8);
}

} // namespace

void RemplirListeMode() {
    mod_Declaration::DeplacerFoyerTransparence = vb::False;
    ObjetDessin* o = page_objects::ObjetDeLaPage(mod_Declaration::ObjetCourant);
    if (!o) return;
    const bool image = ModesImage(*o);
    if (image) mod_AccepterAnnulerAffecter::PreparerApercuObjet();
    QStringList entrees;
    // Pictures get captions 376 to 378, other objects 376 to 381.
    for (int32_t n = 0; n < (image ? 3 : 6); ++n) entrees << mod_Caption::CaptionOuVide(CaptionPremierMode + n);
    // Modes count from 0 and list positions from 1: mode 2 selects the third entry.
    main_window::RemplirListeCommande(BarreOptions, ListeTransparence, entrees, o->ModeTransparence + 1);
    mod_Declaration::ModeTransparenceCourant = o->ModeTransparence;
    mod_Declaration::ParametreTransparenceCourant = o->ParametreTransparence;
}

void ActualiserListeMode() {
    mod_Declaration::OptionRemplissage9101 = vb::False;
    if (const ObjetDessin* o = page_objects::ObjetAt(mod_Declaration::ObjetCourant)) {
        main_window::ModifierListIndexCommande(BarreOptions, ListeRemplissage, o->TypeRemplissage + 1);
        // Object 0 still updates the list but leaves the shared fill kind unchanged.
        if (mod_Declaration::ObjetCourant > 0) mod_Declaration::TypeRemplissageCourant = o->TypeRemplissage;
    }
    mod_Couleur::TracerGradientEditeur();
}

void InitialiserTableCourbe() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(mod_Declaration::ObjetCourant);
    if (!o) return;
    // Only the object's kind counts here, so a text filled with a picture also gets the single
    // zero entry.
    if (o->TypeObjet != object_kinds::GenreImage || o->ModeTransparence == 0) {
        o->ProfilGradient.assign(1, 0);
    } else if (o->ModeTransparence <= 2) {
        o->ProfilGradient.resize(256);
        // Each entry equals its index, 0 to 255.
        std::iota(o->ProfilGradient.begin(), o->ProfilGradient.end(), uint8_t(0));
    }
}

} // namespace mod_PreparationFinir

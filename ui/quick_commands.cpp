/*
 * Puts the window into a picture tool by writing shared mod_Declaration state and then calling the
 * function that acts on it. The numbered accesses write the sub-mode and its options and mostly
 * finish through Finir, while the key shortcuts switch the tool mode themselves and open the
 * matching pane. State is written before the call that relies on it, so the order of lines matters
 * throughout.
 */
#include "ui/quick_commands.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "canvas/state_view.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "document/state_retouche.h"
#include "vector/shape_commands.h"

namespace D = mod_Declaration;
using namespace tool_modes;

namespace quick_commands {

namespace {

void Appliquer() { mod_PreparationFinir::Finir(false); }

// The title is refreshed before or after Finir as titreAvant asks, but in both cases after
// ModePinceau holds the new kind.
void Pinceau(int32_t genre, bool titreAvant) {
    D::SousModeOutil = RetouchePinceau;
    D::ModePinceau = genre;
    if (titreAvant) main_window::ModifierTitrePinceau();
    Appliquer();
    if (!titreAvant) main_window::ModifierTitrePinceau();
}

// The switch into the picture mode shared by the three shortcuts.
void EntrerRetouche(int32_t sousMode) {
    D::SousModeOutil = sousMode;
    D::ModeOutil = OutilRetouche;
    main_window::ChangeCommandBars(false, false);
}

// Whatever the caret showed when its timer stopped, CurseurTexteVisible ends False.
void ArreterCaret() {
    main_window::ArreterTimerCaret();
    D::CurseurTexteVisible = vb::False;
}

} // namespace

void AccesRapide(int32_t numero) {
    switch (numero) {
    case 1:
    case 2:
    case 3:
        D::SousModeOutil = RetoucheFiltre;
        D::FamilleFiltre = 0;
        // Numbers 1 to 3 become the zero-based filters 0 to 2, so access 2 selects filter 1.
        D::FiltreCourant = numero - 1;
        Appliquer();
        main_window::ModifierTitreFiltre();
        break;
    case 4: Pinceau(8, false); break;
    case 5:
        // The fine brush always starts at its own tip, whatever the last one.
        D::TaillePinceau = 8;
        // Half of the size set just above; change the two together.
        D::RayonPinceau = 4;
        Pinceau(7, true);
        break;
    case 6: Pinceau(5, false); break;
    case 7:
        // Only unfolds the brush group and shows its pane; no sub-mode is chosen and Finir is not
        // called.
        main_window::DeplierGroupePinceaux(1);
        main_window::SelectPane(5);
        break;
    case 10:
        D::SousModeOutil = RetoucheDetourage;
        Appliquer();
        break;
    case 11:
        D::SousModeOutil = RetoucheEffet3D;
        D::Effet3DParAngles = vb::False;
        Appliquer();
        break;
    case 12:
        D::SousModeOutil = RetoucheMotif;
        // Mode and type are each stored before their own title is refreshed, and Finir comes once
        // both are set.
        D::ModeRemplissage = 3;
        main_window::ModifierTitreRemplissageMode();
        D::TypeRemplissage = 2;
        main_window::ModifierTitreRemplissageType();
        Appliquer();
        break;
    case 13:
        D::SousModeOutil = RetoucheBiseau;
        Appliquer();
        break;
    case 14: Pinceau(6, false); break;
    case 15: mod_PreparationFinir::RechargerImageTravail(false); break;
    default: break; // 8 and 9 are the window's own; other numbers do nothing
    }
}

void AjouterMotif() {
    if (!mod_PreparationFinir::VerifierSelectionMultiple()) return;
    const int32_t n = D::ObjetCourant;
    // Index 0 counts as no object, and the bounds test must come before the element is read. The
    // question is put only for a picture, and any answer but Yes leaves before a single setting
    // has changed.
    if (n > 0 && size_t(n) < D::Objets.size() && D::Objets[size_t(n)].TypeObjet == object_kinds::GenreImage &&
        vb::MsgBox(mod_Caption::CaptionOuVide(562), vb::vbYesNo) != vb::vbYes)
        return;
    D::ModeRemplissage = 0;
    main_window::ModifierListIndexCommande(4, 3700, 1);
    D::TypeRemplissage = 1;
    main_window::ReglerOpaciteRemplissage(255);
    EntrerRetouche(RetoucheMotif);
    main_window::SelectPane(5);
    main_window::DeplierGroupePinceaux(4);
    ArreterCaret();
    // Comes last because the fill mode, type, opacity and picture mode it works under are set by
    // the lines above.
    mod_Remplissage::Remplir(true, false);
}

void AjouterPinceau() {
    if (!mod_PreparationFinir::VerifierSelectionMultiple()) return;
    EntrerRetouche(RetouchePinceau);
    main_window::SelectPane(5);
    main_window::DeplierGroupePinceaux(1);
    ArreterCaret();
}

void AjouterBevel() {
    if (!mod_PreparationFinir::VerifierSelectionMultiple()) return;
    EntrerRetouche(RetoucheBiseau);
    // Called after EntrerRetouche, so the bevel is prepared with picture mode and its sub-mode
    // already in place.
    shape_commands::PreparerBiseau(shape_commands::EntreeBiseau::Touche);
    // The switch has rendered the bevel once (see shape_commands::Biseau).
}

void ModifierLissage() {
    // Any value other than vb::False counts as smooth.
    const bool lisse = D::LissageTexte != vb::False;
    D::SurfaceCanvas.TexteCaleSurGrille = !lisse;
    D::SurfaceCanvas.ContrasteTexte = lisse ? 0 : 4;
    mod_Tracer::Redessiner(false);
}

void SuppimerReperes() {
    D::RepereLignesH = 0;
    D::RepereLignesV = 0;
    D::RepereCadre = false;
    D::RepereGouttiere = 0;
}

} // namespace quick_commands

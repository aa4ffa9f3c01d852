/*
 * Binds the command ids of the filter preview, the bevel, the colour balance, the blend layer and
 * the mask to their handlers, in one table that Enregistrer hands over. The rows hold little
 * logic: they set choices in mod_Declaration, the state shared with the filter, blend and mask
 * modules, and then call the module that acts on them. The state is therefore written before the
 * call in each such row. Rows that run a blend pass through Fusionner, which holds ActionEnCours
 * up for as long as the blend call lasts.
 */
#include "filters/filter_commands.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/fenetres_Filtres_AConstruire.h"
#include "filters/frm_SaveBalance.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mod_Balance.h"
#include "filters/mod_Bevel.h"
#include "filters/mod_Filtre.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "platform/command_bars.h"
#include "ui/frm_Brush.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

namespace filter_commands {

using command_rows::Basculer;
using command_rows::Faire;
using command_rows::Inverser;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace D = mod_Declaration;

namespace {

constexpr int32_t PanneauPinceaux = 5;

// One command serves two tools: the sub-mode read at the click decides. The bevel branch leaves
// the control enabled, since the filter job that would enable it again is not started there.
Issue AppliquerOuBiseau(CommandBarControl& control) {
    if (D::SousModeOutil == tool_modes::RetoucheBiseau) {
        mod_Bevel::AppliquerBevel();
    } else {
        // Enabled again when the filter job ends.
        control.SetEnabled(false);
        main_window::FocusCanevas();
        // Comes after the control is disabled: in the other order, a job that had already ended
        // would have its enabling undone and the control would stay disabled.
        mod_Filtre::AppliquerFiltre();
    }
    return Issue::Sortie;
}

// A blend runs with ActionEnCours set, which drops every command until the
// blend clears it. The flag is cleared again however the row ends, so that
// a blend that fails or returns early cannot lock out every later command.
class ActionFusion {
public:
    ActionFusion() { D::ActionEnCours = true; }
    // Writes false, not the value found at construction, so two of these must not be nested: the
    // inner one would clear the flag while the outer blend is still running.
    ~ActionFusion() { D::ActionEnCours = false; }
    // A copy would clear the flag a second time, at the end of its own life, so copying is ruled
    // out.
    ActionFusion(const ActionFusion&) = delete;
    ActionFusion& operator=(const ActionFusion&) = delete;
};

void Fusionner() {
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the blend starts.
    const ActionFusion action;
    mod_Fusion::AppliquerFusion();
}

// Blend type `type`; with `variante`, the variant of that type set to `valeur` first.
commands::Gestionnaire Fusion(int32_t type, int32_t* variante = nullptr, int32_t valeur = 0) {
    // Captured by value, because the handler runs long after this function has returned; the
    // variable behind `variante` must live as long as the handler, which the globals given below
    // do. Without a variant the type keeps the one chosen last: 42114 sets type 1 with variant 0,
    // while 42111 sets type 1 and leaves the variant alone.
    return Faire([=] {
        D::TypeFusion = type;
        if (variante) *variante = valeur;
        Fusionner();
    });
}

commands::Gestionnaire OptionFusion(vb::Bool16& option) {
    // The capture refers to the caller's global, not to the parameter, so it stays valid after the
    // return. The blend is run again with the type already in TypeFusion.
    return Faire([&option] {
        Inverser(option);
        Fusionner();
    });
}

commands::Gestionnaire SelonFusion(void (*fusion)(), void (*autrement)()) {
    // EditionFusion is tested each time the command runs, not when the row is built. Both actions
    // are plain function pointers, so a lambda passed here cannot capture anything.
    return Faire([=] { D::EditionFusion ? fusion() : autrement(); });
}

} // namespace

void Enregistrer() {
    command_rows::EnregistrerLignes({
        // Filter preview and effects.
        Une(3502, Faire(mod_AccepterAnnulerAffecter::Annuler)),
        Une(3503, Faire([] {
                D::GraphicsCanvas.ResetTransform();
                mod_AccepterAnnulerAffecter::Accepter();
            })),
        Une(3520, Faire(mod_Filtre::AppliquerDetourNB)),
        // With the channel view on, the new channel is shown at once; with it
        // off the preview is refreshed by the filter timer.
        Ligne{3524, 3527,
              [](CommandBarControl& control) {
                  // The offset from the first id is the channel: 3524 gives 0 and 3527 gives 3.
                  D::CanalCourant = control.Id() - 3524;
                  mod_Filtre::RafraichirApercuFiltre(!D::AfficherCanal);
                  return Issue::Sortie;
              }},
        Une(3529, Faire([] {
                Inverser(D::AfficherCanal);
                mod_Filtre::RafraichirApercuFiltre(false);
            })),
        Ligne{3547, 3549,
              [](CommandBarControl& control) {
                  D::Choix3547 = control.Id() - 3547;
                  main_window::DemarrerTimerFiltre();
                  return Issue::Sortie;
              }},
        Une(3570, AppliquerOuBiseau),
        Une(3571, Faire([] {
                Inverser(D::ApercuDesactive);
                mod_Filtre::DessinerApercuFiltre(false, false);
            })),
        Une(3593, Basculer(D::Option3593)),
        Une(3594, Basculer(D::Option3594)),
        Une(3595, Basculer(D::Option3595)),
        Une(3597, Basculer(D::Option3597)),
        Une(3651, Faire([] {
                // The centre is set up only when Inverser returns true; the redraw below follows
                // in both cases.
                if (Inverser(D::EchantillonBalance)) mod_InitialisationDestruction::InitialiserCentreRotation();
                mod_Tracer::RedessinerImage();
            })),
        // The preset's list position itself (the list counts from 1).
        Une(3652, [](CommandBarControl& control) {
            mod_Balance::AppliquerBalance(control.ListIndex());
            return Issue::Sortie;
        }),
        Une(3653, Faire([] { frm_SaveBalance::AfficherModal(main_window::Fenetre()); })),
        Une(3654, Faire(mod_Balance::SupprimerBalance)),
        Une(3661, Basculer(D::Option3661)),
        Une(3664, Faire([] {
                Inverser(D::ReglageFiltreSouris);
                mod_Filtre::DefinirCurseurFiltre();
            })),
        Une(5007, [](CommandBarControl& control) {
            // The list counts from 1 and the style from 0, so the first entry gives style 0. A
            // control of another type has no choice to read: it keeps the current style and just
            // applies the bevel.
            if (control.Type() == qb::ControlType::ComboBox) D::StyleBevel = control.ListIndex() - 1;
            mod_Bevel::AppliquerBevel();
            return Issue::Sortie;
        }),

        // Blend layer and mask.
        Une(42110, Faire([] {
                // Type 0 goes to a refresh and not through Fusionner, so this row does not raise
                // ActionEnCours itself.
                D::TypeFusion = 0;
                mod_Fusion::RafraichirFusion();
            })),
        Une(42111, Fusion(1)),
        Une(42114, Fusion(1, &D::FusionIncrustationLab, 0)),
        Une(42117, Fusion(1, &D::FusionIncrustationLab, 1)),
        Une(42113, Fusion(2)),
        Une(42116, Fusion(2, &D::FusionObscurcirLab, 0)),
        Une(42119, Fusion(2, &D::FusionObscurcirLab, 1)),
        Une(42112, Fusion(3)),
        Une(42115, Fusion(3, &D::FusionEclaircirLab, 0)),
        Une(42118, Fusion(3, &D::FusionEclaircirLab, 1)),
        Une(42120, Fusion(4)),
        Une(42121, Fusion(4, &D::FusionRecupFonce, 0)),
        Une(42122, Fusion(4, &D::FusionRecupFonce, 1)),
        Une(42150, OptionFusion(D::FusionOption1)),
        Une(42151, OptionFusion(D::FusionOption2)),
        Une(42154, OptionFusion(D::FusionOption3)),
        Une(42153, Faire(mod_Fusion::AccepterFusion)),
        Une(42200, Faire([] {
                Inverser(D::PinceauFusion);
                mod_Fusion::TerminerPinceauFusion();
            })),
        Ligne{42201, 42202,
              [](CommandBarControl& control) {
                  D::ModePinceauFusion = control.Id() - 42201;
                  // Set, not toggled as in 42200: choosing a mode while the blend brush is on
                  // keeps it on. The mode is 0 for 42201 and 1 for 42202.
                  D::PinceauFusion = vb::True;
                  mod_Fusion::TerminerPinceauFusion();
                  return Issue::Sortie;
              }},
        Une(42252, Basculer(D::FusionOption4)),
        Une(30300, Faire([] {
                main_window::CacherInfoFiltreMasque();
                frm_MaskFiltre::AfficherEnfant(main_window::Fenetre());
            })),
        Une(30311, Faire(mod_Mask::ChargerImageCourante)),
        Une(30312, Faire(mod_Mask::EnregistrerMasque)),
        Une(30313, Faire(frm_Brush::OuvrirDossierMask)),
        Une(30314, Faire([] {
                main_window::SelectPane(PanneauPinceaux);
                for (int32_t groupe : {2, 3, 4}) frm_Brush::ReplierGroupe(groupe);
                // This 5 is a group number, like the 2, 3 and 4 folded above; it is unrelated to
                // the pane number PanneauPinceaux, which has the same value.
                main_window::DeplierGroupePinceaux(5);
            })),
        Une(30315, SelonFusion([] { mod_Mask::OuvrirMasque(QString()); }, mod_Fusion::ChoisirImageCalque)),
        Une(30316, Faire([] {
                // The mask is tested first, so with both flags set the mask is closed and the
                // layer stays; a second use then closes the layer, if the first has cleared
                // EditionMasque. With neither set, a neutral layer is created.
                if (D::EditionMasque)
                    mod_Mask::FermerMasque();
                else if (D::EditionFusion)
                    mod_Fusion::FermerCalque();
                else
                    mod_Fusion::CreerCalqueNeutre();
            })),
        Une(30317, Faire(mod_Mask::EditerMasque)),
        Une(30318, SelonFusion([] { mod_PreparationFinir::RechargerImageTravail(false); },
                               [] { mod_PreparationFinir::CreerFusionDepuisSauvegarde(false); })),
        Une(30319, SelonFusion(mod_PreparationFinir::ChargerImageCourante, mod_PreparationFinir::CreerFusionDepuisImage)),
        Une(30320, SelonFusion([] { mod_PreparationFinir::RechargerImageTravail(true); },
                               [] { mod_PreparationFinir::CreerFusionDepuisSauvegarde(true); })),
    });
}

} // namespace filter_commands

/*
 * Binds the object and import commands to their handlers. Enregistrer hands command_rows one table
 * of rows, each pairing a command id with a function; most are plain calls wrapped in Faire, while
 * Transparence takes the control itself. The handlers share the state in mod_Declaration, above
 * all the tool mode ModeOutil, and those here that assign it call BasculerRuban straight
 * afterwards.
 */
#include "document/object_commands.h"

#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "io/mod_ReduireImage.h"
#include "io/mod_RognerTransparence.h"
#include "pdf/mod_EPS.h"
#include "platform/command_bars.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_Profile.h"
#include "ui/frm_TipRecadrer.h"
#include "ui/mod_Fill.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Path.h"

namespace object_commands {

using command_rows::Faire;
using command_rows::BasculerRuban;
using command_rows::Inverser;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

constexpr int32_t BarreTransformation = 4; // holds the picture and outline options

// Crop: object selection, with drags moving the outline over a fixed picture.
void Recadrer() {
    D::ModeOutil = 0;
    BasculerRuban();
    // The two options are set as a pair, outline on and picture off, whatever they were before.
    // The captions of both commands are then set again to go with them.
    D::OptionsTransformation[1] = true;
    D::OptionsTransformation[0] = false;
    main_window::ModifierCaptionCommande(BarreTransformation, ids::TransformPicture, mod_Caption::GetCaption178(44));
    main_window::ModifierCaptionCommande(BarreTransformation, ids::TransformOutline, mod_Caption::GetCaption178(45));
    // The tip is skipped when the user's preferences hide it. The redraw waits until the tip call
    // has returned.
    if (!D::Preferences.TipRecadrerMasque) frm_TipRecadrer::AfficherModal(main_window::Fenetre());
    main_window::Redessiner(false);
}

void DetourerMarge() {
    // The cut runs under the selection or the path tool. Any other tool is first replaced by
    // selection, while the path tool stays active until the cut is done.
    if (D::ModeOutil != tool_modes::OutilSelection && D::ModeOutil != tool_modes::OutilChemin) {
        D::ModeOutil = tool_modes::OutilSelection;
        BasculerRuban();
    }
    mod_RognerTransparence::DetourerTransparence();
    // The mode ends at 0 whichever tool was active at the start.
    D::ModeOutil = 0;
    BasculerRuban();
}

Issue Transparence(CommandBarControl& control) {
    // With no current object the command ends before the mode is touched, so a choice in the list
    // changes nothing.
    if (D::ObjetCourant == 0) return Issue::Sortie;
    // The same command can come from a list or from another kind of control. A list chooses the
    // mode, its index less one, so index 3 gives mode 2; any other control applies the mode
    // already set.
    if (control.Type() == qb::ControlType::ComboBox) {
        D::ModeTransparence = control.ListIndex() - 1;
        main_window::MarquerListeRubanModifiee();
    }
    mod_Fill::AppliquerModeTransparence();
    return Issue::Sortie;
}

} // namespace

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(ids::Crop, Faire(Recadrer)),
        Une(ids::CutTransparentMargin, Faire(DetourerMarge)),
        Une(ids::InsertFile, Faire(mod_Creation::InsererFichier)),
        Une(ids::ReducePicture, Faire(mod_ReduireImage::ReduireImage)),
        Une(ids::PhotoMetadata, Faire([] {
                // The picture drag service is called before the metadata window opens, and the
                // order matters to whoever changes this row.
                main_window::Appeler(main_window::Services().SetPicDrag, "frm_SVG::SetPicDrag");
                frm_ExifEdit::AfficherModal(main_window::Fenetre());
            })),
        Une(ids::SampleText, Faire(mod_Fichier::InsererLoremIpsum)),
        Une(ids::ImportPostScript, Faire([] {
                // An active tool other than selection is left before the redraw and the file
                // choice, so the import starts outside that tool's mode.
                if (D::ModeOutil != tool_modes::OutilSelection) command_rows::QuitterModeOutil();
                main_window::Redessiner(false);
                mod_EPS::ChoisirFichierEPS();
            })),
        Une(ids::PathFill, Faire(mod_Path::AjouterRemplissage)),
        Une(ids::PathUnfill, Faire(mod_Path::SupprimerRemplissage)),
        Une(ids::PathReverse, Faire(mod_Path::InverserSensChemin)),
        Une(ids::PathConvert, Faire(mod_Path::ConvertirEnChemin)),
        Une(ids::PathFillAlternate, Faire(mod_Path::ChoisirRecouvrementAlterne)),
        Une(ids::PathFillWinding, Faire(mod_Path::ChoisirRecouvrementEnroulement)),
        Une(ids::AddPoint, Faire(mod_Path::AjouterPoint)),
        Une(ids::DeletePoint, Faire(mod_Path::SupprimerPoint)),
        Une(ids::SmoothPoints, Faire(mod_Path::ModifierPointsSelectionnes)),
        Une(ids::TransparencyGradient, Transparence),
        Une(ids::TransparencyFocus, Faire([] { Inverser(D::DeplacerFoyerTransparence); })),
        Une(ids::TransparencyOption, Faire([] {
                // The option is flipped first, so the mode is applied with the new value in place.
                // The focus row above flips its flag without applying anything.
                Inverser(D::Option4105);
                mod_Fill::AppliquerModeTransparence();
            })),
        Une(ids::TransparencyProfile, Faire([] { frm_Profile::AfficherEnfant(main_window::Fenetre()); })),
        Une(ids::ObjectToPicture, Faire(mod_Creation::ConvertirObjetEnImage)),
    });
}

} // namespace object_commands

/*
 * Builds the handlers of the tool and pixel-edit commands and registers them, keyed by command
 * number, in one call to command_rows. Small factories turn a mode, a sub-mode or a flag into a
 * handler, so a row of the table holds only what sets it apart. The handlers work through shared
 * state: they write ModeOutil or SousModeOutil in mod_Declaration first, then call the ribbon
 * switch, Finir or the redraw. The Issue they return tells the dispatcher how the command ended.
 */
#include "ui/tool_commands.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Fichier.h"
#include "brushes/mod_Pinceau.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_Bevel.h"
#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_Curseur.h"
#include "ui/state_ribbon.h"
#include "vector/shape_commands.h"
#include "document/state_retouche.h"

namespace tool_commands {

using command_rows::BasculerRuban;
using command_rows::EteindreCurseurTexte;
using command_rows::Faire;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

constexpr int32_t BarreOptions = 4;     // the tool-options bar, which holds the fill-mode list
constexpr int32_t PanneauCalques = 2;   // docking pane of the layers

// A tool button: the mode, the ribbon switch, then the caret (the text and
// table tools make it blink, the others stop it).
commands::Gestionnaire Outil(int32_t mode) {
    // The mode is captured by value because the handler runs long after Outil has returned; each
    // row keeps its own copy.
    return [mode](CommandBarControl&) {
        D::ModeOutil = mode;
        BasculerRuban();
        if (mode == tool_modes::OutilTexte || mode == tool_modes::OutilTableau)
            main_window::DemarrerTimerCaret();
        else
            EteindreCurseurTexte();
        return Issue::Sortie;
    };
}

// Entering picture mode: the selection check, then the row's assignments,
// the ribbon switch and the row's calls. A refused check stops the command
// with nothing changed.
commands::Gestionnaire EntreeImage(void (*avant)(), void (*apres)()) {
    // Both hooks are plain function pointers, so the lambdas given in the table must capture
    // nothing. Only apres may be null: avant is called without a test, which is why the
    // ToolPicture row passes an empty lambda.
    return [avant, apres](CommandBarControl&) {
        if (!mod_PreparationFinir::VerifierSelectionMultiple()) return Issue::ArretAnticipe;
        // The sub-mode is written before ModeOutil and the ribbon switch, so the switch already
        // finds the full state. Command 2020, for instance, sets sub-mode 1, then OutilRetouche,
        // then switches.
        avant();
        D::ModeOutil = tool_modes::OutilRetouche;
        BasculerRuban();
        if (apres) apres();
        return Issue::Sortie;
    };
}

// A sub-mode set within picture mode, without touching the tool or the ribbon.
commands::Gestionnaire SousMode(int32_t sous) {
    // Commands 2016 and 2017 reach sub-modes 8 and 7 this way; 2027 and 2026 set the same two
    // numbers through EntreeImage, with the selection check and the ribbon switch.
    return [sous](CommandBarControl&) {
        D::SousModeOutil = sous;
        mod_PreparationFinir::Finir(false);
        EteindreCurseurTexte();
        return Issue::Sortie;
    };
}

// A comparison view toggled on the pixel view; a stroke that waits for
// validation is offered first when the view comes on.
commands::Gestionnaire Comparaison(vb::Bool16& vue) {
    // The flag is captured by reference and toggled at every run, so it must outlive the handler.
    // The table passes namespace variables; a local would dangle.
    return [&vue](CommandBarControl&) {
        // Inverser must stay on the left of the test: it changes the flag, and behind
        // TraitAValider it would be skipped whenever no stroke waits.
        if (command_rows::Inverser(vue) && D::TraitAValider) {
            if (vb::MsgBox(mod_Caption::CaptionOuVide(194), vb::vbYesNo | vb::vbQuestion) == vb::vbYes)
                mod_Pinceau::ValiderPinceau();
        }
        // Cleared on every path, after a No and when the view goes off too, so the question
        // returns only once TraitAValider is set again.
        D::TraitAValider = vb::False;
        mod_Tracer::RedessinerImage();
        return Issue::Sortie;
    };
}

// Sets up the whole fill state in code, then fills at once. ModeOutil is left as it is. The
// settings come first because Finir and Remplir run last, in that order.
void RemplissageTransparent() {
    main_window::ReglerOpaciteRemplissage(0.0);
    D::SousModeOutil = 2;
    D::TypeRemplissage = 2;
    D::ModeRemplissage = 0;
    main_window::ModifierListIndexCommande(BarreOptions, ids::FillModeMenu, 1);
    mod_PreparationFinir::Finir(false);
    mod_Remplissage::Remplir(true, false);
}

} // namespace

// Command numbers and mode numbers run in different orders, so neither can be worked out from the
// other: 2005 gives mode 5, but 2006 gives 7 and 2030 gives 6, while 2011 and 2012 give 14 and 13.
void Enregistrer() {
    using namespace tool_modes;
    command_rows::EnregistrerLignes({
        Une(2000, Outil(0)),
        Une(2001, Outil(1)),
        Une(2002, Outil(2)),
        Une(2003, Outil(3)),
        Une(2004, Outil(4)),
        Une(2005, Outil(5)),
        Une(2006, Outil(7)),
        Une(2007, Outil(OutilMainLevee)),
        Une(2008, Outil(OutilBezier)),
        Une(2009, Outil(OutilTexte)),
        Une(2010, Outil(OutilTableau)),
        Une(2011, Outil(14)),
        Une(2012, Outil(13)),
        Une(2013, Outil(OutilCalligraphie)),
        Une(ids::ToolPicture, EntreeImage([] {}, EteindreCurseurTexte)),
        Une(2015, Outil(OutilGlyphe)),
        Une(2016, SousMode(8)),
        Une(2017, SousMode(7)),
        Une(2018, Outil(OutilTransformation)),
        Une(2019, Outil(17)),
        Une(2020, EntreeImage([] { D::SousModeOutil = 1; }, nullptr)),
        Une(2021, EntreeImage([] { D::SousModeOutil = 3; }, nullptr)),
        Une(2022, EntreeImage([] { D::SousModeOutil = 2; }, nullptr)),
        Une(2023, EntreeImage(
                      [] {
                          frm_Curseur::ReglerRayon(40);
                          mod_PreparationFinir::ReinitialiserTeinte();
                          D::SousModeOutil = 1;
                          D::ModePinceau = 7;
                      },
                      main_window::ModifierTitrePinceau)),
        Une(2024, EntreeImage([] { D::SousModeOutil = 4; }, shape_commands::Biseau)),
        Une(2025, EntreeImage([] { D::SousModeOutil = 6; }, nullptr)),
        Une(2026, EntreeImage([] { D::SousModeOutil = 7; }, nullptr)),
        Une(2027, EntreeImage([] { D::SousModeOutil = 8; }, nullptr)),
        Une(2030, Outil(6)),
        Une(ids::EndPixelEdit, Faire([] {
                // The sub-mode is already 0 when Finir runs.
                D::SousModeOutil = 0;
                mod_PreparationFinir::Finir(false);
            })),
        Une(ids::RevertPixelEdit, Faire([] { mod_PreparationFinir::RechargerImageTravail(false); })),
        Une(ids::CommitAndSave, Faire([] { mod_Fichier::ValiderEtEnregistrerProjet(); })),
        Une(ids::TransparentFill, Faire(RemplissageTransparent)),
        Une(ids::CompareOriginal, Comparaison(D::VueAvantRetouche)),
        Une(ids::ParkPicture, Faire(mod_Fichier::MemoriserImage)),
        Une(ids::RestorePicture, Faire(mod_Fichier::RestaurerImageMemorisee)),
        Une(ids::CompareParked, Comparaison(D::VueSauvegardeRetouche)),
    });
}

} // namespace tool_commands

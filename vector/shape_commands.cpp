/*
 * Builds the handlers of the shape and pixel-tool commands and registers them all in one table.
 * Small factories wrap an action in the steps its family shares: leaving envelope editing,
 * redrawing, or switching into picture mode. The handlers pass their choice on through the shared
 * mod_Declaration state, so a kind, mode or sub-mode is stored before the routine that applies it
 * is called. Entries into picture mode can stop early on the selection check, and then leave that
 * state as it was.
 */
#include "vector/shape_commands.h"

#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/command_ids.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_Filtre.h"
#include "filters/mod_Ombre.h"
#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "text/mod_OCR.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_Tip.h"
#include "ui/frm_Alignement.h"
#include "ui/frm_LTWH.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/combine_command.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_Combine.h"
#include "vector/mod_CombineUnionDisjoint.h"
#include "vector/mod_Path.h"
#include "vector/mod_TransformationNonLineaire.h"

namespace shape_commands {

using command_rows::BasculerRuban;
using command_rows::EteindreCurseurTexte;
using command_rows::Inverser;
using command_rows::Faire;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

constexpr int32_t PanneauCalques = 2, PanneauAttributs = 3, PanneauPinceaux = 5;

// A combination leaves envelope editing first (its selection still holds the
// two guides), runs under the busy cursor, then the canvas and the layers
// panel are redrawn. The split and join commands leave it first too.
commands::Gestionnaire Combinaison(void (*combiner)()) {
    // The handler keeps a plain function pointer, so the lambdas given to this factory cannot
    // capture anything; whatever they need comes from shared state.
    return Faire([combiner] {
        mod_TransformationNonLineaire::SortirModeEnveloppe();
        busy_cursor::CurseurAttente();
        combiner();
        main_window::Redessiner(false);
        mod_Vignette::ActualiserListeCalques();
        mod_Vignette::DessinerCalques(0, 0, false, false);
        busy_cursor::CurseurFleche();
        // Comes after the combination, so that an open frm_LTWH is refreshed from the resulting
        // objects and not from the ones before it.
        frm_LTWH::RafraichirSiOuvert();
    });
}

// The lighter wrapper for the split and join commands: unlike Combinaison it sets no busy cursor
// and asks for no redraw itself, so any redraw is up to the action.
commands::Gestionnaire AvecSpins(void (*action)()) {
    return Faire([action] {
        mod_TransformationNonLineaire::SortirModeEnveloppe();
        action();
        frm_LTWH::RafraichirSiOuvert();
    });
}

// A way into picture mode: the selection check, the sub-mode, the ribbon
// switch, then the row's own steps.
commands::Gestionnaire EntreePixels(int32_t sous, void (*apres)()) {
    return [sous, apres](CommandBarControl&) {
        // The check comes before any assignment, so a refused entry leaves the tool mode and
        // sub-mode untouched and the ribbon is not switched.
        if (!mod_PreparationFinir::VerifierSelectionMultiple()) return Issue::ArretAnticipe;
        D::SousModeOutil = sous;
        D::ModeOutil = tool_modes::OutilRetouche;
        // Both modes are set before the ribbon switch, and the row's own steps come after it. The
        // bevel row depends on this order: its Biseau step renders nothing itself and counts on
        // the switch having done so in sub-mode 4.
        BasculerRuban();
        apres();
        return Issue::Sortie;
    };
}

// A separate handler and not an EntreePixels row, because the fill has to set its mode, type and
// opacity before the ribbon switch, and passes through sub-mode 1 on the way to 2.
Issue EntreeRemplissage(CommandBarControl&) {
    if (!mod_PreparationFinir::VerifierSelectionMultiple()) return Issue::ArretAnticipe;
    // Each value is stored before its title is updated, since the title calls take no argument.
    // Every entry thus starts again from mode 0 and type 1, whatever was chosen earlier.
    D::ModeRemplissage = 0;
    main_window::ModifierTitreRemplissageMode();
    D::TypeRemplissage = 1;
    main_window::ModifierTitreRemplissageType();
    // The opacity controls change while the brush sub-mode is current.
    D::SousModeOutil = 1;
    main_window::ReglerOpaciteRemplissage(0.0);
    // The final sub-mode is set only after the opacity call and before the ribbon switch, which
    // would otherwise run with the brush's sub-mode 1.
    D::SousModeOutil = 2;
    D::ModeOutil = tool_modes::OutilRetouche;
    BasculerRuban();
    main_window::SelectPane(PanneauPinceaux);
    main_window::DeplierGroupePinceaux(4);
    EteindreCurseurTexte();
    // Comes last, once the modes, the pane and the caret are settled.
    mod_Remplissage::Remplir(true, false);
    return Issue::Sortie;
}

void Vectoriser() {
    const int32_t courant = D::ObjetCourant;
    // The sign test comes first because the cast would turn a negative index into a huge one, and
    // the bound test protects the Objets access in the next branch. Index 0 counts as no object
    // here. Each refusal has its own message: 221 without a current object, 220 when it is not an
    // image.
    if (courant <= 0 || size_t(courant) >= D::Objets.size()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(221), vb::vbOKOnly);
    } else if (D::Objets[size_t(courant)].TypeObjet != object_kinds::GenreImage) {
        vb::MsgBox(mod_Caption::CaptionOuVide(220), vb::vbOKOnly);
    } else {
        frm_TraceDefColor::AfficherEnfant(main_window::Fenetre());
    }
}

// Switching one combination mode on switches the two others off; the tip
// comes with it unless the user asked not to see it again.
commands::Gestionnaire ModeCombinaison(vb::Bool16& mode, vb::Bool16& autre1, vb::Bool16& autre2) {
    // The three flags are captured by reference, so they must outlive the registered handler; the
    // rows pass mod_Declaration variables. The first one is the mode being toggled, and the order
    // of the other two does not matter.
    return [&mode, &autre1, &autre2](CommandBarControl&) {
        // Only switching on touches the other flags. With union on, choosing intersection clears
        // union and exclusion; choosing intersection again just turns it off and leaves no mode
        // on.
        if (Inverser(mode)) {
            autre1 = autre2 = vb::False;
            if (!D::Preferences.TipCombinaisonMasque) frm_TipCombinaison::AfficherModal(main_window::Fenetre());
        }
        return Issue::Sortie;
    };
}

} // namespace

void PreparerBiseau(EntreeBiseau entree) {
    const bool touche = entree == EntreeBiseau::Touche;
    main_window::SelectPane(PanneauCalques);
    EteindreCurseurTexte();
    D::PremierGroupeSelections = vb::True;
    const int32_t n = D::ObjetCourant;
    // The lower limit is 1 for the key and 0 for the commands, so with n = 0 only the commands
    // activate an entry. A negative n fails both limits before the cast. When no entry qualifies,
    // the flags around this step are still set.
    if (n >= (touche ? 1 : 0) && size_t(n) < D::SelectionsMatricielles.size())
        D::SelectionsMatricielles[size_t(n)].Active = vb::True;
    if (touche)
        D::EffetSurSelection = vb::True;
    else
        D::SelectionPresente = vb::True;
}

void Biseau() {
    PreparerBiseau(EntreeBiseau::Commande);
    // No rendering here: the switch into sub-mode 4 has already built the
    // outline and rendered it with its one picture undo state; a second
    // rendering would add a state with the same pixels, and the first undo
    // would show no change.
}

// Ligne covers a range of ids with one handler, which reads the choice from the control's id; Une
// binds a single id. Faire wraps actions that need neither the control nor an outcome of their
// own.
void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(ids::AlignmentPanel, Faire([] { frm_Alignement::AfficherEnfant(main_window::Fenetre()); })),
        Ligne{ids::ShadowFirst, ids::ShadowLast,
              [](CommandBarControl& control) {
                  // The offset from the first id is the kind, so the first command gives 0 and the
                  // third gives 2. The ids of the range must therefore stay in the order of the
                  // kinds. It is stored first because TracerOmbre receives no argument.
                  D::TypeOmbre = control.Id() - ids::ShadowFirst;
                  mod_Ombre::TracerOmbre();
                  return Issue::Sortie;
              }},
        Ligne{ids::FillKindFirst, ids::FillKindLast,
              [](CommandBarControl& control) {
                  // Same offset scheme as the shadows: reordering the fill ids would change which
                  // kind each command selects.
                  D::TypeRemplissageChoisi = control.Id() - ids::FillKindFirst;
                  mod_Fill::AppliquerRemplissage();
                  return Issue::Sortie;
              }},
        Ligne{ids::TransparencyKindFirst, ids::TransparencyKindLast,
              [](CommandBarControl& control) {
                  // The mode is again the offset in the id range, stored before the call that
                  // applies it.
                  D::ModeTransparence = control.Id() - ids::TransparencyKindFirst;
                  mod_Fill::AppliquerModeTransparence();
                  return Issue::Sortie;
              }},
        Une(ids::PixelBrush, EntreePixels(1, EteindreCurseurTexte)),
        Une(ids::PixelBrushPane, EntreePixels(1,
                                              [] {
                                                  main_window::SelectPane(PanneauPinceaux);
                                                  main_window::DeplierGroupePinceaux(1);
                                                  EteindreCurseurTexte();
                                              })),
        Une(ids::PixelFill, EntreeRemplissage),
        Une(ids::PixelBevel, EntreePixels(4, Biseau)),
        Une(ids::AttributesPane, Faire([] { main_window::SelectPane(PanneauAttributs); })),
        Une(ids::CombineUnion, Combinaison([] { combine_command::CombinerCommande(combine_command::Operation::Union); })),
        Une(ids::CombineIntersection, Combinaison([] { combine_command::CombinerCommande(combine_command::Operation::Intersection); })),
        Une(ids::CombineExclusion, Combinaison([] { combine_command::CombinerCommande(combine_command::Operation::Exclusion); })),
        Une(ids::ExtractCutShape, Faire(mod_Combine::ExtraireFormeDecoupe)),
        Une(ids::CombineSelection, Combinaison([] {
                // An undo state is saved only when the combination reports success, so a selection
                // that could not be combined adds no empty undo step.
                if (mod_CombineUnionDisjoint::CombinerSelection()) mod_UndoRedo::SauverEtat(true);
            })),
        Une(ids::SplitPaths, AvecSpins([] { mod_CombineUnionDisjoint::SeparerChemins(false); })),
        Une(ids::SplitPathsByFigure, AvecSpins([] { mod_CombineUnionDisjoint::SeparerChemins(true); })),
        Une(ids::JoinPaths, AvecSpins(mod_CombineUnionDisjoint::JoindreChemins)),
        Une(ids::SimplifyPath, Faire(mod_Path::SimplifierChemin)),
        Une(ids::FlattenSelection, Faire(mod_TransformationNonLineaire::AplatirSelection)),
        Une(ids::SimplifyAllPaths, Faire(mod_Path::SimplifierTousChemins)),
        Une(ids::Vectorise, Faire(Vectoriser)),
        Une(ids::AutoCorrection, Faire(mod_Filtre::AfficherChance)),
        Une(ids::OCR, Faire(mod_OCR::LancerOCR)),
        Une(ids::UnionMode, ModeCombinaison(D::ModeUnion, D::ModeIntersection, D::ModeExclusion)),
        Une(ids::IntersectionMode, ModeCombinaison(D::ModeIntersection, D::ModeUnion, D::ModeExclusion)),
        Une(ids::ExclusionMode, ModeCombinaison(D::ModeExclusion, D::ModeUnion, D::ModeIntersection)),
        // The same codes as the digit keys 0 to 3 during pen construction.
        Ligne{ids::BezierKindFirst, ids::BezierKindLast,
              [](CommandBarControl& control) {
                  // The offset is added to the character '0': the third id of the range gives '0'
                  // + 2, the code of the digit '2', and not the number 2.
                  mod_Bezier::ExecuterCommandeBezier('0' + control.Id() - ids::BezierKindFirst);
                  return Issue::Sortie;
              }},
        Une(ids::BezierOption, Faire([] { Inverser(D::Option1535); })),
    });
}

} // namespace shape_commands

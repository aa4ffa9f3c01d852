#include "filters/choice_commands.h"

#include "brushes/mod_Curseur.h"
#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "document/command_ids.h"
#include "document/mod_PreparationFinir.h"
#include "platform/command_bars.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"
#include "document/state_retouche.h"

namespace choice_commands {

using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

// A filter choice: its family and, when the family has one, its sub-choice
// (id - premier + decalage); the other families' sub-choices keep their values.
// The preparation frees and remakes the pictures a pass works on: the worker
// is restarted first, which ends a pass still running there and waits for it
// (the row runs only while the busy flag is down).
Ligne Filtre(int32_t premier, int32_t dernier, int32_t famille, int32_t* choix, int32_t decalage = 0) {
    return Ligne{premier, dernier, [premier, famille, choix, decalage](CommandBarControl& control) {
                     worker_jobs::RedemarrerTravailleur();
                     D::FamilleFiltre = famille;
                     if (choix) *choix = control.Id() - premier + decalage;
                     main_window::ModifierTitreFiltre();
                     mod_PreparationFinir::PreparerFiltre();
                     return Issue::Sortie;
                 }};
}

Ligne Pinceau(int32_t premier, int32_t dernier, int32_t famille, int32_t* variante) {
    return Ligne{premier, dernier, [premier, famille, variante](CommandBarControl& control) {
                     D::ModePinceau = famille;
                     if (variante) *variante = control.Id() - premier;
                     main_window::ModifierTitrePinceau();
                     mod_PreparationFinir::Preparer();
                     return Issue::Sortie;
                 }};
}

} // namespace

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Filtre(ids::FilterFamily0First, ids::FilterFamily0Last, 0, &D::FiltreCourant),
        Filtre(ids::FilterFamily1First, ids::FilterFamily1Last, 1, &D::FiltreFlou),
        // Families 2 to 5 hold one filter each: the id gives the family.
        Ligne{ids::FilterSingleFirst, ids::FilterSingleLast,
              [](CommandBarControl& control) {
                  D::FamilleFiltre = control.Id() - 40001;
                  main_window::ModifierTitreFiltre();
                  mod_PreparationFinir::PreparerFiltre();
                  return Issue::Sortie;
              }},
        Filtre(ids::FilterFamily6First, ids::FilterFamily6Last, 6, &D::FiltreMorphologie),
        // In family 7 the sub-choice follows the place in the pop-up, not the id.
        Filtre(ids::FilterFamily7First, ids::FilterFamily7Last, 7, &D::FiltreEffet),
        Filtre(ids::FilterHighPass, ids::FilterHighPass, 7, &D::FiltreEffet, 5),
        Filtre(ids::FilterBlackWhite, ids::FilterHSB, 7, &D::FiltreEffet, 6),
        Pinceau(ids::Brush0First, ids::Brush0Last, 0, &D::TypePinceau),
        Pinceau(ids::Brush1First, ids::Brush1Last, 1, &D::VariantePinceau1),
        Pinceau(ids::Brush2First, ids::Brush2Last, 2, &D::VariantePinceau2),
        Pinceau(ids::BrushComb, ids::BrushComb, 3, nullptr),
        Pinceau(ids::Brush4First, ids::Brush4Last, 4, &D::VariantePinceau4),
        Ligne{ids::BrushSingleFirst, ids::BrushSingleLast,
              [](CommandBarControl& control) {
                  D::ModePinceau = control.Id() - 41001;
                  main_window::ModifierTitrePinceau();
                  mod_PreparationFinir::Preparer();
                  return Issue::Sortie;
              }},
        Une(ids::CutOutMode0,
            [](CommandBarControl&) {
                D::ModeDetourage = 0;
                main_window::ModifierTitreDetourer();
                mod_Curseur::ChoisirCurseur();
                return Issue::Sortie;
            }),
        // Modes 1 and 2 take their tolerance from the threshold slider.
        Ligne{ids::CutOutMode1, ids::CutOutMode2,
              [](CommandBarControl& control) {
                  D::ModeDetourage = control.Id() - ids::CutOutMode0;
                  main_window::ModifierTitreDetourer();
                  D::ToleranceDetourage = vb::CLng(main_window::BornerSeuilDetourage(100.0, 1.0));
                  mod_Curseur::ChoisirCurseur();
                  return Issue::Sortie;
              }},
        Ligne{ids::QuickAccessFirst, ids::QuickAccessLast,
              [](CommandBarControl& control) {
                  main_window::AccesRapide(control.Id() - 23000);
                  return Issue::Sortie;
              }},
    });
}

} // namespace choice_commands

/*
 * Binds ribbon command numbers to table operations by handing one list of rows to command_rows. A
 * row covers a single number or a range and carries a handler, which is either a plain operation
 * or one followed by a refresh of the attributes pane. Handlers that receive the control derive a
 * border index from its id, so one row can serve several buttons. Nothing is bound until
 * Enregistrer runs.
 */
#include "tables/table_commands.h"

#include "core/command_rows.h"
#include "document/mod_Tableau.h"
#include "platform/command_bars.h"

namespace table_commands {

using command_rows::Faire;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;

namespace {

// Both resize factors are single precision, applied about the first corner.
constexpr float Agrandir = 1.01F, Reduire = 0.99F;
// Base for turning a control id into a border index; it must equal the first id of the first
// border row, or the indexes shift.
constexpr int32_t PremiereBordure = 10742;

// A table operation, then the attributes pane re-reads the current table.
commands::Gestionnaire EtActualiser(void (*operation)()) {
    // The function pointer is captured by value because the handler runs after this call has
    // returned. Lambdas without captures convert to this pointer type, which lets callers fix an
    // argument such as false.
    return Faire([operation] {
        operation();
        mod_Tableau::ActualiserPanneauTableau();
    });
}

// The attributes pane on its cell group (or its table group), showing the
// current table.
commands::Gestionnaire GroupeTableau(bool groupeCellule) {
    // The pane is shown first and refreshed second, so the refresh applies to the group just
    // chosen.
    return Faire([groupeCellule] {
        mod_Tableau::AfficherPanneauTableau(groupeCellule);
        mod_Tableau::ActualiserPanneauTableau();
    });
}

} // namespace

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(10600, GroupeTableau(false)),
        Une(10700, GroupeTableau(true)),
        Une(10611, Faire(mod_Tableau::AjouterColonneGauche)),
        Une(10612, Faire(mod_Tableau::AjouterColonneDroite)),
        Une(10613, Faire(mod_Tableau::SupprimerColonne)),
        Une(10614, Faire([] {})),
        Une(10624, Faire([] {})),
        // Only the selected columns or rows are spread.
        Une(10615, Faire([] { mod_Tableau::RepartirColonnes(false); })),
        Une(10616, Faire([] { mod_Tableau::RedimensionnerLargeurTableau(Agrandir); })),
        Une(10617, Faire([] { mod_Tableau::RedimensionnerLargeurTableau(Reduire); })),
        Une(10621, Faire(mod_Tableau::AjouterLigneHaut)),
        Une(10622, Faire(mod_Tableau::AjouterLigneBas)),
        Une(10623, Faire(mod_Tableau::SupprimerLigne)),
        Une(10625, Faire([] { mod_Tableau::RepartirLignes(false); })),
        Une(10626, Faire([] { mod_Tableau::RedimensionnerHauteurTableau(Agrandir); })),
        Une(10627, Faire([] { mod_Tableau::RedimensionnerHauteurTableau(Reduire); })),
        Une(10711, EtActualiser(mod_Tableau::TransparenceCellules)),
        Une(10712, EtActualiser([] { mod_Tableau::AfficherPaletteCellule(false); })),
        Une(10721, GroupeTableau(true)),
        Une(10740, GroupeTableau(true)),
        Une(10741, GroupeTableau(true)),
        Une(10770, GroupeTableau(true)),
        // Border buttons 0 to 5 are toggled and clicked, 6 to 8 only clicked.
        Ligne{10742, 10747,
              [](CommandBarControl& control) {
                  // Id 10742 gives border 0 and id 10747 gives border 5.
                  mod_Tableau::BasculerBordure(control.Id() - PremiereBordure);
                  mod_Tableau::ActualiserPanneauTableau();
                  return Issue::Sortie;
              }},
        Ligne{10748, 10750,
              [](CommandBarControl& control) {
                  // The same base serves this range, so the numbering continues: 10748 gives 6 and
                  // 10750 gives 8.
                  mod_Tableau::CliquerBordure(control.Id() - PremiereBordure);
                  mod_Tableau::ActualiserPanneauTableau();
                  return Issue::Sortie;
              }},
        Une(10760, EtActualiser([] { mod_Tableau::FusionnerCellules(false); })),
        Une(10761, EtActualiser(mod_Tableau::DefusionnerCellules)),
        Ligne{10781, 10784, Faire(mod_Tableau::ActualiserPanneauTableau)},
    });
}

} // namespace table_commands

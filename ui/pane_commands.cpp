/*
 * Connects command numbers to their handlers and carries out the switch between the ribbon's tabs.
 * Enregistrer hands the table to command_rows; after that a tab change arrives in
 * ChangementOnglet, which notes the tool mode being left and passes control to the branch of the
 * selected tab. The drawing, picture and publication branches set D::ModeOutil, then refresh the
 * ribbon and the bars. The publication branch also stores the current pane, which the drawing and
 * picture branches restore on the way back, so these functions depend on each other through the
 * shared state in D.
 */
#include "ui/pane_commands.h"

#include "batch/mod_Automatiser.h"
#include "canvas/mod_Tracer.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "i18n/mod_Caption.h"
#include "pages/Mod_Publication.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "ui/frm_Accueil.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"

namespace pane_commands {

using command_rows::BasculerRuban;
using command_rows::Faire;
using command_rows::Inverser;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// The main window does not repaint while a tab branch runs; the canvas keeps
// its drawing meanwhile. Both are given back however the branch ends.
class AffichageGele {
public:
    AffichageGele() {
        main_window::RedessinAutomatiqueCanevas(true);
        main_window::GelerAffichage(true);
    }
    // Undoes the constructor's two calls in reverse order, on an early return or an exception as
    // well.
    ~AffichageGele() {
        main_window::GelerAffichage(false);
        main_window::RedessinAutomatiqueCanevas(false);
    }
    // A copy would run the destructor a second time and release the display too early.
    AffichageGele(const AffichageGele&) = delete;
    AffichageGele& operator=(const AffichageGele&) = delete;
};

// Leaving for another tab while the mask-filter panel is open asks whether
// to close it; No keeps the panel and its pending result.
void DemanderFermetureMasqueFiltre() {
    if (!D::FiltreMasqueOuvert) return;
    if (vb::MsgBox(mod_Caption::CaptionOuVide(918), vb::vbYesNo) != vb::vbYes) return;
    // Both flags are set before the unload, so code that runs during it already finds the new
    // values.
    D::ResultatFiltreEnAttente = vb::False;
    D::AppliquerMasqueFiltre = vb::True;
    frm_MaskFiltre::Decharger();
}

// Tabs 0 (drawing) and 1 (picture): run again even when the tab already is the current one.
void OngletDessinOuImage(bool image) {
    // Declared first so that it is destroyed last: the freeze covers the whole branch, the
    // question about the mask filter included.
    const AffichageGele gele;
    // The picture tab does not ask and leaves the mask-filter panel as it is.
    if (!image) DemanderFermetureMasqueFiltre();
    // Reads the mode saved by ChangementOnglet, because D::ModeOutil is overwritten a few lines
    // down.
    const bool depuisPublication = D::ModeOutilAvantOnglet == OutilPublication;
    if (depuisPublication) {
        main_window::EffacerCanevas();
        // OngletPublication leaves automatic redrawing on when it shows its view; it is switched
        // off here before the page is drawn again.
        main_window::RedessinAutomatiqueCanevas(false);
    }
    D::ModeOutil = image ? OutilRetouche : OutilSelection;
    BasculerRuban();
    main_window::RecalculerBarres();
    if (depuisPublication) {
        // Back to the pane that was active before the publication view.
        D::PanneauCourant = D::PanneauAvantPublication;
        main_window::SelectPane(D::PanneauCourant);
        if (image)
            mod_Tracer::RedessinerImage();
        else
            mod_Tracer::Redessiner(false);
    } else {
        main_window::ResetKeyDown();
    }
}

} // namespace

// The pane is stored before the two paths part. With the 3D effect active and not set by angles,
// picture editing is left through the selection mode and RetourPublicationImage records the
// pending switch; the publication view is not opened in this call. In every other case it opens at
// once.
void OngletPublication() {
    DemanderFermetureMasqueFiltre();
    D::PanneauAvantPublication = D::PanneauCourant;
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheEffet3D && !D::Effet3DParAngles) {
        D::RetourPublicationImage = vb::True;
        D::ModeOutil = OutilSelection;
        // Lives until the return, so it spans the change of command bars.
        const busy_flag::OccupationSauvee garde;
        main_window::ChangeCommandBars(true, false);
        return;
    }
    D::ModeOutil = OutilPublication;
    BasculerRuban();
    main_window::RecalculerBarres();
    main_window::RedessinAutomatiqueCanevas(true);
    Mod_Publication::ActualiserPublication();
}

namespace {

// The order matters: batch processing is closed first, then the mode is saved, and only then may a
// branch replace it. If none of the four tabs is selected, nothing more is done.
Issue ChangementOnglet(CommandBarControl&) {
    if (D::AutomatiserAffiche) mod_Automatiser::FermerAutomatisation();
    D::ModeOutilAvantOnglet = D::ModeOutil;
    if (main_window::OngletSelectionne(tool_switch::OngletDessin)) {
        OngletDessinOuImage(false);
    } else if (main_window::OngletSelectionne(tool_switch::OngletRetouche)) {
        OngletDessinOuImage(true);
    } else if (main_window::OngletSelectionne(tool_switch::OngletPublication)) {
        OngletPublication();
    } else if (main_window::OngletSelectionne(tool_switch::OngletAutomatisation)) {
        // Batch processing does not set a tool mode here; that is left to OuvrirAutomatiser.
        DemanderFermetureMasqueFiltre();
        mod_Automatiser::OuvrirAutomatiser();
    }
    return Issue::Sortie;
}

// n is captured by value because the handler runs long after this call has returned.
commands::Gestionnaire Pane(int32_t n) {
    return Faire([n] { main_window::SelectPane(n); });
}

} // namespace

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(command_ids::PictureTab, ChangementOnglet),
        Une(10110, Faire([] {
                main_window::CacherInfoPanneaux();
                // The flag is flipped before ModifierPaneVisible is called to act on the change.
                Inverser(D::PanneauxVisibles);
                main_window::ModifierPaneVisible();
            })),
        // Panes by number: 1 page list, 2 layers, 3 attributes, 4 colours,
        // 5 brushes, 6 shapes, 7 photo browser.
        Une(10111, Pane(2)),
        Une(10112, Pane(3)),
        Une(10113, Pane(4)),
        Une(10114, Pane(5)),
        Une(10115, Pane(7)),
        Une(10116, Pane(1)),
        Une(10117, Pane(6)),
        Une(21007, Faire([] {
                // Any mode other than selection is left before the modal window opens over it.
                if (D::ModeOutil != OutilSelection) command_rows::QuitterModeOutil();
                frm_Accueil::AfficherModal(main_window::Fenetre());
            })),
    });
}

} // namespace pane_commands

/*
 * Registers the handlers of a set of numbered commands that pick a vector brush kind, hold its
 * result pending or let it go, and switch shape options. Commands 5220 to 5222 store the kind in
 * D::Choix5220, and 6303 and 6304 later branch on that value. The handlers share state only
 * through the mod_Declaration variables and the modules they call.
 */
#include "vector/vector_brush_commands.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/command_bars.h"
#include "svg/mod_SVGTemp.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/frm_RotateMotif.h"
#include "vector/frm_RotatePV.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_PinceauPV_Motif.h"
#include "vector/mod_PinceauPV_SVG.h"
#include "vector/mod_Shape.h"

#include <algorithm>

namespace vector_brush_commands {

using command_rows::Basculer;
using command_rows::Faire;
using command_rows::Inverser;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace D = mod_Declaration;

namespace {

constexpr int32_t PanneauAttributs = 3;
// The values are stored in D::Choix5220 and match the command offsets: 5221 - 5220 = 1 selects
// PinceauSVG. Renumbering must keep both switches on the kind in step.
enum GenrePinceau : int32_t { PinceauForme = 0, PinceauSVG = 1, PinceauMotif = 2 };

// The vector brush dresses the newest object: it becomes the current one.
void DernierObjetCourant() {
    // The size is made signed before the subtraction, so an empty list gives -1, clamped to 0, and
    // five objects give 4. MettreEnAttente takes index 0 as nothing to dress.
    D::DernierObjetCree = std::max<int32_t>(0, int32_t(D::Objets.size()) - 1);
    D::ObjetCourant = D::DernierObjetCree;
}

Issue QuitterAttente(CommandBarControl&) {
    D::Choix6303 = vb::False;
    DernierObjetCourant();
    // The pending flag and current object have already changed by this point, even when nothing
    // else is done.
    if (D::GenreEnveloppe == 0) return Issue::Sortie;
    // The pending result of the brush is let go; a motif brush keeps none.
    if (D::Choix5220 == PinceauForme)
        D::CheminFormePV.reset();
    else if (D::Choix5220 == PinceauSVG)
        mod_PinceauPV_SVG::ViderFormesEtCopiePinceau();
    mod_Tracer::Redessiner(true);
    return Issue::Sortie;
}

Issue MettreEnAttente(CommandBarControl&) {
    D::Choix6303 = vb::True;
    DernierObjetCourant();
    if (D::GenreEnveloppe == 0 || D::ObjetCourant == 0) return Issue::Sortie;
    switch (D::Choix5220) {
    case PinceauForme:
        // A path still held is reused; after QuitterAttente has reset it, the next 6304 loads it
        // again before recalculating.
        if (!D::CheminFormePV) mod_PinceauPV_Forme::ChargerFormePV();
        mod_PinceauPV_Forme::RecalculerPV();
        break;
    case PinceauSVG: mod_PinceauPV_SVG::RafraichirPinceauPV(); break;
    case PinceauMotif:
        mod_PinceauPV_Motif::TracerMotifsSurTrait();
        mod_Tracer::Redessiner(false);
        break;
    default: break;
    }
    return Issue::Sortie;
}

} // namespace

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(5211, [](CommandBarControl& control) {
            // List entry 0 stores -1 and entry 1 stores 0; a control that is not a combo box
            // leaves the ratio unchanged.
            if (control.Type() == qb::ControlType::ComboBox) D::RatioTrace = control.ListIndex() - 1;
            return Issue::Sortie;
        }),
        Une(5220, Faire([] {
                frm_RotateMotif::Decharger();
                // The kind is stored before ModifierPanel runs, so the panel update happens with
                // the new choice in place.
                D::Choix5220 = PinceauForme;
                frm_Shape::ModifierPanel();
                mod_PinceauPV_Forme::ChargerFormePV();
            })),
        Une(5221, Faire([] {
                frm_RotateMotif::Decharger();
                frm_RotatePV::Decharger();
                D::Choix5220 = PinceauSVG;
                frm_Shape::ModifierPanel();
                mod_PinceauPV_SVG::RafraichirPinceauPV();
            })),
        // The motif is stamped only when 6304 or the canvas applies the brush.
        Une(5222, Faire([] {
                frm_RotatePV::Decharger();
                D::Choix5220 = PinceauMotif;
                frm_Shape::ModifierPanel();
            })),
        Une(6303, QuitterAttente),
        Une(6304, MettreEnAttente),
        Une(6505, Faire([] {
                mod_SVGTemp::DeselectionnerTout();
                main_window::SelectPane(PanneauAttributs);
            })),
        Une(6510, Basculer(D::Option6510)),

        // Shape library and shape-tool options.
        Une(9900, Faire([] {
                // The same command closes the library when open; otherwise the start position is
                // zeroed before the window is shown.
                if (D::BibliothequeFormesOuverte) {
                    frm_Shape::Decharger();
                } else {
                    D::SourisDepartX = 0;
                    D::SourisDepartY = 0;
                    frm_Shape::AfficherEnfant(main_window::Fenetre());
                }
            })),
        Une(9901, Faire([] { mod_Shape::EnregistrerForme(QString(), true, true); })),
        Une(9902, Basculer(D::FormeOption9902)),
        Une(9904, Faire([] {
                // The option flips first, so the tool shape is reloaded under its new value.
                Inverser(D::FormeOutilOption9904);
                mod_Shape::ChargerFormeOutil(D::FichierFormeCourant);
            })),
        Une(9905, Basculer(D::FormeOption9905)),
    });
}

} // namespace vector_brush_commands

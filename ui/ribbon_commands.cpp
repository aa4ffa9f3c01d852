/*
 * Fills the command table with the handlers of the remaining ribbon ids. Une binds one id and
 * Ligne a run of ids; Faire wraps actions that need nothing from the control, while the other
 * lambdas read its list index, id or caption and return Issue::Sortie. Most handlers change a
 * shared flag or value first and then call the function that redraws or applies it, an order to
 * keep when adding rows.
 */
#include "ui/ribbon_commands.h"

#include "brushes/fenetres_Pinceaux_AConstruire.h"
#include "brushes/frm_SaveBrush.h"
#include "brushes/mod_SaveBrush.h"
#include "canvas/mod_Tracer.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedo.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mod_PlugIn.h"
#include "platform/command_bars.h"
#include "templates/mod_Modele.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_TipPicColor.h"
#include "ui/mod_Fill.h"
#include "ui/state_ribbon.h"

namespace ribbon_commands {

using command_rows::Basculer;
using command_rows::Faire;
using command_rows::Inverser;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace D = mod_Declaration;

namespace {

// The canvas compositing follows the choice at once outside picture mode;
// in picture mode the graphics made later take it from the flag.
commands::Gestionnaire QualiteAffichage(int32_t qualite) {
    // The quality is captured by value because the handler runs long after this function has
    // returned; 1 asks for high-quality compositing, 0 does not.
    return Faire([qualite] {
        D::QualiteComposition = qualite;
        if (D::ModeOutil == tool_modes::OutilRetouche) return;
        D::SurfaceCanvas.CompositionHauteQualite = qualite == 1;
        mod_Tracer::Redessiner(false);
    });
}

} // namespace

// A caption such as "&3 plan" gives 3. Captions shorter than two characters give 0, and so does a
// second character of '0', so callers cannot tell that digit from no number.
uint8_t NumeroRecent(const QString& caption) {
    if (caption.size() < 2) return 0;
    const QChar c = caption.at(1);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? uint8_t(c.unicode() - '0') : 0;
}

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(7110, Basculer(D::Effet3DParAngles)),
        Une(7200, Faire(mod_AccepterAnnulerAffecter::ReinitialiserCoins3D)),
        Une(8101, Faire(mod_PlugIn::AppliquerPlugIn)),
        // From another control than the list, the fill is applied again with
        // the kind chosen before.
        Une(9100, [](CommandBarControl& control) {
            // Index 0 means no current object, so there is nothing to fill.
            if (D::ObjetCourant == 0) return Issue::Sortie;
            // List entries count from 1 and fill kinds from 0: the third entry stores 2.
            if (control.Type() == qb::ControlType::ComboBox) D::TypeRemplissageChoisi = control.ListIndex() - 1;
            // Kind 0 goes back to the first gradient point before the fill is applied.
            if (D::TypeRemplissageChoisi == 0) D::PointGradientCourant = 0;
            mod_Fill::AppliquerRemplissage();
            return Issue::Sortie;
        }),
        Une(9101, Basculer(D::OptionRemplissage9101)),
        Une(9130, Faire([] {
                mod_Fill::AjouterPointGradient();
                // Saved after the edit, so the recorded state includes the new gradient point; the
                // removal below keeps the same order.
                mod_UndoRedo::SauverEtat(true);
            })),
        Une(9131, Faire([] {
                mod_Fill::SupprimerPointGradient();
                mod_UndoRedo::SauverEtat(true);
            })),
        Une(10200, [](CommandBarControl& control) {
            // The list counts from 1, the saved brushes from 0.
            mod_SaveBrush::ChargerPinceauSauve(control.ListIndex() - 1);
            return Issue::Sortie;
        }),
        Une(10201, Faire([] { frm_SaveBrush::AfficherModal(main_window::Fenetre()); })),
        Une(10202, Faire(mod_SaveBrush::SupprimerPinceauSauve)),
        Une(12001, QualiteAffichage(1)),
        Une(12002, QualiteAffichage(0)),
        Une(20003, Faire([] {
                // Flipped before the refresh, which then works from the new visibility.
                Inverser(D::CouleursRecentesVisibles);
                main_window::ActuColorSelectionVisible();
            })),
        Une(20004, Faire([] {
                // The value Inverser returns picks the branch: true starts the picker, false
                // unloads its colour tip window.
                if (Inverser(D::PipetteActive))
                    main_window::cmdPicker_Click();
                else
                    frm_TipPicColor::Decharger();
            })),
        Une(23300, Faire([] {
                Inverser(D::HistogrammeVisible);
                mod_Tracer::RedessinerImage();
            })),
        Ligne{23301, 23305,
              [](CommandBarControl& control) {
                  // The style is the id's offset in the run, so 23303 gives style 2. Choosing a
                  // style also switches the histogram on, even if it was hidden.
                  D::StyleHistogramme = control.Id() - 23301;
                  D::HistogrammeVisible = vb::True;
                  mod_Tracer::RedessinerImage();
                  return Issue::Sortie;
              }},
        Une(22018, Faire([] { fMaintenance::AfficherModal(main_window::Fenetre()); })),
        Une(35003, [](CommandBarControl& control) {
            // The file is found through the digit in the caption, not through the control's
            // position in the list.
            main_window::ExeRecent(NumeroRecent(control.Caption()));
            return Issue::Sortie;
        }),
        Une(26000, Faire(mod_Modele::EnregistrerCommeModele)),
        Une(26001, Faire(mod_Modele::AfficherEnConstruction)),
        Une(26002, Faire(mod_Modele::TelechargerModeles)),
        Une(26003, Faire([] {
                // Any tool other than selection is left before the templates are shown.
                if (D::ModeOutil != tool_modes::OutilSelection) command_rows::QuitterModeOutil();
                mod_Modele::AfficherModeles();
            })),
    });
}

} // namespace ribbon_commands

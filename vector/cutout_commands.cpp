/*
 * Ties command ids for the fill, the selection mask and the outline colour to their handlers.
 * Enregistrer builds the table; where one handler serves several ids, it mostly gets its value by
 * subtracting a base from the control's Id. Handlers that choose a mode, type or channel store it
 * in the mod_Declaration globals before they start the fill, so the fill runs with the new value
 * in place. SetDetourColor is the common path for colour changes: it updates the index, the swatch
 * and the pen, then redraws.
 */
#include "vector/cutout_commands.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_Remplissage.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_Filtre.h"
#include "filters/mask/mod_Mask.h"
#include "platform/command_bars.h"
#include "platform/not_built.h"
#include "ui/frm_Brush.h"
#include "vector/mod_DetourageSelection.h"

#include <QPainter>
#include <algorithm>

namespace cutout_commands {

using command_rows::Faire;
using command_rows::Inverser;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace D = mod_Declaration;

namespace {

constexpr int32_t PanneauPinceaux = 5;
constexpr int32_t CommandeCouleurDetour = 1399;
// Six ids for the indexes 0 to 5: 140 gives 0 and 145 gives 5, the range SetDetourColor clamps to.
constexpr int32_t PremiereCouleurDetour = 140, DerniereCouleurDetour = 145;
constexpr int TailleIcone = 16;

// Built at the first call, so it does not depend on the order of static initialisation between
// files. The image stays null until SetDetourColor runs.
QImage& Icone() {
    static QImage icone;
    return icone;
}

// Shrink (erode) or grow (dilate) by the fill type in the fill sub-mode, the
// selection mask in the cut-out sub-mode; other sub-modes do nothing.
commands::Gestionnaire Morphologie(void (*couleur)(), void (*texture)(), void (*transparence)(), void (*selection)()) {
    // The four pointers are captured by value, since the handler runs after this function has
    // returned. The sub-mode and the fill type are read at each run.
    return Faire([=] {
        if (D::SousModeOutil == tool_modes::RetoucheMotif) {
            switch (D::TypeRemplissage) {
            case 0: couleur(); break;
            case 1: texture(); break;
            case 2: transparence(); break;
            default: break;
            }
        } else if (D::SousModeOutil == tool_modes::RetoucheDetourage) {
            selection();
        }
    });
}

void RelancerRemplissage() { mod_Remplissage::Remplir(true, false); }

Issue ModeRemplissageSansMasque(CommandBarControl& control) {
    D::MasquePresent = vb::False;
    D::MasqueVisible = vb::False;
    // Ids 3701 to 3703 give modes 0 to 2; ModeRemplissageParMasque sets 3 and 4.
    D::ModeRemplissage = control.Id() - 3701;
    main_window::ModifierTitreRemplissageMode();
    mod_Mask::LibererMasque();
    RelancerRemplissage();
    return Issue::Sortie;
}

Issue ModeRemplissageParMasque(CommandBarControl& control) {
    D::ModeRemplissage = control.Id() == 3704 ? 3 : 4;
    main_window::ModifierTitreRemplissageMode();
    if (D::EditionMasque) mod_Mask::ChargerDataMask();
    // An image already present is kept. RecreationMasque is true for the length of this one call.
    if (D::MaskImage.isNull()) {
        D::RecreationMasque = vb::True;
        mod_Mask::ChargerImageMasque(false);
        D::RecreationMasque = vb::False;
    }
    mod_Mask::LibererMasque();
    RelancerRemplissage();
    return Issue::Sortie;
}

Issue TypeRemplissage(CommandBarControl& control) {
    // Ids 3711 to 3713 give 0 to 2, the values Morphologie switches on.
    D::TypeRemplissage = control.Id() - 3711;
    main_window::ModifierTitreRemplissageType();
    D::ApercuMotif = vb::False;
    mod_Mask::PreparerBrosseMotif();
    RelancerRemplissage();
    return Issue::Sortie;
}

// The brush pane on one group of its task panel: the groups in replier
// collapsed, then deplier expanded.
commands::Gestionnaire GroupePinceaux(std::initializer_list<int32_t> replier, int32_t deplier) {
    // An initializer_list refers to an array that is gone once the registration expression ends,
    // so the groups are copied into a vector that the handler owns.
    const std::vector<int32_t> groupes(replier);
    return Faire([groupes, deplier] {
        main_window::SelectPane(PanneauPinceaux);
        for (int32_t g : groupes) frm_Brush::ReplierGroupe(g);
        main_window::DeplierGroupePinceaux(deplier);
    });
}

// The pixel view drawn again in the new outline colour.
void RedessinerSelonMode() {
    using namespace tool_modes;
    if (D::ModeOutil == OutilRetouche) {
        switch (D::SousModeOutil) {
        case RetoucheFiltre: mod_Filtre::DessinerApercuFiltre(false, false); break;
        case RetoucheDetourage: mod_Tracer::RedessinerApercuImage(); break;
        case RetouchePinceau:
        case RetoucheMotif:
        case RetoucheBiseau:
        case RetouchePinceauSimple: mod_Tracer::RedessinerImage(); break;
        default: break;
        }
    } else if (D::ModeOutil == OutilChemin || D::ModeOutil == OutilBezier) {
        mod_Tracer::Redessiner(false);
    }
}

} // namespace

void DessinerPastille(QImage& icone, const QColor& couleur) {
    if (icone.isNull()) return;
    QPainter p(&icone);
    // Column 0 is left as it was: a 16 pixel icon is filled from x = 1 over 15 pixels.
    p.fillRect(QRect(1, 0, icone.width() - 1, icone.height()), couleur);
}

// Refers to the shared image, so a caller that keeps the reference sees later colour changes.
const QImage& IconeCouleurDetour() { return Icone(); }

void SetDetourColor(int32_t index) {
    // An index out of range goes to the nearest end: -3 becomes 0 and 9 becomes 5.
    // CouleursDetourage must hold at least six entries.
    index = std::clamp(index, 0, 5);
    D::IndexCouleurDetourage = index;
    const auto& c = D::CouleursDetourage[size_t(index)]; // blue, green, red
    if (Icone().isNull()) {
        Icone() = QImage(TailleIcone, TailleIcone, QImage::Format_ARGB32);
        // Done once, when the icon is made. DessinerPastille never paints column 0, so that column
        // stays transparent.
        Icone().fill(Qt::transparent);
    }
    DessinerPastille(Icone(), QColor(c[2], c[1], c[0]));
    // The command bars show image lists of their own making: the swatch
    // waits for them to take a picture per command.
    QB_NOT_BUILT_NAMED("frm_SVG::imlColorIcons");
    // Width 1 in pixels, flat caps and mitred joins as every plain pen of the drawing code.
    D::PenDetourage = QPen(QBrush(QColor::fromRgba(mGDIPlus::ComposerARGB(255, c[2], c[1], c[0]))), 1, Qt::SolidLine,
                           Qt::FlatCap, Qt::MiterJoin);
    // Comes last, so that the redraw finds the new pen.
    RedessinerSelonMode();
}

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(3417, [](CommandBarControl& control) {
            // The check mark is flipped first and the option is read back from it, so the two
            // agree.
            control.SetChecked(!control.Checked());
            D::OptionSelection3417 = control.Checked() ? 1 : 0;
            return Issue::Sortie;
        }),
        Une(3420, Morphologie(mod_Remplissage::EroderCouleur, mod_Remplissage::EroderTexture,
                              mod_Remplissage::EroderTransparence, mod_DetourageSelection::ReduireSelection)),
        Une(3421, Morphologie(mod_Remplissage::DilaterCouleur, mod_Remplissage::DilaterTexture,
                              mod_Remplissage::DilaterTransparence, mod_DetourageSelection::AgrandirSelection)),
        // With the channel view on the new channel is shown; with it off
        // the fill runs again on the new channel.
        Ligne{3424, 3427,
              [](CommandBarControl& control) {
                  // Ids 3424 to 3427 give channels 0 to 3.
                  D::CanalCourant = control.Id() - 3424;
                  mod_Remplissage::Remplir(!D::AfficherCanal, false);
                  return Issue::Sortie;
              }},
        Une(3429, Faire([] {
                Inverser(D::AfficherCanal);
                mod_Remplissage::Remplir(false, false);
            })),
        Une(3433, Faire(mod_DetourageSelection::SelectionVersVecteur)),
        Une(3434, Faire(mod_DetourageSelection::SelectionVersTransparence)),
        Ligne{3440, 3442,
              [](CommandBarControl& control) {
                  D::ModePinceauSelection = control.Id() - 3440;
                  return Issue::Sortie;
              }},
        Une(3460, Faire(mod_DetourageSelection::SelectionVersChemin)),
        Une(3461, Faire(mod_DetourageSelection::InverserSelection)),
        Une(3462, Faire(mod_DetourageSelection::EffacerSelection)),
        Ligne{3701, 3703, ModeRemplissageSansMasque},
        Ligne{3704, 3705, ModeRemplissageParMasque},
        Ligne{3711, 3713, TypeRemplissage},
        Une(3720, GroupePinceaux({2, 3}, 4)),
        Une(3721, Faire([] {
                // AfficherCanal is cleared after this call, so ValiderRemplissage starts with the
                // channel view as the user left it.
                mod_Remplissage::ValiderRemplissage();
                D::AfficherCanal = vb::False;
            })),
        Une(3722, GroupePinceaux({2, 3, 4}, 5)),

        // Outline colour.
        Ligne{PremiereCouleurDetour, DerniereCouleurDetour,
              [](CommandBarControl& control) {
                  SetDetourColor(control.Id() - PremiereCouleurDetour);
                  // Comes after SetDetourColor, so the selection is drawn with the new pen already
                  // set. Without an active pixel selection there is no outline to compute again.
                  if (D::ModeOutil == tool_modes::OutilRetouche && D::SousModeOutil == tool_modes::RetoucheDetourage && D::SelectionPixelsActive) {
                      mod_DetourageSelection::RecalculerContourSelection();
                      mod_DetourageSelection::DessinerSelection(false);
                  }
                  return Issue::Sortie;
              }},
        Une(CommandeCouleurDetour, Faire([] { SetDetourColor(D::IndexCouleurDetourage); })),
    });
}

} // namespace cutout_commands

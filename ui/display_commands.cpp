/*
 * Binds command ids to handlers that flip drawing options, step the zoom, transform the selection
 * or toggle the position panel. The options live in mod_Declaration and are shared with the
 * drawing code, so a handler changes its option first and asks for the redraw or the captions
 * afterwards. The picture and outline options depend on each other, which is why their handlers go
 * through one caption routine. RedessinerContours chooses what to redraw from the tool mode and
 * sub-mode.
 */
#include "ui/display_commands.h"

#include "brushes/mod_BrosseSub.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_LTWH.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "document/state_retouche.h"

namespace display_commands {

using command_rows::Inverser;
using command_rows::Basculer;
using command_rows::Faire;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

// The transformation group's bar, where the picture and outline options live.
constexpr int32_t BarreTransformation = 4;

// Holds the option by reference, so it must outlive the registered handler; the rows below pass
// variables of mod_Declaration.
commands::Gestionnaire BasculerEtRedessiner(vb::Bool16& option) {
    return [&option](CommandBarControl&) {
        Inverser(option);
        main_window::Redessiner(false);
        return Issue::Sortie;
    };
}

// The zoom keeps the centre of the canvas box fixed.
void CentreCanevas() {
    // SourisX and SourisY are overwritten, so this must run before the zoom step. The halving is
    // in whole pixels: a box 801 wide gives 400.
    const QSize taille = main_window::TailleCanevas();
    D::SourisX = float(taille.width() / 2);
    D::SourisY = float(taille.height() / 2);
}

QString Libelle(bool option, int32_t vrai, int32_t faux) { return mod_Caption::CaptionOuVide(option ? vrai : faux); }

bool& TransformerImage() { return D::OptionsTransformation[0]; }
bool& TransformerContour() { return D::OptionsTransformation[1]; }

// Drags of a picture object always transform its picture or its outline.
void LibellesTransformation(CommandBarControl& control) {
    // The chosen control gets its caption directly, the other one through its bar, because the
    // handler may have switched that other option on. The text command can force only the outline
    // option, so its branch leaves the picture caption alone.
    const int32_t id = control.Id();
    if (id == ids::TransformPicture) {
        control.SetCaption(Libelle(TransformerImage(), 54, 55));
        main_window::ModifierCaptionCommande(BarreTransformation, ids::TransformOutline, Libelle(TransformerContour(), 58, 59));
    } else if (id == ids::TransformOutline) {
        control.SetCaption(Libelle(TransformerContour(), 58, 59));
        main_window::ModifierCaptionCommande(BarreTransformation, ids::TransformPicture, Libelle(TransformerImage(), 54, 55));
    } else {
        control.SetCaption(Libelle(D::DeformerTexte != 0, 56, 57));
        main_window::ModifierCaptionCommande(BarreTransformation, ids::TransformOutline, Libelle(TransformerContour(), 58, 59));
    }
    main_window::Redessiner(false);
}

void PanneauPosition() {
    // With the panel open the command only closes it. On opening, SauverEtat comes after the panel
    // is shown, and is passed over when ObjetCourant is 0.
    if (D::LTWHOuvert) {
        frm_LTWH::Decharger();
        return;
    }
    frm_LTWH::AfficherEnfant(main_window::Fenetre());
    if (D::ObjetCourant != 0) mod_UndoRedo::SauverEtat(true);
}

} // namespace

void RedessinerContours() {
    using namespace tool_modes;
    const int32_t mode = D::ModeOutil, sous = D::SousModeOutil;
    if (mode == 0 || ((mode == OutilMainLevee || mode == OutilBezier) && D::GenreEnveloppe != 0)) {
        main_window::Redessiner(false);
        return;
    }
    if (mode != OutilRetouche) return;
    // The first test that holds decides. Sub-mode 2 with ModeRemplissage 3 and a visible mask
    // draws the mask, unless the pattern preview claims it first; with ModeRemplissage 2 and no
    // preview it falls through to RedessinerImage.
    if (sous == 7) {
        mod_Tracer::DessinerCalqueImage();
    } else if (D::ApercuMotif && (D::ModePinceau == 1 || (sous == 2 && D::TypeRemplissage == 1))) {
        mod_BrosseSub::DessinerBrosse();
    } else if (D::MasqueVisible && D::MasquePresent &&
               ((sous == 2 && D::ModeRemplissage > 2) || sous == 3 || sous == 8)) {
        mod_Mask::DessinerMasque();
    } else if (sous != 9) {
        mod_Tracer::RedessinerImage();
    } else if (D::EditionMasque) {
        // Only sub-mode 9 gets this far. The mask wins when both edits are on; with neither,
        // nothing is drawn.
        mod_Mask::DessinerMasque();
    } else if (D::EditionFusion) {
        mod_Fusion::DessinerFusion();
    }
}

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(ids::ZoomIn, Faire([] {
                CentreCanevas();
                main_window::AugmenterZoom();
            })),
        Une(ids::ZoomOut, Faire([] {
                CentreCanevas();
                main_window::DiminuerZoom();
            })),
        Une(ids::ZoomFit, Faire(main_window::ResetZoom)),
        Une(ids::ClosedShapes, Faire([] {
                // Turning the option off also clears the three combining modes; turning it on
                // leaves them as they are.
                if (!Inverser(D::BasculeMainLevee)) D::ModeUnion = D::ModeIntersection = D::ModeExclusion = vb::False;
            })),
        Une(ids::LinkedTangents, Basculer(D::TangentesLiees)),
        Une(ids::ShowTangents, Basculer(D::AfficherTangentes)),
        Une(ids::PathDetection, Basculer(D::DetectionChemins)),
        Une(ids::FlipHorizontal, Faire(mod_Transformation::InverserHorizontalement)),
        Une(ids::FlipVertical, Faire(mod_Transformation::InverserVerticalement)),
        Une(ids::Rotate90, Faire(mod_Transformation::Tourner90)),
        Une(ids::HalfSize, Faire(mod_Transformation::ReduireMoitie)),
        Une(ids::DoubleSize, Faire(mod_Transformation::AgrandirDouble)),
        Une(ids::GrowStep, Faire(mod_Transformation::AgrandirPas)),
        Une(ids::ShrinkStep, Faire(mod_Transformation::ReduirePas)),
        Une(ids::MouseDownOption, Basculer(D::Option4017)),
        Une(ids::PositionPanel, Faire(PanneauPosition)),
        Une(ids::AngleSnapping, BasculerEtRedessiner(D::AimantationAngle)),
        Une(ids::OutlinesOverPicture, Faire([] {
                Inverser(D::Option3912);
                RedessinerContours();
            })),
        Une(ids::TransformPicture, [](CommandBarControl& control) {
            // Takes Inverser's result as the new value. With the picture on and the outline off,
            // the picture goes off and the outline comes on, so the two are not left both off.
            if (!Inverser(TransformerImage()) && !TransformerContour()) TransformerContour() = true;
            LibellesTransformation(control);
            return Issue::Sortie;
        }),
        Une(ids::TransformOutline, [](CommandBarControl& control) {
            if (!Inverser(TransformerContour()) && !TransformerImage()) TransformerImage() = true;
            LibellesTransformation(control);
            return Issue::Sortie;
        }),
        Une(ids::TransformText, [](CommandBarControl& control) {
            Inverser(D::DeformerTexte);
            // The flip above touches neither of the pair, but a pair found both off is corrected
            // before the captions are written.
            if (!TransformerImage() && !TransformerContour()) TransformerContour() = true;
            LibellesTransformation(control);
            return Issue::Sortie;
        }),
        Une(ids::FlowHandles, BasculerEtRedessiner(D::AfficherPoigneesFlot)),
        Une(ids::MarkPathEnds, Basculer(D::MarquerExtremites)),
        Une(ids::PropagateNodes, Basculer(D::Option4031)),
        Une(ids::RoundedRectangle, Basculer(D::RectangleArrondi)),
    });
    // These must follow the rows above: each lookup is dereferenced at once, so ZoomIn and ZoomOut
    // have to be registered already.
    commands::EnregistrerCommande(ids::ZoomIn2, *commands::TrouverCommande(ids::ZoomIn));
    commands::EnregistrerCommande(ids::ZoomOut2, *commands::TrouverCommande(ids::ZoomOut));
}

} // namespace display_commands

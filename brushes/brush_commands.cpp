/*
 * Binds command numbers to handlers that flip shared options in mod_Declaration and then call the
 * brush, mask, blend-layer or drawing modules so that the view follows. Small factories such as
 * BasculerPuis, Exclusive and SousMode build the handlers of rows that share a pattern, while
 * longer sequences have functions of their own. Handlers pass state to each other and to the
 * drawing code through those shared variables, not through arguments. An option is therefore set
 * before the call that draws with it, and modes that exclude each other clear each other's flags.
 */
#include "brushes/brush_commands.h"

#include "brushes/fenetres_Pinceaux_AConstruire.h"
#include "brushes/frm_Palette.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/mod_SaveMouse.h"
#include "brushes/mod_Warp.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "platform/command_bars.h"
#include "ui/display_commands.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Vignette.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_Selection.h"

namespace brush_commands {

using command_rows::EteindreCurseurTexte;
using command_rows::Basculer;
using command_rows::Faire;
using command_rows::Inverser;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace D = mod_Declaration;

namespace {

constexpr int32_t PanneauPinceaux = 5;

// The option is captured by reference, so it has to outlive the registered handler, as the shared
// variables do. puis runs after the flip and so sees the new value.
commands::Gestionnaire BasculerPuis(vb::Bool16& option, void (*puis)()) {
    return [&option, puis](CommandBarControl&) {
        Inverser(option);
        puis();
        return Issue::Sortie;
    };
}

// Three options of which at most one is on: switching one on clears the others.
commands::Gestionnaire Exclusive(vb::Bool16& option, vb::Bool16& autre1, vb::Bool16& autre2) {
    return [&option, &autre1, &autre2](CommandBarControl&) {
        // Inverser returns the new value. With 3105 on, choosing 3106 turns 3106 on and clears
        // 3105 and 3107; choosing 3106 again turns it off and leaves all three off.
        if (Inverser(option)) autre1 = autre2 = vb::False;
        return Issue::Sortie;
    };
}

// A ribbon drop-down row reads the list only from a drop-down list; the
// drop-down notification then redraws the pixel view.
bool DepuisListe(CommandBarControl& control, int32_t& choix) {
    // Any other kind of control leaves choix as it was, and the false result lets the caller skip
    // the work that depends on a new choice.
    if (control.Type() != qb::ControlType::ComboBox) return false;
    // List positions count from 1 and the stored choices from 0, so the first entry gives 0. A
    // position of 0 would give -1.
    choix = control.ListIndex() - 1;
    main_window::MarquerListeRubanModifiee();
    return true;
}

void ArreterEnregistrement() {
    // The flag is cleared first because ActiverEnregistrementSouris is called after a change of
    // the flag, as in row 3156, where it follows the switch in both directions.
    D::EnregistrementSouris = vb::False;
    mod_SaveMouse::ActiverEnregistrementSouris();
    frm_Pression::Decharger();
}

void QuitterRejeu() {
    // Without a replay there is nothing to leave, and an open pressure window stays open.
    if (!D::RejeuTrace) return;
    D::RejeuTrace = vb::False;
    frm_Pression::Decharger();
}

void MarquerSelectionCourante() {
    // An index below 0 or past the end of the list marks nothing.
    if (D::ObjetCourant >= 0 && size_t(D::ObjetCourant) < D::SelectionsMatricielles.size())
        D::SelectionsMatricielles[size_t(D::ObjetCourant)].Active = vb::True;
}

Issue RestreindreSelection(CommandBarControl&) {
    Inverser(D::Option3001);
    // A recording in progress is ended and followed by TransformerSelection; InverserSelection
    // ends it without that step.
    if (D::EnregistrementSouris) {
        ArreterEnregistrement();
        mod_SelectionMatricielle::TransformerSelection();
    }
    QuitterRejeu();
    // Only when no selection is present is the current object marked active and the two flags
    // raised. An existing selection keeps its state, even when the option is being switched off.
    if (!D::SelectionPresente) {
        MarquerSelectionCourante();
        D::SelectionPresente = vb::True;
        D::PremierGroupeSelections = vb::True;
    }
    // The selection is finished before the picture and then the layer thumbnails are drawn, so
    // both show the result.
    mod_Selection::TerminerSelection();
    mod_Tracer::RedessinerImage();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    return Issue::Sortie;
}

Issue InverserSelection(CommandBarControl&) {
    Inverser(D::Option3002);
    // Recording and replay are left as in RestreindreSelection, but no selection is created and
    // the thumbnails are not redrawn.
    if (D::EnregistrementSouris) ArreterEnregistrement();
    QuitterRejeu();
    mod_Selection::TerminerSelection();
    mod_Tracer::RedessinerImage();
    return Issue::Sortie;
}

Issue Rejeu(CommandBarControl&) {
    Inverser(D::RejeuTrace);
    // With no recorded stroke, the restriction and the selection are switched on before
    // Courbe2DataMouse is called.
    if (!D::TraceEnregistre) {
        D::Option3001 = vb::True;
        D::SelectionPresente = vb::True;
        frm_Vignette::Courbe2DataMouse();
    }
    // Replay and recording exclude each other. Starting a replay ends the recording here, and
    // starting a recording in row 3156 clears the replay flag.
    if (D::RejeuTrace && D::EnregistrementSouris) {
        mod_SaveMouse::TerminerEnregistrementSouris();
        D::EnregistrementSouris = vb::False;
    }
    frm_Vignette::Courbe2DataMouse();
    // When replay starts, the selection is transformed and the brush layer set up before the tip
    // appears, since the tip is modal and holds up the rest. When it stops, the restriction is
    // lifted and the pressure window closed.
    if (D::RejeuTrace) {
        mod_SelectionMatricielle::TransformerSelection();
        mod_Pinceau::InitialiserCalquePinceau();
        if (!D::Preferences.TipPlayMasque) frm_TipPlay::AfficherModal(main_window::Fenetre());
    } else {
        D::Option3001 = vb::False;
        frm_Pression::Decharger();
    }
    return Issue::Sortie;
}

void PanneauPinceauxGroupe3() {
    // The brush pane is brought up first, then groups 2 and 4 are folded and group 3 is opened.
    main_window::SelectPane(PanneauPinceaux);
    frm_Brush::ReplierGroupe(2);
    frm_Brush::ReplierGroupe(4);
    main_window::DeplierGroupePinceaux(3);
}

// ---- Picture sub-modes, motif brush, mask and blend-layer textures -----------

bool TextePresente(const QBrush& texture) { return texture.style() != Qt::NoBrush; }

// The sub-mode is set before the edit in progress is finished, so that
// Finir composes for the new one.
commands::Gestionnaire SousMode(int32_t sous, void (*apres)() = nullptr) {
    return [sous, apres](CommandBarControl&) {
        D::SousModeOutil = sous;
        mod_PreparationFinir::Finir(false);
        // Rows without a follow-up leave apres null, and only Finir runs for them.
        if (apres) apres();
        return Issue::Sortie;
    };
}

Issue ApercuMotif(CommandBarControl&) {
    if (Inverser(D::ApercuMotif)) {
        // The motif preview and the mask are not shown together: switching the preview on clears
        // both mask flags, and MasqueVisible clears the preview in return.
        D::MasqueVisible = D::MasquePresent = vb::False;
        if (D::SousModeOutil == tool_modes::RetouchePinceau)
            mod_Pinceau::AppliquerPinceau();
        else
            mod_BrosseSub::DessinerBrosse();
    } else {
        // When the preview goes off, the brush bitmap is filled again before the redraw. The fill
        // sub-mode repaints through Remplir, the others through a plain redraw.
        mod_BrosseSub::RemplirBitmapBrosse();
        if (D::SousModeOutil == tool_modes::RetoucheMotif)
            mod_Remplissage::Remplir(true, false);
        else
            mod_Tracer::RedessinerImage();
    }
    // The cursor is chosen last, when the flags have their final values.
    mod_Curseur::ChoisirCurseur();
    return Issue::Sortie;
}

Issue MasqueVisible(CommandBarControl&) {
    const bool visible = Inverser(D::MasqueVisible);
    // Both flags move together here; RafraichirSurcouche draws the mask only when both are on.
    D::MasquePresent = D::MasqueVisible;
    if (visible) {
        D::ApercuMotif = vb::False;
        mod_Mask::DessinerMasque();
    } else {
        // Hiding the mask makes it again without drawing it, then repaints the picture that it
        // covered.
        mod_Mask::RecreerMasque();
        if (D::SousModeOutil == tool_modes::RetoucheMotif)
            mod_Remplissage::Remplir(true, false);
        else
            mod_Tracer::RedessinerImage();
    }
    mod_Curseur::ChoisirCurseur();
    return Issue::Sortie;
}

// The picture of the blend layer, or of the mask, made again when its
// texture exists, loaded otherwise.
void RecreerOuCharger() {
    // The blend layer goes first when it is being edited. The loaders get true here, while
    // Etirement calls them with false and does so whether or not a texture exists.
    if (D::EditionFusion) {
        if (TextePresente(D::FusionTexture))
            mod_Fusion::RecreerCalque();
        else
            mod_Fusion::ChargerImageCalque(true);
    } else {
        if (TextePresente(D::MaskTexture))
            mod_Mask::RecreerMasque();
        else
            mod_Mask::ChargerImageMasque(true);
    }
}

Issue Repetition(CommandBarControl&) {
    // The drawing of the texture reads TextureRepetee for its wrap (tile or clamp).
    Inverser(D::TextureRepetee);
    RecreerOuCharger();
    RafraichirSurcouche();
    return Issue::Sortie;
}

Issue Inversion(CommandBarControl&) {
    Inverser(D::MasqueFondNoir);
    // Read before the rebuild, so the test below uses the state in which the command began. For
    // the blend layer no overlay redraw follows, unlike in Repetition.
    const bool fusion = D::EditionFusion != 0;
    RecreerOuCharger();
    if (!fusion) RafraichirSurcouche();
    return Issue::Sortie;
}

Issue Etirement(CommandBarControl&) {
    Inverser(D::ImageEtiree);
    if (D::EditionFusion) {
        mod_Fusion::ChargerImageCalque(false);
    } else {
        mod_Mask::ChargerImageMasque(false);
        RafraichirSurcouche();
    }
    return Issue::Sortie;
}

Issue OptionSurcouche(CommandBarControl&) {
    Inverser(D::Option3926);
    // In the selection sub-mode the mask is tested before the blend layer, so the mask is drawn if
    // both are being edited. With neither, only the option changes.
    if (D::SousModeOutil == tool_modes::RetoucheSelection) {
        if (D::EditionMasque)
            mod_Mask::DessinerMasque();
        else if (D::EditionFusion)
            mod_Fusion::DessinerFusion();
    } else if (D::SousModeOutil == tool_modes::RetouchePinceau && D::ModePinceau == 1 && D::ApercuMotif) {
        // For a motif brush with its preview on, the picture is redrawn first and the brush is
        // made again before it is drawn on top.
        mod_Tracer::Redessiner(true);
        mod_BrosseSub::CreerBrosseMotif(true);
        mod_BrosseSub::DessinerBrosse();
    }
    return Issue::Sortie;
}

commands::Gestionnaire SelonCalque(void (*fusion)(), void (*masque)()) {
    // EditionFusion is read when the command runs, not when it is registered, so one row serves
    // both the blend layer and the mask.
    return Faire([fusion, masque] { D::EditionFusion ? fusion() : masque(); });
}

} // namespace

void RafraichirSurcouche() {
    // The mask counts as shown only when it is both present and visible.
    const bool masque = D::MasquePresent && D::MasqueVisible;
    switch (D::SousModeOutil) {
    case tool_modes::RetoucheMotif:
        // With the mask shown, fill mode 3 draws the mask; fill mode 2, or a hidden mask, repaints
        // the fill instead.
        if (D::ModeRemplissage > 2 && masque)
            mod_Mask::DessinerMasque();
        else
            mod_Remplissage::Remplir(true, false);
        break;
    case tool_modes::RetoucheFiltre:
    case tool_modes::RetoucheMasque:
    case tool_modes::RetoucheMasqueFusion:
        // In these three sub-modes nothing is redrawn unless the filter mask is open and shown.
        if (D::FiltreMasqueOuvert && masque) mod_Mask::DessinerMasque();
        break;
    default:
        break;
    }
}

void Enregistrer() {
    command_rows::EnregistrerLignes({
        // Brush and stroke options.
        Une(3001, RestreindreSelection),
        Une(3002, InverserSelection),
        Une(3010, Faire([] {
                // The canvas transform is reset first, so the redraw does not inherit one left by
                // earlier drawing.
                D::GraphicsCanvas.ResetTransform();
                Inverser(D::LimiterAuContour);
                mod_Tracer::RedessinerImage();
                if (D::SousModeOutil == tool_modes::RetoucheEffet3D) mod_Tracer::DessinerCalqueImage();
            })),
        Une(3040, Faire(mod_AccepterAnnulerAffecter::Affecter)),
        Une(3103, [](CommandBarControl& control) {
            // The result can be ignored: a control that is not a drop-down list leaves the stored
            // choice alone.
            DepuisListe(control, D::ChoixListe3103);
            return Issue::Sortie;
        }),
        Une(3105, Exclusive(D::Option3105, D::Option3106, D::Option3107)),
        Une(3106, Exclusive(D::Option3106, D::Option3105, D::Option3107)),
        Une(3107, Exclusive(D::Option3107, D::Option3105, D::Option3106)),
        Une(3112, [](CommandBarControl& control) {
            D::GraphicsCanvas.ResetTransform();
            // The stamp is prepared only after a new warp mode has been read from the list; the
            // transform above is reset either way.
            if (DepuisListe(control, D::ModeWarp)) mod_Brosse::PreparerTampon(false);
            return Issue::Sortie;
        }),
        Une(3113, Faire([] {
                D::GraphicsCanvas.ResetTransform();
                mod_Warp::InitialiserWarp();
            })),
        Une(3141, BasculerPuis(D::Option3141, mod_PreparationFinir::CreerBitmapTravail)),
        Une(3142, Faire([] {})),
        Une(3143, Faire([] {})),
        Une(3150, Faire([] {})),
        Une(3145, [](CommandBarControl&) {
            // 3145 and 3146 may be on together, but neither goes with 3147. Inverser has to stand
            // first: the || stops at a true left side, so testing Option3146 first would skip the
            // flip whenever it is on. Switching 3145 off while 3146 is on still clears 3147.
            if (Inverser(D::Option3145) || D::Option3146) D::Option3147 = vb::False;
            return Issue::Sortie;
        }),
        Une(3146, [](CommandBarControl&) {
            if (Inverser(D::Option3146) || D::Option3145) D::Option3147 = vb::False;
            return Issue::Sortie;
        }),
        Une(3147, Exclusive(D::Option3147, D::Option3145, D::Option3146)),
        Une(3148, Basculer(D::Option3148)),
        Une(3149, Basculer(D::Option3149)),
        Une(3152, Faire(mod_Pinceau::ValiderPinceau)),
        Une(3153, Faire([] {
                // With the panes shown, the current pane number is set here before the pane is
                // activated; otherwise SelectPane does the work.
                if (D::PanneauxVisibles) {
                    D::PanneauCourant = PanneauPinceaux;
                    main_window::ActiverPane(PanneauPinceaux);
                } else {
                    main_window::SelectPane(PanneauPinceaux);
                }
            })),
        Une(3154, Faire([] {
                // The command works as a toggle, with the palette window itself as the state.
                if (frm_Palette::Visible())
                    frm_Palette::Decharger();
                else
                    frm_Palette::AfficherEnfant(main_window::Fenetre());
            })),
        Une(3156, Faire([] {
                if (Inverser(D::EnregistrementSouris)) D::RejeuTrace = vb::False;
                mod_SaveMouse::ActiverEnregistrementSouris();
                frm_Pression::Decharger();
            })),
        Une(3157, Rejeu),
        Une(3158, Basculer(D::Option3158)),
        Une(3159, Faire([] { frm_Pression::AfficherEnfant(main_window::Fenetre()); })),
        Une(3170, Basculer(D::Option3170)),
        Une(3171, BasculerPuis(D::Option3171, mod_Curseur::CreerBitmapCurseur)),
        // The list's value is not kept: the notification redraws with it.
        Une(3190, [](CommandBarControl& control) {
            int32_t choix = 0;
            DepuisListe(control, choix);
            return Issue::Sortie;
        }),
        Une(3199, Faire(frm_Brush::ResetDynamicPinceau)),
        Une(3210, Basculer(D::Option3210)),
        Une(3600, Faire(mod_Pinceau::DimensionnerCurseur)),
        Une(3601, Basculer(D::Option3601)),
        Une(3602, Basculer(D::Option3602)),
        Une(3605, Basculer(D::Option3605)),
        Une(3603, BasculerPuis(D::Option3603, mod_Curseur::CreerBitmapCurseur)),
        Une(3612, BasculerPuis(D::Option3612, mod_Curseur::CreerBitmapCurseur)),
        Une(3613, BasculerPuis(D::Option3613, mod_Curseur::CreerBitmapCurseur)),
        Une(3620, Faire(PanneauPinceauxGroupe3)),

        // Pixel sub-modes, motif brush, mask and blend-layer textures.
        Une(110, Basculer(D::Option110)),
        Une(3900, ApercuMotif),
        Une(3901, SousMode(1)),
        Une(3902, SousMode(0, mod_Tracer::RedessinerImage)),
        Une(3903, SousMode(3, mod_Tracer::RedessinerImage)),
        Une(3904, SousMode(5)),
        Une(3905, SousMode(6)),
        Une(3906, SousMode(4)),
        Une(3907, SousMode(9, EteindreCurseurTexte)),
        Une(3908, SousMode(10)),
        Une(3909, SousMode(11, EteindreCurseurTexte)),
        Une(3917, SousMode(2)),
        Une(3910, Faire(mod_BrosseSub::AgrandirMotif)),
        Une(3911, Faire(mod_BrosseSub::ReduireMotif)),
        Une(3913, Faire(mod_BrosseSub::RetournerMotifHorizontal)),
        Une(3914, Faire(mod_BrosseSub::RetournerMotifVertical)),
        Une(3915, Faire(mod_BrosseSub::AgrandirMotifFin)),
        Une(3916, Faire(mod_BrosseSub::ReduireMotifFin)),
        Une(3918, Faire(mod_BrosseSub::PivoterMotif)),
        Une(3912, Faire([] {
                Inverser(D::Option3912);
                display_commands::RedessinerContours();
            })),
        Une(3919, MasqueVisible),
        Une(3920, SelonCalque(mod_Fusion::AgrandirTextureCalque, mod_Mask::AgrandirTextureMasque)),
        Une(3921, SelonCalque(mod_Fusion::ReduireTextureCalque, mod_Mask::ReduireTextureMasque)),
        Une(3923, Repetition),
        Une(3924, Inversion),
        Une(3925, Etirement),
        Une(3926, OptionSurcouche),
    });
    // Gives 3922 the handler of 3912, so both numbers flip the same option. The lookup result is
    // dereferenced at once, so this line has to follow the registration of the rows above.
    commands::EnregistrerCommande(3922, *commands::TrouverCommande(3912));
}

} // namespace brush_commands

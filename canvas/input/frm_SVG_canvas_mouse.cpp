// The main window's canvas gestures: the press (and double-click) arms a
// gesture from the last hover answer, every move with the button held goes
// to the drag dispatcher MoveRegion, and the release ends the gesture.
#include "ui/frm_SVG.h"

#include "canvas/drag/envelope_drag.h"
#include "canvas/input/hit_tests.h"
#include "canvas/input/frame_drags.h"
#include "canvas/input/gradient_handles.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/input/stroke_recording.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Tableau.h"
#include "document/mod_Remplissage.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_geometry.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Calli_FreeHand.h"
#include "brushes/mod_Copie.h"
#include "brushes/mod_Correcteur.h"
#include "brushes/mod_Gomme.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/mod_Warp.h"
#include "brushes/state_brushes.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_PinceauAngle.h"
#include "brushes/mod_PlayMouse.h"
#include "brushes/mod_SaveMouse.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/seamcarving/mod_SeamCarving.h"
#include "filters/seamcarving/mod_SeamCarvingSub.h"
#include "filters/mask/mod_Mask.h"
#include "filters/frm_Curves.h"
#include "filters/frm_Niveaux.h"
#include "filters/mod_Effet3D.h"
#include "filters/mod_Filtre.h"
#include "filters/mod_Ombre.h"
#include "filters/state_filters.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "text/mod_Texte.h"
#include "text/mod_Texte_Souris.h"
#include "ui/cScrollBars.h"
#include "vector/frm_Trace.h"
#include "ui/frm_Tip.h"
#include "ui/frm_TipPicColor.h"
#include "ui/frmColorPicker.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_Vignette.h"
#include "ui/mod_Repere.h"
#include "ui/mod_Vignette.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Fill.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "canvas/drag/vector_drag.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_Attributs.h"
#include "vector/mod_Path.h"
#include "vector/mod_SelectionVectorielle.h"
#include "vector/mod_TransformationNonLineaire.h"
#include "vector/mod_DetourageSelection.h"
#include "vector/mod_LPE.h"
#include "vector/mod_Shape.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

bool Vrai(vb::Bool16 b) { return b != 0; }

// Halves to even, as the pointer words are rounded.
int32_t Arrondi(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

PointF PointDepart() {
    return {static_cast<float>(D::SourisDepartX) / D::Zoom - D::DecalageX / D::Zoom,
            static_cast<float>(D::SourisDepartY) / D::Zoom - D::DecalageY / D::Zoom};
}

// Bounds (document units) of what a magnetised move carries: the selected,
// unlocked objects, or the current object's outline.
std::optional<QRectF> BornesDeplacement() {
    if (Vrai(D::MultiSelection)) {
        QRectF r;
        bool un = false;
        for (size_t i = 1; i < D::Objets.size(); ++i) {
            const ObjetDessin& o = D::Objets[i];
            if (!Vrai(o.Selectionne) || Vrai(o.Verrouille) || !o.Chemin) continue;
            QRectF b = o.Chemin->GetBounds();
            if (!Vrai(o.Ferme)) b.setSize(b.size().expandedTo(QSizeF(1, 1)));
            r = un ? r.united(b) : b;
            un = true;
        }
        if (un) return r;
        return std::nullopt;
    }
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o || !o->Chemin) return std::nullopt;
    return o->Chemin->GetBounds();
}

// The cut-out press without a modifier. The brush arms its stroke (nothing
// is painted before the first move); the colour tools select at once. In new
// mode the press first empties the selection, which parks the pointer: the
// colour tools take this press's position back.
void AppuiDetourage() {
    const float x = D::SourisX, y = D::SourisY;
    const bool pinceau = D::ModeDetourage == 0;
    if (pinceau) mod_LPE::MemoriserPositionSouris();
    if (D::ModePinceauSelection == 0) {
        mod_DetourageSelection::EffacerSelection();
        if (!pinceau) D::SourisX = x, D::SourisY = y;
    }
    if (pinceau) D::PremierPasSelection = vb::True;
    const size_t octets = size_t(std::max(0, mod_DetourageSelection::LargeurGrille())) *
                          size_t(std::max(0, mod_DetourageSelection::HauteurGrille())) * 4;
    mod_Tracer::Redessiner(true);
    mod_DetourageSelection::RafraichirCalque();
    D::DataBorder.assign(octets + 1, 0);
    if (pinceau) return;
    mod_DetourageSelection::SelectionnerParCouleur();
    mod_DetourageSelection::DessinerSelection(false);
}

// Back on the canvas, the light/dark bar and the gradient editor strip drop
// their hover highlights, once until the pointer moves over them again.
void EffacerSurvolsBandes() {
    if (!Vrai(D::SurvolBarreEfface)) {
        D::MarqueursSurvoles[1] = D::MarqueursSurvoles[2] = vb::False;
        if (const auto& dessiner = main_window::Services().DessinerBarreClairFonce) dessiner();
        D::SurvolBarreEfface = vb::True;
    }
    if (!Vrai(D::SurvolGradientEfface)) {
        D::ArretSurvole.fill(vb::False);
        mod_Couleur::TracerGradientEditeur();
        D::SurvolGradientEfface = vb::True;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Press
// ---------------------------------------------------------------------------

void frm_SVG::picDraw_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
    if (!D::OuvertureTerminee) return;
    D::FocusCanevas = vb::True;
    // The special-character window's font list no longer holds the wheel.
    D::FocusPolicesCarSpe = vb::False;
    D::FocusBibliothequeFormes = vb::False;
    D::ModificateurAuClic = Shift != 0 ? vb::True : vb::False;
    D::ModeBezierChange = vb::False;
    if (D::ModeOutil == OutilGlyphe) {
        // The next block of glyphs starts at this point (mod_Glyph::CreerGlyph).
        D::SourisDepartX = Arrondi(X);
        D::SourisDepartY = Arrondi(Y);
        return;
    }
    if (D::Occupe || D::ActionEnCours || Vrai(D::Effet3DEnCours)) return;
    // A layer rename in progress is abandoned.
    if (frm_Vignette* couches = frm_Vignette::Instance(); couches && couches->txtTitre) couches->txtTitre->hide();
    // A plain right press opens the context menu at the release.
    if (Button == pointer_input::BoutonDroit && Shift == 0) return;
    if (AppuiPipette(X, Y)) return;

    // Where the platform would not move the pointer for the pen, the press
    // starts from the pen's target instead of where the pointer stayed.
    if (D::ModeOutil == OutilBezier && Vrai(D::CibleCurseurEnAttente)) {
        const QPointF cible = mod_Bezier::CibleCurseur();
        X = float(cible.x());
        Y = float(cible.y());
        D::CibleCurseurEnAttente = vb::False;
    }
    D::SourisPixelX = D::SourisDepartX = Arrondi(X);
    D::SourisPixelY = D::SourisDepartY = Arrondi(Y);
    D::SourisX = X;
    D::SourisY = Y;
    D::SourisEnfoncee = vb::True;
    D::TraitCommence = vb::False;
    D::ClicTexteTableau = vb::False;
    D::NombreFrappes = 0;

    if (Button == pointer_input::BoutonMilieu) {
        AppuiMilieu();
        return;
    }
    // Strokes that follow a drawn curve: the press replays the recorded
    // strokes from here with the current brush.
    if (Vrai(D::RejeuTrace) && Shift == 0) {
        mod_PlayMouse::RejouerTraceSouris();
        return;
    }

    switch (D::ModeOutil) {
    case OutilSelection: AppuiSelection(Shift, X, Y); break;
    case OutilChemin:
        hit_tests::CourbeSelectedDown(X, Y, false);
        // A segment grabbed: the bend keeps the grab's distances to the handles.
        if (D::TypePoignee == PoigneeSegment) mod_SelectionVectorielle::MesurerPoignees(X, Y);
        break;
    case OutilSelectionSimple: hit_tests::CourbeSelectedDown(X, Y, false); break;
    case OutilZoom: break;
    case OutilRectangle:
    case OutilCercle:
    case OutilEtoile: mod_Tracer::Redessiner(true); return;
    case OutilForme: mod_Tracer::Redessiner(true); break;
    case OutilRemplissage: AppuiRemplissage(Shift); return;
    case OutilTransparence: AppuiTransparence(); return;
    case OutilOmbre: break;
    case OutilTableau:
        hit_tests::CourbeSelectedDown(X, Y, false);
        mod_Tableau::SourisEnfonceeTableau(X, Y);
        return;
    case OutilTransformation: AppuiEnveloppe(X, Y); break;
    // The text press ends with its own redraw.
    case OutilTexte: mod_Texte::CliquerTexte(X, Y); return;
    case OutilRetouche:
        if (AppuiRetouche(Shift, X, Y)) mod_Tracer::Redessiner(false);
        return;
    case OutilMainLevee:
        // A vector-brush result still shown takes the press on its handles.
        if (!(hit_tests::PinceauVectorielActif() && Vrai(D::PVEnAttente))) mod_Calli_FreeHand::DebuterMainLevee();
        break;
    case OutilCalligraphie: mod_Calli_FreeHand::DebuterCalligraphie(); break;
    case OutilBezier:
        if (hit_tests::PinceauVectorielActif() && Vrai(D::PVEnAttente)) break;
        // Only a plain left press places a node; the pen redraws on the moves.
        if (Button == pointer_input::BoutonGauche && Shift == 0) mod_Bezier::PlacerNoeud(X, Y);
        return;
    default:
        // Strokes and texts start with their tools.
        if (D::ModeOutil > OutilRetouche) return;
        QB_NOT_BUILT();
        break;
    }
    mod_Tracer::Redessiner(false);
}

// An armed eyedropper wins over every tool: the press takes the colour and
// starts no gesture. True when it did.
bool frm_SVG::AppuiPipette(float X, float Y) {
    if (Vrai(D::PipetteTrace)) {
        frm_TraceDefColor::Decharger();
        PrendreCouleurPipette(X, Y);
        frm_Trace::FinirPipette(this);
        return true;
    }
    if (Vrai(D::PipetteActive)) {
        PrendreCouleurPipette(X, Y);
        frmColorPicker::FinirPipette();
        return true;
    }
    // The curves and levels windows' pipettes take the picture's own pixel.
    if (PipetteReglageArmee()) {
        PrendreCouleurPipette(X, Y);
        return true;
    }
    return false;
}

// The middle button pans the view: a painted mask of the filter is carried
// into the mask first, and the picture texture is rebuilt at the next scroll.
void frm_SVG::AppuiMilieu() {
    if (Vrai(D::FiltreMasqueOuvert) && D::TypeMasque == 2) {
        mod_Mask::ReporterTravailSurMasque();
        D::RecreationMasque = vb::True;
        main_window::Appeler(main_window::Services().RecreerTextureTravail, "mod_Mask::RecreerTextureTravail");
        D::RecreationMasque = vb::False;
    }
    D::TextureImageAJour = vb::False;
    D::PanMilieu = vb::True;
}

// The envelope tool: the press makes the guide under the pointer current
// (the hover answer keeps a stale object when it finds nothing, and only a
// guide may be edited or measured); on an angle handle of the arc envelope
// the drag engine takes a first step.
void frm_SVG::AppuiEnveloppe(float X, float Y) {
    if (D::TypePoignee != PoigneeAucune && envelope_drag::EstGuide(D::IndexSurvol)) D::ObjetCourant = D::IndexSurvol;
    if (D::TypeTNL == 2 && (Vrai(D::PoigneeTNLAngle1.Survol) || Vrai(D::PoigneeTNLAngle2.Survol)))
        envelope_drag::IsInBezierRegionsMoveTNL(X, Y);
    // A segment grabbed: the bend keeps the grab's distances to the handles.
    if (D::TypePoignee == PoigneeSegment) mod_SelectionVectorielle::MesurerPoignees(X, Y);
}

void frm_SVG::AppuiSelection(int16_t Shift, float X, float Y) {
    const int32_t t = D::TypePoignee;
    if (t != PoigneeRepereV && t != PoigneeRepereH && t != PoigneeContour && t != PoigneeTexteCouper &&
        t != PoigneeTexteDeplacer)
        hit_tests::CourbeSelectedDown(X, Y, Shift == pointer_input::MasqueCtrl);
    if (t == PoigneeTexteDeplacer || t == PoigneeTexteCouper) D::ObjetCourant = D::IndexSurvol;
    if (t == PoigneeAucune) {
        D::SelectionRectangleEnCours = vb::True;
        SetPicDrag();
        ShapeHitX->hide();
        ShapeHitY->hide();
        ShapeDrag->hide();
        ShapeSelection->setGeometry(Arrondi(X), Arrondi(Y), 0, 0);
        ShapeSelection->show();
    }
    if (t == PoigneeObjet && Vrai(D::Option4017) && D::ObjetCourant != 0 && Shift != 4 && Shift != 5 && Shift != 6) {
        if (const std::optional<QRectF> b = BornesDeplacement()) {
            const float L = float(b->x()), T = float(b->y()), W = float(b->width()), H = float(b->height());
            PositionShapeDrag = QPointF(L * D::Zoom + D::DecalageX, T * D::Zoom + D::DecalageY);
            ShapeDrag->setGeometry(Arrondi(float(PositionShapeDrag.x())), Arrondi(float(PositionShapeDrag.y())),
                                   Arrondi(W * D::Zoom), Arrondi(H * D::Zoom));
            ShapeDrag->show();
            ShapeSelection->hide();
            D::DecalageSaisieX = X - (L * D::Zoom + D::DecalageX) + 1;
            D::DecalageSaisieY = Y - (T * D::Zoom + D::DecalageY) + 1;
            D::EcartGauche = D::DecalageSaisieX;
            D::EcartHaut = D::DecalageSaisieY;
            D::EcartDroite = X - (D::DecalageX + D::Zoom * (L + W));
            D::EcartBas = Y - (D::DecalageY + D::Zoom * (T + H));
            D::EcartCentreX = X - (D::DecalageX + D::Zoom * (W / 2 + L));
            D::EcartCentreY = Y - (D::DecalageY + D::Zoom * (H / 2 + T));
            if (W != 0 && H != 0) {
                D::AimantationActive = vb::True;
                SetPicDrag();
                picXY->show();
            }
        }
    }
    if (t == PoigneeRepereV || t == PoigneeRepereH) {
        const bool vertical = t == PoigneeRepereV;
        ShapeHitX->hide();
        ShapeHitY->hide();
        ShapeSelection->hide();
        auto& guides = vertical ? D::GuidesRegleV : D::GuidesRegleH;
        if (D::RepereCourant >= 1 && static_cast<size_t>(D::RepereCourant) < guides.size())
            guides[static_cast<size_t>(D::RepereCourant)].EnDeplacement = vb::True;
        (vertical ? D::DeplacementRepereV : D::DeplacementRepereH) = vb::True;
        SetPicDrag();
        if (vertical)
            LineDrag->setGeometry(Arrondi(X), 0, 1, picDraw->height());
        else
            LineDrag->setGeometry(0, Arrondi(Y), picDraw->width(), 1);
        LineDrag->show();
        LineDrag->raise();
    }
    // The tabs of a text frame: the drag that passes its text on is armed.
    if (t == PoigneeTexteDeplacer || t == PoigneeTexteCouper) {
        D::TexteDeplacerEnCours = vb::ToBool16(t == PoigneeTexteDeplacer);
        D::TexteCouperEnCours = vb::ToBool16(t == PoigneeTexteCouper);
        hit_tests::AppliquerCurseur(t == PoigneeTexteDeplacer ? hit_tests::Curseur::DeplacerTexte
                                                              : hit_tests::Curseur::CouperTexte);
    }
}

void frm_SVG::AppuiRemplissage(int16_t Shift) {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (Shift == pointer_input::MasqueAlt || !o) {
        mod_Tracer::Redessiner(false);
        return;
    }
    const int32_t t = D::TypePoignee;
    if (o->TypeRemplissage >= 1 && o->TypeRemplissage <= 5 && !Vrai(D::DeplacerFoyerGradient) &&
        (t < PoigneeGradientAxe || t > PoigneeGradientTravers)) {
        const PointF p = PointDepart();
        o->CadreRemplissage = {p, p, p};
        o->CentreRemplissage = p;
    }
    if (o->TypeObjet > 9) {
        mod_Tracer::Redessiner(false);
        return;
    }
    if (Vrai(D::DeplacerFoyerGradient)) o->CentreRemplissage = PointDepart();
    mod_Tracer::Redessiner(true);
}

void frm_SVG::AppuiTransparence() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) {
        mod_Tracer::Redessiner(false);
        return;
    }
    const int32_t t = D::TypePoignee;
    if (Vrai(D::DeplacerFoyerTransparence)) o->CentreTransparence = PointDepart();
    if (o->ModeTransparence >= 1 && o->ModeTransparence <= 5 && !Vrai(D::DeplacerFoyerTransparence) &&
        (t < PoigneeTransparenceAxe || t > PoigneeTransparenceTravers)) {
        const PointF p = PointDepart();
        o->CadreTransparence = {p, p, p};
        o->CentreTransparence = p;
    }
    // A picture, or a text filled with one, shows its working picture again
    // first; that comes with picture editing.
    if (o->TypeObjet == object_kinds::GenreImage || (o->TypeObjet == object_kinds::GenreTexte && o->TypeRemplissage == 8))
        QB_NOT_BUILT();
    mod_Tracer::Redessiner(true);
}

void frm_SVG::picDraw_Click() {}

void frm_SVG::picDrag_MouseDown() {
    UnSetPicDrag();
    LineDrag->hide();
    D::DeplacementRepereV = vb::False;
    D::DeplacementRepereH = vb::False;
}

void frm_SVG::picDraw_DblClick() {
    if (D::ModeOutil == OutilTexte) {
        mod_Texte::SelectionnerMot();
        return;
    }
    if (D::ModeOutil == OutilBezier) {
        // Finishes the path once a node is complete (the click before placed the next).
        if (D::DernierNoeud > 0 && Vrai(D::ConstructionEnCours)) mod_Bezier::ExecuterCommandeBezier(13);
        return;
    }
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheFusion) {
        const QPoint p = picDraw->mapFromGlobal(QCursor::pos());
        mod_Fusion::PlacerMarqueurCentre(p.x(), p.y());
        return;
    }
    if (D::ModeOutil != OutilSelection) {
        // The double-clicks of the stroke and table tools come with those
        // tools.
        QB_NOT_BUILT();
        return;
    }
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    if (o->TypeObjet == object_kinds::GenreTexte) {
        D::ModeOutil = OutilTexte;
        ChangeCommandBars(false, false);
    } else if (o->TypeObjet == object_kinds::GenreTableau) {
        D::ModeOutil = OutilTableau;
        ChangeCommandBars(false, false);
    }
}

// ---------------------------------------------------------------------------
// Drag dispatch
// ---------------------------------------------------------------------------

void frm_SVG::CascadeCadre(float& X, float& Y) {
    if (Vrai(D::ModeRotationCadre))
        frame_drags::IsInBezierCadreRotateMove(X, Y);
    else
        frame_drags::IsInBezierCadreElargirMove(X, Y);
}

void frm_SVG::CascadeVectorielle(float& X, float& Y) {
    if (D::TypePoignee == PoigneeContour) {
        CascadeCadre(X, Y);
    } else if (Vrai(D::DeplacementRepereV)) {
        IsInRepereRVMove(X, Y);
    } else if (Vrai(D::DeplacementRepereH)) {
        IsInRepereRHMove(X, Y);
    } else if (Vrai(D::AimantationActive)) {
        IsInMagnetMove(X, Y);
        vector_drag::IsInBezierRegionsMove(X, Y);
    } else {
        vector_drag::IsInBezierRegionsMove(X, Y);
    }
}

void frm_SVG::MoveRegion(float& X, float& Y, int16_t Shift) {
    switch (D::ModeOutil) {
    case OutilSelection:
    case OutilChemin:
    case OutilSelectionSimple:
        if (Shift == pointer_input::MasqueCtrl) return;
        CascadeVectorielle(X, Y);
        return;
    case OutilZoom:
    case OutilRectangle:
    case OutilCercle:
    case OutilEtoile:
    case OutilForme:
    case OutilGlyphe: return;
    case OutilRemplissage:
        if (Shift != pointer_input::MasqueAlt) gradient_handles::IsInFillRegionMove(X, Y);
        return;
    case OutilTransparence: gradient_handles::IsInTransparenceRegionMove(X, Y); return;
    case OutilMainLevee:
    case OutilBezier:
        // The vector brush's guide is edited as a path, alone; the brush
        // then follows it. Strokes and pen nodes drag with their tools.
        if (hit_tests::PinceauVectorielActif()) {
            D::MultiSelection = vb::False;
            CascadeVectorielle(X, Y);
            mod_PinceauPV_Forme::ActualiserGuidePV();
        } else if (D::ModeOutil == OutilMainLevee) {
            mod_Calli_FreeHand::TracerMainLevee(X, Y);
        } else if (Shift == 0) {
            // Until the next press the pen holds the target the platform
            // would not send the pointer to.
            float x = X, y = Y;
            if (Vrai(D::CibleCurseurEnAttente)) {
                const QPointF cible = mod_Bezier::CibleCurseur();
                D::SourisX = x = float(cible.x());
                D::SourisY = y = float(cible.y());
            }
            mod_Bezier::DeplacerNoeud(x, y);
        }
        return;
    case OutilRetouche:
        if (!Vrai(D::RetoucheActive)) return;
        MoveRegionRetouche(X, Y, Shift);
        return;
    case OutilTexte:
        if (D::TypePoignee == PoigneeLargeur || D::TypePoignee == PoigneeHauteur)
            mod_Texte::DeplacerCadreTexte(X, Y);
        else
            mod_Texte::GlisserSelectionTexte(X, Y);
        return;
    case OutilCalligraphie: mod_Calli_FreeHand::TracerCalligraphie(X, Y); return;
    case OutilOmbre: mod_Ombre::DeplacerOmbre(); return;
    case OutilTransformation:
        // A ring handle is only placed while it is dragged: its release
        // rebuilds the guides and maps the shapes once.
        envelope_drag::IsInBezierRegionsMoveTNL(X, Y);
        if (!Vrai(D::SurvolPoigneeTNL)) mod_TransformationNonLineaire::ActualiserTNL();
        return;
    default:
        // Strokes, the pen, texts and tables drag with their tools.
        if (D::ModeOutil < OutilRetouche) QB_NOT_BUILT();
        return;
    }
}

// Picture mode: the stroke recording of the raster brush and the mask
// gradient are here; the other sub-modes drag with picture editing.
void frm_SVG::MoveRegionRetouche(float& X, float& Y, int16_t Shift) {
    switch (D::SousModeOutil) {
    case RetoucheSelection:
        if (!Vrai(D::RetoucheActive)) return;
        if (D::TypePoignee != PoigneeContour) {
            mod_SelectionMatricielle::DeplacerSelection();
        } else if (Vrai(D::PremierGroupeSelections)) {
            CascadeCadre(X, Y); // the objects' outlines follow the object frame's drags
        } else if (Vrai(D::ModeRotationCadre)) {
            mod_SelectionMatricielle::PivoterSelection(X, Y);
        } else {
            mod_SelectionMatricielle::RedimensionnerSelection(X, Y);
        }
        return;
    case RetouchePinceau:
        stroke_recording::EnregistrerPoint(X, Y);
        QB_NOT_BUILT();
        return;
    case RetoucheFiltre:
    case RetoucheMasque:
    case RetoucheMasqueFusion:
        if (Vrai(D::FiltreMasqueOuvert) && Vrai(D::TransformerMasque) && Vrai(D::MasqueVisible)) {
            // The mask being placed (command 400) moves with the body drag, in its frame.
            if (D::TypePoignee == PoigneeContour)
                CascadeCadre(X, Y);
            else if (!D::MaskImage.isNull())
                vector_drag::IsInBezierRegionsMove(X, Y);
            return;
        }
        if (Vrai(D::FiltreMasqueOuvert) && (D::TypeMasque == 3 || D::TypeMasque == 4)) {
            gradient_handles::IsInFillMaskRegionMove(X, Y);
            return;
        }
        // The other masks take the drag in the move feedback (the brush
        // paints there); the filter's settings stay as the panel found
        // them, which its "Annuler" and the next slider nudge rely on.
        if (Vrai(D::FiltreMasqueOuvert)) return;
        if (D::SousModeOutil != RetoucheFiltre) {
            QB_NOT_BUILT();
            return;
        }
        if (Vrai(D::ReglageFiltreEnCours))
            mod_Filtre::DeplacerPipette();
        else if (Shift == 0)
            mod_Filtre::ReglerFiltreSouris();
        else if (Shift == pointer_input::MasqueCtrl)
            mod_Filtre::ReglerFiltreSourisCtrl();
        return;
    case RetoucheBiseau:
    case RetouchePinceauSimple: return;
    case RetoucheEffet3D: mod_Effet3D::DeplacerPoignee3D(X, Y); return;
    case RetoucheFusion:
        // The frame and body drags reach the edited mask or layer through the
        // picture-mode transform router.
        if (Vrai(D::DeplacementFusionEnCours))
            mod_Filtre::DeplacerMarqueurCentre();
        else if (D::TypePoignee == PoigneeContour)
            CascadeCadre(X, Y);
        else if (!D::MaskImage.isNull() || !D::FusionImage.isNull())
            vector_drag::IsInBezierRegionsMove(X, Y);
        return;
    default:
        if (D::SousModeOutil <= RetoucheMasqueFusion) QB_NOT_BUILT();
        return;
    }
}

// ---------------------------------------------------------------------------
// Moves
// ---------------------------------------------------------------------------

void frm_SVG::PoserCurseur(const QCursor& curseur) {
    if (picDraw) picDraw->setCursor(curseur);
}

// A pointer move over the canvas, with or without a held button: hover test
// or drag step, then the tool's live feedback. X, Y: canvas pixels.
void frm_SVG::picDraw_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
    if (Vrai(D::CurseurBrosseModifie)) {
        D::CurseurBrosseModifie = vb::False;
        mod_Tracer::Redessiner(true);
        mod_Tracer::RedessinerImage();
        mod_BrosseSub::RedessinerCacheCanevas();
    }
    if (Decharge() || !D::OuvertureTerminee) return;
    const int32_t mode = D::ModeOutil;
    const bool enfoncee = Vrai(D::SourisEnfoncee);
    if (!enfoncee) D::TraitPinceauTermine = vb::False;
    D::CtrlSouris = Shift == pointer_input::MasqueCtrl ? vb::True : vb::False;
    D::ComparaisonSeamCarving = vb::False;
    const bool vueComparee = D::SousModeOutil != RetouchePinceau && D::SousModeOutil != RetoucheMotif &&
                             D::SousModeOutil != RetoucheBiseau;
    for (vb::Bool16* vue : {&D::VueSauvegardeRetouche, &D::VueAvantRetouche}) {
        if (!Vrai(*vue) || !vueComparee) continue;
        *vue = vb::False;
        mod_Tracer::RedessinerImage();
    }
    const bool filtreClairFonce = mode == OutilRetouche && D::SousModeOutil == RetoucheFiltre &&
                                  D::FamilleFiltre == 0 && D::FiltreCourant == 6;
    if (Vrai(D::ApercuDesactive) && filtreClairFonce) {
        D::ApercuDesactive = vb::False;
        mod_Tracer::RedessinerImage();
    }
    if (D::ActionEnCours || Vrai(D::Effet3DEnCours) || Vrai(D::InterligneEnCours)) return;
    if (mode == OutilGlyphe) {
        D::SourisX = X;
        D::SourisY = Y;
        mod_Curseur::ChoisirCurseur();
        return;
    }
    if ((Shift == 0 && Vrai(D::RejeuTrace) && enfoncee) || D::Occupe) return;
    if (Vrai(D::ApercuDesactive)) {
        // Moving onto the canvas switches a suspended preview back on: the
        // open curves or levels dialog ticks its Preview box again.
        if (D::CourbesOuvert)
            frm_Curves::RetablirApercu();
        else if (D::NiveauxOuvert)
            frm_Niveaux::RetablirApercu();
        D::ApercuDesactive = vb::False;
    }
    EffacerSurvolsBandes();
    if (Button == pointer_input::BoutonDroit && Shift == 0) return;
    if (mode == OutilSelection && (Shift == 5 || Shift == 6)) return;
    if (Vrai(D::TexteDeplacerEnCours) || Vrai(D::TexteCouperEnCours))
        hit_tests::AppliquerCurseur(hit_tests::WhatRegionOverTexteDraging(X, Y));
    if (Vrai(D::SelectionTexteEnCours)) hit_tests::WhatRegionOverTexteDeplacer(X, Y);
    if (Button == pointer_input::BoutonMilieu && Vrai(D::PanMilieu) && mode != OutilPublication) {
        if (!(mode == OutilRetouche && D::ObjetCourant == 0)) PanoramiqueMilieu(X, Y);
        return;
    }
    if (Shift == 5 && !enfoncee) return;
    D::AltSouris = Shift == pointer_input::MasqueAlt ? vb::True : vb::False;
    D::ShiftSouris = Shift == pointer_input::MasqueShift ? vb::True : vb::False;
    if (Vrai(D::PanneauEnMouvement)) return;
    if (Vrai(D::PipetteTrace) || Vrai(D::PipetteActive)) {
        PrendreCouleurPipette(X, Y);
        return;
    }
    // The drag steps and hover tests take the constrained pointer.
    ContraindrePointeur(Shift, X, Y);
    X = D::SourisX;
    Y = D::SourisY;
    if (Shift == pointer_input::MasqueCtrl && enfoncee && FiltreRegleSurCanvas()) MoveRegion(X, Y, Shift);
    if (Vrai(D::ChangementDiametre) || Vrai(D::ChangementDurete) || Vrai(D::ChangementEllipse) ||
        Vrai(D::ChangementRotation) || Vrai(D::RotationCorrecteur)) {
        if (Vrai(D::ChangementDiametre))
            mod_Curseur::DessinerChangementDiametre();
        else if (Vrai(D::ChangementDurete))
            mod_Curseur::DessinerChangementDurete();
        else if (Vrai(D::ChangementEllipse))
            mod_PinceauAngle::DeplacerEllipseCurseur();
        else if (Vrai(D::ChangementRotation))
            mod_PinceauAngle::DeplacerRotationCurseur();
        else
            mod_Correcteur::DessinerCurseurCorrecteur();
        return;
    }
    TracerPositionRegle();
    const bool ctrlPermis = (Shift == pointer_input::MasqueCtrl && mode == OutilSelection) || mode == OutilCercle ||
                            mode == OutilEtoile || mode == OutilRectangle || mode == OutilForme ||
                            (mode == OutilRetouche && D::SousModeOutil == RetouchePinceau);
    if (Shift == pointer_input::MasqueCtrl && !ctrlPermis) return;
    const bool survol = Shift == 4 || Shift == 5 || !enfoncee ||
                        (mode == OutilRetouche && D::SousModeOutil == RetoucheSelection) || mode == OutilTableau ||
                        (Shift == pointer_input::MasqueCtrl && mode == OutilSelection);
    if (!survol)
        GlissementCanevas(X, Y, Shift);
    else
        SurvolCanevas(Shift, X, Y);
    RetourVisuel(Shift);
    D::SourisPixelX = Arrondi(X);
    D::SourisPixelY = Arrondi(Y);
}

// A plain drag step. The rubber band only moves its overlay mark; every
// other drag goes to the dispatcher.
void frm_SVG::GlissementCanevas(float& X, float& Y, int16_t Shift) {
    D::TraitCommence = vb::True;
    if (Vrai(D::SelectionRectangleEnCours)) {
        SetDragSelection();
        return;
    }
    MoveRegion(X, Y, Shift);
}

// The hover test of the tool (or the drag step of the rows that drag with
// the hover test); the first matching row runs.
void frm_SVG::SurvolCanevas(int16_t Shift, float& X, float& Y) {
    using hit_tests::AppliquerCurseur;
    const int32_t mode = D::ModeOutil, sous = D::SousModeOutil;
    const bool enfoncee = Vrai(D::SourisEnfoncee);
    const bool retouche = mode == OutilRetouche;
    const bool masques = Vrai(D::FiltreMasqueOuvert) && Vrai(D::TransformerMasque) && Vrai(D::MasqueVisible);
    if (hit_tests::PinceauVectorielActif() && (mode == OutilMainLevee || mode == OutilBezier)) {
        AppliquerCurseur(hit_tests::WhatRegionOverPV(X, Y, Shift));
    } else if ((mode == OutilMainLevee || mode == OutilBezier) && !enfoncee) {
        AppliquerCurseur(hit_tests::WhatRegionOverConstruction(X, Y, Shift));
    } else if (mode == OutilTableau) {
        AppliquerCurseur(hit_tests::WhatRegionOverTableau(X, Y, Shift));
        if (enfoncee) MoveRegion(X, Y, Shift);
    } else if (Shift != 4 && Shift != 5 && enfoncee) {
        D::TraitCommence = vb::True;
        MoveRegion(X, Y, Shift);
    } else if (retouche && (sous == RetoucheFusion || sous == RetoucheSelection)) {
        AppliquerCurseur(hit_tests::WhatRegionOver(X, Y, Shift));
    } else if (mode == OutilTexte) {
        AppliquerCurseur(hit_tests::WhatRegionOverTexte(X, Y, Shift));
    } else if (mode == OutilChemin || mode == OutilSelection || mode == OutilSelectionSimple ||
               (retouche && sous == RetoucheEffet3D)) {
        AppliquerCurseur(hit_tests::WhatRegionOver(X, Y, Shift));
    } else if (mode == OutilTransformation) {
        AppliquerCurseur(hit_tests::WhatRegionOverTNL(X, Y));
    } else if (mode == OutilRemplissage && Shift != pointer_input::MasqueAlt) {
        AppliquerCurseur(gradient_handles::WhatRegionOverFill(X, Y) ? hit_tests::Curseur::Poignee
                                                                    : hit_tests::Curseur::Fleche);
    } else if (Vrai(D::FiltreMasqueOuvert) && (D::TypeMasque == 3 || D::TypeMasque == 4) &&
               !Vrai(D::TransformerMasque)) {
        gradient_handles::WhatRegionOverFill(X, Y);
    } else if (mode == OutilTransparence) {
        gradient_handles::WhatRegionOverTransparence(X, Y);
        AppliquerCurseur(hit_tests::Curseur::Fleche);
    } else if (retouche && ((sous == RetouchePinceau && D::ModePinceau == 1 && Vrai(D::ApercuMotif)) ||
                            (sous == RetoucheMotif && D::TypeRemplissage == 1 && Vrai(D::ApercuMotif)) ||
                            (sous == RetoucheMotif && D::ModeRemplissage > 2 && Vrai(D::EditionMasque) &&
                             Vrai(D::MasqueVisible)) ||
                            ((sous == RetoucheFiltre || sous == RetoucheMasque || sous == RetoucheMasqueFusion) &&
                             masques))) {
        AppliquerCurseur(hit_tests::WhatRegionOverTexture(X, Y));
    } else if (retouche && sous == RetoucheFiltre && D::FamilleFiltre == 0 &&
               (D::FiltreCourant == 0 || D::FiltreCourant == 1 || D::FiltreCourant == 3 || D::FiltreCourant == 4 ||
                D::FiltreCourant == 5)) {
        AppliquerCurseur(hit_tests::WhatRegionOverUP(X, Y));
    }
}

// The redraw of a move; the drags that freeze the canvas move only their
// overlay marks.
void frm_SVG::RedessinMouvement() {
    if (Vrai(D::AimantationActive) || Vrai(D::DeplacementRepereV) || Vrai(D::DeplacementRepereH) ||
        Vrai(D::SelectionRectangleEnCours))
        return;
    mod_Tracer::Redessiner(false);
}

// The live feedback of the tool mode after the hover test or drag step.
void frm_SVG::RetourVisuel(int16_t Shift) {
    const bool enfoncee = Vrai(D::SourisEnfoncee);
    switch (D::ModeOutil) {
    case OutilSelection:
    case OutilChemin:
    case OutilZoom:
    case OutilSelectionSimple:
    case OutilTransformation: RedessinMouvement(); break;
    case OutilRectangle:
    case OutilCercle:
    case OutilEtoile:
    case OutilForme:
        mod_Curseur::ChoisirCurseur();
        if (enfoncee) mod_Tracer::DessinerFormeEnCours();
        break;
    case OutilMainLevee:
        mod_Curseur::ChoisirCurseur();
        if (!enfoncee) RedessinMouvement();
        break;
    case OutilCalligraphie:
        mod_Curseur::ChoisirCurseur();
        if (!enfoncee && !Vrai(D::ModificateurAuClic)) RedessinMouvement();
        break;
    case OutilBezier:
        mod_Curseur::ChoisirCurseur();
        RedessinMouvement();
        break;
    case OutilTexte: {
        const int32_t t = D::TypePoignee;
        const ObjetDessin* survole = page_objects::ObjetDeLaPage(D::IndexSurvol);
        if ((survole && survole->TypeObjet == object_kinds::GenreTexte && t == PoigneeObjet) ||
            t == PoigneeCaractere || t == PoigneeCadreTexte || t == PoigneeLargeur || t == PoigneeHauteur ||
            t == PoigneeCadreTexte4 || Vrai(D::SelectionTexteEnCours))
            RedessinMouvement();
        else
            mod_Tracer::DessinerFormeEnCours();
        break;
    }
    case OutilTableau: {
        const int32_t t = D::TypePoignee;
        if (t == PoigneeSegment || t == PoigneeCellule || t == PoigneeLargeur || t == PoigneeHauteur)
            RedessinMouvement();
        else
            mod_Tracer::DessinerFormeEnCours();
        break;
    }
    case OutilRemplissage:
    case OutilTransparence: {
        const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
        if (!(o && o->TypeObjet > 9 && enfoncee)) RedessinMouvement();
        break;
    }
    case OutilOmbre: mod_Curseur::ChoisirCurseur(); break;
    case OutilRetouche:
        if (!Vrai(D::RetoucheActive))
            RedessinMouvement();
        else
            RetourVisuelRetouche(Shift);
        break;
    default: break;
    }
}

// The live feedback of picture editing, by sub-mode.
void frm_SVG::RetourVisuelRetouche(int16_t Shift) {
    const bool enfoncee = Vrai(D::SourisEnfoncee);
    const bool masqueEdite = Vrai(D::MasqueVisible) && Vrai(D::EditionMasque);
    // The mask step of the mask panel: the mask view while it is placed
    // (command 400), else the mask painting or gradient
    // (mod_Mask::DessinerMasque, PeindreMasque, AppliquerMasqueLineaire,
    // AppliquerMasqueCirculaire).
    auto etapeMasque = [&] {
        if (Vrai(D::MasqueVisible) && Vrai(D::TransformerMasque)) {
            mod_Mask::DessinerMasque();
            return;
        }
        if (D::TypeMasque == 2) mod_Mask::PeindreMasque();
        else if (D::TypeMasque == 3) mod_Mask::AppliquerMasqueLineaire(false);
        else if (D::TypeMasque == 4) mod_Mask::AppliquerMasqueCirculaire(false);
    };
    auto vuesComparees = [] {
        for (vb::Bool16* vue : {&D::VueAvantRetouche, &D::VueSauvegardeRetouche}) {
            if (!Vrai(*vue)) continue;
            *vue = vb::False;
            mod_Tracer::RedessinerImage();
        }
    };
    // The hover view of the filter and mask sub-modes; true when it drew.
    auto vueSurvolMasque = [&](bool sansFiltreClairFonce) {
        if (enfoncee || D::ActionEnCours) return;
        if (Vrai(D::FiltreMasqueOuvert) && Vrai(D::MasqueVisible)) {
            // The mask view of a gradient mask.
            if (!Vrai(D::TransformerMasque) && (D::TypeMasque == 3 || D::TypeMasque == 4)) mod_Mask::DessinerMasque();
            return;
        }
        if (!sansFiltreClairFonce || !(D::FamilleFiltre == 0 && D::FiltreCourant == 6)) mod_Tracer::RedessinerImage();
    };
    switch (D::SousModeOutil) {
    case RetoucheSelection: mod_Tracer::RedessinerImage(); break;
    case RetouchePinceau:
        if (Shift != 0) break;
        if (D::ModePinceau == 5 && !enfoncee) {
            mod_Copie::DessinerApercuCopie();
            break;
        }
        if (D::ModePinceau == 5 || (D::ModePinceau == 1 && Vrai(D::ApercuMotif)) || enfoncee) {
            mod_Pinceau::AppliquerPinceau();
            break;
        }
        if (Vrai(D::RejeuTrace)) {
            if (Vrai(D::AttenuationEnAttente))
                mod_Tracer::RedessinerAttenuation();
            else
                mod_Tracer::RedessinerImage();
        }
        vuesComparees();
        break;
    case RetoucheMotif:
        if (D::TypeRemplissage == 1 && Vrai(D::ApercuMotif)) {
            if (!enfoncee) mod_BrosseSub::DessinerBrosse();
        } else if (D::ModeRemplissage > 2 && masqueEdite) {
            if (!enfoncee) mod_Mask::DessinerMasque();
        } else {
            if (D::CurseurFill) PoserCurseur(*D::CurseurFill);
            D::VueAvantRetouche = D::VueSauvegardeRetouche = vb::False;
        }
        break;
    case RetoucheFiltre:
        vueSurvolMasque(true);
        if (Shift != 0) break;
        if (Vrai(D::FiltreMasqueOuvert)) {
            etapeMasque();
        } else if ((D::FamilleFiltre == 0 && (D::FiltreCourant == 4 || D::FiltreCourant == 3) &&
                    Vrai(D::ReglageFiltreSouris)) ||
                   (D::FamilleFiltre == 7 && (D::FiltreEffet == 6 || D::FiltreEffet == 7))) {
            if (D::CurseurBalanceCouleurs) PoserCurseur(*D::CurseurBalanceCouleurs);
        } else if (D::FamilleFiltre == 0 && D::FiltreCourant == 0) {
            if (D::CurseurContraste) PoserCurseur(*D::CurseurContraste);
        }
        break;
    case RetoucheBiseau:
        D::VueAvantRetouche = D::VueSauvegardeRetouche = vb::False;
        mod_Tracer::RedessinerImage();
        break;
    case RetouchePinceauSimple:
        if (Shift != 0) break;
        if (enfoncee)
            mod_Gomme::Gommer();
        else
            RedessinMouvement();
        break;
    case RetoucheDetourage:
        if (Shift != 0 || !enfoncee) break;
        if (D::ModeDetourage == 0) {
            mod_DetourageSelection::TracerPinceauSelection();
        } else if (D::ModeDetourage == 2) {
            mod_DetourageSelection::SelectionnerParCouleur();
        } else {
            break;
        }
        mod_DetourageSelection::DessinerSelection(false);
        break;
    case RetoucheEffet3D: mod_Tracer::DessinerCalqueImage(); break;
    case RetoucheFusion:
        if (enfoncee) break;
        if (Vrai(D::VueMasque))
            mod_Mask::DessinerMasque();
        else
            mod_Fusion::DessinerFusion();
        break;
    case RetoucheSeamCarving:
        if (enfoncee)
            mod_SeamCarvingSub::PeindreMarques();
        else
            mod_Tracer::RedessinerImage();
        break;
    case RetoucheMasque:
    case RetoucheMasqueFusion:
        vueSurvolMasque(false);
        if (Shift == 0 && Vrai(D::FiltreMasqueOuvert)) etapeMasque();
        break;
    default: break;
    }
}

// Middle-button panning: the view follows the hand, one scroll unit being
// 15 pixels, within the scroll bars' ranges; the offsets keep the view's
// centring margins as the scroll bars give them. The offsets are set before
// the bars move, so that the bars' change (which only redraws the rulers
// while the pan lasts) draws the rulers at the new view.
void frm_SVG::PanoramiqueMilieu(float X, float Y) {
    if (!mScroll) return;
    const float z = D::Zoom;
    const float neutreX = (1 - z) * float(D::EcranRefLargeur) / 2, neutreY = (1 - z) * float(D::EcranRefHauteur) / 2;
    const float h = (neutreX - (D::DecalageX + (X - float(D::SourisPixelX))) - D::CentrageX) / 15;
    const float v = (neutreY - (D::DecalageY + (Y - float(D::SourisPixelY))) - D::CentrageY) / 15;
    const int32_t vh = Arrondi(std::clamp(h, float(mScroll->Min(0)), float(mScroll->Max(0))));
    const int32_t vv = Arrondi(std::clamp(v, float(mScroll->Min(1)), float(mScroll->Max(1))));
    D::DecalageX = neutreX - float(vh) * 15 - D::CentrageX;
    D::DecalageY = neutreY - float(vv) * 15 - D::CentrageY;
    mScroll->SetValue(0, vh);
    mScroll->SetValue(1, vv);
    switch (D::ModeOutil) {
    case OutilBezier:
        D::VueEnMouvement = vb::True;
        mod_Tracer::Redessiner(true);
        D::VueEnMouvement = vb::False;
        break;
    case OutilTexte: mod_Tracer::RedessinerTexteEditeSouris(); break;
    case OutilTableau: mod_Tracer::RedessinerTableauEditeSouris(); break;
    case OutilRetouche:
        // The mask, blend-layer and motif-brush views pan with redraws of
        // their own, not built yet; the others fill the outline with the
        // reduced texture (the release rebuilds the full view).
        if (!Vrai(D::TextureImageAJour))
            main_window::Appeler(main_window::Services().SetCurImageTexture, "frm_SVG::SetCurImageTexture");
        mod_Tracer::RedessinerContourObjet();
        break;
    default: mod_Tracer::Redessiner(false); break;
    }
    D::SourisPixelX = Arrondi(X);
    D::SourisPixelY = Arrondi(Y);
}

// ---------------------------------------------------------------------------
// Release
// ---------------------------------------------------------------------------

std::optional<QRectF> frm_SVG::BoiteGlissee() {
    const float sx = float(D::SourisDepartX), sy = float(D::SourisDepartY);
    if (D::SourisX == sx || D::SourisY == sy) return std::nullopt;
    const float z = D::Zoom;
    return QRectF((std::min(sx, D::SourisX) - D::DecalageX) / z, (std::min(sy, D::SourisY) - D::DecalageY) / z,
                  std::fabs(D::SourisX - sx) / z, std::fabs(D::SourisY - sy) / z);
}

int32_t frm_SVG::PositionRepereRelache(bool vertical, float X, float Y) {
    return vertical ? Arrondi((X - D::DecalageX) / D::Zoom) : Arrondi((Y - D::DecalageY) / D::Zoom);
}

// The release ends the gesture of the press, then runs the common tail.
void frm_SVG::picDraw_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
    if (Vrai(D::DoubleClicEnCours)) {
        D::DoubleClicEnCours = vb::False;
        return;
    }
    D::ModificateurAuClic = vb::False;
    const int32_t mode = D::ModeOutil;
    if (!D::OuvertureTerminee || mode == OutilGlyphe || D::Occupe || D::ActionEnCours || Vrai(D::Effet3DEnCours))
        return;
    if (Shift == 0 && Vrai(D::RejeuTrace)) return;
    if (Button == pointer_input::BoutonGauche) {
        D::DernierClicX = X;
        D::DernierClicY = Y;
        D::CollerALaPosition = vb::True;
    }
    D::Occupe = true;
    D::ShiftSouris = Shift == pointer_input::MasqueShift ? vb::True : vb::False;

    if (Vrai(D::PipetteActive)) {
        D::PipetteActive = vb::False;
        frm_TipPicColor::Decharger();
        mod_Curseur::CreerBitmapCurseur();
        if (mode == OutilRetouche && D::SousModeOutil == RetoucheMotif && D::TypeRemplissage == 2) {
            mod_Remplissage::Remplir(true, false);
            D::Occupe = false;
            return;
        }
        ActuColorSelection();
    }
    D::PipetteTrace = vb::False;

    if (Vrai(D::ChangementDiametre) || Vrai(D::ChangementDurete) || Vrai(D::ChangementRotation) ||
        Vrai(D::ChangementEllipse) || Vrai(D::RotationCorrecteur)) {
        if (Vrai(D::ChangementDiametre))
            mod_Curseur::ChangerDiametre();
        else if (Vrai(D::ChangementDurete))
            mod_Curseur::ChangerDurete();
        else if (Vrai(D::ChangementRotation))
            mod_PinceauAngle::TerminerRotationCurseur();
        else if (Vrai(D::ChangementEllipse))
            mod_PinceauAngle::TerminerEllipseCurseur();
        else
            mod_Correcteur::TerminerRotation();
        D::ChangementRotation = D::ChangementEllipse = vb::False;
        QueueRelachement();
        return;
    }

    if (Button == pointer_input::BoutonDroit && Shift == 0 && !picDrag->isVisible()) {
        D::SourisDepartX = Arrondi(X);
        D::SourisDepartY = Arrondi(Y);
        D::Occupe = false;
        AfficherMenu();
        return;
    }

    if (Button == pointer_input::BoutonMilieu) {
        FinPanoramique();
        return;
    }

    if (FinOngletsTexte()) return;

    // The drags that froze the canvas.
    if (Vrai(D::DeplacementRepereV) || Vrai(D::DeplacementRepereH)) {
        const bool vertical = Vrai(D::DeplacementRepereV);
        UnSetPicDrag();
        LineDrag->hide();
        auto& guides = vertical ? D::GuidesRegleV : D::GuidesRegleH;
        if (X >= 0 && Y >= 0) {
            if (D::RepereCourant >= 1 && size_t(D::RepereCourant) < guides.size())
                guides[size_t(D::RepereCourant)].Position = PositionRepereRelache(vertical, X, Y);
        } else {
            // Released over a ruler: the guide goes.
            D::TypePoignee = vertical ? PoigneeRepereV : PoigneeRepereH;
            mod_Repere::SupprimerRepere();
        }
        D::DeplacementRepereV = D::DeplacementRepereH = vb::False;
        mod_Repere::RazEtatReperes();
        mod_Repere::CreerCheminsReperes();
    }
    if (Vrai(D::AimantationActive)) {
        picXY->hide();
        UnSetPicDrag();
        D::AimantationActive = vb::False;
        ShapeDrag->hide();
    }
    if (Vrai(D::SelectionRectangleEnCours)) {
        ShapeSelection->hide();
        UnSetPicDrag();
        D::SelectionRectangleEnCours = vb::False;
    }
    D::TexteDeplacerEnCours = D::TexteCouperEnCours = vb::False;

    switch (FinOutil(Button, Shift, X, Y)) {
    case FinMode::Arret: return;
    case FinMode::Queue: QueueRelachement(); return;
    case FinMode::Suite: break;
    case FinMode::SuiteSansInstantane:
        PostTraitementRelachement(X, Y);
        QueueRelachement(false);
        return;
    }
    PostTraitementRelachement(X, Y);
    QueueRelachement();
}

// The middle button ends the pan with the redraw of the mode.
void frm_SVG::FinPanoramique() {
    const int32_t mode = D::ModeOutil;
    if (mode == OutilRetouche && D::ObjetCourant == 0) {
        D::PanMilieu = vb::False;
        D::Occupe = false;
        return;
    }
    switch (mode) {
    case OutilBezier:
        D::RedessinBezierComplet = vb::True;
        mod_Tracer::Redessiner(true);
        mod_Tracer::RedessinerBezier();
        D::RedessinBezierComplet = vb::False;
        break;
    case OutilTexte:
        mod_Tracer::ConstruireCacheEdition();
        mod_Tracer::RedessinerTexteEdite();
        break;
    case OutilTableau:
        mod_Tracer::ConstruireCacheEdition();
        mod_Tracer::RedessinerTableauEdite();
        break;
    case OutilRetouche:
        mod_Tracer::Redessiner(false);
        if (Vrai(D::FiltreMasqueOuvert) && Vrai(D::MasqueVisible)) {
            D::SourisEnfoncee = vb::False;
            mod_Mask::DessinerMasque();
        } else if (!Vrai(D::FiltreMasqueOuvert) && D::SousModeOutil == RetoucheFusion) {
            if (Vrai(D::VueMasque))
                mod_Mask::DessinerMasque();
            else
                mod_Fusion::DessinerFusion();
        } else if (!Vrai(D::FiltreMasqueOuvert) && D::SousModeOutil == RetoucheMotif && D::ModeRemplissage > 2 &&
                   Vrai(D::MasqueVisible)) {
            mod_Mask::DessinerMasque();
        } else {
            mod_Tracer::RedessinerImage();
        }
        break;
    default: mod_Tracer::Redessiner(false); break;
    }
    if (!(mode == OutilBezier && D::TypeConstructionBezier != 1)) D::SourisEnfoncee = vb::False;
    D::PanMilieu = vb::False;
    D::Occupe = false;
}

// Drags from the tabs of a text frame: split the text, move it before or
// after another frame, or merge with it. True when the release ends there.
bool frm_SVG::FinOngletsTexte() {
    const int32_t t = D::TypePoignee;
    if (Vrai(D::TexteCouperEnCours)) {
        D::TexteCouperEnCours = vb::False;
        if (t == PoigneeAucune || t == PoigneeTexteDeplacer || t == PoigneeTexteCouper) {
            if (t == PoigneeAucune) mod_Texte::ScinderTexte();
            else if (t == PoigneeTexteDeplacer) mod_Texte::DeplacerTexteAvant(D::IndexSurvol);
            else mod_Texte::DeplacerTexteApres(D::IndexSurvol);
            if (t != PoigneeAucune) D::TypePoignee = PoigneeAucune;
            D::Occupe = false;
            return true;
        }
    } else if (Vrai(D::TexteDeplacerEnCours)) {
        D::TexteDeplacerEnCours = vb::False;
        if (t == PoigneeTexteDeplacer || t == PoigneeTexteCouper) {
            if (t == PoigneeTexteDeplacer) mod_Texte::FusionnerTexteAvant(D::IndexSurvol);
            else mod_Texte::FusionnerTexteApres(D::IndexSurvol);
            D::TypePoignee = PoigneeAucune;
            D::Occupe = false;
            return true;
        }
        if (D::CurseurFleche) PoserCurseur(*D::CurseurFleche);
    }
    return false;
}

// The end of the tool mode's gesture.
frm_SVG::FinMode frm_SVG::FinOutil(int16_t Button, int16_t Shift, float X, float Y) {
    const std::optional<QRectF> boite = BoiteGlissee();
    switch (D::ModeOutil) {
    case OutilSelection:
        if (D::ObjetCourant == 0 && boite)
            mod_Path::SelectionnerDansRectangle(Arrondi(float(boite->x())), Arrondi(float(boite->y())),
                                                Arrondi(float(boite->width())), Arrondi(float(boite->height())));
        break;
    case OutilChemin:
        frm_LTWH::RafraichirSiOuvert();
        break;
    case OutilZoom:
        if (Vrai(D::CtrlEnfonce))
            DiminuerZoom();
        else
            AugmenterZoom();
        break;
    case OutilRectangle:
    case OutilCercle:
        if (boite) {
            const int32_t x = Arrondi(float(boite->x())), y = Arrondi(float(boite->y()));
            const int32_t w = Arrondi(float(boite->width())), h = Arrondi(float(boite->height()));
            if (D::ModeOutil == OutilRectangle)
                mod_Creation::CreerRectangle(x, y, w, h);
            else
                mod_Creation::CreerEllipse(x, y, w, h);
        }
        D::CompteurAideForme = 10;
        break;
    case OutilEtoile:
        if (boite)
            mod_Creation::CreerEtoile(float(boite->x()), float(boite->y()), float(boite->width()),
                                      float(boite->height()));
        break;
    case OutilForme:
        if (boite) mod_Shape::CreerFormeOutil();
        D::CompteurAideForme = 10;
        break;
    case OutilMainLevee:
        if (!mod_Calli_FreeHand::TerminerMainLevee()) {
            // A click without a move left the page as it was: no undo step.
            D::SourisEnfoncee = D::TraitCommence = vb::False;
            D::Occupe = false;
            return FinMode::Arret;
        }
        break;
    case OutilCalligraphie:
        if (Shift != 0) {
            D::Occupe = false;
            return FinMode::Arret;
        }
        if (!mod_Calli_FreeHand::TerminerCalligraphie()) {
            // A refused press or a click without a move: no undo step.
            D::SourisEnfoncee = D::TraitCommence = vb::False;
            D::Occupe = false;
            return FinMode::Arret;
        }
        break;
    case OutilBezier:
        if (Button != pointer_input::BoutonGauche) break;
        if (mod_Bezier::RelacherNoeud(X, Y)) {
            D::Occupe = false;
            return FinMode::Arret;
        }
        // The press closed the path on its first anchor and took its undo
        // step (in the arc sub-mode the press or this release did, ending the
        // construction); the release's own would make a second, identical one.
        if ((D::TypeConstructionBezier != 1 || !Vrai(D::ConstructionEnCours)) && !hit_tests::PinceauVectorielActif())
            return FinMode::SuiteSansInstantane;
        break;
    case OutilTexte: return FinTexte(X, Y);
    case OutilTableau: QB_NOT_BUILT(); break; // mod_Tableau::SourisRelacheeTableau
    case OutilRemplissage: {
        const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
        if (o && o->TypeObjet != object_kinds::GenreImage && Shift != pointer_input::MasqueAlt)
            mod_Fill::CreerBrushRemplissage();
        break;
    }
    case OutilTransparence: {
        const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
        if (o && (o->TypeObjet == object_kinds::GenreImage ||
                  (o->TypeObjet == object_kinds::GenreTexte && o->TypeRemplissage == 8)))
            CreerGradient();
        else if (o)
            mod_Fill::CreerBrushRemplissage();
        break;
    }
    case OutilRetouche:
        if (!Vrai(D::RetoucheActive)) return FinMode::Queue;
        return FinRetouche(Button, Shift, X, Y);
    default: break;
    }
    return FinMode::Suite;
}

// The text tool's release: the text's own release on its body, characters
// and frame; elsewhere a new frame only for a box larger than 15 pixels on
// both axes.
frm_SVG::FinMode frm_SVG::FinTexte(float X, float Y) {
    const int32_t t = D::TypePoignee;
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    const bool surTexte = o && o->TypeObjet == object_kinds::GenreTexte && t == PoigneeObjet;
    if (Vrai(D::SelectionTexteEnCours) || surTexte || t == PoigneeCaractere) {
        mod_Texte::RelacherTexte(X, Y);
        return FinMode::Suite;
    }
    if (t == PoigneeCadreTexte4) {
        mod_Texte::RelacherTexte(X, Y);
        return FinMode::Queue;
    }
    if (t == PoigneeCadreTexte) {
        mod_Texte::CalculerRegionsCaracteres(D::ObjetCourant);
        return FinMode::Suite;
    }
    if (CadreTexteACreer(D::SourisDepartX, D::SourisDepartY, D::SourisX, D::SourisY)) {
        mod_UndoRedo::SauverEtat(true);
        D::OperationTexte = 0;
        mod_Texte::RelacherTexte(X, Y);
    }
    return FinMode::Suite;
}

bool frm_SVG::CadreTexteACreer(int32_t departX, int32_t departY, float x, float y) {
    return std::fabs(x - float(departX)) > 15 && std::fabs(y - float(departY)) > 15;
}

namespace {

// The release commits the stroke by brush kind: the clone stamp only
// refreshes its cached view; the mix brush and kinds above 11 end nothing.
void TerminerTraitPinceau() {
    const int32_t k = D::ModePinceau;
    if (k == 5)
        mod_Copie::RafraichirVue();
    else if ((k == 0 && D::TypePinceau <= 6) || (k >= 1 && k <= 3) || (k >= 7 && k <= 11))
        mod_Pinceau::TerminerPinceau();
}

} // namespace

// Picture editing: the release by sub-mode.
frm_SVG::FinMode frm_SVG::FinRetouche(int16_t Button, int16_t Shift, float X, float Y) {
    D::GraphicsCanvas.ResetTransform();
    switch (D::SousModeOutil) {
    case RetoucheSelection:
        mod_SelectionMatricielle::FinSelection();
        D::Occupe = false;
        return FinMode::Arret;
    case RetouchePinceau:
        if (Vrai(D::EnregistrementSouris)) mod_SaveMouse::TerminerTraitEnregistre();
        if (Shift == pointer_input::MasqueAlt && D::ModePinceau == 5 && Button == pointer_input::BoutonGauche)
            ChoisirSourceClone(X, Y);
        else if (Shift == 0 && D::ModePinceau == 6)
            mod_Warp::DefinirInterpolationQualite();
        else if (Shift == 0)
            TerminerTraitPinceau();
        else if (Shift == 5 && Vrai(D::ChangementDurete))
            mod_Curseur::ChangerDurete();
        else if (Shift == pointer_input::MasqueCtrl && D::ModePinceau == 8)
            mod_Correcteur::TerminerRotation();
        break;
    case RetoucheMotif:
        if (D::ModeRemplissage < 3 && !(D::TypeRemplissage == 1 && Vrai(D::ApercuMotif)) &&
            !Vrai(D::VueEnMouvement) && !TimerZoom.isActive()) {
            D::PointRemplissage = QPoint(Arrondi(X), Arrondi(Y));
            if (!D::ActionEnCours) {
                D::ActionEnCours = true;
                mod_Remplissage::Remplir(true, false); // lowers the flag
            }
        }
        break;
    case RetoucheFiltre:
    case RetoucheMasque:
    case RetoucheMasqueFusion:
        if (Vrai(D::FiltreMasqueOuvert)) {
            if (D::TypeMasque == 2) mod_Mask::TerminerTrait();
            else mod_Mask::TerminerGradientMasque();
        } else if (D::SousModeOutil == RetoucheFiltre) {
            picSave->hide();
            D::ReglageFiltreEnCours = vb::False;
            mod_Filtre::TerminerReglageFiltre();
        }
        break;
    case RetouchePinceauSimple:
        if (Shift == 0) mod_Pinceau::TerminerPinceau();
        break;
    case RetoucheEffet3D: mod_Effet3D::TerminerDeplacement3D(); break;
    case RetoucheFusion:
        picSave->hide();
        D::DeplacementFusionEnCours = vb::False;
        break;
    case RetoucheSeamCarving: mod_SeamCarving::TerminerTrait(); break;
    default: break;
    }
    return FinMode::Suite;
}

// Alt and a left release with the clone tool choose the source: the offset
// stays free (0.0001, not 0, so the preview shows) until the next stroke fixes it.
void frm_SVG::ChoisirSourceClone(float X, float Y) {
    D::SourceCloneNouvelle = vb::True;
    D::SourceCloneX = float(Arrondi(X));
    D::SourceCloneY = float(Arrondi(Y));
    D::DecalageCloneFixe = vb::False;
    mod_Tracer::Redessiner(true);
    mod_Copie::RafraichirVue();
    D::DecalageClone = QPointF(0.0001, 0.0001);
    // One stamp, practically in place, shows the source marker.
    mod_Pinceau::AppliquerPinceau();
    D::SourceCloneChoisie = vb::True;
}

// After the tool's end: attributes, frames, the drag ends, regions, the
// position panel.
void frm_SVG::PostTraitementRelachement(float X, float Y) {
    const int32_t mode = D::ModeOutil;
    mod_Attributs::AfficherAttributs(false);
    D::SourisEnfoncee = vb::False;
    ReCalculAllCadres();
    // The point drag ends in the path and envelope tools, and in the freehand
    // and pen tools while the vector brush's guide is edited.
    const bool guideEdite = D::GuidePinceauVectoriel != 0 && Vrai(D::GuideEnEdition);
    if (mode == OutilChemin || mode == OutilTransformation ||
        ((mode == OutilMainLevee || mode == OutilBezier) && guideEdite))
        mod_SelectionVectorielle::TerminerDeplacementPoint(X, Y);
    mod_CreerPathRegionBorder::CreerRegion();
    if (mode == OutilSelection && Vrai(D::LTWHOuvert)) {
        frm_LTWH::SetSpin(true, 0);
        mod_UndoRedo::SauverEtat(true);
    }
    if (mode == OutilTransformation) mod_TransformationNonLineaire::TerminerDeplacementTNL();
}

// The common tail: redraw, undo snapshot, current layer, layers panel.
void frm_SVG::QueueRelachement(bool instantane) {
    const int32_t mode = D::ModeOutil;
    D::SourisEnfoncee = vb::False;
    D::TraitCommence = vb::False;
    if (!D::ActionEnCours) mod_Tracer::Redessiner(false);
    // The handle reshapers of rounded rectangles and ellipses take their
    // drag-start copy while these flags are down; the next drag needs a fresh one.
    if (Vrai(D::RectangleArrondiMemorise)) D::NoeudsOrigine.clear();
    if (Vrai(D::DeformationEllipseEnCours)) {
        D::DeformationEllipseEnCours = vb::False;
        // With the flag down the ellipse's second path follows its reshaped nodes.
        mod_CreerPathRegionBorder::CreerPath(int16_t(D::ObjetCourant));
        D::NoeudsOrigine.clear();
    }
    D::ChangementDurete = D::ChangementDiametre = D::RotationCorrecteur = vb::False;
    D::RectangleArrondiMemorise = D::CtrlSouris = vb::False;
    D::ObjetCourantSauve = D::ObjetCourant;
    if (instantane && mode != OutilTexte && mode != OutilTableau) mod_UndoRedo::SauverEtat(true);
    if (const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant))
        D::CalqueCourant = o->Calque == 0 ? 1 : o->Calque;
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    // A selection made on the canvas brings its row into view in the layers pane.
    if (mode == OutilSelection)
        if (frm_Vignette* volet = frm_Vignette::Instance()) volet->SetPosVignetteSelected();
    if (!Vrai(D::FocusRetabli)) {
        SetPicDrag();
        setUpdatesEnabled(false);
        RetablirFocus();
        setUpdatesEnabled(true);
        UnSetPicDrag();
        D::FocusRetabli = vb::True;
    }
    D::Occupe = false;
}

// ---------------------------------------------------------------------------
// Press in picture editing
// ---------------------------------------------------------------------------

bool frm_SVG::FiltreRegleSurCanvas() {
    if (D::ModeOutil != OutilRetouche || D::SousModeOutil != RetoucheFiltre) return false;
    if (D::FamilleFiltre == 0)
        return D::FiltreCourant == 1 || ((D::FiltreCourant == 3 || D::FiltreCourant == 4) && Vrai(D::ReglageFiltreSouris));
    return D::FamilleFiltre == 7 && (D::FiltreEffet == 6 || D::FiltreEffet == 7);
}

// The corner of the 3D effect nearest the point (picture coordinates); of
// corners at the same distance the lowest index.
uint8_t frm_SVG::CoinLePlusProche(const std::array<QPointF, 4>& coins, QPointF p) {
    uint8_t choisi = 0;
    double meilleure = 0;
    for (uint8_t i = 0; i < 4; ++i) {
        const double dx = p.x() - coins[i].x(), dy = p.y() - coins[i].y();
        const double d = std::sqrt(dx * dx + dy * dy);
        if (i == 0 || d < meilleure) {
            choisi = i;
            meilleure = d;
        }
    }
    return choisi;
}

// The brush-cursor gestures of a press with a modifier: Alt the diameter,
// Shift+Alt the hardness, Ctrl the tip angle, Shift+Ctrl the tip roundness.
void frm_SVG::AppuiGesteCurseur(int16_t Shift) {
    switch (Shift) {
    case 4: mod_Curseur::DebuterChangementDiametre(); return;
    case 5: mod_Curseur::DebuterChangementDurete(); return;
    case 2: mod_PinceauAngle::DebuterRotationCurseur(); return;
    case 3: mod_PinceauAngle::DebuterEllipseCurseur(); return;
    default: return;
    }
}

// The mask sub-part of a press with the mask filter: a painted mask starts
// a stroke (or a brush-cursor gesture with a modifier), other masks a gradient.
void frm_SVG::AppuiMasque(int16_t Shift) {
    if (Vrai(D::MasqueVisible) && Vrai(D::TransformerMasque)) return;
    if (D::TypeMasque == 2 && Shift != 0) {
        AppuiGesteCurseur(Shift);
        return;
    }
    if (D::TypeMasque == 2) mod_Mask::DebuterTrait();
    else mod_Mask::DebuterGradientMasque();
}

// A press in picture editing by sub-mode. False when the press ends without
// the final redraw.
bool frm_SVG::AppuiRetouche(int16_t Shift, float X, float Y) {
    if (!Vrai(D::RetoucheActive)) return false;
    const float z = D::Zoom;
    switch (D::SousModeOutil) {
    case RetoucheSelection:
        // mod_SelectionMatricielle::DebutSelection and TesterPoint are the
        // selection's press hooks; they do nothing.
        return D::TypePoignee != PoigneeContour;
    case RetouchePinceau: return AppuiPinceau(Shift, X, Y);
    case RetoucheMotif:
    case RetoucheBiseau: return true;
    case RetoucheFiltre:
        if (Vrai(D::FiltreMasqueOuvert)) {
            AppuiMasque(Shift);
        } else if (D::TypePoignee == PoigneeSonde) {
            D::ReglageFiltreEnCours = vb::True;
            mod_Tracer::RedessinerImageClip();
            mod_DetourageSelection::RafraichirCalque();
        } else {
            mod_Filtre::DebuterReglageFiltre(Shift);
        }
        return true;
    case RetouchePinceauSimple:
        if (Shift != 0)
            AppuiGesteCurseur(Shift);
        else
            mod_Pinceau::DebutPinceau();
        return true;
    case RetoucheDetourage:
        if (Shift != 0) {
            AppuiGesteCurseur(Shift);
            return true;
        }
        AppuiDetourage();
        return false;
    case RetoucheEffet3D:
        // The previews of the drag are scaled fast; the release draws them smooth again.
        mod_Tracer::DefinirInterpolationCanvas(false);
        if (Vrai(D::Effet3DParAngles)) {
            D::AnglesEffet3DDepart = D::AnglesEffet3D;
        } else {
            const QPointF ecran((X - D::DecalageX) / z, (Y - D::DecalageY) / z);
            const QPointF p = D::MatriceInverse ? D::MatriceInverse->map(ecran) : ecran;
            std::array<QPointF, 4> coins;
            for (size_t i = 0; i < coins.size(); ++i) coins[i] = QPointF(D::Coins3D[i]);
            D::CoinEffet3D = CoinLePlusProche(coins, p);
        }
        return true;
    case RetoucheMasque:
    case RetoucheMasqueFusion:
        if (Vrai(D::FiltreMasqueOuvert)) AppuiMasque(Shift);
        return true;
    case RetoucheFusion:
        if (D::TypePoignee == PoigneeCentre) {
            D::DeplacementFusionEnCours = vb::True;
            mod_Tracer::RedessinerImageClip2();
            if (Vrai(D::EditionMasque))
                mod_Fusion::MettreEnCacheVueMasque();
            else if (Vrai(D::EditionFusion))
                mod_Fusion::MettreEnCacheVueCalque();
        }
        return true;
    case RetoucheSeamCarving:
        mod_SeamCarving::DebuterTrait();
        mod_SeamCarvingSub::PeindreMarques();
        return true;
    default: return true;
    }
}

// The brush sub-mode's press: the recorded stroke, the gestures of the
// modifiers, then the stroke of the brush kind.
bool frm_SVG::AppuiPinceau(int16_t Shift, float X, float Y) {
    if (Vrai(D::EnregistrementSouris) && !stroke_recording::DebuterTrait(X, Y)) return false;
    const bool clone = D::ModePinceau == 5;
    switch (Shift) {
    case 0: break;
    case 2:
        if (D::ModePinceau == 8) {
            D::RotationCorrecteur = vb::True;
            mod_Correcteur::DebuterRotation();
        } else {
            AppuiGesteCurseur(Shift);
        }
        return true;
    case 4:
        if (!clone) {
            AppuiGesteCurseur(Shift);
        } else if (!Vrai(D::DecalageCloneFixe)) {
            FixerDecalageClone(X, Y);
            mod_Pinceau::DebutPinceau();
            mod_Tracer::Redessiner(true);
        }
        return true;
    case 6:
        D::RotationCorrecteur = vb::True;
        mod_Correcteur::DebuterRotation();
        return true;
    default: AppuiGesteCurseur(Shift); return true;
    }
    if (clone) {
        // Without a source the stroke would paint from nowhere: say so and
        // start nothing.
        if (!Vrai(D::SourceCloneChoisie)) {
            vb::MsgBox(mod_Caption::CaptionOuVide(38), vb::vbOKOnly);
            return true;
        }
        if (!Vrai(D::DecalageCloneFixe)) FixerDecalageClone(X, Y);
        mod_Pinceau::DebutPinceau();
        mod_Tracer::Redessiner(true);
    } else if (D::ModePinceau == 6) {
        D::AngleInitialise = vb::False;
        mod_Warp::DefinirInterpolationRapide();
        mod_Warp::MemoriserPointDepart(X, Y);
    } else {
        mod_Pinceau::DebutPinceau();
    }
    // The first dab; none when the stroke start's question took the click.
    if (Vrai(D::SourisEnfoncee)) mod_Pinceau::AppliquerPinceau();
    return true;
}

void frm_SVG::FixerDecalageClone(float X, float Y) {
    D::DecalageClone = QPointF(X - D::SourceCloneX, Y - D::SourceCloneY);
    D::DecalageCloneFixe = vb::True;
}

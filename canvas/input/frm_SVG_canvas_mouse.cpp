// The main window's canvas gestures: the press (and double-click) arms a
// gesture from the last hover answer, every move with the button held goes
// to the drag dispatcher MoveRegion, and the release ends the gesture.
#include "ui/frm_SVG.h"

#include "canvas/input/hit_tests.h"
#include "canvas/input/frame_drags.h"
#include "canvas/input/gradient_handles.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/input/stroke_recording.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Vignette.h"
#include "ui/mod_Fill.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "canvas/drag/vector_drag.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_SelectionVectorielle.h"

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

} // namespace

// ---------------------------------------------------------------------------
// Press
// ---------------------------------------------------------------------------

void frm_SVG::picDraw_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
    if (!D::OuvertureTerminee) return;
    D::FocusCanevas = vb::True;
    D::ModificateurAuClic = Shift != 0 ? vb::True : vb::False;
    if (D::ModeOutil == OutilGlyphe) {
        D::SourisDepartX = Arrondi(X);
        D::SourisDepartY = Arrondi(Y);
        // The glyph line restarts at this anchor with glyph typing.
        QB_NOT_BUILT();
        return;
    }
    if (D::Occupe || D::ActionEnCours || Vrai(D::Effet3DEnCours)) return;
    // A layer rename in progress is abandoned.
    if (frm_Vignette* couches = frm_Vignette::Instance(); couches && couches->txtTitre) couches->txtTitre->hide();
    // A plain right press opens the context menu at the release.
    if (Button == pointer_input::BoutonDroit && Shift == 0) return;

    D::SourisPixelX = D::SourisDepartX = Arrondi(X);
    D::SourisPixelY = D::SourisDepartY = Arrondi(Y);
    D::SourisX = X;
    D::SourisY = Y;
    D::SourisEnfoncee = vb::True;
    D::TraitCommence = vb::False;
    D::ClicTexteTableau = vb::False;
    D::NombreFrappes = 0;

    if (Button == pointer_input::BoutonMilieu) {
        D::PanMilieu = vb::True;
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
    case OutilRetouche: QB_NOT_BUILT(); return;
    default:
        // Strokes, the pen, texts, tables and envelopes start with their tools.
        if (D::ModeOutil > OutilRetouche) return;
        QB_NOT_BUILT();
        break;
    }
    mod_Tracer::Redessiner(false);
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
    // The tabs of a text frame are dragged with the text tool's cursors.
    if (t == PoigneeTexteDeplacer || t == PoigneeTexteCouper) QB_NOT_BUILT();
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
    if (D::ModeOutil != OutilSelection) {
        // The double-clicks of the stroke, pen, text, table and blend-layer
        // tools come with those tools.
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
        } else {
            QB_NOT_BUILT();
        }
        return;
    case OutilRetouche:
        if (!Vrai(D::RetoucheActive)) return;
        MoveRegionRetouche(X, Y, Shift);
        return;
    default:
        // Strokes, the pen, texts, tables, envelopes and shadows drag with
        // their tools.
        if (D::ModeOutil < OutilRetouche) QB_NOT_BUILT();
        return;
    }
}

// Picture mode: the stroke recording of the raster brush and the mask
// gradient are here; the other sub-modes drag with picture editing.
void frm_SVG::MoveRegionRetouche(float& X, float& Y, int16_t) {
    switch (D::SousModeOutil) {
    case RetouchePinceau:
        stroke_recording::EnregistrerPoint(X, Y);
        QB_NOT_BUILT();
        return;
    case RetoucheFiltre:
    case RetoucheMasque:
    case RetoucheMasqueFusion:
        if (Vrai(D::FiltreParMasque) && Vrai(D::EditionMasque) && Vrai(D::MasqueVisible)) {
            // The edited mask moves with the body drag, in its frame.
            if (D::TypePoignee == PoigneeContour)
                CascadeCadre(X, Y);
            else if (!D::MaskImage.isNull())
                vector_drag::IsInBezierRegionsMove(X, Y);
            return;
        }
        if (Vrai(D::FiltreParMasque) && (D::TypeMasque == 3 || D::TypeMasque == 4)) {
            gradient_handles::IsInFillMaskRegionMove(X, Y);
            return;
        }
        QB_NOT_BUILT();
        return;
    case RetoucheBiseau:
    case RetouchePinceauSimple: return;
    default:
        if (D::SousModeOutil <= RetoucheMasqueFusion) QB_NOT_BUILT();
        return;
    }
}

// ---------------------------------------------------------------------------
// Moves and release, as far as the drags above need them
// ---------------------------------------------------------------------------

// A move: with the button held, one drag step, the pointer words and a
// redraw; without, the hover test of the tool. X, Y: the pointer after the
// constraint step (SourisX, SourisY). The rubber bands, the shape outlines
// and the other tools' hover tests come with the full handler.
void frm_SVG::DeplacementCanevas(int16_t Button, int16_t Shift, float X, float Y) {
    if (Vrai(D::SourisEnfoncee) && Button != 0) {
        if (Vrai(D::PanMilieu) || Vrai(D::SelectionRectangleEnCours)) return;
        MoveRegion(X, Y, Shift);
        D::TraitCommence = vb::True;
        // The redraw's clip reaches back to the previous pointer position,
        // which is stored only after it.
        if (!Vrai(D::AimantationActive) && !Vrai(D::DeplacementRepereV) && !Vrai(D::DeplacementRepereH))
            mod_Tracer::Redessiner(false);
        D::SourisPixelX = Arrondi(X);
        D::SourisPixelY = Arrondi(Y);
        return;
    }
    QB_NOT_BUILT();
    switch (D::ModeOutil) {
    case OutilSelection:
    case OutilChemin:
    case OutilSelectionSimple: hit_tests::AppliquerCurseur(hit_tests::WhatRegionOver(X, Y, Shift)); break;
    case OutilRemplissage:
        if (Shift == pointer_input::MasqueAlt) break;
        hit_tests::AppliquerCurseur(gradient_handles::WhatRegionOverFill(X, Y) ? hit_tests::Curseur::Poignee
                                                                                : hit_tests::Curseur::Fleche);
        break;
    case OutilTransparence:
        gradient_handles::WhatRegionOverTransparence(X, Y);
        hit_tests::AppliquerCurseur(hit_tests::Curseur::Fleche);
        break;
    default: break;
    }
}

// The release: a shape tool creates its shape from the dragged box, a drag
// of the selection tools ends with the objects' regions rebuilt; each change
// takes its undo snapshot. The context menu, the rubber band's selection,
// the guides' drop and the other tools' endings come with the full handler.
void frm_SVG::RelachementCanevas(int16_t, int16_t, float X, float Y) {
    QB_NOT_BUILT();
    if (!Vrai(D::SourisEnfoncee)) return;
    D::SourisEnfoncee = vb::False;
    const bool bouge = Vrai(D::TraitCommence);
    const float x0 = (static_cast<float>(D::SourisDepartX) - D::DecalageX) / D::Zoom;
    const float y0 = (static_cast<float>(D::SourisDepartY) - D::DecalageY) / D::Zoom;
    const float x1 = (X - D::DecalageX) / D::Zoom, y1 = (Y - D::DecalageY) / D::Zoom;
    const int32_t gx = Arrondi(std::min(x0, x1)), gy = Arrondi(std::min(y0, y1));
    const int32_t w = Arrondi(std::fabs(x1 - x0)), h = Arrondi(std::fabs(y1 - y0));
    bool change = false;
    if (Vrai(D::SelectionRectangleEnCours) || Vrai(D::AimantationActive) || Vrai(D::DeplacementRepereV) ||
        Vrai(D::DeplacementRepereH)) {
        UnSetPicDrag();
        ShapeSelection->hide();
        ShapeDrag->hide();
        LineDrag->hide();
        picXY->hide();
        change = Vrai(D::AimantationActive) && bouge;
    }
    D::SelectionRectangleEnCours = D::AimantationActive = vb::False;
    D::DeplacementRepereV = D::DeplacementRepereH = vb::False;
    D::PanMilieu = vb::False;
    D::ModificateurAuClic = vb::False;
    switch (D::ModeOutil) {
    case OutilRectangle:
        if (w > 0 && h > 0) {
            mod_Creation::CreerRectangle(gx, gy, w, h);
            change = true;
        }
        break;
    case OutilCercle:
        if (w > 0 && h > 0) {
            mod_Creation::CreerEllipse(gx, gy, w, h);
            change = true;
        }
        break;
    case OutilSelection:
    case OutilChemin:
    case OutilSelectionSimple:
        change = change || (bouge && D::ObjetCourant != 0 && D::TypePoignee != PoigneeAucune);
        break;
    case OutilRemplissage:
    case OutilTransparence: change = bouge && D::ObjetCourant != 0; break;
    default: break;
    }
    D::TraitCommence = vb::False;
    if (change) {
        mod_CreerPathRegionBorder::CreerRegion();
        ReCalculAllCadres();
    }
    mod_Tracer::Redessiner(false);
    if (change) mod_UndoRedo::SauverEtat(true);
}

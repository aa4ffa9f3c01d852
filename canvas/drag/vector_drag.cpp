/*
 * Applies one mouse move of a drag to the vector objects. IsInBezierRegionsMove reads the hover
 * state, builds a Prise with the object, the node and the step, checks it, and sends it to the
 * handler for the grabbed kind of handle. A handler that edits nodes directly saves the points in
 * a SuiviRegions, moves them, turns the facing control points when tangents are linked, shifts the
 * hit regions, and rebuilds the outline last. Stars, rounded rectangles and ellipses go through
 * mod_Transformation for some handles instead. Picture mode enters through retouch_drag, which
 * calls back into these handlers.
 */
#include "canvas/drag/vector_drag.h"

#include "canvas/drag/drag_geometry.h"
#include "canvas/drag/retouch_drag.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_Transformation.h"
#include "document/mod_Transformation_Poignees.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_Path.h"

#include <QTransform>

namespace D = mod_Declaration;
using namespace drag_geometry;
using namespace tool_modes;

namespace vector_drag {

namespace {

// Objet and Point index without a range test; both entry points check p.i and p.j before they call
// a handler that uses them.
ObjetDessin& Objet(const Prise& p) { return D::Objets[static_cast<size_t>(p.i)]; }

PointF& Point(ObjetDessin& objet, int32_t k, size_t s) { return objet.Noeuds[static_cast<size_t>(k)].Points[s]; }

bool Liees() { return D::TangentesLiees != 0; }

// Node 0 starts the first figure whether or not its flag says so.
bool CommenceFigure(const ObjetDessin& objet, int32_t k) { return k == 0 || DebutFigure(objet, k); }

// The last node of the figure that holds node k, when the object has it.
int32_t DernierNoeudFigure(const Prise& p, int32_t k) {
    return mod_Path::IndexPointSuivant(static_cast<int16_t>(p.i), static_cast<int16_t>(k));
}

void Propager(const Prise& p) {
    mod_Bezier::PropagerDeplacementNoeud(static_cast<int16_t>(p.i), p.j, p.dX, p.dY);
}

// The facing control point `slot` of node k turned about the anchor c away
// from d; nothing when node k is not there.
void RabattreSiPresent(ObjetDessin& objet, int32_t k, size_t slot, const PointF& c, const PointF& d,
                       bool surAncreMoinsX = false) {
    if (!NoeudValide(objet, k)) return;
    Rabattre(Point(objet, k, slot), c, d, surAncreMoinsX);
}

bool ApercuPinceauAffiche() {
    const bool copies = D::FormesPinceauSVG.size() > 1 || D::CheminFormePV;
    return copies && D::PinceauPVChoisi != 0 && D::ApercuPinceauPV != 0;
}

// Stars and rounded rectangles are refused in every tool mode. Selection mode is not among the
// accepted ones, which is why PlierSegment handles its cursor in the refusal branch.
bool PliageAutorise(const ObjetDessin& objet) {
    if (objet.TypeObjet == object_kinds::GenreRectangleArrondi || objet.TypeObjet == object_kinds::GenreEtoile)
        return false;
    const int32_t mode = D::ModeOutil;
    if (mode == OutilChemin || mode == OutilTransformation) return true;
    return (mode == OutilMainLevee || mode == OutilBezier) && ApercuPinceauAffiche();
}

bool ObjetExiste(int32_t i) { return i >= 1 && static_cast<size_t>(i) < D::Objets.size(); }

} // namespace

// The nearer end gets the larger weight, and the two always add up to 2.8. Distances 10 and 30
// give 2.2 and 0.6; equal distances give 1.4 each, which moves the point at t = 0.5 of a cubic
// segment by 2 * 0.375 * 1.4 = 1.05 steps, close to the pointer. The sum must not be 0, so
// PlierSegment tests it before calling.
Poids PoidsSaisie(float debut, float fin) {
    const double somme = static_cast<double>(debut) + static_cast<double>(fin);
    return {3 - 3.2 * static_cast<double>(debut) / somme, 3 - 3.2 * static_cast<double>(fin) / somme};
}

void GlisserPointDebut(const Prise& p, bool propagation) {
    CurseurPoignee();
    ObjetDessin& objet = Objet(p);
    switch (objet.TypeObjet) {
    case object_kinds::GenreEtoile: mod_Transformation::ModifierEtoile(p.i, p.j, false, false); break;
    case object_kinds::GenreRectangleArrondi: {
        float dX = p.dX, dY = p.dY;
        mod_Transformation::ModifierRectangleArrondi1(p.i, dX, dY);
        break;
    }
    case object_kinds::GenreEllipse: mod_Transformation::ModifierEllipse(p.i, p.j); break;
    default: {
        // Saved before either branch, so that points moved by the propagation also take their
        // regions along.
        const SuiviRegions suivi(objet);
        if (propagation) {
            Propager(p);
        } else {
            // The anchor and its outgoing control point take the same step, so that handle keeps
            // its length and direction.
            PointF& ancre = Point(objet, p.j, 0);
            Deplacer(ancre, p.dX, p.dY);
            Deplacer(Point(objet, p.j, 1), p.dX, p.dY);
            if (!CommenceFigure(objet, p.j)) {
                // The segment arriving inside the figure keeps its end on the
                // anchor and its incoming handle's offset.
                Point(objet, p.j - 1, 3) = ancre;
                Deplacer(Point(objet, p.j - 1, 2), p.dX, p.dY);
            } else if (objet.Ferme != 0) {
                // On a closed figure the last node ends on this same anchor: with nodes 0 to 3,
                // dragging node 0 also sets the end of node 3. Without that copy the figure would
                // come apart at the joint. The incoming control point follows only when tangents
                // are linked, unlike at an inner joint.
                const int32_t m = DernierNoeudFigure(p, p.j);
                if (NoeudValide(objet, m)) {
                    Point(objet, m, 3) = ancre;
                    if (Liees()) Deplacer(Point(objet, m, 2), p.dX, p.dY);
                }
            }
        }
        suivi.Suivre(objet);
        break;
    }
    }
    RafraichirContour(p.i);
}

void GlisserControle1(const Prise& p) {
    CurseurPoignee();
    ObjetDessin& objet = Objet(p);
    const SuiviRegions suivi(objet);
    PointF& d = Point(objet, p.j, 1);
    const PointF c = Point(objet, p.j, 0);
    // The point moves before any fold, since the facing handle is turned away from its new
    // position. At the start of an open figure no handle faces it, so nothing turns.
    Deplacer(d, p.dX, p.dY);
    if (Liees()) {
        if (!CommenceFigure(objet, p.j))
            RabattreSiPresent(objet, p.j - 1, 2, c, d);
        else if (objet.Ferme != 0)
            // The closing segment of the figure arrives at the anchor.
            RabattreSiPresent(objet, DernierNoeudFigure(p, p.j), 2, c, d);
    }
    suivi.Suivre(objet);
    RafraichirContour(p.i);
}

void GlisserControle2(const Prise& p) {
    CurseurPoignee();
    ObjetDessin& objet = Objet(p);
    const SuiviRegions suivi(objet);
    PointF& d = Point(objet, p.j, 2);
    Deplacer(d, p.dX, p.dY);
    if (Liees()) {
        // The last argument matters only when the dragged point lands exactly on the joint: the
        // facing handle then goes to the -X side, where the other folds use +X.
        if (p.j < p.n && !DebutFigure(objet, p.j + 1)) {
            // The next segment of the figure leaves from the joint.
            RabattreSiPresent(objet, p.j + 1, 1, Point(objet, p.j + 1, 0), d, true);
        } else if (p.j < p.n || objet.Ferme != 0) {
            // The end of a figure faces the first control point of that
            // figure's first node (at the object's end, only when closed).
            const int32_t f = PremierNoeudFigure(p.i, p.j);
            if (NoeudValide(objet, f)) RabattreSiPresent(objet, f, 1, Point(objet, f, 0), d);
        }
    }
    suivi.Suivre(objet);
    RafraichirContour(p.i);
}

void GlisserPointFin(const Prise& p, bool propagation) {
    CurseurPoignee();
    ObjetDessin& objet = Objet(p);
    if (objet.TypeObjet == object_kinds::GenreRectangleArrondi) {
        float u = 0, v = 0;
        mod_Transformation::ModifierRectangleArrondi4(p.i, u, v);
        if (propagation) Propager(p);
    } else {
        const SuiviRegions suivi(objet);
        if (propagation) {
            Propager(p);
        } else {
            Deplacer(Point(objet, p.j, 3), p.dX, p.dY);
            // At the free end of an open path the incoming control point goes with the end, so its
            // handle keeps its shape.
            if (objet.Ferme == 0 && p.j == p.n) Deplacer(Point(objet, p.j, 2), p.dX, p.dY);
        }
        suivi.Suivre(objet);
    }
    RafraichirContour(p.i);
}

void PlierSegment(const Prise& p) {
    ObjetDessin& objet = Objet(p);
    // A refused bend leaves the points alone and only rebuilds the outline.
    if (!PliageAutorise(objet)) {
        if (D::ModeOutil == OutilSelection) CurseurCroix();
        RafraichirContour(p.i);
        return;
    }
    if (D::ModeOutil == OutilChemin || D::ModeOutil == OutilTransformation) CurseurPoignee();
    const float somme = static_cast<float>(static_cast<double>(D::DistanceSaisieDebut) + D::DistanceSaisieFin);
    // Both grab distances at zero would make the weights divide by zero. The step is dropped
    // before any point moves, and no rebuild is needed.
    if (somme == 0) return;
    const Poids w = PoidsSaisie(D::DistanceSaisieDebut, D::DistanceSaisieFin);
    const SuiviRegions suivi(objet);
    const int32_t j = p.j;

    // Start side: the first control point, and the tangent at the start anchor.
    PointF& d = Point(objet, j, 1);
    const PointF c = Point(objet, j, 0);
    DeplacerPondere(d, w.w1, p.dX, p.dY);
    if (Liees()) {
        if (!CommenceFigure(objet, j))
            RabattreSiPresent(objet, j - 1, 2, c, d);
        else if (objet.Ferme != 0)
            RabattreSiPresent(objet, DernierNoeudFigure(p, j), 2, c, d);
    }

    // End side: the second control point, and the tangent at the end anchor:
    // the next segment of the figure, or on a closed path the first segment
    // of the figure this one closes.
    PointF& e = Point(objet, j, 2);
    // With distances 10 and 30 and a dX of 10, the first control point has moved by 22 and this
    // one moves by 6. The end side runs second, so on a closed figure of one node its fold has the
    // last word on the first control point.
    DeplacerPondere(e, w.w2, p.dX, p.dY);
    if (Liees()) {
        // At the end of a figure only a closed object has a handle to turn here; GlisserControle2
        // also turns one on an open object when another node follows.
        const bool suite = j < p.n && !DebutFigure(objet, j + 1);
        if (suite) {
            RabattreSiPresent(objet, j + 1, 1, Point(objet, j + 1, 0), e);
        } else if (objet.Ferme != 0) {
            const int32_t f = PremierNoeudFigure(p.i, j);
            if (NoeudValide(objet, f)) RabattreSiPresent(objet, f, 1, Point(objet, f, 0), e);
        }
    }
    suivi.Suivre(objet);
    RafraichirContour(p.i);
}

void DeplacerObjets(const Prise& p) {
    QTransform m;
    m.translate(static_cast<double>(p.dX), static_cast<double>(p.dY));
    // With a multi-selection the grabbed index is ignored: each selected object moves once, and
    // the return keeps the grabbed one from moving a second time. Slot 0 is skipped, as in
    // ObjetExiste.
    if (D::MultiSelection != 0) {
        for (size_t k = 1; k < D::Objets.size(); ++k)
            if (D::Objets[k].Selectionne != 0) mod_Transformation::TransformerObjet(static_cast<int16_t>(k), m, vb::False);
        return;
    }
    if (ObjetExiste(p.i)) mod_Transformation::TransformerObjet(static_cast<int16_t>(p.i), m, vb::False);
}

void IsInBezierRegionsMove(float& x, float& y) {
    // Picture mode leaves before x and y are replaced, so it works from the event's own position.
    // In the other modes the caller's variables are overwritten with SourisX and SourisY.
    if (D::ModeOutil == OutilRetouche) {
        retouch_drag::IsInBezierRegionsRetoucheMove(x, y);
        return;
    }
    x = D::SourisX;
    y = D::SourisY;
    Prise p;
    p.i = D::IndexSurvol;
    p.j = D::NoeudSurvol;
    // Only the upper bound is tested here; an index of 0 or less goes on, since an empty-canvas
    // drag and a multi-selection move need no hovered object.
    if (p.i >= static_cast<int32_t>(D::Objets.size())) return;
    Pas(x, y, p.dX, p.dY);
    const int32_t genre = D::TypePoignee;
    if (genre == PoigneeAucune) {
        if (D::ModeOutil == OutilSelection && D::ObjetCourant == 0)
            main_window::Appeler(main_window::Services().SetDragSelection, "frm_SVG::SetDragSelection");
        return;
    }
    if (genre == PoigneeObjet) {
        DeplacerObjets(p);
        return;
    }
    // From here on a real object and node are required, because the handlers index them directly.
    if (!ObjetExiste(p.i)) return;
    const ObjetDessin& objet = D::Objets[static_cast<size_t>(p.i)];
    p.n = DernierNoeud(objet);
    if (!NoeudValide(objet, p.j)) return;
    // Only the start and end point handlers take this flag; control points and segments move
    // without propagation.
    const bool propagation = D::MarquerExtremites != 0;
    switch (genre) {
    case PoigneePointDebut: GlisserPointDebut(p, propagation); break;
    case PoigneeControle1: GlisserControle1(p); break;
    case PoigneeControle2: GlisserControle2(p); break;
    case PoigneePointFin: GlisserPointFin(p, propagation); break;
    case PoigneeSegment: PlierSegment(p); break;
    default: break;
    }
}

} // namespace vector_drag

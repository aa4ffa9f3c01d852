// The gradient masks of the mask filter: building them from the current
// object's gradient points, the press and release of their canvas drag, and
// the handles drawn over the picture.
#include "filters/mask/mod_Mask.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mask_gradients.h"
#include "filters/mask/state_mask.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <QPen>

namespace mod_Mask {

namespace D = mod_Declaration;
namespace G = mask_gradients;
using namespace tool_modes;

namespace {

QPointF Q(PointF p) { return {p.X, p.Y}; }

QPainterPath ContourObjet(const ObjetDessin& o) { return o.Chemin ? o.Chemin->toQPainterPath() : QPainterPath(); }

QTransform MatriceObjet(const ObjetDessin& o) { return o.Matrice ? *o.Matrice : QTransform(); }

// Takes the linear gradient's state out of the shared globals, so that the mask builder depends on
// nothing but its arguments. Frame point 0 goes with p1 and frame point 1 with p2.
G::Lineaire EtatLineaire(const ObjetDessin& o) {
    G::Lineaire l;
    l.p1 = Q(o.CadreRemplissage[0]);
    l.p2 = Q(o.CadreRemplissage[1]);
    l.points = D::NbPointsMasque;
    l.poids1 = D::PositionPointMasque1;
    l.poids2 = D::PositionPointMasque2;
    l.inverse = vb::IsTrue(D::MasqueInverse);
    // The reference screen width in document units: 1920 at zoom 2 gives 960. A zero zoom would
    // divide by zero, so the width is then taken unscaled.
    l.demiLongueur = D::Zoom != 0 ? D::EcranRefLargeur / double(D::Zoom) : D::EcranRefLargeur;
    return l;
}

// The circular gradient reads the frame as first axis end, centre, second axis end. The focus has
// its own field, so it can sit away from the centre.
G::Circulaire EtatCirculaire(const ObjetDessin& o, int32_t durete) {
    G::Circulaire c;
    c.axe1 = Q(o.CadreRemplissage[0]);
    c.centre = Q(o.CadreRemplissage[1]);
    c.axe2 = Q(o.CadreRemplissage[2]);
    c.foyer = Q(o.CentreRemplissage);
    c.cote = o.Largeur > o.Hauteur ? o.Largeur : o.Hauteur;
    c.durete = durete;
    c.inverse = vb::IsTrue(D::MasqueInverse);
    return c;
}

// The weight of an intermediate point into 0.03..0.97; the point follows a
// weight that changed.
void BornerPointMasque(const ObjetDessin& o, float& poids, PointF& point) {
    // A weight already inside the range returns here and leaves the point exactly where the drag
    // put it.
    if (poids > 0.97f) poids = 0.97f;
    else if (poids < 0.03f) poids = 0.03f;
    else return;
    // The weight is the share of frame point 0. With a at x 0 and c at x 100, a weight of 0.99 is
    // cut to 0.97 and the point lands at x 3, so it never sits on an end.
    const PointF a = o.CadreRemplissage[0], c = o.CadreRemplissage[1];
    point = {poids * a.X + (1 - poids) * c.X, poids * a.Y + (1 - poids) * c.Y};
}

} // namespace

// Returns a null image when there is no current object. The four Creer functions store the result
// as it comes, so MaskImage becomes null in that case.
QImage ConstruireMasqueGradient(bool circulaire, QSize taille, int32_t durete) {
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return QImage();
    // The gradient points are in document units while the mask is in pixels. This transform joins
    // the two from the object's matrix, the picture's displayed rectangle and the requested size,
    // so the same points serve both the full and the reduced mask.
    const QTransform versPixels = G::DocumentVersPixels(
        MatriceObjet(*o), QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur), taille);
    if (circulaire) return G::MasqueCirculaire(EtatCirculaire(*o, durete), taille, versPixels, ContourObjet(*o));
    return G::MasqueLineaire(EtatLineaire(*o), taille, versPixels, ContourObjet(*o));
}

QSize TailleMasqueGradient(bool reduit) {
    return reduit ? QSize(D::LargeurApercu, D::HauteurApercu) : QSize(D::ImageLargeur, D::ImageHauteur);
}

// The hardness passed here is 0 because the linear branch does not read it; the circular builders
// pass the current DureteGradient.
void CreerMasqueLineaire() { D::MaskImage = ConstruireMasqueGradient(false, TailleMasqueGradient(false), 0); }
void CreerMasqueLineaireReduit() { D::MaskImage = ConstruireMasqueGradient(false, TailleMasqueGradient(true), 0); }
void CreerMasqueCirculaire() {
    D::MaskImage = ConstruireMasqueGradient(true, TailleMasqueGradient(false), D::DureteGradient.load());
}
void CreerMasqueCirculaireReduit() {
    D::MaskImage = ConstruireMasqueGradient(true, TailleMasqueGradient(true), D::DureteGradient.load());
}

// A press on empty canvas starts a new gradient, while a press on a handle or in focus mode keeps
// the existing points for the drag to change. Mask type 1 leaves before the quick preview is
// switched on.
void DebuterGradientMasque() {
    if (D::TypeMasque == 1) return;
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    const bool surPoignee = D::TypePoignee == PoigneeGradientAxe || D::TypePoignee == PoigneeGradientCentre ||
                            D::TypePoignee == PoigneeGradientTravers || D::TypePoignee == PoigneeMasquePoint1 ||
                            D::TypePoignee == PoigneeMasquePoint2;
    if (o && !vb::IsTrue(D::DeplacerFoyerGradient) && !surPoignee) {
        // Canvas to document: the offset is removed and the zoom divided out. A press at 300 with
        // offset 100 and zoom 2 gives 100.
        const PointF p{D::SourisDepartX / D::Zoom - D::DecalageX / D::Zoom,
                       D::SourisDepartY / D::Zoom - D::DecalageY / D::Zoom};
        // The frame points and the focus collapse onto the press point, so the gradient has no
        // length until the drag moves one of them.
        o->CadreRemplissage = {p, p, p};
        o->CentreRemplissage = p;
    }
    D::ApercuRapide = vb::True;
}

// Ends the quick preview for every mask type, but the rest is for types 3 (linear) and 4
// (circular).
void TerminerGradientMasque() {
    D::ApercuRapide = vb::False;
    if (D::TypeMasque != 3 && D::TypeMasque != 4) return;
    const busy_cursor::CurseurAttenteTemporaire attente;
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    // Intermediate points exist for the linear gradient alone. Without a current object the
    // bounding is skipped and the remaining steps still run.
    if (D::TypeMasque == 3 && o) {
        BornerPointMasque(*o, D::PositionPointMasque1, D::PointMasqueRemplissage1);
        BornerPointMasque(*o, D::PositionPointMasque2, D::PointMasqueRemplissage2);
    }
    // Comes after the bounding, which may just have moved the intermediate points.
    mod_CreerPathRegionBorder::CreerRegion();
    // PlanPoigneesGradient leaves out the coloured zones while the button counts as down, so this
    // must be cleared for them to show again.
    D::SourisEnfoncee = vb::False;
    if (D::TypeMasque == 3) AppliquerMasqueLineaire(true);
    else AppliquerMasqueCirculaire(true);
    CreerTextureMasque();
}

// Decides what to draw without touching the canvas; DessinerPoigneesGradient does the drawing.
// Positions are in document units, and with no current object the plan stays empty.
PlanPoignees PlanPoigneesGradient() {
    PlanPoignees plan;
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return plan;
    const QPointF a = Q(o->CadreRemplissage[0]), c = Q(o->CadreRemplissage[1]), t = Q(o->CadreRemplissage[2]);
    // In focus mode the marker replaces axes, squares and zones. Its square is 20 units wide
    // around frame point 1.
    if (vb::IsTrue(D::DeplacerFoyerGradient)) {
        plan.marqueur = QRectF(c.x() - 10, c.y() - 10, 20, 20);
        return plan;
    }
    // Five screen pixels at every zoom.
    const double w = D::Zoom != 0 ? 5.0 / D::Zoom : 5.0;
    auto carre = [&](QPointF p) { plan.carres.push_back(QRectF(p.x() - w / 2, p.y() - w / 2, w, w)); };
    // A handle without a region yields an empty path, which keeps the zone in the list but fills
    // nothing. The handle in use turns red, the others keep their own colour.
    auto zone = [&](const RegionHandle& region, int32_t poignee, QColor libre) {
        plan.zones.push_back({region ? region->toQPainterPath() : QPainterPath(),
                              D::TypePoignee == poignee ? QColor(255, 0, 0) : libre});
    };
    const QColor jaune(255, 255, 0), vert(0, 255, 0);
    const bool lineaire = D::TypeMasque == 3;
    // Each axis runs from the centre point outwards, and the order matters: the arrowhead is drawn
    // at the second point.
    plan.axes.push_back({c, a});
    if (!lineaire) plan.axes.push_back({c, t});
    carre(a);
    carre(c);
    if (lineaire) {
        if (D::NbPointsMasque >= 1) carre(Q(D::PointMasqueRemplissage1));
        if (D::NbPointsMasque >= 2) carre(Q(D::PointMasqueRemplissage2));
    } else {
        carre(t);
    }
    // During a drag the plan stops at axes and squares, which follow the frame points directly.
    if (vb::IsTrue(D::SourisEnfoncee)) return plan;
    zone(o->RegionsCadreRemplissage[0], PoigneeGradientAxe, jaune);
    zone(o->RegionsCadreRemplissage[1], PoigneeGradientCentre, jaune);
    if (!lineaire) {
        zone(o->RegionsCadreRemplissage[2], PoigneeGradientTravers, jaune);
    } else {
        // The same count test as for the squares above, so a point never gets a zone without its
        // square.
        if (D::NbPointsMasque > 0) zone(D::RegionMasqueRemplissage1, PoigneeMasquePoint1, vert);
        if (D::NbPointsMasque > 1) zone(D::RegionMasqueRemplissage2, PoigneeMasquePoint2, vert);
    }
    return plan;
}

namespace {

// The flat cap stops the line at its end point, leaving the arrowhead's shape to DessinerPointe.
QPen StyloFleche() {
    QPen stylo(Qt::black, 1);
    stylo.setCapStyle(Qt::FlatCap);
    return stylo;
}

// The triangle cap of an axis at its end b, in canvas pixels.
void DessinerPointe(CanvasGraphics& g, QPointF a, QPointF b) {
    const QTransform& t = g.Transformation();
    const QPointF pa = t.map(a), pb = t.map(b);
    const QLineF ligne(pa, pb);
    // Points that coincide give no direction and a division by zero below. This happens right
    // after a press, when all frame points are equal.
    if (ligne.length() <= 0) return;
    // u is the unit direction and n the same vector turned a quarter. For an axis going right and
    // ending at (50, 50), the tip is at (52, 50) and the base corners at (48, 52) and (48, 48).
    const QPointF u = (pb - pa) / ligne.length(), n(-u.y(), u.x());
    const QPointF pointe[3] = {pb + 2 * u, pb - 2 * u + 2 * n, pb - 2 * u - 2 * n};
    const int32_t jeton = g.Save();
    // The ends were already mapped to canvas pixels, so the triangle is filled without a transform
    // and keeps its size at every zoom. The saved state brings the caller's transform back.
    g.ResetTransform();
    g.FillPolygon(QBrush(Qt::black), pointe, 3, Qt::OddEvenFill);
    g.Restore(jeton);
}

// The white strokes are two pixels wide and come first; the thin black ones over them leave a pale
// edge, which keeps the marker readable on dark and light pictures.
void DessinerMarqueur(CanvasGraphics& g, const QRectF& cercle) {
    const QPointF c = cercle.center();
    const QPointF h1(c.x() - 10, c.y()), h2(c.x() + 10, c.y()), v1(c.x(), c.y() - 10), v2(c.x(), c.y() + 10);
    const QPen blanc(Qt::white, 2), noir(Qt::black, 1);
    QPainterPath rond;
    rond.addEllipse(cercle);
    g.DrawLine(blanc, UniteStylo::Pixel, h1, h2);
    g.DrawLine(blanc, UniteStylo::Pixel, v1, v2);
    g.DrawPath(blanc, UniteStylo::Pixel, rond);
    g.DrawLine(StyloFleche(), UniteStylo::Pixel, h1, h2);
    DessinerPointe(g, h1, h2);
    g.DrawLine(StyloFleche(), UniteStylo::Pixel, v1, v2);
    DessinerPointe(g, v1, v2);
    g.DrawPath(noir, UniteStylo::Pixel, rond);
}

} // namespace

void DessinerPoigneesGradient() {
    CanvasGraphics& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    const PlanPoignees plan = PlanPoigneesGradient();
    // A marker excludes everything else in the plan.
    if (plan.marqueur) {
        DessinerMarqueur(g, *plan.marqueur);
        return;
    }
    for (const auto& [debut, fin] : plan.axes) {
        g.DrawLine(StyloFleche(), UniteStylo::Pixel, debut, fin);
        DessinerPointe(g, debut, fin);
    }
    const QPen noir(Qt::black, 1);
    for (const QRectF& carre : plan.carres) g.DrawRectangle(noir, UniteStylo::Pixel, carre);
    // Filled last, so the zones cover the axes and squares beneath them.
    for (const PlanPoignees::Zone& zone : plan.zones) g.FillPath(QBrush(zone.couleur), zone.aire);
}

} // namespace mod_Mask

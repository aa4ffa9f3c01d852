/*
 * Turns a pointer drag or a panel edit into new Bezier points for three parametric shapes. Rounded
 * rectangles and ellipses copy their nodes into shared drag state on the first call and compute
 * each later call from that copy, so rounding and displacement do not pile up. Stars keep no copy:
 * their radii and directions are read back from the current nodes, changed, and laid out again
 * around the centre. Pointer positions come from mod_Declaration in screen pixels and are divided
 * by the zoom before they reach document coordinates.
 */
#include "document/mod_Transformation_Poignees.h"

#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/PointsNoeud.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Matrice.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_geometry.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles.h"

#include <QTransform>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace mod_Transformation {

namespace {

namespace d = mod_Declaration;

// The program's value of pi for the handle reshapers.
constexpr double PiProgramme = 3.14159265;
// The rounded rectangle code uses M_PI throughout, while stars and ellipses use the shorter
// PiProgramme; mixing them within one shape would shift its angles slightly.
constexpr double DeuxPi = 2 * M_PI;

using page_objects::ObjetAt;

double Distance(const PointF& a, const PointF& b) { return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y); }

// ---- Rounded rectangle corner handles ----

// Counter-clockwise from the x axis with y up, in [0, 2 pi).
double Reduire(double angle) {
    // fmod keeps the sign of its dividend, so a negative angle stays negative until a full turn is
    // added: -pi/2 becomes 3pi/2.
    double a = std::fmod(angle, DeuxPi);
    if (a < 0) a += DeuxPi;
    return a;
}

// The y difference is taken as ay - by because document y grows downward: from (0,0) to (0,-10)
// gives atan2(10, 0), that is pi/2 for straight up.
double Direction(double ax, double ay, double bx, double by) { return Reduire(std::atan2(ay - by, bx - ax)); }
double Direction(const PointF& a, const PointF& b) { return Direction(a.X, a.Y, b.X, b.Y); }

PointsNoeud CopieNoeud(const NoeudChemin& noeud) {
    return PointsNoeud{noeud.Debut(), noeud.Controle1(), noeud.Controle2(), noeud.Fin()};
}

const PointF& PointCopie(const PointsNoeud& copie, int k) {
    switch (k) {
    case 0: return copie.Debut;
    case 1: return copie.Controle1;
    case 2: return copie.Controle2;
    default: return copie.Fin;
    }
}

// One moved point: node, point 0 to 3, and its share of the displacement.
struct Deplacement {
    // Index into both the live nodes and the drag copy, which must hold eight entries.
    int noeud;
    int point;
    // Signed: 1 follows the displacement, -1 goes the opposite way, so the two ends of a side move
    // apart or together by equal amounts.
    double part;
};

// Controls of a straight side sit at its thirds. With the ends moving by 1 and -1, the points in
// between move by 1/3 and -1/3, which keeps the spacing even.
constexpr double Tiers = 1.0 / 3.0;

// The two sides that change are the top and bottom (handle 1) or the right
// and left (handle 4); their ends and the arc controls next to them follow.
constexpr Deplacement DeplacementsPoignee1[] = {
    {0, 0, 1}, {0, 1, Tiers},  {2, 2, Tiers}, {2, 3, 1},  {3, 0, 1},      {3, 1, Tiers},  {3, 2, -Tiers},
    {3, 3, -1}, {4, 0, -1},    {4, 1, -Tiers}, {6, 2, -Tiers}, {6, 3, -1}, {7, 0, -1},    {7, 1, -Tiers},
    {7, 2, Tiers}, {7, 3, 1},
};
// A point shared by two nodes appears twice with the same share, such as the end of node 0 and the
// start of node 1; unequal shares would break the outline open. Nodes 3 and 7 are absent because
// the extent is measured on them.
constexpr Deplacement DeplacementsPoignee4[] = {
    {0, 2, Tiers}, {0, 3, 1}, {1, 0, 1},  {1, 1, Tiers}, {1, 2, -Tiers}, {1, 3, -1},    {2, 0, -1},
    {2, 1, -Tiers}, {4, 2, -Tiers}, {4, 3, -1}, {5, 0, -1}, {5, 1, -Tiers}, {5, 2, Tiers}, {5, 3, 1},
    {6, 0, 1},  {6, 1, Tiers},
};

// Keeps the nodes and the side's direction at the start of a drag. The caller sets the flag
// afterwards, and it must be 0 again before another drag, or that drag would start from the old
// nodes.
void MemoriserRectangleArrondi(const ObjetDessin& objet, bool poignee4) {
    if (d::RectangleArrondiMemorise != 0) return;
    d::NoeudsOrigine.assign(8, PointsNoeud{});
    for (size_t k = 0; k < 8 && k < objet.Noeuds.size(); ++k) d::NoeudsOrigine[k] = CopieNoeud(objet.Noeuds[k]);
    if (poignee4 && objet.Noeuds.size() > 1)
        d::AngleRectangleArrondi =
            vb::CSng(Reduire(Direction(objet.Noeuds[1].Debut(), objet.Noeuds[1].Fin()) + M_PI / 2));
    else if (!poignee4 && objet.Noeuds.size() > 7)
        d::AngleRectangleArrondi = vb::CSng(Direction(objet.Noeuds[7].Debut(), objet.Noeuds[7].Fin()));
}

// Measures the pointer's travel along the side, limits it, then writes the moved points as copy
// plus share. The early returns leave deplacementX and deplacementY as the caller passed them.
void ModifierRectangleArrondi(int32_t index, bool poignee4, float& deplacementX, float& deplacementY) {
    ObjetDessin* objet = ObjetAt(index);
    if (!objet) return;
    MemoriserRectangleArrondi(*objet, poignee4);
    d::RectangleArrondiMemorise = vb::True;
    const auto& noeuds = objet->Noeuds;
    const auto& copie = d::NoeudsOrigine;
    if (noeuds.size() < 8 || copie.size() < 8) return;

    const double theta = Direction(d::SourisDepartX, d::SourisDepartY, d::SourisX, d::SourisY);
    double dist = 0;
    if (d::Zoom != 0)
        dist = std::hypot(double(d::SourisX) - d::SourisDepartX, double(d::SourisY) - d::SourisDepartY) / d::Zoom;
    if (poignee4 && d::SourisY == static_cast<float>(d::SourisDepartY)) return;

    // The full extent across the shape, measured between points the chosen table does not move, so
    // it stays constant during the drag although it is read from the live nodes.
    const float etendue = vb::CSng(poignee4 ? Distance(noeuds[3].Debut(), noeuds[7].Fin())
                                            : Distance(noeuds[1].Debut(), noeuds[5].Fin()));
    const PointsNoeud& cote = copie[poignee4 ? 1 : 3];
    const float depart = vb::CSng(Distance(cote.Debut, cote.Fin));
    // g points the way that lengthens the side at the dragged handle. For handle 4 the stored
    // angle is already a quarter turn past node 1, and the second quarter turn makes g the reverse
    // of node 1.
    const double g = poignee4 ? d::AngleRectangleArrondi + M_PI / 2 : d::AngleRectangleArrondi;
    // Positive when the pointer moves in the lengthening direction, negative when it shortens the
    // side.
    const double c = std::cos(theta - g);
    // Near the ends the sides snap: radius 0, or no straight part.
    if (c > 0 && depart + 2 * dist > etendue - 10)
        dist = (etendue - depart) / 2.0;
    else if (c < 0 && depart - 2 * dist < 10)
        dist = depart / 2.0;
    // Both ends move, hence the factor 2 in the tests above. With a side of 60, an extent of 100
    // and a travel of 16 straight along g, 60 + 32 passes 90, so dist becomes 20 and the side
    // reaches 100.
    const double p = dist * c;
    const float dx = vb::CSng(p * std::cos(g));
    // Negated because g is measured with y up while document y grows downward.
    const float dy = vb::CSng(-p * std::sin(g));
    deplacementX = dx;
    deplacementY = dy;

    for (const Deplacement& m : poignee4 ? std::span<const Deplacement>(DeplacementsPoignee4)
                                         : std::span<const Deplacement>(DeplacementsPoignee1)) {
        // Reading from the copy, not the live node, makes the result depend only on the present
        // pointer position.
        const PointF& origine = PointCopie(copie[m.noeud], m.point);
        objet->Noeuds[m.noeud].Points[m.point] = PointF{vb::CSng(origine.X + m.part * dx),
                                                        vb::CSng(origine.Y + m.part * dy)};
    }
    // The dragged handle's square follows the moved point.
    const int k = poignee4 ? 3 : 0;
    const PointF& centre = objet->Noeuds[0].Points[k];
    const float t = mod_CreerPathRegionBorder::TaillePoignee(d::Zoom);
    objet->Noeuds[0].RegionsPoignees[k] =
        std::make_shared<qb::GdipRegion>(QRectF(centre.X - t / 2, centre.Y - t / 2, t, t));
}

// ---- Stars ----

std::optional<double> ValeurBranches() {
    bool ok = false;
    const double v = frm_Controles::spinEtoile1.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Direction d of p about c, with p = c + |p - c| (sin d, cos d).
double DirectionEtoile(const PointF& p, const PointF& c) {
    // In this convention 0 points down the page, pi/2 right and pi up. The half turn added below
    // separates a point above the centre from the one opposite it.
    double a = mGDIPlus::CalculerAngle(double(p.X) - c.X, double(p.Y) - c.Y) - PiProgramme / 2;
    if (p.Y < c.Y || (p.Y == c.Y && p.X > c.X)) a += PiProgramme;
    return a;
}

PointF PointerDocument(double x, double y) {
    // Undoes the view's scale and offset: at zoom 2 with an offset of 100, pixel 300 becomes 150 -
    // 50 = 100. The zoom must not be 0; the caller tests it first.
    return PointF{vb::CSng(x / d::Zoom - d::DecalageX / d::Zoom), vb::CSng(y / d::Zoom - d::DecalageY / d::Zoom)};
}

struct DispositionEtoile {
    float a0 = 0, a1 = 0; // directions of vertex 0 and vertex 1
    float r0 = 0, r1 = 0; // outer and inner radius
};

// Even nodes run from a tip to the next inner vertex, odd ones from there to the next tip. The
// controls are turned by alpha and drawn in by q; with alpha 0 and q 1 they fall on the vertices
// and the edges are straight.
void DisposerEtoile(ObjetDessin& objet, int n, const DispositionEtoile& v, double alpha, double q) {
    const PointF c = objet.CentreEtoile;
    auto sur = [&](double angle, double r) {
        return PointF{vb::CSng(c.X + r * std::sin(angle)), vb::CSng(c.Y + r * std::cos(angle))};
    };
    // Half the angle between two tips: for 5 branches 36 degrees, so node 2 starts 72 degrees
    // after node 0.
    const double pas = PiProgramme / n;
    for (int i = 0; i < 2 * n && i < static_cast<int>(objet.Noeuds.size()); ++i) {
        auto& pts = objet.Noeuds[static_cast<size_t>(i)].Points;
        if (i % 2 == 0) {
            pts = {sur(v.a0 + i * pas, v.r0), sur(v.a0 + i * pas + alpha, q * v.r0),
                   sur(v.a1 + i * pas - alpha, q * v.r1), sur(v.a1 + i * pas, v.r1)};
        } else {
            // v.a1 already includes the first inner vertex's offset, so odd nodes count from i -
            // 1; the end at i + 1 is exactly where the next even node starts.
            pts = {sur(v.a1 + (i - 1) * pas, v.r1), sur(v.a1 + (i - 1) * pas + alpha, q * v.r1),
                   sur(v.a0 + (i + 1) * pas - alpha, q * v.r0), sur(v.a0 + (i + 1) * pas, v.r0)};
        }
    }
}

// Drops regions and segment paths that describe the old vertex positions.
void LibererPoigneesNoeuds(ObjetDessin& objet) {
    for (NoeudChemin& noeud : objet.Noeuds) {
        for (int k = 0; k < 3; ++k) noeud.RegionsPoignees[k].reset();
        noeud.CheminSegment.reset();
    }
}

// ---- Ellipses ----

// Direction of (dx, dy) with y up, turned into a GDI+ rotation that brings
// the vector onto the x axis; 0 for a level vector.
double DirectionEllipse(double dx, double dy) {
    double a = mGDIPlus::CalculerAngle(dx, dy);
    if (dy > 0) a += PiProgramme;
    return a;
}

} // namespace

void ModifierRectangleArrondi1(int32_t index, float& deplacementX, float& deplacementY) {
    ModifierRectangleArrondi(index, false, deplacementX, deplacementY);
}

void ModifierRectangleArrondi4(int32_t index, float& deplacementX, float& deplacementY) {
    ModifierRectangleArrondi(index, true, deplacementX, deplacementY);
}

// Reads the radii and directions from nodes 0 and 1, changes them if this is a drag, then rewrites
// the star from those few values. Any irregularity in the other nodes is therefore lost.
void ModifierEtoile(int32_t index, int32_t noeud, bool regenerer, bool garderForme) {
    const auto valeur = ValeurBranches();
    if (!valeur || *valeur == 0) return;
    ObjetDessin* objet = ObjetAt(index);
    if (!objet || objet->Noeuds.size() < 2) return;
    const bool glisser = !regenerer && !garderForme;
    if (glisser && noeud != 0 && noeud != 1) return; // only the first tip and inner vertex are handles
    const int16_t nouveau = vb::CInt(*valeur);
    // A fraction such as 0.3 passes the zero test above yet gives no branch, and a negative count
    // cannot size a list. The upper limit of 16383 keeps twice the count within an int16_t.
    if (regenerer && (nouveau < 1 || nouveau > std::numeric_limits<int16_t>::max() / 2)) return;

    const double alpha = objet->TorsionEtoile;
    // The curvature is a percentage: 0 gives 1 and leaves the control radius alone, 25 gives 0.75.
    const double q = 1 - objet->CourbureEtoile / 100.0;
    const PointF c = objet->CentreEtoile;
    const int n = vb::CInt(objet->Noeuds.size() / 2.0);
    // Both radii are taken before the node list can be replaced below, since a regenerated star
    // keeps them.
    const float rayon0 = vb::CSng(Distance(objet->Noeuds[0].Debut(), c));
    const float rayon1 = vb::CSng(Distance(objet->Noeuds[1].Debut(), c));

    DispositionEtoile v{vb::CSng(DirectionEtoile(objet->Noeuds[0].Debut(), c)),
                        vb::CSng(DirectionEtoile(objet->Noeuds[1].Debut(), c)), rayon0, rayon1};
    if (glisser && d::Zoom != 0) {
        const PointF p = PointerDocument(d::SourisX, d::SourisY);
        const PointF avant = PointerDocument(d::SourisPixelX, d::SourisPixelY);
        // The angle swept about the centre between the two pointer positions. A jump of a full
        // turn does no harm, because the directions are used only through sine and cosine.
        const double balayage = DirectionEtoile(p, c) - DirectionEtoile(avant, c);
        if (noeud == 0) {
            objet->Noeuds[0].Debut() = p;
            v.a0 = vb::CSng(DirectionEtoile(p, c));
            v.a1 = vb::CSng(v.a1 + balayage);
            v.r0 = vb::CSng(Distance(p, c));
        } else {
            // Only the inner direction and radius change, so the tips stay put and the star can
            // become skewed.
            objet->Noeuds[1].Debut() = p;
            v.a1 = vb::CSng(DirectionEtoile(p, c));
            v.r1 = vb::CSng(Distance(p, c));
        }
    }
    LibererPoigneesNoeuds(*objet);
    if (regenerer) {
        objet->Noeuds.assign(static_cast<size_t>(2 * nouveau), NoeudChemin{});
        objet->NbBranches = nouveau;
        // The new nodes are blank, so the start of the figure has to be marked again.
        objet->Noeuds[0].DebutFigure = vb::True;
        // Tips start at direction 0 and inner vertices at pi / n, midway between neighbouring
        // tips.
        DisposerEtoile(*objet, nouveau, {0, vb::CSng(PiProgramme / nouveau), rayon0, rayon1}, alpha, q);
    } else if (n > 0) {
        DisposerEtoile(*objet, n, v, alpha, q);
    }
    mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(index));
    mod_CreerPathRegionBorder::CreerRegion();
}

// Copies the drag-start ellipse, turns it so that its axes lie on x and y, scales one of them,
// turns it back and recentres it, then reads the nodes from the resulting path.
void ModifierEllipse(int32_t index, int32_t k) {
    ObjetDessin* objet = ObjetAt(index);
    if (!objet) return;
    // Only the first call of a drag stores the nodes and bounds; they give the half axes and the
    // fixed centre for the calls that follow.
    if (d::DeformationEllipseEnCours == 0) {
        d::NoeudsOrigine.assign(4, PointsNoeud{});
        for (size_t j = 0; j < 4 && j < objet->Noeuds.size(); ++j) d::NoeudsOrigine[j] = CopieNoeud(objet->Noeuds[j]);
        if (objet->Chemin2) {
            const QRectF b = objet->Chemin2->GetBounds();
            d::CadreEllipseOrigine = RectangleF{vb::CSng(b.x()), vb::CSng(b.y()), vb::CSng(b.width()),
                                                vb::CSng(b.height())};
        }
    }
    d::DeformationEllipseEnCours = vb::True;

    // The outline becomes a copy of the ellipse as the drag began.
    objet->Chemin.reset();
    if (!objet->Chemin2) return;
    // A fresh copy on each call leaves Chemin2 untouched and keeps successive stretches from
    // multiplying.
    objet->Chemin = std::make_shared<qb::GdipPath>(*objet->Chemin2);
    qb::GdipPath& chemin = *objet->Chemin;
    const auto& p = chemin.Points();
    if (p.empty()) return;
    auto point = [&](size_t i) { return i < p.size() ? p[i] : QPointF(); };

    double theta = 0;
    if (k == 0 || k == 2)
        theta = DirectionEllipse(point(0).x() - point(6).x(), point(0).y() - point(6).y());
    else if (k == 1 || k == 3)
        theta = DirectionEllipse(point(9).x() - point(3).x(), point(9).y() - point(3).y());
    float angle = vb::CSng(theta);

    // Taken from the pointer back to the mouse-down point, so an outward pull on handle 0 projects
    // as negative and the scale 1 - depX / a grows.
    const double dx = double(d::SourisDepartX) - d::SourisX;
    const double dy = double(d::SourisDepartY) - d::SourisY;
    double phi = DirectionEllipse(dx, dy);
    // DirectionEllipse gives 0 for a level vector whichever way it points; a pull to the right
    // makes this one point left, which needs the half turn.
    if (d::SourisY == static_cast<float>(d::SourisDepartY) && d::SourisX > static_cast<float>(d::SourisDepartX))
        phi += PiProgramme;
    const double longueur = d::Zoom != 0 ? std::hypot(dx, dy) / d::Zoom : 0;
    const float proj = vb::CSng(longueur * std::cos(phi - theta));

    float depX = proj, depY = proj;
    // The signs make an outward pull enlarge the ellipse at each of the four handles. Handles 1
    // and 3 add a quarter turn so that their axis lands on y, where depY applies.
    switch (k) {
    case 0: depY = 0; break;
    case 1: depX = 0; depY = -proj; angle = vb::CSng(angle + PiProgramme / 2); break;
    case 2: depX = -proj; depY = 0; break;
    case 3: depX = 0; angle = vb::CSng(angle + PiProgramme / 2); break;
    default: break;
    }
    const auto& o = d::NoeudsOrigine;
    // Half axes at the start of the drag. With a = 50 and an outward pull of 10 on handle 0, the
    // factor is 1 + 10/50 = 1.2: the axis goes from 100 to 120, 10 at each end.
    const float a = o.size() > 2 ? vb::CSng(Distance(o[0].Debut, o[2].Debut) / 2) : 0;
    const float b = o.size() > 3 ? vb::CSng(Distance(o[1].Debut, o[3].Debut) / 2) : 0;
    const RectangleF& cadre = d::CadreEllipseOrigine;

    // Turn the axes onto x and y, scale, turn back.
    QTransform tourner;
    mod_Matrice::TournerMatriceCadre(tourner, angle, cadre.Gauche, cadre.Haut, cadre.Largeur, cadre.Hauteur);
    // A zero axis cannot be scaled: the ellipse stays as the drag began.
    if (a != 0 && b != 0) qb::ScaleMatrix(tourner, 1 - depX / a, 1 - depY / b, qb::MatrixOrder::Append);
    chemin.Transform(tourner);
    QTransform retour;
    mod_Matrice::TournerMatriceCadre(retour, -angle, cadre.Gauche, cadre.Haut, cadre.Largeur, cadre.Hauteur);
    chemin.Transform(retour);
    // Back onto the centre of the drag-start bounds.
    const QRectF bornes = chemin.GetBounds();
    // Scaling works about the coordinate origin and so shifts the shape. Original bounds at 100
    // with width 100 and new ones at 130 with width 120 give -30 - 10 = -40, which puts the centre
    // back at 150.
    QTransform recentrer;
    qb::TranslateMatrix(recentrer, (cadre.Gauche - bornes.x()) + (cadre.Largeur - bornes.width()) / 2,
                        (cadre.Haut - bornes.y()) + (cadre.Hauteur - bornes.height()) / 2, qb::MatrixOrder::Append);
    chemin.Transform(recentrer);

    const auto& q = chemin.Points();
    for (size_t j = 0; j < 4 && j < objet->Noeuds.size(); ++j)
        for (size_t m = 0; m < 4; ++m) {
            // Consecutive segments share a point: node 0 takes points 0 to 3, node 1 takes 3 to 6,
            // and node 3 ends at point 12.
            const size_t i = 3 * j + m;
            if (i < q.size()) objet->Noeuds[j].Points[m] = PointF{vb::CSng(q[i].x()), vb::CSng(q[i].y())};
        }
}

} // namespace mod_Transformation

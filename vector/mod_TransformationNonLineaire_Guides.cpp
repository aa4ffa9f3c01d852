// The envelope's measures, its two guide objects and the ring's handles.
#include "vector/mod_TransformationNonLineaire.h"

#include "core/mGDIPlus.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_slots.h"
#include "document/page_objects.h"
#include "document/state_transformation.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"

#include <QBrush>
#include <QColor>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <memory>

namespace mod_TransformationNonLineaire {
namespace {

namespace D = mod_Declaration;

constexpr double kPi = 3.14159265358979;
constexpr uint8_t SansRemplissage = 7;
// Object indexes are 16-bit in the stored files.
constexpr size_t kObjetsMax = 32768;

// --- Bounds -------------------------------------------------------------------

struct RectEntier {
    int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
    // A default rectangle, all zeros, counts as empty; that is how an object without a path adds
    // nothing to a union.
    bool Vide() const { return Droite <= Gauche || Bas <= Haut; }
};

// The smallest rectangle holding both; an empty one adds nothing.
RectEntier Union(const RectEntier& a, const RectEntier& b) {
    if (a.Vide()) return b;
    if (b.Vide()) return a;
    return {std::min(a.Gauche, b.Gauche), std::min(a.Haut, b.Haut), std::max(a.Droite, b.Droite),
            std::max(a.Bas, b.Bas)};
}

int32_t Arrondi(double v) { return static_cast<int32_t>(vb::RoundHalfEven(v)); }

// The object's outline bounds, sides raised to 1, as whole units.
RectEntier BornesObjet(const ObjetDessin& objet) {
    if (!objet.Chemin) return {};
    const QRectF r = qb::GdipRegion(*objet.Chemin).GetBounds();
    const double w = std::max(r.width(), 1.0), h = std::max(r.height(), 1.0);
    // The far edges are rounded after the side is added, so the whole-unit side can differ from
    // the real one. With x 10.5 and width 3, the edges 10.5 and 13.5 become 10 and 14. With x 1.5
    // and width 1, both 1.5 and 2.5 become 2 and the side is 0, which CalculerBornesObjets raises
    // to 1.
    return {Arrondi(r.x()), Arrondi(r.y()), Arrondi(r.x() + w), Arrondi(r.y() + h)};
}

// --- Guide measure --------------------------------------------------------------

void Mesurer(int32_t index, std::vector<PointLongueur>& table) {
    const ObjetDessin* guide = page_objects::ObjetDeLaPage(index);
    if (!guide || !guide->Chemin) return;
    // Flattened on a copy, so the guide on the page keeps its curves.
    qb::GdipPath copie = *guide->Chemin;
    copie.Flatten(1.0f);
    const int32_t n = copie.PointCount();
    if (n == 0) return;
    std::vector<TW_PathPoint> points(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const QPointF& p = copie.Points()[static_cast<size_t>(k)];
        points[static_cast<size_t>(k)] = {static_cast<float>(p.x()), static_cast<float>(p.y())};
    }
    table.assign(static_cast<size_t>(n), PointLongueur{});
    // The last argument is the highest index of both arrays, not their size.
    NL_PathLength(points.data(), table.data(), n - 1);
}

// --- Guide objects --------------------------------------------------------------

// A new guide object holding the nodes, in the last free slot or a new one;
// 0 when the page has no room left.
int32_t PoserGuide(std::vector<NoeudChemin> noeuds) {
    auto& objets = D::Objets;
    // The same test as in AjouterGuides, which must agree on when a slot is reused. A page at the
    // limit can still take a guide if its last slot is free.
    const bool libre = objets.size() > 1 && objets.back().Utilise == 0;
    if (!libre && objets.size() >= kObjetsMax) return 0;
    const int32_t n = object_slots::PrendreEmplacement(objets);
    // Bound only once the slot is taken, since growing the vector would invalidate an earlier
    // reference.
    ObjetDessin& o = objets[static_cast<size_t>(n)];
    o.Noeuds = std::move(noeuds);
    o.MatriceTexture = std::make_shared<QTransform>();
    o.ElementsMatriceTexture = qb::MatrixElements(*o.MatriceTexture);
    o.Matrice = std::make_shared<QTransform>();
    o.ElementsMatrice = qb::MatrixElements(*o.Matrice);
    o.TypeObjet = 1;
    o.Utilise = vb::True;
    o.Ferme = vb::False;
    o.AvecBordure = vb::True;
    o.Opacite = 255;
    mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(n));
    mod_CreerPathRegionBorder::CreerRegion();
    o.EpaisseurBordure = 2.0f;
    o.TypeRemplissage = SansRemplissage;
    o.CouleursRemplissage[0] = o.CouleursRemplissage[6] = static_cast<int32_t>(mGDIPlus::ComposerARGB(0, 0, 0, 0));
    // Colours are kept as signed 32-bit values, so opaque red, FFFF0000 in hexadecimal, is stored
    // as -65536.
    o.CouleurBordure = static_cast<int32_t>(mGDIPlus::ComposerARGB(255, 255, 0, 0));
    o.Brosse = std::make_shared<QBrush>(QColor::fromRgba(static_cast<uint32_t>(o.CouleursRemplissage[0])));
    o.Rang = static_cast<int16_t>(n);
    o.Visible = vb::True;
    o.Verrouille = vb::False;
    return n;
}

// One straight cubic segment from a to b, control points at the quarters.
void GuideDroit(PointF a, PointF b) {
    NoeudChemin noeud;
    noeud.Points[0] = a;
    // Both control points lie on the segment, so the guide stays straight until one is moved: from
    // 0 to 100 they stand at 25 and 75.
    noeud.Points[1] = {(3 * a.X + b.X) / 4, (3 * a.Y + b.Y) / 4};
    noeud.Points[2] = {(3 * b.X + a.X) / 4, (3 * b.Y + a.Y) / 4};
    noeud.Points[3] = b;
    PoserGuide({noeud});
}

// The arc of the ellipse inscribed in (x, y, w, h) as one node per Bezier
// segment; nothing appended for an arc without points.
void GuideArc(float x, float y, float w, float h) {
    qb::GdipPath arc;
    // The ring's angles run counter-clockwise while AddArc runs clockwise on screen, hence 360
    // minus the start. With 260 and 280, the arc starts at 100, just left of the bottom, and
    // sweeps 340 over the left, the top and the right to 440, that is 80. A gap of 20 degrees
    // stays open at the bottom.
    arc.AddArc(x, y, w, h, 360 - D::AngleDebut, BalayageArc(D::AngleDebut, D::AngleFin));
    const auto& p = arc.Points();
    if (p.empty()) return;
    const auto F = [](const QPointF& q) { return PointF{static_cast<float>(q.x()), static_cast<float>(q.y())}; };
    std::vector<NoeudChemin> noeuds;
    // Neighbouring segments share an end point, hence the step of 3: 13 points give nodes starting
    // at 0, 3, 6 and 9.
    for (size_t k = 0; k + 3 < p.size(); k += 3) {
        NoeudChemin noeud;
        for (size_t c = 0; c < 4; ++c) noeud.Points[c] = F(p[k + c]);
        noeuds.push_back(noeud);
    }
    PoserGuide(std::move(noeuds));
}

// --- Ring handles --------------------------------------------------------------

void PlacerPoignee(PoigneeTNL& poignee, PointF centre, float s) {
    poignee.X = centre.X;
    poignee.Y = centre.Y;
    poignee.Region = std::make_shared<qb::GdipRegion>(QRectF(centre.X - s / 2, centre.Y - s / 2, s, s));
}

float Radians(float degres) { return static_cast<float>(degres * kPi / 180); }

void BornerEcart() {
    float& t = D::EcartArcs;
    // The lower limit comes first, so a diameter below 20 wins: a thickness of 5 with a height of
    // 12 goes to 20, then to 12.
    if (t < 20) t = 20;
    if (t > D::HauteurEllipse) t = D::HauteurEllipse;
    if (t > D::LargeurEllipse) t = D::LargeurEllipse;
}

float EcartDePoignee(float y) {
    // The inverse of the thickness handle's place in CreerRegionsPoignees. With centre 400, height
    // 600 and thickness 200 the handle stands at 400 - 200 + 10 = 210, and 600 - 2 * (400 - 200)
    // gives 200 back.
    return static_cast<float>(D::HauteurEllipse - 2.0 * (D::CentreEnveloppeY - (double(y) - 10)));
}

} // namespace

RectBornes CalculerBornesObjets() {
    RectEntier r;
    bool trouve = false;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        const ObjetDessin& o = D::Objets[i];
        const bool participe = vb::IsTrue(o.Selectionne) || static_cast<int32_t>(i) == D::ObjetCourant;
        if (!participe || vb::IsTrue(o.Verrouille)) continue;
        const RectEntier b = BornesObjet(o);
        r = trouve ? Union(r, b) : b;
        trouve = true;
    }
    if (!trouve) return {};
    RectBornes bornes{float(r.Gauche), float(r.Haut), float(r.Droite - r.Gauche), float(r.Bas - r.Haut)};
    if (bornes.Largeur == 0) bornes.Largeur = 1;
    if (bornes.Hauteur == 0) bornes.Hauteur = 1;
    return bornes;
}

int32_t IndexGuideA() { return page_objects::IndexDeIdentite(IdentiteGuideA); }
int32_t IndexGuideB() { return page_objects::IndexDeIdentite(IdentiteGuideB); }

void MesurerGuideA() { Mesurer(IndexGuideA(), LongueursGuideA); }
void MesurerGuideB() { Mesurer(IndexGuideB(), LongueursGuideB); }

void CreerGuideHaut() {
    const RectBornes& b = BornesObjets;
    GuideDroit({b.X, b.Y}, {b.X + b.Largeur, b.Y});
}

void CreerGuideBas() {
    const RectBornes& b = BornesObjets;
    GuideDroit({b.X, b.Y + b.Hauteur}, {b.X + b.Largeur, b.Y + b.Hauteur});
}

void CreerGuideGauche() {
    const RectBornes& b = BornesObjets;
    GuideDroit({b.X, b.Y}, {b.X, b.Y + b.Hauteur});
}

void CreerGuideDroite() {
    const RectBornes& b = BornesObjets;
    GuideDroit({b.X + b.Largeur, b.Y}, {b.X + b.Largeur, b.Y + b.Hauteur});
}

float BalayageArc(float angleDebut, float angleFin) {
    // From 260 to 280 gives 340. From 280 to 260 gives 380, brought back to 20. Equal angles give
    // 360, the whole ellipse.
    float s = 360 - (angleFin - angleDebut);
    if (s < 0) s += 360;
    if (s > 360) s -= 360;
    return s;
}

void CreerGuideArcExterieur() {
    const float w = D::LargeurEllipse, h = D::HauteurEllipse;
    GuideArc(D::PageGauche + (D::PageLargeur - w) / 2, D::PageHaut + (D::PageHauteur - h) / 2, w, h);
}

void CreerGuideArcInterieur() {
    // EcartArcs is taken off the diameters, so the gap between the arcs is half of it: diameters
    // 600 and 400 leave 100 on each side.
    float w = D::LargeurEllipse - D::EcartArcs, h = D::HauteurEllipse - D::EcartArcs;
    const float x = D::PageGauche + (D::PageLargeur - w) / 2, y = D::PageHaut + (D::PageHauteur - h) / 2;
    // Applies to negative sides too, so that the ellipse keeps a positive size when the thickness
    // reaches a diameter.
    if (w < 1) w = 0.1f;
    if (h < 1) h = 0.1f;
    GuideArc(x, y, w, h);
}

void ValeursDepartAnneau() {
    D::CentreEnveloppeX = D::PageGauche + D::PageLargeur / 2.0f;
    D::CentreEnveloppeY = D::PageHaut + D::PageHauteur / 2.0f;
    const int32_t cote = vb::IsTrue(D::OrientationPage) ? D::PageLargeur : D::PageHauteur;
    // A page side below 40 would give no ring at all, and the middle line
    // divides by the diameters.
    D::LargeurEllipse = D::HauteurEllipse = std::max(1.0f, cote - 2.0f * 20);
    D::EcartArcs = 200;
    D::AngleDebut = 260;
    D::AngleFin = 280;
}

PointF CalculerPointArc(float theta) {
    const double W = D::LargeurEllipse, H = D::HauteurEllipse;
    const bool large = W > H;
    const float a = static_cast<float>((large ? W : H) / 2), b = static_cast<float>((large ? H : W) / 2);
    // The radius formula below measures its angle from the longer axis. When that axis is vertical
    // the direction is turned by a quarter; only the squared cosine is used, so the sense of the
    // turn does not matter.
    const double phi = large ? double(theta) : theta + kPi / 2;
    const float e = static_cast<float>(std::sqrt(double(a) * a - double(b) * b) / a);
    const double c = std::cos(phi);
    // Polar radius of the outer ellipse about its centre, less a quarter of the thickness to reach
    // the middle line. With width 400, height 600, thickness 200 and theta 0, the cosine is 0 and
    // the radius is 200 - 50 = 150, midway between the inner 100 and the outer 200.
    const float r = static_cast<float>(std::sqrt(double(b) * b / (1 - double(e) * e * c * c)) - D::EcartArcs / 4.0);
    return {static_cast<float>(D::CentreEnveloppeX + double(r) * std::cos(theta)),
            static_cast<float>(D::CentreEnveloppeY - double(r) * std::sin(theta))};
}

PointF ProjeterPoigneeArc(float x, float y) {
    const double dx = double(x) - D::CentreEnveloppeX, dy = double(y) - D::CentreEnveloppeY;
    float theta = static_cast<float>(mGDIPlus::CalculerAngle(dx, dy));
    // A pointer above the centre, or level with it on the right, gets a half turn more than one
    // below or on the left. Its distance from the centre plays no part in the result.
    if (D::CentreEnveloppeY > y || (D::CentreEnveloppeY == y && x > D::CentreEnveloppeX)) theta += float(kPi);
    theta += float(kPi);
    // The strict comparison leaves exactly one full turn as it is.
    if (theta > float(2 * kPi)) theta -= float(2 * kPi);
    if (theta < 0) theta += float(2 * kPi);
    D::AngleDeplacementArc = theta;
    return CalculerPointArc(theta);
}

void CreerRegionsPoignees() {
    const float s = mod_CreerPathRegionBorder::TaillePoignee(D::Zoom);
    const float cx = D::CentreEnveloppeX, cy = D::CentreEnveloppeY;
    // The thickness handle sits 10 below the top of the inner arc and the height handle 10 above
    // the top of the outer one. NouvellesValeursAnneau undoes these same offsets, so both places
    // must change together.
    PlacerPoignee(D::PoigneeTNLCentre, {cx, cy - (D::HauteurEllipse - D::EcartArcs) / 2 + 10}, s);
    PlacerPoignee(D::PoigneeTNLAxe, {cx, cy - D::HauteurEllipse / 2 - 10}, s);
    PlacerPoignee(D::PoigneeTNLAngle1, CalculerPointArc(Radians(D::AngleDebut)), s);
    PlacerPoignee(D::PoigneeTNLAngle2, CalculerPointArc(Radians(D::AngleFin)), s);
    D::PoigneesTNLConstruites = vb::True;
}

float AngleDepose(float x, float y) {
    const double dx = double(x) - D::CentreEnveloppeX, dy = double(y) - D::CentreEnveloppeY;
    double a = static_cast<float>(mGDIPlus::CalculerAngle(dx, dy));
    if (D::CentreEnveloppeY > y || (D::CentreEnveloppeY == y && D::CentreEnveloppeX < x)) a += kPi;
    // Same half-turn rule as ProjeterPoigneeArc, in degrees: 450 becomes 90, while 360 stays 360.
    double degres = a * 180 / kPi + 180;
    if (degres > 360) degres -= 360;
    return static_cast<float>(degres);
}

void NouvellesValeursAnneau() {
    if (vb::IsTrue(D::PoigneeTNLAngle1.Survol)) {
        D::AngleDebut = AngleDepose(D::PoigneeTNLAngle1.X, D::PoigneeTNLAngle1.Y);
    } else if (vb::IsTrue(D::PoigneeTNLAngle2.Survol)) {
        D::AngleFin = AngleDepose(D::PoigneeTNLAngle2.X, D::PoigneeTNLAngle2.Y);
    } else if (vb::IsTrue(D::PoigneeTNLCentre.Survol)) {
        D::EcartArcs = EcartDePoignee(D::PoigneeTNLCentre.Y);
        BornerEcart();
    } else if (vb::IsTrue(D::PoigneeTNLAxe.Survol)) {
        // With centre 400, a height handle dropped at 40 gives 2 * (400 - 40 - 10) = 700. The
        // floor of 1 below matters because CalculerPointArc divides by the longer half-diameter.
        const double h = 2.0 * (D::CentreEnveloppeY - double(D::PoigneeTNLAxe.Y) - 10);
        D::HauteurEllipse = static_cast<float>(std::max(h, 1.0));
        // The thickness handle has not moved, so the thickness is worked out again from its place
        // and the top of the inner arc stays put. If the height goes from 600 to 700 with that
        // handle at 210, the thickness goes from 200 to 300 and the inner height remains 400,
        // unless BornerEcart then limits it.
        D::EcartArcs = EcartDePoignee(D::PoigneeTNLCentre.Y);
        BornerEcart();
    }
}

} // namespace mod_TransformationNonLineaire

/*
 * Does the shared arithmetic of a drag step. A caller turns the pointer move into a document step
 * with Pas, moves points with Deplacer or DeplacerPondere, and folds the opposite handle with
 * Rabattre, which takes its direction from AngleDirection. A SuiviRegions has to be built before
 * the points move and its Suivre called after, because the regions are shifted by the difference;
 * RafraichirContour then closes the step. Zoom, pointer position and objects are read from the
 * shared state in mod_Declaration.
 */
#include "canvas/drag/drag_geometry.h"

#include "canvas/input/hit_tests.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "platform/gdip_region.h"
#include "text/mod_Texte.h"
#include "vector/mod_Path.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace D = mod_Declaration;

namespace drag_geometry {

// With SourisPixelX at 100, x at 130 and a zoom of 2, dX is 15. The stored position is only read
// here, so a second call for the same event gives the same step again. Zoom must not be 0.
void Pas(float x, float y, float& dX, float& dY) {
    dX = static_cast<float>((static_cast<double>(x) - static_cast<double>(D::SourisPixelX)) / static_cast<double>(D::Zoom));
    dY = static_cast<float>((static_cast<double>(y) - static_cast<double>(D::SourisPixelY)) / static_cast<double>(D::Zoom));
}

float AngleDirection(const PointF& p, const PointF& c, bool surAncreMoinsX) {
    const double a = static_cast<double>(p.X) - static_cast<double>(c.X);
    const double b = static_cast<double>(p.Y) - static_cast<double>(c.Y);
    float angle = static_cast<float>(mGDIPlus::CalculerAngle(a, b) + QuartTour);
    // The arctangent reaches one half-plane; the half turn covers the other.
    // Level with the anchor the arctangent has no sign to give, so the side
    // of p decides, and the tangent is never folded onto the moved point.
    bool demiTour;
    if (p.Y != c.Y)
        demiTour = p.Y < c.Y;
    else if (p.X != c.X)
        demiTour = p.X > c.X;
    else
        demiTour = surAncreMoinsX;
    if (demiTour) angle = static_cast<float>(static_cast<double>(angle) + static_cast<double>(DemiTour));
    return angle;
}

void Rabattre(PointF& f, const PointF& c, const PointF& d, bool surAncreMoinsX) {
    const double ex = static_cast<double>(c.X) - static_cast<double>(f.X);
    const double ey = static_cast<double>(c.Y) - static_cast<double>(f.Y);
    // The length is taken before f is overwritten. With c at (100, 100), f at (100, 130) and d at
    // (110, 100), the length is 30 and f lands at about (70, 100).
    const float longueur = static_cast<float>(std::sqrt(ey * ey + ex * ex));
    const float angle = AngleDirection(d, c, surAncreMoinsX);
    f.X = static_cast<float>(static_cast<double>(c.X) + static_cast<double>(longueur) * std::sin(static_cast<double>(angle)));
    f.Y = static_cast<float>(static_cast<double>(c.Y) + static_cast<double>(longueur) * std::cos(static_cast<double>(angle)));
}

void Deplacer(PointF& p, float dX, float dY) {
    p.X = dX + p.X;
    p.Y = dY + p.Y;
}

void DeplacerPondere(PointF& p, double w, float dX, float dY) {
    p.X = static_cast<float>(static_cast<double>(p.X) + w * static_cast<double>(dX));
    p.Y = static_cast<float>(static_cast<double>(p.Y) + w * static_cast<double>(dY));
}

bool NoeudValide(const ObjetDessin& objet, int32_t k) {
    return k >= 0 && static_cast<size_t>(k) < objet.Noeuds.size();
}

int32_t DernierNoeud(const ObjetDessin& objet) { return static_cast<int32_t>(objet.Noeuds.size()) - 1; }

// An index out of range answers false, so callers may ask about node j + 1 without a test of their
// own. Node 0 is judged by its flag alone.
bool DebutFigure(const ObjetDessin& objet, int32_t k) {
    return NoeudValide(objet, k) && objet.Noeuds[static_cast<size_t>(k)].DebutFigure != 0;
}

int32_t PremierNoeudFigure(int32_t i, int32_t k) {
    // A negative k comes back unchanged, so callers test the result with NoeudValide before they
    // index with it.
    if (k <= 0) return k;
    if (i >= 1 && static_cast<size_t>(i) < D::Objets.size() && DebutFigure(D::Objets[static_cast<size_t>(i)], k)) return k;
    return mod_Path::IndexPointPrecedent(static_cast<int16_t>(i), static_cast<int16_t>(k));
}

SuiviRegions::SuiviRegions(const ObjetDessin& objet) {
    avant_.reserve(objet.Noeuds.size());
    for (const NoeudChemin& noeud : objet.Noeuds) avant_.push_back(noeud.Points);
}

void SuiviRegions::Suivre(ObjetDessin& objet) const {
    // Nodes are matched by index, so only those present both before and after the step are
    // followed.
    const size_t n = std::min(avant_.size(), objet.Noeuds.size());
    for (size_t k = 0; k < n; ++k) {
        NoeudChemin& noeud = objet.Noeuds[k];
        for (size_t s = 0; s < 4; ++s) {
            const PointF& a = avant_[k][s];
            const PointF& p = noeud.Points[s];
            if (a == p || !noeud.RegionsPoignees[s]) continue;
            // The shift is relative: a point going from (10, 10) to (12, 9) moves its region by
            // (2, -1). The saved points are not updated, so calling Suivre twice on one tracker
            // would shift twice.
            noeud.RegionsPoignees[s]->Translate(
                static_cast<float>(static_cast<double>(p.X) - static_cast<double>(a.X)),
                static_cast<float>(static_cast<double>(p.Y) - static_cast<double>(a.Y)));
        }
    }
}

void RafraichirContour(int32_t index) {
    mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(index));
    if (index < 1 || static_cast<size_t>(index) >= D::Objets.size()) return;
    if (D::Objets[static_cast<size_t>(index)].TypeObjet == object_kinds::GenreTexte)
        mod_Texte::CalculerBornesClipTexte(static_cast<int16_t>(index), true);
}

void CurseurPoignee() { hit_tests::AppliquerCurseur(hit_tests::Curseur::Poignee); }

void CurseurCroix() {
    if (QWidget* boite = D::BoiteDessin) boite->setCursor(Qt::CrossCursor);
}

} // namespace drag_geometry

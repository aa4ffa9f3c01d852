// Flattening shapes into straight nodes, so that a later reshaping follows
// their outline closely.
#include "vector/mod_TransformationNonLineaire.h"

#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "platform/gdip_path.h"

namespace mod_TransformationNonLineaire {

namespace D = mod_Declaration;

namespace {

constexpr float Planeite = 0.1f;
constexpr uint8_t FinFigureFermee = qb::PathPointTypeLine | qb::PathPointTypeCloseSubpath;
constexpr uint8_t GenreConserve = 5; // keeps its kind when flattened

bool JamaisAplati(uint8_t genre) {
    return genre == object_kinds::GenreTexte || genre == object_kinds::GenreImage ||
           genre == object_kinds::GenreTableau;
}

PointF Point(const QPointF& p) { return {float(p.x()), float(p.y())}; }

NoeudChemin Droit(PointF a, PointF b) {
    NoeudChemin n;
    n.Points = {a, a, b, b};
    return n;
}

// The nodes of a flattened outline. Every figure ends with a node back to its
// first point, except the last figure of an open object, which ends at its
// last point.
std::vector<NoeudChemin> NoeudsDesPoints(const std::vector<QPointF>& points, std::vector<uint8_t> types, bool ferme) {
    const size_t m = points.size();
    std::vector<NoeudChemin> noeuds;
    noeuds.reserve(m);
    size_t debutFigure = 0;
    for (size_t i = 0; i < m; ++i) {
        const bool dernier = i + 1 == m;
        if (dernier && !ferme) break;
        if (dernier || types[i + 1] == qb::PathPointTypeStart) types[i] = FinFigureFermee;
        const uint8_t t = types[i];
        const size_t n = noeuds.size();
        if (t == qb::PathPointTypeStart) debutFigure = n;
        if (t == qb::PathPointTypeStart || t == qb::PathPointTypeLine || t == qb::PathPointTypeBezier) {
            if (types[i + 1] == qb::PathPointTypeBezier && i + 3 < m) {
                NoeudChemin c;
                c.Points = {Point(points[i]), Point(points[i + 1]), Point(points[i + 2]), Point(points[i + 3])};
                noeuds.push_back(c);
                i += 2;
            } else {
                noeuds.push_back(Droit(Point(points[i]), Point(points[i + 1])));
            }
        } else {
            // A figure of one point closes on itself.
            const PointF depart = debutFigure < n ? noeuds[debutFigure].Debut() : Point(points[i]);
            noeuds.push_back(Droit(Point(points[i]), depart));
        }
        if (t == qb::PathPointTypeStart) noeuds[n].DebutFigure = vb::True;
    }
    return noeuds;
}

} // namespace

void AplatirObjet(int32_t k) {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(k);
    if (!objet || !objet->Chemin) return;
    qb::GdipPath copie = *objet->Chemin;
    copie.Flatten(Planeite);
    std::vector<NoeudChemin> noeuds = NoeudsDesPoints(copie.Points(), copie.Types(), objet->Ferme != 0);
    // No point, or one open point: nothing to follow, the object stays as it is.
    if (noeuds.empty()) return;
    LibererRegionsNoeuds(*objet);
    objet->Noeuds = std::move(noeuds);
    if (objet->TypeObjet != GenreConserve && !JamaisAplati(objet->TypeObjet))
        objet->TypeObjet = object_kinds::GenreRectangle;
    mod_CreerPathRegionBorder::CreerPath(int16_t(k));
}

void AplatirSelection() {
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        const ObjetDessin& o = D::Objets[i];
        if (JamaisAplati(o.TypeObjet) || (o.Selectionne == 0 && int32_t(i) != D::ObjetCourant)) continue;
        AplatirObjet(int32_t(i));
    }
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Tracer::Redessiner(false);
    mod_UndoRedo::SauverEtat(true);
}

} // namespace mod_TransformationNonLineaire

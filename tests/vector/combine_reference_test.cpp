// The union, intersection and exclusion of pairs of shapes against GEOS's
// overlay of the same operands flattened at 0.02: the same rings, and a
// symmetric difference of at most a thousandth of the area. Exclusion is
// GEOS's difference A - B.
#ifdef QB_AVEC_GEOS

#include "path_fixture.h"

#include "platform/gdip_path.h"
#include "vector/mod_CombineExclusion.h"
#include "vector/mod_CombineIntersection.h"
#include "vector/mod_CombineUnion.h"

#include <geos_c.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using path_fixture::Polyligne;

// The points are read as one chain of Bézier curves in which each curve starts on the end point of
// the one before, hence the step of 3 for groups of 4. With 13 points, i takes 0, 3, 6 and 9 and
// gives four nodes. Only the first node is flagged as a start, so the path must hold a single
// figure made of curves.
std::vector<NoeudChemin> NoeudsDe(const qb::GdipPath& chemin) {
    const std::vector<QPointF>& p = chemin.Points();
    std::vector<NoeudChemin> noeuds;
    auto f = [](QPointF q) { return PointF{float(q.x()), float(q.y())}; };
    for (size_t i = 0; i + 3 < p.size(); i += 3) noeuds.push_back(path_fixture::Noeud(f(p[i]), f(p[i + 1]), f(p[i + 2]), f(p[i + 3]), i == 0));
    return noeuds;
}

std::vector<NoeudChemin> Ellipse(float x, float y, float w, float h) {
    qb::GdipPath chemin;
    chemin.AddEllipse(x, y, w, h);
    return NoeudsDe(chemin);
}

// Ten vertices 36 degrees apart, starting at the top, alternate between the radius r and 0.45 r.
std::vector<NoeudChemin> Etoile(float cx, float cy, float r) {
    std::vector<PointF> points;
    for (int k = 0; k <= 10; ++k) {
        const double t = 3.14159265358979 * k / 5 - 3.14159265358979 / 2;
        const double rayon = k % 2 ? r * 0.45 : r;
        points.push_back({float(cx + rayon * std::cos(t)), float(cy + rayon * std::sin(t))});
    }
    // The angle for k = 10 is a full turn after k = 0 and may round differently, so the first
    // point is copied to close the outline exactly.
    points.back() = points.front();
    return Polyligne(points);
}

std::vector<NoeudChemin> Rectangle(float x, float y, float w, float h) {
    return Polyligne({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
}

class CombineReferenceTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        geos = GEOS_init_r();
    }
    void TearDown() override {
        GEOS_finish_r(geos);
        PathFixture::TearDown();
    }
    // The figures of an outline flattened at 0.02, as one area under the
    // alternate rule (each ring toggles what it encloses).
    GEOSGeometry* Aire(const qb::GdipPath& source, int* anneaux = nullptr) {
        // Flattening rewrites the path, so it runs on a copy and the object keeps its curves for
        // the operation under test.
        qb::GdipPath chemin = source;
        chemin.Flatten(0.02f);
        GEOSGeometry* aire = nullptr;
        int n = 0;
        for (const qb::GdipPath::Figure& f : chemin.Figures()) {
            // A GEOS ring must end on its first point, so one coordinate is added to the figure's
            // own: a figure from 0 to 3 gets 5, the last one read again from f.first.
            GEOSCoordSequence* s = GEOSCoordSeq_create_r(geos, unsigned(f.last - f.first + 2), 2);
            for (int32_t i = f.first; i <= f.last + 1; ++i) {
                const QPointF p = chemin.Points()[size_t(i > f.last ? f.first : i)];
                GEOSCoordSeq_setXY_r(geos, s, unsigned(i - f.first), p.x(), p.y());
            }
            GEOSGeometry* anneau = GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, s), nullptr, 0);
            // A ring that crosses itself is repaired first, because the overlay calls need valid
            // input. The result is a new geometry; destroying the polygon also frees the ring and
            // coordinates it took over.
            GEOSGeometry* valide = GEOSMakeValid_r(geos, anneau);
            GEOSGeom_destroy_r(geos, anneau);
            if (!aire) {
                aire = valide;
            } else {
                GEOSGeometry* x = GEOSSymDifference_r(geos, aire, valide);
                GEOSGeom_destroy_r(geos, aire);
                GEOSGeom_destroy_r(geos, valide);
                aire = x;
            }
            ++n;
        }
        if (anneaux) *anneaux = n;
        return aire;
    }
    // Counts outer rings and holes, skipping parts that are not polygons. The star minus the
    // square leaves three separate tips, so 3. The parts are borrowed from g and must not be
    // destroyed.
    int Anneaux(const GEOSGeometry* g) {
        int n = 0;
        for (int i = 0; i < GEOSGetNumGeometries_r(geos, g); ++i) {
            const GEOSGeometry* p = GEOSGetGeometryN_r(geos, g, i);
            if (GEOSGeomTypeId_r(geos, p) == GEOS_POLYGON) n += 1 + GEOSGetNumInteriorRings_r(geos, p);
        }
        return n;
    }
    double Surface(const GEOSGeometry* g) {
        double a = 0;
        GEOSArea_r(geos, g, &a);
        return a;
    }

    GEOSContextHandle_t geos = nullptr;
};

TEST_F(CombineReferenceTest, UnionIntersectionAndExclusionMatchGeos) {
    struct Paire {
        const char* nom;
        std::vector<NoeudChemin> a, b;
    } paires[] = {
        {"rectangles", Rectangle(0, 0, 100, 60), Rectangle(40, 30, 100, 60)},
        {"rectangle, ellipse", Rectangle(0, 0, 100, 100), Ellipse(60, 20, 120, 70)},
        {"circles", Ellipse(0, 0, 100, 100), Ellipse(60, 10, 100, 100)},
        {"star, square", Etoile(100, 100, 80), Rectangle(60, 60, 130, 130)},
        {"L, rectangle", Polyligne({{0, 0}, {40, 0}, {40, 80}, {100, 80}, {100, 120}, {0, 120}, {0, 0}}),
         Rectangle(20, 40, 120, 30)},
    };
    struct Operation {
        const char* nom;
        void (*combiner)();
        GEOSGeometry* (*geos)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*);
    } operations[] = {
        {"union", mod_CombineUnion::Combiner, GEOSUnion_r},
        {"intersection", mod_CombineIntersection::Combiner, GEOSIntersection_r},
        {"exclusion", mod_CombineExclusion::Combiner, GEOSDifference_r},
    };
    for (const Paire& p : paires)
        for (const Operation& op : operations) {
            SCOPED_TRACE(std::string(p.nom) + ", " + op.nom);
            // Drops the previous case's shapes but keeps slot 0, so the result can be read at
            // index 1.
            D::Objets.resize(1);
            const int a = Poser(p.a, true);
            const int b = Poser(p.b, true);
            O(a).Rang = 1, O(b).Rang = 2;
            // Both operands are measured before combining, since the operation leaves a single
            // object in their place.
            GEOSGeometry* ga = Aire(*O(a).Chemin);
            GEOSGeometry* gb = Aire(*O(b).Chemin);
            GEOSGeometry* attendu = op.geos(geos, ga, gb);
            O(a).Selectionne = O(b).Selectionne = vb::True;
            op.combiner();
            ASSERT_EQ(D::Objets.size(), 2u);
            int anneaux = 0;
            GEOSGeometry* obtenu = Aire(*O(1).Chemin, &anneaux);
            GEOSGeometry* ecart = GEOSSymDifference_r(geos, attendu, obtenu);
            // The allowance scales with the expected area: the two rectangles overlap on 60 by 30,
            // so their union of 10200 allows 10.2 and their intersection of 1800 allows 1.8.
            EXPECT_LE(Surface(ecart), 1e-3 * Surface(attendu));
            // The ring count catches a stray sliver or a lost tiny hole that the area allowance
            // would let through.
            EXPECT_EQ(anneaux, Anneaux(attendu));
            for (GEOSGeometry* g : {ga, gb, attendu, obtenu, ecart}) GEOSGeom_destroy_r(geos, g);
        }
}

} // namespace

#endif

// The outline walks of the union, intersection and exclusion: the records
// they write for a sub-path, and both outlines prepared and walked.
#include "path_fixture.h"

#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "vector/combine_walks.h"

namespace {

namespace D = mod_Declaration;
using path_fixture::Polyligne;

// Checks the walks of the union, intersection and exclusion on squares, first by the vertices a
// single walk records, then by the area of the finished result. Marcher prepares the regions and
// the contour and runs one walk over one outline. The second test prepares both outlines, follows
// them into a result object and compares its path with a simple coordinate test. In both tests the
// regions are prepared before the walks, and the vertices end up in D::SommetsA.
class CombineWalksTest : public PathFixture {
protected:
    void TearDown() override {
        D::SommetsA.clear();
        D::SommetsB.clear();
        D::SousCheminsA.clear();
        D::SousCheminsB.clear();
        D::RegionWindingA.reset();
        D::RegionWindingB.reset();
        PathFixture::TearDown();
    }
    static int Carre(float x, float y, float c) {
        return Poser(Polyligne({{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}}), true);
    }
    // Walks the first sub-path of `forme` against `autre` into l's lists.
    static bool Marcher(const combine_walks::Variante& v, int forme, int autre, mod_Combine::ContourPrepare& c,
                        combine_walks::Listes& l) {
        // The regions come first, because the walk receives the other shape's region and path as
        // raw pointers, which the object keeps owning.
        mod_Combine::PreparerRegionsFormes(forme, autre);
        c = mod_Combine::PreparerContour(forme, true);
        // Both lists are longer than what the walk fills, so only entries up to DernierPoint and
        // DernierPassage count.
        l.Points.assign(size_t(c.Nombre) + 1, SommetContour{});
        l.Passages.assign(size_t(c.Nombre) + 1, PlageContour{});
        bool rienGarde = false;
        combine_walks::ParcourirSousChemin(v, forme, forme, autre, l, O(autre).Region.get(), O(autre).Chemin.get(), c,
                                           1, c.Nombre - 2, rienGarde);
        return rienGarde;
    }
};

TEST_F(CombineWalksTest, WholeSubPathsAreCopiedOrDroppedBySide) {
    const int grand = Carre(0, 0, 100);
    const int petit = Carre(30, 30, 20);
    const int loin = Carre(300, 0, 20);
    // The small square spans 30 to 50 inside the large one, and the far one starts at x = 300. No
    // outlines cross, so each is kept or dropped whole, and union and intersection decide in
    // opposite ways.
    struct Cas {
        combine_walks::Variante variante;
        int forme, autre;
        bool copie; // kept whole, else dropped whole
    } cas[] = {
        {combine_walks::Union, loin, grand, true},
        {combine_walks::Union, petit, grand, false},
        {combine_walks::Intersection, petit, grand, true},
        {combine_walks::Intersection, loin, grand, false},
        {combine_walks::ExclusionA, loin, grand, true},
    };
    for (const Cas& c : cas) {
        std::vector<PlageContour> passages;
        mod_Combine::ContourPrepare contour;
        combine_walks::Listes l{D::SommetsA, passages};
        const bool rienGarde = Marcher(c.variante, c.forme, c.autre, contour, l);
        EXPECT_EQ(rienGarde, !c.copie) << c.forme << " " << c.autre;
        EXPECT_EQ(l.DernierPassage, -1);
        if (!c.copie) {
            EXPECT_EQ(l.DernierPoint, -1);
            continue;
        }
        ASSERT_EQ(l.DernierPoint, 3); // the four nodes (the closing point lies past the walks' bound)
        // The end mark sits on vertex 0, where the closed outline comes back to its start.
        EXPECT_EQ(D::SommetsA[0].FinCopieNoeuds, vb::True);
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(D::SommetsA[size_t(i)].CopieNoeuds, vb::True);
            EXPECT_EQ(D::SommetsA[size_t(i)].Noeud, i % 4);
        }
    }
}

TEST_F(CombineWalksTest, OverlappingSquaresCrossTwiceEachAndTheirUnionIsOneOutline) {
    struct Cas {
        // The exclusion keeps A without B, so its two outlines need different variants; the other
        // operations treat both alike.
        combine_walks::Variante va, vb;
        std::function<bool(double, double)> dedans;
    } cas[] = {
        {combine_walks::Union, combine_walks::Union,
         [](double x, double y) { return (x < 100 && y < 100) || (x > 50 && y > 50 && x < 150 && y < 150); }},
        {combine_walks::Intersection, combine_walks::Intersection,
         [](double x, double y) { return x > 50 && y > 50 && x < 100 && y < 100; }},
        {combine_walks::ExclusionA, combine_walks::ExclusionB,
         [](double x, double y) { return x < 100 && y < 100 && !(x > 50 && y > 50); }},
    };
    for (const Cas& c : cas) {
        D::Objets.resize(1);
        const int a = Carre(0, 0, 100);
        const int b = Carre(50, 50, 100);
        mod_Combine::PreparerRegionsFormes(a, b);
        bool sansCroisement = true;
        ASSERT_TRUE(combine_walks::PreparerContours(c.va, c.vb, a, b, sansCroisement));
        EXPECT_FALSE(sansCroisement);
        D::ResultatCommence = vb::False;
        // A vertex not yet walked begins something new: a stretch kept whole goes to the
        // collector, and from a vertex without that flag a walk follows the outlines. Vertices
        // used on the way are marked, so the loop passes over them later.
        for (size_t i = 0; i < D::SommetsA.size(); ++i) {
            if (D::SommetsA[i].Parcouru != 0) continue;
            if (D::SommetsA[i].CopieNoeuds != 0)
                mod_Combine::CollecterNoeudsResultat(int32_t(i), a, D::SommetsA);
            else
                mod_Combine::ParcourirContours(int32_t(i), a, a, b);
        }
        ASSERT_EQ(D::ResultatCommence, vb::True);
        const int r = int(D::Objets.size()) - 1;
        // Closing comes before CreerPath, which builds the path from the object as it stands at
        // that moment.
        O(r).Ferme = vb::True;
        mod_CreerPathRegionBorder::CreerPath(int16_t(r));
        ASSERT_TRUE(O(r).Chemin);
        const QPainterPath resultat = O(r).Chemin->toQPainterPath();
        int faux = 0;
        // The samples lie at 2.5, 7.5 and so on, 32 on each axis. The edges are at 0, 50, 100 and
        // 150, so no sample is nearer than 2.5 to one, and small rounding of an edge cannot change
        // the count.
        for (double x = 2.5; x < 160; x += 5)
            for (double y = 2.5; y < 160; y += 5)
                if (resultat.contains(QPointF(x, y)) != c.dedans(x, y)) ++faux;
        EXPECT_EQ(faux, 0) << &c - cas;
    }
}

} // namespace

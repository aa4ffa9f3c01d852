// Outlines that cross, touch or fold over themselves are told from outlines
// that fill the same area under both fill rules.
#include "vector/contour_simple.h"

#include "platform/gdip_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

qb::GdipPath Polygone(const std::vector<QPointF>& points) {
    qb::GdipPath p;
    if (!points.empty()) p.AddPolygon(points);
    return p;
}

std::vector<QPointF> Etoile(int branches, int saut) {
    std::vector<QPointF> p;
    for (int k = 0; k < branches; ++k) {
        const double a = 2 * M_PI * (k * saut % branches) / branches;
        p.push_back({100 + 80 * std::cos(a), 100 + 80 * std::sin(a)});
    }
    return p;
}

TEST(ContourSimpleTest, OnlyOneFigureClearOfItselfIsSimple) {
    qb::GdipPath ellipse;
    ellipse.AddEllipse(0, 0, 300, 40);
    qb::GdipPath deuxCarres = Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    deuxCarres.AddPath(Polygone({{20, 0}, {30, 0}, {30, 10}, {20, 10}}), false);
    // A figure whose curve crosses itself only once flattened: the loop of
    // a cubic whose control points pull past each other.
    qb::GdipPath boucle;
    boucle.AddBezier({0, 0}, {150, 100}, {-50, 100}, {100, 0});
    boucle.AddLine(100, 0, 50, -50);
    struct Cas {
        std::string nom;
        qb::GdipPath chemin;
        bool simple;
    } cas[] = {
        {"rectangle", Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), true},
        {"rectangle closed on its first point", Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), true},
        {"ellipse of curves", ellipse, true},
        {"convex star", Polygone(Etoile(5, 1)), true},
        {"star drawn across itself", Polygone(Etoile(5, 2)), false},
        {"bow tie", Polygone({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), false},
        {"two figures", deuxCarres, false},
        {"a corner touching another side", Polygone({{0, 0}, {20, 0}, {20, 10}, {10, 0.0}, {0, 10}}), false},
        {"a vertex visited twice", Polygone({{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}}), false},
        {"a spike folding back on its side", Polygone({{0, 0}, {10, 0}, {5, 0}, {5, 10}}), false},
        {"a loop of a curve", boucle, false},
        {"two points", Polygone({{0, 0}, {10, 0}}), false},
        {"empty", qb::GdipPath(), false},
    };
    for (const Cas& c : cas) EXPECT_EQ(ContourSimple(c.chemin), c.simple) << c.nom;
}

// Long upright teeth side by side fill every band: such an outline is
// given up on at once (the caller then clips it) rather than compared pair
// by pair.
TEST(ContourSimpleTest, AnOutlineCrowdingEveryBandIsNotCompared) {
    std::vector<QPointF> peigne;
    for (int k = 0; k < 3000; ++k) {
        peigne.push_back({2.0 * k, 0});
        peigne.push_back({2.0 * k, 1000});
        peigne.push_back({2.0 * k + 1, 1000});
        peigne.push_back({2.0 * k + 1, 0});
    }
    peigne.push_back({6000, -10});
    peigne.push_back({0, -10});
    EXPECT_FALSE(ContourSimple(Polygone(peigne)));
}

// Many pieces share each band: only pieces that do not follow one another
// are compared, in every band they meet.
TEST(ContourSimpleTest, ACrossingBetweenFarPiecesOfALongOutlineIsFound) {
    std::vector<QPointF> ondule;
    for (int k = 0; k < 2000; ++k) {
        const double a = 2 * M_PI * k / 2000, r = 480 + 20 * std::sin(5 * a);
        ondule.push_back({r * std::cos(a), r * std::sin(a)});
    }
    EXPECT_TRUE(ContourSimple(Polygone(ondule)));
    // One point pushed across the far side of the outline.
    std::vector<QPointF> croise = ondule;
    croise[500] = {0, -600};
    EXPECT_FALSE(ContourSimple(Polygone(croise)));
}

} // namespace

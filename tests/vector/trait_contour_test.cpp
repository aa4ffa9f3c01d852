// The stroke test answers as GdipPath::IsOutlineVisible does, at points
// scattered around outlines of straight and curved pieces, sharp and short
// joins, open ends, crossing strands and bands that overlap; and it decides
// the points around a polygon of long pieces without stroking it.
#include "vector/trait_contour.h"

#include "platform/gdip_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

qb::GdipPath Polygone(const std::vector<QPointF>& points, bool ferme) {
    qb::GdipPath p;
    p.AddLines(points);
    if (ferme) p.CloseFigure();
    return p;
}

// The closed outline of n straight cubics (controls at the thirds) around
// (cx, cy), as the shapes drawn node by node.
qb::GdipPath Ondule(double cx, double cy, int n, double r, double amplitude) {
    qb::GdipPath p;
    auto point = [&](int k) {
        const double a = 2 * M_PI * k / n, rr = r + amplitude * std::sin(5 * a);
        return QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
    };
    for (int k = 0; k < n; ++k) {
        const QPointF a = point(k), b = point(k + 1);
        p.AddBezier(a, a + (b - a) / 3, a + 2 * (b - a) / 3, b);
    }
    p.CloseFigure();
    return p;
}

qb::GdipPath Etoile(double cx, double cy, double r, int branches, double creux) {
    std::vector<QPointF> points;
    for (int k = 0; k < 2 * branches; ++k) {
        const double a = M_PI * k / branches, rr = k % 2 ? r * creux : r;
        points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return Polygone(points, true);
}

struct Cas {
    std::string nom;
    qb::GdipPath chemin;
};

std::vector<Cas> Chemins() {
    std::vector<Cas> cas;
    cas.push_back({"wobbly polygon of straight cubics", Ondule(500, 500, 200, 480, 20)});
    cas.push_back({"sharp star", Etoile(100, 100, 80, 7, 0.2)});
    cas.push_back({"open zigzag of short pieces",
                   Polygone({{0, 0}, {3, 1}, {3.5, 4}, {9, 4.2}, {9.1, 9}, {20, 9}, {20.5, 0}, {40, 0}}, false)});
    cas.push_back({"hairpin", Polygone({{0, 0}, {50, 0}, {50, 0.8}, {0, 0.8}}, false)});
    cas.push_back({"pentagram crossing itself", []() {
                       std::vector<QPointF> p;
                       for (int k = 0; k < 5; ++k)
                           p.push_back({50 + 40 * std::cos(4 * M_PI * k / 5), 50 + 40 * std::sin(4 * M_PI * k / 5)});
                       return Polygone(p, true);
                   }()});
    cas.push_back({"two squares 1.5 apart, turning opposite ways", []() {
                       qb::GdipPath p = Polygone({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
                       p.AddPath(Polygone({{1.5, 1.5}, {1.5, 98.5}, {98.5, 98.5}, {98.5, 1.5}}, true), false);
                       return p;
                   }()});
    cas.push_back({"repeated points and a piece of no length",
                   Polygone({{0, 0}, {30, 0}, {30, 0}, {30, 0.01}, {30, 30}, {30, 30}, {0, 30}}, true)});
    cas.push_back({"ellipse", []() {
                       qb::GdipPath p;
                       p.AddEllipse(10, 20, 200, 90);
                       return p;
                   }()});
    cas.push_back({"curves with a cusp and a tight loop", []() {
                       qb::GdipPath p;
                       p.AddBezier({0, 0}, {60, 40}, {-20, 40}, {40, 0});
                       p.AddBezier({40, 0}, {41, 1}, {39, 1}, {40, 2});
                       p.AddLine(40, 2, 0, 0);
                       p.CloseFigure();
                       return p;
                   }()});
    cas.push_back({"straight cubics overshooting their ends", []() {
                       qb::GdipPath p;
                       p.AddBezier({0, 0}, {-10, 0}, {60, 0}, {50, 0});
                       p.AddBezier({50, 0}, {50, 10}, {50, 20}, {50, 30});
                       p.CloseFigure();
                       return p;
                   }()});
    cas.push_back({"long low zigzag, wider than the grid's side", []() {
                       std::vector<QPointF> p;
                       for (int k = 0; k <= 1000; ++k) p.push_back({200.0 * k, double(k % 2)});
                       return Polygone(p, false);
                   }()});
    return cas;
}

// Points near the pieces (a point of a random piece moved up to 3 pen widths
// away) and over the bounds.
std::vector<QPointF> Points(const qb::GdipPath& chemin, double largeur, std::mt19937& alea) {
    std::vector<QPointF> points;
    const std::vector<QPointF>& p = chemin.Points();
    std::uniform_real_distribution<double> u(0, 1);
    const QRectF bornes = chemin.GetBounds().adjusted(-5, -5, 5, 5);
    for (int k = 0; k < 4000; ++k) {
        const size_t i = size_t(u(alea) * double(p.size() - 1));
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        const double t = u(alea);
        points.push_back(a + t * (b - a) + QPointF(3 * largeur * (2 * u(alea) - 1), 3 * largeur * (2 * u(alea) - 1)));
    }
    for (int k = 0; k < 1000; ++k)
        points.push_back({bornes.left() + u(alea) * bornes.width(), bornes.top() + u(alea) * bornes.height()});
    // The pieces' own points and points half a pen width off them (of 400 at most).
    for (size_t i = 0; i < p.size(); i += std::max<size_t>(1, p.size() / 400)) {
        const QPointF q = p[i];
        points.push_back(q);
        for (const QPointF d : {QPointF(largeur / 2, 0), QPointF(0, largeur / 2), QPointF(-largeur / 2, 0)})
            points.push_back(q + d);
    }
    return points;
}

TEST(TraitContourTest, AnswersAsTheStrokeOfThePath) {
    std::mt19937 alea(7);
    for (const Cas& c : Chemins())
        for (const float largeur : {2.0f, 1.0f}) {
            SCOPED_TRACE(c.nom + ", width " + std::to_string(largeur));
            const TraitContour trait(c.chemin, largeur);
            int ecarts = 0;
            for (const QPointF& p : Points(c.chemin, largeur, alea)) {
                const bool attendu = c.chemin.IsOutlineVisible(p, largeur);
                if (trait.Contient(p) != attendu && ++ecarts <= 5)
                    ADD_FAILURE() << "at (" << p.x() << ", " << p.y() << "): stroke says " << attendu;
            }
            EXPECT_EQ(ecarts, 0);
        }
}

// A thousand long spikes would fill wide boxes of cells each: the test
// leaves them to the stroke, and still answers as it does.
TEST(TraitContourTest, StarOfAThousandSpikesAnswersAsItsStroke) {
    const qb::GdipPath chemin = Etoile(500, 500, 500, 1000, 0.02);
    const TraitContour trait(chemin, 2);
    std::mt19937 alea(5);
    std::uniform_real_distribution<double> u(0, 1000);
    for (int k = 0; k < 300; ++k) {
        const QPointF p(u(alea), u(alea));
        EXPECT_EQ(trait.Contient(p), chemin.IsOutlineVisible(p, 2)) << p.x() << ", " << p.y();
    }
}

TEST(TraitContourTest, DecidesAroundAPolygonOfLongPiecesWithoutTheStroke) {
    const qb::GdipPath chemin = Ondule(500, 500, 200, 480, 20);
    const TraitContour trait(chemin, 2);
    std::mt19937 alea(11);
    std::uniform_real_distribution<double> u(-1, 1);
    // Only points at the band's very edge are left to the stroke.
    int incertains = 0;
    for (int k = 0; k < 20000; ++k) {
        const double a = M_PI * (u(alea) + 1), r = 480 + 20 * std::sin(5 * a) + 6 * u(alea);
        incertains += trait.Juger({500 + r * std::cos(a), 500 + r * std::sin(a)}) == TraitContour::Verdict::Incertain;
    }
    EXPECT_LE(incertains, 200); // 1 in 100
}

} // namespace

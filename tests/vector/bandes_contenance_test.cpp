// The banded fill test answers as QPainterPath::contains does, on curved
// areas, strokes (whose figures close on lines of no length), self-crossing
// outlines under both fill rules, and at the paths' own vertices.
#include "vector/bandes_contenance.h"

#include <QPainterPathStroker>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A wobbly closed outline of cubic pieces, like a drawn shape's path.
QPainterPath Ondule(double cx, double cy, int noeuds) {
    QPainterPath p;
    auto point = [&](int k) {
        const double a = 2 * M_PI * k / noeuds, r = 48 + 6 * std::sin(5 * a);
        return QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    };
    p.moveTo(point(0));
    for (int k = 0; k < noeuds; ++k) {
        const QPointF a = point(k), b = point(k + 1);
        p.cubicTo(a + (b - a) / 3 + QPointF(0.7, -0.4), a + 2 * (b - a) / 3, b);
    }
    p.closeSubpath();
    return p;
}

QPainterPath Trait(const QPainterPath& chemin, double largeur) {
    QPainterPathStroker s;
    s.setWidth(largeur);
    s.setCapStyle(Qt::FlatCap);
    s.setJoinStyle(Qt::MiterJoin);
    return s.createStroke(chemin);
}

QPainterPath Etoile(Qt::FillRule regle) {
    QPainterPath p;
    p.setFillRule(regle);
    for (int k = 0; k < 5; ++k) {
        const double a = 2 * M_PI * (2 * k) / 5;
        const QPointF q(50 + 40 * std::cos(a), 50 + 40 * std::sin(a));
        if (k == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// Two squares one inside the other, turning the same way: winding number 2
// inside.
QPainterPath CarresEmboites() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addRect(0, 0, 100, 100);
    p.addRect(25, 25, 50, 50);
    return p;
}

// A grid over the bounds and beyond, every vertex, the middle of every
// element and points level with the vertices.
std::vector<QPointF> PointsEssai(const QPainterPath& chemin) {
    std::vector<QPointF> points;
    const QRectF r = chemin.controlPointRect().adjusted(-3, -3, 3, 3);
    for (double y = r.top(); y <= r.bottom(); y += 0.37)
        for (double x = r.left(); x <= r.right(); x += 0.41) points.emplace_back(x, y);
    for (int i = 0; i < chemin.elementCount(); ++i) {
        const QPointF e = chemin.elementAt(i);
        points.push_back(e);
        if (i > 0) points.push_back((e + QPointF(chemin.elementAt(i - 1))) / 2);
        for (double dx : {-1.0, -0.25, 0.25, 1.0}) points.emplace_back(e.x() + dx, e.y());
    }
    // Points on the curves themselves, where the halving's last pieces decide.
    for (int k = 0; k <= 400 && !chemin.isEmpty(); ++k) points.push_back(chemin.pointAtPercent(k / 400.0));
    return points;
}

TEST(BandesContenanceTest, AnswersAsTheWholePathDoes) {
    const QPainterPath ondule = Ondule(60, 60, 40);
    struct Cas {
        std::string nom;
        QPainterPath chemin;
    } cas[] = {
        {"ellipse",
         [] {
             QPainterPath p;
             p.addEllipse(QRectF(10, 20, 80, 50));
             return p;
         }()},
        {"wobbly outline", ondule},
        {"ellipse around the origin, its y of both signs",
         [] {
             QPainterPath p;
             p.addEllipse(QRectF(-40, -30, 80, 60));
             return p;
         }()},
        {"a stroke around the origin", Trait(Ondule(0, 0, 12), 2)},
        {"straight cubics, as drawn shapes hold them",
         [] {
             QPainterPath p;
             const QPointF c[] = {{10, 10}, {90, 14}, {70, 80}, {12, 60}};
             p.moveTo(c[0]);
             for (int k = 0; k < 4; ++k) {
                 const QPointF a = c[k], b = c[(k + 1) % 4];
                 p.cubicTo(a + (b - a) / 3, a + 2 * (b - a) / 3, b);
             }
             return p;
         }()},
        {"its stroke 2 wide", Trait(ondule, 2)},
        {"its stroke 1 wide", Trait(ondule, 1)},
        {"star, odd-even", Etoile(Qt::OddEvenFill)},
        {"star, winding", Etoile(Qt::WindingFill)},
        {"nested squares", CarresEmboites()},
        {"empty", QPainterPath()},
    };
    for (const Cas& c : cas) {
        const BandesContenance bandes(c.chemin);
        int ecarts = 0, dedans = 0;
        for (const QPointF& p : PointsEssai(c.chemin)) {
            const bool attendu = c.chemin.contains(p);
            dedans += attendu;
            if (bandes.Contient(p) != attendu && ecarts++ == 0)
                ADD_FAILURE() << c.nom << ": (" << p.x() << ", " << p.y() << ") should be " << attendu;
        }
        EXPECT_EQ(ecarts, 0) << c.nom;
        if (!c.chemin.isEmpty()) {
            EXPECT_GT(dedans, 0) << c.nom; // the grid reaches inside
        }
    }
}

TEST(BandesContenanceTest, EverywhereHoldsEveryPointAndNothingHoldsNone) {
    const BandesContenance partout = BandesContenance::Partout(), rien;
    for (const QPointF p : {QPointF(0, 0), QPointF(-1e7, 3e6), QPointF(12.5, -0.25)}) {
        EXPECT_TRUE(partout.Contient(p));
        EXPECT_FALSE(rien.Contient(p));
    }
}

} // namespace

// Paths built node by node on a one-page document with its undo ring, the
// canvas redraw counted, and dialogs scripted: for the path commands' tests.
#ifndef TESTS_VECTOR_PATH_FIXTURE_H
#define TESTS_VECTOR_PATH_FIXTURE_H

#include "core/main_window.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/undo_fixture.h"

#include <vector>

namespace path_fixture {

inline NoeudChemin Noeud(PointF p0, PointF p1, PointF p2, PointF p3, bool debutFigure = false) {
    NoeudChemin n;
    n.Points = {p0, p1, p2, p3};
    n.DebutFigure = vb::ToBool16(debutFigure);
    return n;
}

// A straight segment with its control points at the thirds.
inline NoeudChemin Droit(PointF a, PointF b, bool debutFigure = false) {
    return Noeud(a, {a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3}, {a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3},
                 b, debutFigure);
}

// A polyline through the points, one straight node per pair, node 0 starting the figure.
inline std::vector<NoeudChemin> Polyligne(const std::vector<PointF>& points) {
    std::vector<NoeudChemin> noeuds;
    for (size_t k = 0; k + 1 < points.size(); ++k) noeuds.push_back(Droit(points[k], points[k + 1], k == 0));
    return noeuds;
}

// n + 1 straight nodes with distinct points (node k from (100k, 0) to
// (100(k+1), 0)), figure starts where asked.
inline std::vector<NoeudChemin> Chaine(int n, std::vector<int> debuts = {0}) {
    std::vector<NoeudChemin> noeuds;
    for (int k = 0; k <= n; ++k) {
        bool debut = false;
        for (int d : debuts) debut = debut || d == k;
        noeuds.push_back(Droit({100.0f * k, 0}, {100.0f * (k + 1), 0}, debut));
    }
    return noeuds;
}

} // namespace path_fixture

class PathFixture : public UndoFixture {
protected:
    void SetUp() override {
        UndoFixture::SetUp();
        main_window::Services() = ServicesFenetre{};
        main_window::Services().Redessiner = [this](bool) { ++redessins; };
    }
    void TearDown() override {
        main_window::Services() = ServicesFenetre{};
        UndoFixture::TearDown();
    }

    // The path as the next object of the page, with its outline and regions;
    // it becomes the current object.
    static int Poser(std::vector<NoeudChemin> noeuds, bool ferme, uint8_t genre = 1) {
        namespace D = mod_Declaration;
        ObjetDessin o;
        o.TypeObjet = genre;
        o.Visible = o.Utilise = vb::True;
        o.Rang = int16_t(D::Objets.size());
        o.Ferme = vb::ToBool16(ferme);
        o.Noeuds = std::move(noeuds);
        D::Objets.push_back(std::move(o));
        const auto index = int16_t(D::Objets.size() - 1);
        mod_CreerPathRegionBorder::CreerPath(index);
        mod_CreerPathRegionBorder::CreerRegion();
        D::ObjetCourant = index;
        return index;
    }
    static ObjetDessin& O(int index) { return mod_Declaration::Objets[size_t(index)]; }
    static NoeudChemin& N(int index, int k) { return O(index).Noeuds[size_t(k)]; }
    static void Selectionner(int index, int k) { N(index, k).Selectionne = vb::True; }

    int redessins = 0;
};

#endif

// Whether points lie on the stroke of a path, as GdipPath::IsOutlineVisible
// answers for one pen width, without stroking the path for most points.
//
// The walks of a combination test every point of one outline against the
// other outline's stroke. Most points lie either well inside the band of one
// straight piece, or farther from every piece and join than the stroke
// reaches: those are told from the pieces themselves, found through a grid
// of cells. Any other point (near a curve, a sharp or short join, where two
// bands overlap, or within a rounding margin of the band's edge) is tested on
// the stroke itself, made at the first such point.
#ifndef VECTOR_TRAIT_CONTOUR_H
#define VECTOR_TRAIT_CONTOUR_H

#include "vector/bandes_contenance.h"

#include <QPointF>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace qb {
class GdipPath;
}

class TraitContour {
public:
    TraitContour(const qb::GdipPath& chemin, float largeur);

    bool Contient(QPointF p) const;

    // What the pieces alone tell about a point.
    enum class Verdict { Dedans, Dehors, Incertain };
    Verdict Juger(QPointF p) const;

private:
    // A straight piece of one figure (a line, or a cubic whose control
    // points lie on its chord), or a chord of a curve flattened finely.
    struct Piece {
        QPointF a, b;
        QPointF u;         // unit direction
        double longueur = 0;
        int32_t figure = 0;
        int32_t element = 0; // the path element it comes from
        bool courbe = false;
    };
    // A place where pieces meet or a figure ends, and how far the stroke's
    // join there may reach.
    struct Jonction {
        QPointF p;
        double portee = 0;
        bool sure = false; // a gentle turn between two long straight pieces
        int32_t avant = -1, apres = -1; // the pieces it joins (-1: a figure's end)
    };

    void LirePieces(const qb::GdipPath& chemin);
    void LireJonctions();
    void Ranger();
    // How far from a piece its band may reach.
    double Portee(const Piece& p) const;

    const qb::GdipPath& chemin_;
    float largeur_;
    double demi_ = 0;
    double marge_ = 0;        // rounding margin at the band's edge
    double pireJonction_ = 0; // the farthest any join may reach
    bool exact_ = false;      // the pieces cannot be trusted: every point is tested on the stroke
    std::vector<Piece> pieces_;
    std::vector<bool> fermees_; // per figure
    std::vector<Jonction> jonctions_;
    std::vector<std::pair<int32_t, int32_t>> jonctionsParPiece_; // at its start, at its end
    // Cells of the grid: the pieces and joins that reach into each, as one
    // list of indexes (joins after the pieces, offset by the piece count).
    double x0_ = 0, y0_ = 0, cote_ = 1;
    int32_t colonnes_ = 0, lignes_ = 0;
    std::vector<uint32_t> debuts_;
    std::vector<int32_t> contenus_;
    mutable std::optional<BandesContenance> trait_;
};

#endif

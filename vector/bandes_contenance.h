// A fill test on a fixed QPainterPath that gives QPainterPath::contains's
// answer while reading only the pieces near the point: the path's pieces
// are sorted into horizontal bands, and each piece adds to the point's
// winding number by contains's own rules. The outline walks of a
// combination test every point of one outline against the other shape's
// area and stroke, paths of thousands of elements, which contains reads
// whole at each call.
#ifndef VECTOR_BANDES_CONTENANCE_H
#define VECTOR_BANDES_CONTENANCE_H

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

class BandesContenance {
public:
    BandesContenance() = default;
    explicit BandesContenance(const QPainterPath& chemin);
    // An area that holds every point, as an infinite region does.
    static BandesContenance Partout();

    bool Contient(QPointF point) const;

    // One line or cubic piece of the path as contains reads it: each figure
    // is closed by a line back to its start.
    struct Morceau {
        bool courbe = false;
        QPointF p[4];
    };

private:
    int Bande(double y) const;
    bool Remplir(const QPainterPath& chemin);

    bool partout_ = false;
    bool vide_ = true;
    bool winding_ = false;
    QRectF cadre_;
    double haut_ = 0, pas_ = 1;
    std::vector<std::vector<Morceau>> bandes_;
    // Kept when the path ends inside a curve, which contains reads past.
    QPainterPath entier_;
    bool parBandes_ = false;
};

#endif

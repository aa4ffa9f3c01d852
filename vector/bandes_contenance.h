// A fill test on a fixed QPainterPath that gives QPainterPath::contains's
// answer while reading only the elements near the point: the path's pieces
// are sorted into horizontal bands. The outline walks of a combination test
// every point of one outline against the other shape's area and stroke,
// paths of thousands of elements, which contains reads whole at each call.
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

private:
    int Bande(double y) const;
    bool Remplir(const QPainterPath& chemin);

    bool partout_ = false;
    bool vide_ = true;
    QRectF cadre_;
    double haut_ = 0, pas_ = 1, droite_ = 0;
    std::vector<QPainterPath> bandes_;
    // Kept when a piece could not be copied into its bands exactly.
    QPainterPath entier_;
    bool parBandes_ = false;
};

#endif

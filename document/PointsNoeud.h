// The four points of one path node, kept apart from the node itself: the
// handle drags of rounded rectangles and ellipses hold the nodes as they were
// when the drag began.
#ifndef DOCUMENT_POINTSNOEUD_H
#define DOCUMENT_POINTSNOEUD_H

#include "document/ObjetDessin.h"

struct PointsNoeud {
    PointF Debut;
    PointF Controle1;
    PointF Controle2;
    PointF Fin;
    bool operator==(const PointsNoeud&) const = default;
};

// A rectangle of four Singles.
struct RectangleF {
    float Gauche = 0;
    float Haut = 0;
    float Largeur = 0;
    float Hauteur = 0;
};

#endif

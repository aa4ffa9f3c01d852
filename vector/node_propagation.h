// Node propagation over a node array: a dragged anchor carries the rest of
// its open chain or closed figure along, each point by a share that falls
// linearly with its distance from the anchor. Pure functions: they only move
// points, never read the page, and ignore any node index outside the array.
#ifndef VECTOR_NODE_PROPAGATION_H
#define VECTOR_NODE_PROPAGATION_H

#include "document/ObjetDessin.h"

#include <cstdint>
#include <span>

namespace node_propagation {

// The whole array as one open chain from the start of node 0 to the end of
// the last node. typePoignee 4 on the last node drags the chain's end, 1 on
// node 0 its start, 1 on any other node the joint at that node's start; any
// other combination moves nothing. With `variante` every node's control
// points end on their anchors.
void PropagerChaine(std::span<NoeudChemin> noeuds, int32_t n, int32_t typePoignee, bool variante, float dX,
                    float dY);

// The closed figure of nodes b to a holding node n: the start of node n moves
// by the whole (dX, dY), the far side of the ring stays, the control points
// follow the shares of their positions along the ring.
void PropagerFigure(std::span<NoeudChemin> noeuds, int32_t n, int32_t b, int32_t a, float dX, float dY);

// The same walk with every control point moving with its own anchor, so no
// handle changes its offset.
void PropagerFigureVariante(std::span<NoeudChemin> noeuds, int32_t n, int32_t b, int32_t a, float dX, float dY);

} // namespace node_propagation

#endif

// Handles of the envelope tool (tool mode 16): the nodes of the two
// envelope guides, the hover highlight, and for the arc envelope its side
// lines and four arc handles.
#ifndef CANVAS_ENVELOPE_HANDLES_H
#define CANVAS_ENVELOPE_HANDLES_H

#include <QRectF>

#include <vector>

namespace envelope_handles {

// Side of a node square (and diameter of a control circle) in document
// units: 8 / (zoom + 0.5). Arc-handle circles are twice as wide.
float CoteNoeud(float zoom);

// Where DessinerPoigneesTNL can draw, in document units, whatever the
// pointer hovers and whether control points show: one rectangle around each
// guide's nodes and their handle regions, and for the arc envelope one
// around its four handles and side lines. A frame that draws the handles
// again only where they were and where they are relies on it.
std::vector<QRectF> EtenduePoigneesTNL();

} // namespace envelope_handles

#endif

// Where filling one outline instead of another can change the canvas: a
// cover of tiles, for previews that paint again only what a move of the
// stroke changed when the outline changes along its whole length (a profiled
// nib's widths follow the stroke's length), over a shape that covers only a
// small part of its bounding rectangle.
#ifndef BRUSHES_FILL_COVER_H
#define BRUSHES_FILL_COVER_H

#include <QPainterPath>
#include <QRect>
#include <QRegion>

namespace fill_cover {

// Both outlines in canvas pixels, filled by their own rules. The tiles of 32
// pixels a side, inside `canvas`, that either outline's segments (their
// control points, and the straight line closing each figure) come within
// `marge` of, and the tiles between those that one shape fills and the other
// does not. No pixel outside them changes: there no edge passes, so each
// shape's fill is the same over every run of such tiles.
QRegion TuilesChangees(const QPainterPath& ancien, const QPainterPath& neuf, double marge, const QRect& canvas);

} // namespace fill_cover

#endif

// The outline of a picture object's opaque area: the boundaries between
// pixels of alpha 0 and the others are traced on a working copy of the
// picture (its diagonal about 1229 pixels whatever its size), smoothed,
// fitted with cubic segments and made the object's nodes, so that the
// picture is drawn and hit only inside them. The picture stays where it was.
#ifndef IO_MOD_ROGNERTRANSPARENCE_H
#define IO_MOD_ROGNERTRANSPARENCE_H

#include <QImage>
#include <QSize>
#include <cstdint>

namespace mod_RognerTransparence {

// Outlines the current picture object. Nothing changes when no object is
// current, when it is not a picture, when its picture cannot be read or when
// no boundary long enough to trace is found. A change is one undo step.
void DetourerTransparence();

// The size of the working copy of a picture of w x h pixels.
QSize TailleCopieTravail(int32_t w, int32_t h);

// The number of edges the boundaries of the working copy can have at most
// (each side of an opaque pixel across which lies a transparent pixel or the
// picture's border): the room the edge list needs.
int64_t CapaciteBordures(const QImage& copie);

} // namespace mod_RognerTransparence

#endif

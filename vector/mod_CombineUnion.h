// Union of the selected shapes.
#ifndef VECTOR_MOD_COMBINEUNION_H
#define VECTOR_MOD_COMBINEUNION_H

#include <cstdint>

namespace mod_CombineUnion {

// The union of the two selected shapes into one new object.
void Combiner();
// The union of two shapes whose outlines do not cross: a text or picture
// lying in the other shape takes that shape's outline (the shape is deleted);
// otherwise both outlines become the figures of one new object, just above
// the source of larger index, and both sources go.
void UnirSansCroisement(int32_t a, int32_t b);
// The text (picture) object lying inside the shape takes its outline; the
// text also its fill brush and texture. The shape is deleted, the layers
// panel and the canvas refreshed.
void PlacerTexteDansForme(int32_t forme, int32_t texte);
void PlacerImageDansForme(int32_t forme, int32_t image);

} // namespace mod_CombineUnion

#endif

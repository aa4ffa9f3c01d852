// The bounding frame of drawing objects (ObjetDessin::Gauche, Haut, Largeur,
// Hauteur, document coordinates), recomputed from the outline path after
// every change of geometry. The layers panel, the alignment and position
// panels, the selection handles and the exporters read it.
#ifndef CANVAS_INPUT_OBJECT_FRAMES_H
#define CANVAS_INPUT_OBJECT_FRAMES_H

#include <cstdint>

namespace object_frames {

// Recomputes the frame of every object 1 to the array's upper bound, free
// slots included.
void ReCalculAllCadres();
// Recomputes the frame of object index; an index outside the array writes nothing.
void ReCalculCadres(int16_t index);

} // namespace object_frames

#endif

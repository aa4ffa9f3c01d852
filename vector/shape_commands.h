// Commands on vector objects and the ways into the pixel tools: fill and
// transparency kinds, shadows, the pixel entries, the attributes pane, shape
// combinations, path commands, envelope, vectorising, corrections, OCR, the
// combination modes, the Bezier pen's kinds and the alignment panel.
#ifndef VECTOR_SHAPE_COMMANDS_H
#define VECTOR_SHAPE_COMMANDS_H

namespace shape_commands {
void Enregistrer();
// Enters the bevel: the current object's pixel selection turns on and the
// bevel is built. Both the ribbon's bevel entry and the pixel bevel command use it.
void Biseau();
}

#endif

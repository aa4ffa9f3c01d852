// Commands on vector objects and the ways into the pixel tools: fill and
// transparency kinds, shadows, the pixel entries, the attributes pane, shape
// combinations, path commands, envelope, vectorising, corrections, OCR, the
// combination modes, the Bezier pen's kinds and the alignment panel.
#ifndef VECTOR_SHAPE_COMMANDS_H
#define VECTOR_SHAPE_COMMANDS_H

namespace shape_commands {
void Enregistrer();
}

#endif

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
// The ways into the bevel: the commands, and the R key on the canvas.
enum class EntreeBiseau { Commande, Touche };
// The bevel's set-up once picture editing is entered: the layers pane, the
// caret off and the current object's selection entry active. The commands
// mark the selection as present and take any entry from 0 on; the R key
// marks the effect as on the selection and takes only a page object's entry.
void PreparerBiseau(EntreeBiseau entree);
}

#endif

// Brush tips and the brush cursor. Only what start-up needs so far.
#ifndef BRUSHES_MOD_CURSEUR_H
#define BRUSHES_MOD_CURSEUR_H

namespace mod_Curseur {

// Builds the brush tip from the current brush settings.
void InitialiserCurseur();


// Sets the canvas cursor of the current tool mode. Not built.
void ChoisirCurseur();

} // namespace mod_Curseur

#endif

// Motif brush of picture mode. Not built yet: only what the transformations call.
#ifndef BRUSHES_MOD_BROSSESUB_H
#define BRUSHES_MOD_BROSSESUB_H

class QTransform;

namespace mod_BrosseSub {

// Makes the placed motif follow the matrix.
void TransformerMotif(const QTransform& matrice);


// Draws the motif-brush preview.
void DessinerBrosse();
// Clips the working picture's drawing to the pixel selection.
void DefinirClipSelection();

} // namespace mod_BrosseSub

#endif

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

// Services later work builds; each does nothing yet.
// The brush bitmap filled again from the current brush (the motif preview is off).
void RemplirBitmapBrosse();
// The motif texture scaled by 2, by 0.5, flipped, scaled by 1.005 or 0.995, turned by 90 degrees.
void AgrandirMotif();
void ReduireMotif();
void RetournerMotifHorizontal();
void RetournerMotifVertical();
void AgrandirMotifFin();
void ReduireMotifFin();
void PivoterMotif();
// Builds the motif brush from the motif picture.
void CreerBrosseMotif(bool apercu);

// Frees the motif brush and its pictures.
void LibererBrosseMotif();
// Builds the paint mask of the brushes and filters (avecSelection: clipped
// to the pixel selection).
void PreparerMasqueBrosse(bool avecSelection);
// The motif picture's pixels into DataRoot (a motif stroke starts).
void ChargerMotifDansDataRoot();
// The stroke opacity of the brush pane set on the stroke display.
void DefinirOpaciteTrait();
// Caches the canvas the stroke display draws over.
void RedessinerCacheCanevas();

} // namespace mod_BrosseSub

#endif

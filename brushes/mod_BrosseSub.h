// Motif brush of picture mode (not built yet: only what the transformations
// call), the selection clip of the brushes and the canvas the strokes draw over.
#ifndef BRUSHES_MOD_BROSSESUB_H
#define BRUSHES_MOD_BROSSESUB_H

#include <QImage>
#include <QPainterPath>
#include <optional>

class QTransform;

namespace mod_BrosseSub {

// Makes the placed motif follow the matrix.
void TransformerMotif(const QTransform& matrice);


// Draws the motif-brush preview.
void DessinerBrosse();
// While painting is limited to the pixel selection: the union of its active
// shapes (both groups) in picture pixels, or the picture minus it when the
// limit is inverted; nothing otherwise.
std::optional<QPainterPath> ClipSelection();
// In brush painting, clips the working picture's and the stroke layer's
// painters to that, or lets them paint everywhere.
void DefinirClipSelection();

// One dab of the brush kinds that stamp picture buffers: the square tip
// picture mirrored at random, turned and reduced by the brush pane's dynamics
// (the size follows the pressure while strokes are replayed), an opaque white
// border round the reduced tip. Draws from mod_Brosse::Hasard().
QImage CreerEmpreinteDynamique(const QImage& forme);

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
// The paint mask (PixelSelected: the selection filled opaque, or with the
// motif for the motif fill and brush, in the working picture's layout). With
// siNecessaire, frees it in a sub-mode that reads none and keeps a mask of
// the right size and orientation; the limit inverted builds the outside.
void PreparerMasqueBrosse(bool siNecessaire);
void PreparerMasqueInverse();
// In the filter sub-mode, sPixelSelected at the full picture's size from the
// nearest mask pixel (alpha bytes only).
void AgrandirMasqueImageComplete();
// The motif picture's pixels into DataRoot (a motif stroke starts).
void ChargerMotifDansDataRoot();
// The stroke layer's alpha scale from the brush opacity (the marks' opacity
// in the seam-carving brush).
void DefinirOpaciteTrait();
// Draws the working picture over the cached view and keeps the canvas so
// made for the stroke steps (VueImageEnCache); nothing is presented.
void RedessinerCacheCanevas();

} // namespace mod_BrosseSub

#endif

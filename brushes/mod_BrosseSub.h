// Motif brush of picture mode, the selection clip of the brushes and the
// canvas the strokes draw over.
#ifndef BRUSHES_MOD_BROSSESUB_H
#define BRUSHES_MOD_BROSSESUB_H

#include <QImage>
#include <QPainterPath>
#include <optional>

class QTransform;

namespace mod_BrosseSub {

// Makes the placed motif follow a handle drag's matrix (picture-object
// space), through the current object's texture space: scaled by the
// object's reduction for a drag of the object, fitted to the picture first
// for a contour-frame handle while the transform frame shows (F2). Kept
// for the rebuilds, like the fixed transforms; nothing without a texture.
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

// The motif layer (MotifImage, the picture's size, the motif tiled over it
// with every alpha byte 0) built again from the texture, its preview shown
// and the paint mask made again.
void RemplirBitmapBrosse();
// The motif texture scaled by 2, by 0.5, flipped, scaled by 1.005 or 0.995,
// turned by 90 degrees; each transform is kept for the texture's rebuilds.
void AgrandirMotif();
void ReduireMotif();
void RetournerMotifHorizontal();
void RetournerMotifVertical();
void AgrandirMotifFin();
void ReduireMotifFin();
void PivoterMotif();
// Builds the motif texture from CheminMotif (reduced, tiled, at half alpha
// when the motif is see-through), keeping the transforms made so far or
// starting afresh, then the motif layer. An unreadable file leaves no
// texture and is said.
void CreerBrosseMotif(bool garderTransformation);

// Frees the motif texture and the motif layer (the transforms stay).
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

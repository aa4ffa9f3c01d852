// The overlay that shows the mask or the blend layer on the canvas: the
// current picture object filled with the texture instead of the picture, in
// full over the cached view or quickly on a cleared canvas while the view
// moves.
#ifndef FILTERS_MASK_MASK_OVERLAY_H
#define FILTERS_MASK_MASK_OVERLAY_H

#include <QBrush>
#include <QColor>
#include <QTransform>

struct ObjetDessin;

namespace mask_overlay {

// What one overlay draws besides its texture.
struct Surcouche {
    // The mask or the layer texture. Absent, it becomes a black brush first
    // when `noirSiAbsente`, else the object shows only its ground.
    QBrush* texture = nullptr;
    bool repetee = false;
    bool noirSiAbsente = true;
    // The object's frame and handles; the gradient handles; the pixel
    // selection's outline (when raster work is limited to it).
    bool cadre = false;
    bool poigneesGradient = false;
    bool detourSelection = true;
};

// The picture object's reduced texture scale: the textures are placed in
// picture pixels, the object's texture matrix starts from that scale.
double EchelleObjet();
// The object's texture matrix (identity when it has none).
QTransform MatriceTexture(const ObjetDessin& objet);

// Over the cached view: the ground, the texture, the half-transparent picture
// when it is asked for, what `s` adds, then the centre marker; presented.
void DessinerComplete(const Surcouche& s);
// On a canvas cleared to `fond`: a checkerboard under the object, its outline
// in the same colour, the ground, the texture and what `s` adds; presented.
void DessinerRapide(const Surcouche& s, QColor fond);
// The cached view made again with the overlay of `texture` in it (clipped to
// the object's outline when pixel work is), so that a centre-marker drag
// draws only the marker over it.
void MettreEnCache(QBrush& texture, bool repetee);

} // namespace mask_overlay

#endif

// The eraser (picture sub-mode 5): paints the root pixels back into the
// working picture wherever the tip passes. The root is the picture as the
// picture mode took it (the base state SAVDAT0.dat), or the backup copy
// while a mask or the blend layer is edited. Each step stamps the tip, with
// the brush pane's dynamics, into the stroke image curImageTemp (white, the
// stamps darken it), blends the touched rectangle towards the root by that
// coverage, and redraws only that rectangle over the cached view.
#ifndef BRUSHES_MOD_GOMME_H
#define BRUSHES_MOD_GOMME_H

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <random>
#include <vector>

namespace mod_Gomme {

// Set-up when the eraser is entered.
void PreparerGomme();
// The root from the base state; a base state that is missing or of another
// size gives the backup copy instead, with one message.
void ChargerRacineDump();
// The root from the backup copy.
void ChargerRacineImage();
// One stroke step, from the previous pointer to the pointer.
void Gommer();

// The random draws of the stamps (scatter, rotation, mirrors, size), in
// [0, 1); tests seed the generator.
std::mt19937& Hasard();

// One stamp of a step: its square in picture-local units and the matrix that
// takes it into the stroke image's pixels (rotation, mirrors, scale, scatter).
struct Tampon {
    QRectF carre;
    QTransform matrice;
};
// The stamps of a step from p0 to p1 (picture space) with the brush pane's
// settings: one every tenth of the diameter along the main axis (every
// twentieth with variant 4), drawing from Hasard() in a fixed order.
std::vector<Tampon> Tampons(QPointF p0, QPointF p1);

} // namespace mod_Gomme

#endif

// Transparency gradients applied to the picture of a picture object (its
// linear or radial transparency mode): the alpha of the reduced copy
// mod_Declaration::sImage rewritten from the untouched copy sImageRoot (of
// the same size, else nothing is done), the
// object's transparency handles (CadreTransparence[0] and [1]) and its
// 256-entry table ProfilGradient (entry 255 at the first handle, entry 0 at
// the second and beyond). Pixels transparent in sImageRoot keep their alpha.
#ifndef FILTERS_MOD_GRADIENTIMAGE_H
#define FILTERS_MOD_GRADIENTIMAGE_H

#include <QImage>
#include <array>
#include <cstdint>

namespace mod_GradientImage {

// The linear gradient from the first handle to the second, and the radial
// one from the centre (first handle) out to the edge (second handle). With
// SansDessin the alpha is only computed; else the reduced copy is drawn over
// the cached view, clipped to the object, presented, and ActionEnCours is
// cleared (also when handles on one point or an empty picture rectangle
// leave the copy as it was).
void AppliquerGradientLineaire(bool SansDessin);
void AppliquerGradientRadial(bool SansDessin);
// What a preview of the current picture's gradient is computed from, taken
// on the user-interface thread: the reduced copy and its untouched twin
// (shared, only read by the job), the handles in their pixels and the kind.
struct SourceApercu {
    QImage travail, intacte;
    int32_t largeur = 0, hauteur = 0;
    // The first handle, the step to the second (page units) and the length
    // in reduced-copy pixels.
    float x0 = 0, y0 = 0, dx = 0, dy = 0, longueur = 0;
    bool radial = false;
};
// The source for mode 1 (linear) or 2 (radial); empty (no pictures) for
// another mode or without a current object.
SourceApercu PreparerApercuGradient(int32_t mode);
// The reduced copy with the gradient shaped by profil; any thread, touching
// no shared state. Null when the source's two pictures are missing or not
// of its size, or its handles lie on one point.
QImage ApercuGradient(const SourceApercu& source, const std::array<uint8_t, 256>& profil);
// The merge a picture filtered outside the program must go through:
// nouvelle (the filtered copy of ancienne, both 32-bit and of one size)
// takes back ancienne's alpha everywhere and, while filters are limited to
// the pixel selection (PixelSelected), ancienne's colours outside it. A
// pair of another size or format is left as it was.
void TransfererAlphaSelection(const QImage& ancienne, QImage& nouvelle);

} // namespace mod_GradientImage

#endif

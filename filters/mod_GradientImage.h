// Transparency gradients applied to the picture of a picture object (its
// linear or radial transparency mode). Not built yet.
#ifndef FILTERS_MOD_GRADIENTIMAGE_H
#define FILTERS_MOD_GRADIENTIMAGE_H

#include <QImage>
#include <array>
#include <cstdint>

namespace mod_GradientImage {

// Applies the current object's linear or radial transparency gradient to the
// edited picture mod_Declaration::sImage (from sImageRoot); apercu: for the
// display texture.
void AppliquerGradientLineaire(bool apercu);
void AppliquerGradientRadial(bool apercu);
// The preview of the current picture's gradient (mode 1 linear, 2 radial)
// shaped by profil, computed from a copy of the working picture; any thread,
// touching no shared state. Null until the gradients are built.
QImage ApercuGradient(int32_t mode, const std::array<uint8_t, 256>& profil);

} // namespace mod_GradientImage

#endif

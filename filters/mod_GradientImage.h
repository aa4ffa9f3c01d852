// Transparency gradients applied to the picture of a picture object (its
// linear or radial transparency mode). Not built yet.
#ifndef FILTERS_MOD_GRADIENTIMAGE_H
#define FILTERS_MOD_GRADIENTIMAGE_H

namespace mod_GradientImage {

// Applies the current object's linear or radial transparency gradient to the
// edited picture mod_Declaration::sImage (from sImageRoot); apercu: for the
// display texture.
void AppliquerGradientLineaire(bool apercu);
void AppliquerGradientRadial(bool apercu);

} // namespace mod_GradientImage

#endif

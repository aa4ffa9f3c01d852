// Services of this module that later work builds: each does nothing.
#include "filters/mod_GradientImage.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_GradientImage {

void AppliquerGradientLineaire(bool apercu) {
    Q_UNUSED(apercu);
    QB_NOT_BUILT_NAMED("mod_GradientImage::AppliquerGradientLineaire");
}

void AppliquerGradientRadial(bool apercu) {
    Q_UNUSED(apercu);
    QB_NOT_BUILT_NAMED("mod_GradientImage::AppliquerGradientRadial");
}

QImage ApercuGradient(int32_t mode, const std::array<uint8_t, 256>& profil) {
    Q_UNUSED(mode);
    Q_UNUSED(profil);
    QB_NOT_BUILT_NAMED("mod_GradientImage::ApercuGradient");
    return {};
}

} // namespace mod_GradientImage

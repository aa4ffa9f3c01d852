// Services of this module that later work builds: each does nothing.
#include "vector/mod_Shape.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Shape {

void EnregistrerForme(const QString& nom, bool demander, bool vignette) {
    Q_UNUSED(nom);
    Q_UNUSED(demander);
    Q_UNUSED(vignette);
    QB_NOT_BUILT_NAMED("mod_Shape::EnregistrerForme");
}

void ChargerFormeOutil(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT_NAMED("mod_Shape::ChargerFormeOutil");
}

} // namespace mod_Shape

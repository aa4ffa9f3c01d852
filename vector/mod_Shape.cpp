#include "vector/mod_Shape.h"

#include "platform/not_built.h"

namespace mod_Shape {

void InsererForme(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

void PreparerOutilForme() { QB_NOT_BUILT(); }
void LibererOutilForme() { QB_NOT_BUILT(); }

} // namespace mod_Shape

#include "brushes/mod_BrosseSub.h"

#include "platform/not_built.h"

#include <QTransform>

namespace mod_BrosseSub {

void TransformerMotif(const QTransform& matrice) {
    Q_UNUSED(matrice);
    QB_NOT_BUILT();
}

} // namespace mod_BrosseSub

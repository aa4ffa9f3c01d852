/*
 * Gives the blend layer's entry points bodies that do nothing but mark their argument unused and
 * invoke QB_NOT_BUILT. No layer state is kept here, so the calls depend on no order among
 * themselves.
 */
#include "filters/mod_Fusion.h"

#include "platform/not_built.h"

#include <QString>

#include <QTransform>

namespace mod_Fusion {

void TransformerFusion(const QTransform& matrice) {
    Q_UNUSED(matrice);
    QB_NOT_BUILT();
}

void EditerFusion() { QB_NOT_BUILT(); }
void FermerEditionFusion() { QB_NOT_BUILT(); }
void TerminerPinceauFusion() { QB_NOT_BUILT(); }
void AfficherCalque() { QB_NOT_BUILT(); }
void RafraichirFusion() { QB_NOT_BUILT(); }
void DessinerFusion() { QB_NOT_BUILT(); }

void OuvrirImageFusion(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

void DeposerImageCalque(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

} // namespace mod_Fusion

/*
 * Gives these mask entry points bodies that only invoke QB_NOT_BUILT; a matrix or path passed in
 * is marked unused and never read.
 */
#include "filters/mod_Mask.h"

#include "platform/not_built.h"

#include <QString>

#include <QTransform>

namespace mod_Mask {

void TransformerMasque(const QTransform& matrice) {
    Q_UNUSED(matrice);
    QB_NOT_BUILT();
}

void FermerEditionMasque() { QB_NOT_BUILT(); }
void DessinerMasque() { QB_NOT_BUILT(); }
void FermerFenetreFiltreMasque() { QB_NOT_BUILT(); }

void OuvrirMasque(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

} // namespace mod_Mask

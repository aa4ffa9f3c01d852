#include "document/mod_Fichier.h"

#include "platform/not_built.h"

namespace mod_Fichier {

QString NettoyerChaineFixe(const QString& texte) {
    if (texte.size() <= 3) return QString();
    const qsizetype blanks = texte.indexOf(QLatin1String("   "));
    if (blanks >= 0) return texte.left(blanks);
    if (texte.at(0) == QChar(0)) return QString();
    return texte;
}

QString ExtensionFichier(const QString& path, bool keepCase) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? path : path.mid(dot + 1);
    return keepCase ? extension : extension.toLower();
}

void OuvrirFichierParExtension(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

void NouveauProjet(bool flag) {
    Q_UNUSED(flag);
    QB_NOT_BUILT();
}

void OuvrirProjet(const QString& path, bool SansRecents) {
    Q_UNUSED(path);
    Q_UNUSED(SansRecents);
    QB_NOT_BUILT();
}

} // namespace mod_Fichier

// Opening a picture into picture mode (not built yet).
#ifndef IO_MOD_OUVERTUREPHOTORETOUCHE_H
#define IO_MOD_OUVERTUREPHOTORETOUCHE_H

#include <QString>
#include <cstdint>

namespace mod_OuverturePhotoRetouche {

// Opens a picture for pixel editing; an empty path asks for it.
void OuvrirFichier(const QString& MonChemin);
// Acquires a picture from the scanner into picture mode.
void AcquerirScanner();

} // namespace mod_OuverturePhotoRetouche

#endif

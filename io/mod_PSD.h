// Layered pictures imported layer by layer: every visible layer of a
// Photoshop document (or page of a TIFF) becomes a picture object of the
// page, the layers keeping their places relative to each other and the whole
// scaled to the page's width (portrait page) or height (landscape page).
#ifndef IO_MOD_PSD_H
#define IO_MOD_PSD_H

#include <QImage>
#include <QString>
#include <cstdint>

namespace mod_PSD {

// Imports each visible layer of the layered picture as a picture object,
// bottom layer first; each placed layer is one undo step. A file that cannot
// be read adds nothing and is named in a message.
void ImporterPSD(const QString& path);

// Builds the picture object of one layer from its PNG: at the origin with the
// layer's size, named after the layer, made current; returns its index. When
// it cannot be built, -1: nothing of it stays (slot, layer place, PNG) and
// the current object is the one from before.
int32_t CreerObjetCalque(const QString& fichier, const QString& nom, int32_t largeur, int32_t hauteur,
                         const QString& cheminCalques);

// Scales object `index` by s and moves it to the place of its layer (left,
// top in the layered picture) from the page's top-left corner, then redraws
// and takes an undo snapshot.
void PlacerObjetCalque(int32_t index, int32_t left, int32_t top, float s);

// The fit scale of a layered picture whose layers reach right and bottom: the
// page's width over right on a portrait page, its height over bottom on a
// landscape page; 1 when that extent is not positive.
float EchelleAjustement(int64_t right, int64_t bottom, bool portrait);

} // namespace mod_PSD

#endif

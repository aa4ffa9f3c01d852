// Texture brushes of picture fills. Not built yet: only what the picture
// objects call.
#ifndef VECTOR_MOD_TEXTURE_H
#define VECTOR_MOD_TEXTURE_H

#include <QString>
#include <cstdint>

class QImage;

namespace mod_Texture {

// Gives object `index` of mod_Declaration::Objets a texture brush of the
// picture in the file: sets LargeurImageSource/HauteurImageSource to the
// picture's size and ImageLargeur/ImageHauteur to the display-sized texture's.
// The object's brush is released first; it stays empty when the file gives
// no picture.
void CreerTextureObjet(int32_t index, const QString& path, bool pleineTaille, bool reduire);

// The same from a picture in memory of the given size; largeur and hauteur
// receive the display size.
void CreerTextureMotif(int32_t index, const QImage& picture, int32_t& largeur, int32_t& hauteur);

} // namespace mod_Texture

#endif

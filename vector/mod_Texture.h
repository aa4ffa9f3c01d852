// Texture brushes of picture objects: the display-sized copy of the picture,
// reduced to the size limit of the preferences and coloured by the object's
// adjustments. The caller sets the brush's transform afterwards.
#ifndef VECTOR_MOD_TEXTURE_H
#define VECTOR_MOD_TEXTURE_H

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

class QImage;
struct ObjetDessin;

namespace mod_Texture {

using Matrice5x5 = std::array<std::array<float, 5>, 5>;

// Gives object `index` a texture brush of its picture: of the edited picture
// mod_Declaration::sImage while one is edited, else of the file. pleineTaille
// keeps the picture's own size (printing, publication); reduire brings a
// picture above the size limit within it, written to a new numbered
// temporary picture that the object then names. LargeurImageSource and
// HauteurImageSource receive the size loaded. A file that gives no picture
// leaves the object without brush.
void CreerTextureObjet(int32_t index, const QString& path, bool pleineTaille, bool reduire);

// The picture resampled to round(largeur) x round(hauteur) in place; unless
// sansFichier, written to a new numbered temporary picture whose path replaces
// `fichier` (false, with `fichier` unchanged, when the write fails).
bool SauverVignettePNG(QString& fichier, QImage& image, float largeur, float hauteur, bool sansFichier);

// The same brush from a picture in memory of the given size; largeur and
// hauteur receive the display size.
void CreerTextureMotif(int32_t index, const QImage& picture, int32_t& largeur, int32_t& hauteur);

// Display factor of a w x h picture: reference diagonal / its diagonal x
// (0.7 + 0.3 x display quality), unlimited.
float FacteurAffichage(int32_t w, int32_t h);
// The display size for that factor: at most the picture's own, plus one
// pixel each way when the factor exceeds 10.
QSize TailleAffichage(int32_t w, int32_t h, float facteur);
// The colour matrix S x K of the object's adjustments (rows: source R, G, B,
// A, 1; columns: result R, G, B, A, 1), and its pass over a picture.
Matrice5x5 MatriceCouleurs(const ObjetDessin& objet);
void AppliquerMatriceCouleurs(QImage& image, const Matrice5x5& m);

} // namespace mod_Texture

#endif

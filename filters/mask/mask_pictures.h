// Pictures and raw files of the mask and of the blend layer: solid tiles,
// filling a picture with a texture that repeats or stops at its own edge,
// the raw pixel files DataMask.dat, DataFusion.dat and CurImage.dat.
#ifndef FILTERS_MASK_MASK_PICTURES_H
#define FILTERS_MASK_MASK_PICTURES_H

#include <QBrush>
#include <QImage>
#include <QString>
#include <QTransform>
#include <cstdint>

namespace mask_pictures {

// A 100 x 100 opaque tile of one colour.
QImage Tuile(QRgb couleur);

// Fills the whole of `cible` with the texture under its own transform. A
// texture that does not repeat covers only its mapped picture; `effacer`
// first clears the ground to opaque black (fondNoir) or white.
void Remplir(QImage& cible, const QBrush& texture, bool repetee, bool effacer, bool fondNoir);
// A new w x h picture (Format_ARGB32) cleared to the ground and filled with the texture.
QImage ImageRemplie(const QBrush& texture, bool repetee, int32_t w, int32_t h, bool fondNoir);

// The picture of the file reduced to the preview scale (mod_Mask's
// TailleTextureReduite), the scale it was reduced by in `echelle` when
// asked for; null when it does not load.
QImage ImageReduite(const QString& chemin, float* echelle = nullptr);
// The placement of a loaded picture's texture, and the matrix to keep: the
// picture stretched over w x h when `etiree`, else the former matrix when
// `garder`, else the top left at one pixel a pixel.
QTransform PlacementChargement(const QImage& texture, bool etiree, bool garder, QTransform& matrice, int32_t w,
                               int32_t h);

// Files of the per-user data folder.
QString CheminDataMask();
QString CheminDataFusion();
// The working picture put aside while the mask or the blend layer is edited.
QString CheminCurImage();

// Writes a picture as a raw pixel file (its own size, the old file replaced).
void SauverBrut(const QImage& image, const QString& chemin);
// Reads a raw pixel file into `image` (left as it was unless Lu): Absent
// when there is no such file, Refuse when its size is not above 0 or its
// length is not exactly that of its header's picture.
enum class Lecture { Absent, Refuse, Lu };
Lecture LireBrut(const QString& chemin, QImage& image);

} // namespace mask_pictures

#endif

// The reduce-image wizard's opener and the arithmetic and texts of the
// wizard: the slider position that reaches the target size, the size and
// weight at a position, the page-format, resolution and target-size labels.
#ifndef IO_MOD_REDUIREIMAGE_H
#define IO_MOD_REDUIREIMAGE_H

#include <QSize>
#include <QString>
#include <cstdint>

namespace mod_ReduireImage {

// Opens the wizard for the current picture object, or once for every
// selected picture object (lowest index first) in a multiple selection;
// otherwise says why not (caption 221 without a picture, 220 for another kind).
void ReduireImage();

// Numbers as labels show them: the general format, the user's decimal
// separator, no group separator.
QString NombreGeneral(double valeur);

// The slider position (thousandths of each side removed, 0 to 900) that
// brings a picture of origine down to cible without either side going below.
float PositionOptimale(QSize origine, QSize cible);
// The size kept at position p: each side (1000 - p) / 1000, halves to even.
QSize TailleReduite(QSize origine, double p);
// "62 %": the share of each side kept at position p.
QString TexteReduction(double p);
// The weight of a picture of that size, three bytes a pixel: "1000  K", "1  Mo".
QString TextePoids(QSize taille);

// The pixel size the current object needs when its page is printed at the
// page's resolution (the page in pixels: its size in page pixels), and the
// labels of the page format, the resolution and that size. A selector out of
// its range leaves the text it would set empty.
QSize TailleCible();
QString TexteFormat();
QString TexteResolution();
QString TexteDimension(QSize cible);

} // namespace mod_ReduireImage

#endif

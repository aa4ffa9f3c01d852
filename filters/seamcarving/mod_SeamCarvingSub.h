// Helpers of seam carving: the stamping of a marks stroke, the counts of the
// marked columns and rows, the width crops and the re-fit of the picture
// object to a new picture size.
#ifndef FILTERS_SEAMCARVING_MOD_SEAMCARVINGSUB_H
#define FILTERS_SEAMCARVING_MOD_SEAMCARVINGSUB_H

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace mod_SeamCarvingSub {

// Stamps the tip along the last pointer move and redraws the touched area.
void PeindreMarques();
// Where the tip is stamped (its top-left corner, object units from the
// picture's corner) for a step of (dx, dy) from p0: ten stamps per tip size
// of travel, at least one; p0 + (dx, dy) is left to the next step.
std::vector<QPointF> PositionsTampons(QPointF p0, double dx, double dy);
// The picture rectangle a stroke step from p0 to p1 (object space) touches:
// both ends plus the margin m (picture pixels), within (0, 0, W, H).
QRect RectangleTouche(QPointF p0, QPointF p1, double m);
// Columns (rows) of the marks holding a pixel with red above 0.
int32_t CompterColonnesMarquees();
int32_t CompterLignesMarquees();
// The picture's left part of width w (its height kept).
void RognerLargeur(QImage& image, int32_t w);
// The same for the working picture and the marks.
void RognerImageEtMarques(int32_t w);
// Fits the current picture object's frame, outline, handles and regions to
// the picture's new size, keeping its scale and its top-left corner.
void AjusterObjetImage();

} // namespace mod_SeamCarvingSub

#endif

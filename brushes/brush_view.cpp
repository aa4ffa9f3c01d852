/*
 * Converts between canvas, document and picture object space. VersImage and RegionObjetImage go
 * inwards through the shared MatriceInverse, and AppliquerVueObjet sets up the outward path on the
 * canvas. The two agree only while MatriceInverse is the inverse of the matrix of the object
 * passed.
 */
#include "brushes/brush_view.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

namespace brush_view {

namespace D = mod_Declaration;

QPointF VersImage(QPointF canvas) {
    // A zoom of zero would divide by zero, so it counts as 1.
    const float z = D::Zoom != 0 ? D::Zoom : 1.0f;
    const QPointF document((canvas.x() - D::DecalageX) / z, (canvas.y() - D::DecalageY) / z);
    return D::MatriceInverse ? D::MatriceInverse->map(document) : document;
}

QRectF RectangleImage() { return QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur); }

const ObjetDessin* ObjetCourant() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

void AppliquerVueObjet(CanvasGraphics& g, const ObjetDessin* objet) {
    // Scale comes before offset, the reverse of VersImage: at zoom 2 and offset 10, document 5
    // lands on canvas 20, and (20 - 10) / 2 gives 5 again.
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    if (!objet) return;
    // The clip is set before the object's matrix joins the transform, so the outline is placed by
    // the view alone.
    if (vb::IsTrue(D::LimiterAuContour) && objet->Chemin) g.SetClipPath(objet->Chemin->toQPainterPath(), ModeClip::Remplacer);
    if (objet->Matrice) g.MultiplyTransform(*objet->Matrice, qb::MatrixOrder::Prepend);
}

QPainterPath RegionObjetImage(const ObjetDessin* objet) {
    if (!objet || !objet->Region || objet->Region->IsInfinite()) {
        QPainterPath tout;
        // A finite square stands in for the whole plane, so callers can intersect the result like
        // any other path.
        tout.addRect(QRectF(-1e7, -1e7, 2e7, 2e7));
        return tout;
    }
    const QPainterPath region = objet->Region->toQPainterPath();
    return D::MatriceInverse ? D::MatriceInverse->map(region) : region;
}

} // namespace brush_view

// The quick repaint of the cut-out tool: the cached view, then the untouched
// picture and the outline of the selection mask over it, both placed and
// transformed like the current object; no frame, handle or outline.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/page_objects.h"
#include "document/state_retouche.h"
#include "platform/gdip_matrix.h"

namespace mod_Tracer {

namespace D = mod_Declaration;

void RedessinerApercuImage() {
    {
        auto verrou = VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (g.EstPret()) {
            g.ResetTransform();
            if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
            g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
            g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
            const int32_t jeton = g.Save();
            // Without a current object both pictures go under the view alone.
            if (const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant); objet && objet->Matrice)
                g.MultiplyTransform(*objet->Matrice, qb::MatrixOrder::Prepend);
            const QRectF rect(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur);
            if (!D::sImageRoot.isNull()) g.DrawImage(D::sImageRoot, rect);
            if (!D::ImageSelection.isNull()) g.DrawImage(D::ImageSelection, rect);
            g.Restore(jeton);
            g.ResetTransform();
        }
    }
    AfficherTampon();
}

} // namespace mod_Tracer

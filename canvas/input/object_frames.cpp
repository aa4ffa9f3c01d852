#include "canvas/input/object_frames.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"

#include <QRectF>

namespace D = mod_Declaration;

namespace object_frames {

namespace {

// A closed figure takes the bounds of its outline as a clip of the canvas
// graphics; an open one, or one thinner than a pixel, the bounds of its
// area, a zero extent counting as one (a straight line is one pixel thick).
void Recalculer(ObjetDessin& objet) {
    // Without an outline there is nothing to measure: the frame stays as it
    // was rather than taking the bounds of an unrestricted clip.
    if (!objet.Chemin) return;
    auto& g = D::GraphicsCanvas;
    g.SetClipPath(objet.Chemin->toQPainterPath(), ModeClip::Remplacer);
    QRectF r = g.GetClipBounds();
    g.ResetClip();
    if (!(r.width() >= 1 && objet.Ferme != 0 && r.height() >= 1)) {
        r = qb::GdipRegion(*objet.Chemin).GetBounds();
        if (r.width() == 0) r.setWidth(1);
        if (r.height() == 0) r.setHeight(1);
    }
    objet.Gauche = float(r.left());
    objet.Haut = float(r.top());
    objet.Largeur = float(r.width());
    objet.Hauteur = float(r.height());
}

} // namespace

void ReCalculAllCadres() {
    for (size_t i = 1; i < D::Objets.size(); ++i) Recalculer(D::Objets[i]);
}

void ReCalculCadres(int16_t index) {
    if (index < 0 || size_t(index) >= D::Objets.size()) return;
    Recalculer(D::Objets[size_t(index)]);
}

} // namespace object_frames

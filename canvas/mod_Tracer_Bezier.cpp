// The canvas while the Bezier pen builds a path: the view cache, the outline
// of the path under construction (and its mirror with symmetric
// construction), then the pen's overlay.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/page_objects.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_BezierCercle.h"

#include <QTransform>

namespace D = mod_Declaration;
using qb::MatrixOrder;

namespace mod_Tracer {

namespace {

constexpr int32_t PlumeArc = 1; // the pen's arc and circle sub-mode

// The outline of the object being built, and again mirrored about the
// vertical line through its first point when construction is symmetric.
void DessinerCheminConstruit(const ObjetDessin& objet) {
    if (!objet.Chemin) return;
    const QPainterPath chemin = objet.Chemin->toQPainterPath();
    D::GraphicsCanvas.DrawPath(D::PenDetourage, UniteStylo::Pixel, chemin);
    if (!vb::IsTrue(D::Option1535) || objet.Noeuds.empty()) return;
    const double x0 = objet.Noeuds[0].Debut().X;
    const int32_t etat = D::GraphicsCanvas.Save();
    D::GraphicsCanvas.MultiplyTransform(QTransform(-1, 0, 0, 1, 2 * x0, 0), MatrixOrder::Prepend);
    D::GraphicsCanvas.DrawPath(D::PenDetourage, UniteStylo::Pixel, chemin);
    D::GraphicsCanvas.Restore(etat);
}

} // namespace

void RedessinerBezier() {
    if (vb::IsTrue(D::RedessinSuspendu) || vb::IsTrue(D::ConstructionBezierFinie)) return;
    D::GraphicsCanvas.ResetClip();
    D::GraphicsCanvas.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    D::GraphicsCanvas.ScaleTransform(D::Zoom, D::Zoom, MatrixOrder::Append);
    D::GraphicsCanvas.TranslateTransform(D::DecalageX, D::DecalageY, MatrixOrder::Append);
    if (vb::IsTrue(D::ConstructionEnCours)) {
        if (const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::DernierObjetCree)) DessinerCheminConstruit(*objet);
        if (D::TypeConstructionBezier == PlumeArc)
            mod_BezierCercle::DessinerPoigneesArc();
        else
            mod_Bezier::DessinerConstruction();
    }
    D::GraphicsCanvas.ResetTransform();
    AfficherTampon();
    D::GraphicsCanvas.ResetClip();
}

} // namespace mod_Tracer

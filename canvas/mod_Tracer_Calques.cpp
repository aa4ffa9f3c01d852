// Text objects, tables and the 3D-effect picture layer on the canvas.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Texte.h"

#include <QPoint>
using namespace tool_modes;

namespace D = mod_Declaration;

namespace mod_Tracer {
namespace {

ObjetDessin* ObjetDuGenre(int32_t index, uint8_t genre) {
    ObjetDessin* objet = page_objects::ObjetAt(index);
    return objet && objet->TypeObjet == genre ? objet : nullptr;
}

void DessinerCoins3D() {
    auto& g = D::GraphicsCanvas;
    const auto& c = D::Coins3D;
    for (const QPoint& p : c) g.DrawRectangle(D::PenOrange1, UniteStylo::Pixel, QRectF(p.x() - 2, p.y() - 2, 4, 4));
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    for (size_t k = 0; k < 4; ++k) g.DrawLine(D::PenOrange1, UniteStylo::Pixel, c[k], c[(k + 1) % 4]);
    g.DrawRectangle(D::PenBleuTranslucide1, UniteStylo::Pixel,
                    QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur));
}

} // namespace

void DessinerObjetTexte(int32_t index) {
    ObjetDessin* objet = ObjetDuGenre(index, object_kinds::GenreTexte);
    if (!objet) return;
    if (index == D::ObjetCourant) DessinerSelectionTexte();
    auto& g = D::GraphicsCanvas;
    const int32_t etat = g.Save();
    if (objet->Matrice) g.MultiplyTransform(*objet->Matrice, qb::MatrixOrder::Prepend);
    mod_Texte::DessinerTexte(index);
    g.Restore(etat);
}

void DessinerObjetTableau(int32_t index) {
    if (!ObjetDuGenre(index, object_kinds::GenreTableau)) return;
    if (D::ModeOutil == OutilTableau && !vb::IsTrue(D::MultiCellules) && index == D::ObjetCourant)
        DessinerSelectionCellule();
    mod_TableauTexte::DessinerTexteCellules(index);
}

void DessinerCalqueImage() {
    // The layer view draws over the cached view. Without one (the 3D
    // transform's entry redraws nothing of its own in picture editing) the
    // corners a turned picture leaves bare kept whatever the canvas showed
    // before, the frames of the drag among it: the view is captured first.
    if (vb::IsTrue(D::TextureImageAJour) || D::VueEnCache.isNull()) {
        Redessiner(true);
        D::TextureImageAJour = vb::False;
    }
    auto verrou = VerrouCanvas();
    auto& g = D::GraphicsCanvas;
    g.ResetTransform();
    g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    const int32_t etat = g.Save();
    const ObjetDessin* courant = (D::ObjetCourant > 0 && D::ObjetCourant < static_cast<int32_t>(D::Objets.size()))
                                     ? &D::Objets[static_cast<size_t>(D::ObjetCourant)]
                                     : nullptr;
    if (courant) {
        if (vb::IsTrue(D::LimiterAuContour) && courant->Chemin)
            g.SetClipPath(courant->Chemin->toQPainterPath(), ModeClip::Remplacer);
        if (courant->Matrice) g.MultiplyTransform(*courant->Matrice, qb::MatrixOrder::Prepend);
    }
    g.DrawImage(D::sImage, QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur));
    g.ResetClip();
    if (!vb::IsTrue(D::Effet3DParAngles)) DessinerCoins3D();
    g.Restore(etat);
    if (vb::IsTrue(D::Effet3DParAngles)) DessinerCadreCalqueImage();
    g.ResetTransform();
    AfficherTampon();
    // The torsion preview waits for this redraw to show its result.
    D::Effet3DEnCours = vb::False;
}

} // namespace mod_Tracer

// The raster view of picture retouching: the cached view of the other
// objects, the working picture under the view and object transforms, the
// pixel-selection outline and the notices; and the quick view redraw of
// scroll and zoom steps, which fills the outline with the reduced texture.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/gdip_matrix.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "brushes/mod_Pinceau.h"

#include <QCoreApplication>
#include <QThread>

namespace mod_Tracer {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

bool SurFilUI() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QPainterPath Contour(const ObjetDessin& objet) {
    return objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
}

QTransform MatriceObjet(const ObjetDessin& objet) { return objet.Matrice ? *objet.Matrice : QTransform(); }

void TransformationVue(CanvasGraphics& g) {
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
}

QRectF RectangleImage() { return QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur); }

// The quick texture view ends: the view is rebuilt once, and outside
// sub-mode 0 the texture goes. A faded stroke waiting for its validation is
// offered first, only on the user-interface thread; a worker's redraw leaves
// the texture flag for the next one there.
void FinirVueTexture() {
    if (!vb::IsTrue(D::TextureImageAJour)) return;
    if (D::SousModeOutil == RetoucheSelection) {
        if (vb::IsTrue(D::SourisEnfoncee)) return;
        Redessiner(true);
        D::TextureImageAJour = vb::False;
        return;
    }
    if (vb::IsTrue(D::AttenuationEnAttente)) {
        if (!SurFilUI()) return;
        if (vb::MsgBox(mod_Caption::GetCaption178(16), vb::vbYesNo) == vb::vbYes) mod_Pinceau::ValiderPinceau();
    }
    Redessiner(true);
    D::TextureImageAJour = vb::False;
    D::TextureImage = QBrush();
}

} // namespace

bool ImageNonDecoupee() {
    return D::SousModeOutil == RetoucheSeamCarving ||
           (D::SousModeOutil == RetoucheFiltre && vb::IsTrue(D::HistogrammeVisible) &&
            !vb::IsTrue(D::FiltreMasqueOuvert) && !vb::IsTrue(D::EditionMasque));
}

void RedessinerImage() {
    if (vb::IsTrue(D::DefilementEnCours) || D::ActionEnCours) return;
    if (vb::IsTrue(D::RedessinSuspendu) || !vb::IsTrue(D::RetoucheActive)) return;
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    FinirVueTexture();
    {
        auto verrou = VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        TransformationVue(g);
        const QPainterPath contour = Contour(*objet);
        if (vb::IsTrue(D::LimiterAuContour) && !ImageNonDecoupee() && !contour.isEmpty())
            g.SetClipPath(contour, ModeClip::Remplacer);
        const int32_t jeton = g.Save();
        if (D::TextureImage.style() != Qt::NoBrush) {
            g.FillPath(D::TextureImage, contour);
            g.MultiplyTransform(MatriceObjet(*objet), qb::MatrixOrder::Prepend);
        } else {
            g.MultiplyTransform(MatriceObjet(*objet), qb::MatrixOrder::Prepend);
            if (!D::curImage.isNull()) g.DrawImage(D::curImage, RectangleImage());
        }
        g.Restore(jeton);
        if (D::SousModeOutil == RetoucheSelection) {
            g.ResetClip();
            DessinerCadreSelectionMatricielle();
        }
        g.ResetTransform();
        if (vb::IsTrue(D::AvisCalqueTransparent)) {
            const QSize taille = g.Taille();
            const double x = (taille.width() - 200) / 2.0, y = (taille.height() - 30) / 2.0;
            g.FillRectangle(QBrush(Qt::white), QRectF(x - 4, y - 4, 200, 30));
            g.DrawString(mod_Caption::CaptionOuVide(449), QFont(QStringLiteral("Arial"), 12), QBrush(Qt::black),
                         QRectF(x, y, 200, 30));
        }
    }
    AfficherTampon();
    auto verrou = VerrouCanvas();
    D::GraphicsCanvas.ResetClip();
}

void RedessinerContourObjetVue() {
    if (!vb::IsTrue(D::RetoucheActive) || vb::IsTrue(D::RedessinSuspendu)) return;
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    {
        auto verrou = VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        QColor fond(40, 40, 40);
        QPen stylo(QColor(40, 40, 40));
        if (vb::IsTrue(D::EditionMasque)) {
            fond = QColor(0, 40, 60);
            stylo.setColor(fond);
        } else if (vb::IsTrue(D::EditionFusion)) {
            fond = QColor(80, 0, 0);
            stylo.setColor(fond);
        }
        g.ResetTransform();
        g.Clear(fond);
        TransformationVue(g);
        const QPainterPath contour = Contour(*objet);
        g.FillPath(D::BrushDamier, contour);
        stylo.setWidthF(5 * D::Zoom);
        g.DrawPath(stylo, UniteStylo::Pixel, contour);
        if (D::TextureImage.style() != Qt::NoBrush) {
            g.FillPath(D::TextureImage, contour);
        } else {
            g.MultiplyTransform(MatriceObjet(*objet), qb::MatrixOrder::Prepend);
            if (!D::curImage.isNull()) g.DrawImage(D::curImage, RectangleImage());
        }
        g.ResetTransform();
    }
    AfficherTampon();
    auto verrou = VerrouCanvas();
    D::GraphicsCanvas.ResetClip();
}

} // namespace mod_Tracer

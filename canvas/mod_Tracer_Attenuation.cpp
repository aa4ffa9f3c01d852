// The fade view of the last brush stroke: the untouched picture (baked into
// the view cache once per slider drag) with the edited picture laid over it
// at the fade's percent. Runs as worker job 20 while the slider moves, or
// inline; it draws only under the canvas lock and asks nothing.
#include "canvas/mod_Tracer.h"

#include "brushes/mod_Pinceau.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

namespace mod_Tracer {

namespace D = mod_Declaration;

namespace {

QRectF RectangleImageVue() {
    return QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur);
}

// The kinds that paint straight into the working picture fade it; the
// others fade their stroke layer, as the validation lays them.
const QImage& ImageAttenuee() { return mod_Pinceau::PeintDansCalque() ? D::curImageTemp : D::curImage; }

void Passe(int32_t pourcent) {
    {
        auto verrou = VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        if (!D::CacheFondValide.load()) {
            MettreEnCacheImageRacine();
            D::CacheFondValide = true;
        }
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
        g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
        const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
        if (objet && vb::IsTrue(D::LimiterAuContour) && objet->Chemin)
            g.SetClipPath(objet->Chemin->toQPainterPath(), ModeClip::Remplacer);
        if (objet && objet->Matrice) g.MultiplyTransform(*objet->Matrice, qb::MatrixOrder::Prepend);
        if (QPainter* p = g.Painter()) {
            p->setOpacity(std::clamp(pourcent, 0, 100) / 100.0);
            g.DrawImage(ImageAttenuee(), RectangleImageVue());
            p->setOpacity(1.0);
        }
        g.ResetClip();
    }
    AfficherTampon();
    auto verrou = VerrouCanvas();
    D::GraphicsCanvas.ResetTransform();
}

} // namespace

void MettreEnCacheImageRacine() {
    const QSize taille = D::EcranRefLargeur > 0 && D::EcranRefHauteur > 0
                             ? QSize(D::EcranRefLargeur, D::EcranRefHauteur)
                             : D::GraphicsCanvas.Taille();
    if (taille.isEmpty()) return;
    QImage partielle(taille, QImage::Format_ARGB32_Premultiplied);
    if (partielle.isNull()) return;
    partielle.fill(Qt::transparent);
    QPainter dessin(&partielle);
    dessin.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!D::VueEnCache.isNull()) dessin.drawImage(QPointF(0, 0), D::VueEnCache);
    QTransform vue = QTransform::fromScale(D::Zoom, D::Zoom) * QTransform::fromTranslate(D::DecalageX, D::DecalageY);
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (objet && objet->Matrice) vue = *objet->Matrice * vue;
    dessin.setTransform(vue);
    if (!D::curImageRoot.isNull()) dessin.drawImage(RectangleImageVue(), D::curImageRoot);
    dessin.end();
    D::VueEnCache = partielle;
}

void RedessinerAttenuation() {
    // Moves of the slider made during a pass are drawn by one more pass.
    int32_t dessine = -1;
    for (int32_t voulu = D::Attenuation.load(); voulu != dessine; voulu = D::Attenuation.load()) {
        dessine = voulu;
        Passe(voulu);
    }
    // On the worker the job's ending lowers the busy flag on the interface thread.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) D::ActionEnCours = false;
}

} // namespace mod_Tracer

// Presentation of the back buffer on the drawing box, through the display
// colour transform when one is set.
#include "canvas/mod_Tracer.h"

#include "canvas/TransformationEcran.h"
#include "canvas/band_composition.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "platform/vb_numbers.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace D = mod_Declaration;

namespace mod_Tracer {
namespace {

// The picture the drawing box shows, guarded by its own lock so that the
// paint event never waits for a composition.
std::mutex verrouPresentation;
QImage imagePresentee;
// The picture shown before the last one: the next frame is copied into it,
// so that a frame allocates (and faults in) no new storage while the canvas
// keeps its size.
QImage imageLibre;

void DemanderMiseAJour() {
    QWidget* boite = D::BoiteDessin.data();
    if (!boite) return;
    if (QThread::currentThread() == boite->thread()) {
        boite->update();
        return;
    }
    QPointer<QWidget> cible = boite;
    QMetaObject::invokeMethod(
        boite, [cible] { if (cible) cible->update(); }, Qt::QueuedConnection);
}

} // namespace

std::unique_lock<std::recursive_mutex> VerrouCanvas() {
    return D::GraphicsCanvas.Verrouiller();
}

void AfficherTampon() {
    if (vb::IsTrue(D::DechargementEnCours)) return;
    QImage image;
    {
        std::lock_guard verrou(verrouPresentation);
        image = std::move(imageLibre);
    }
    {
        auto verrou = VerrouCanvas();
        const QImage& tampon = D::GraphicsCanvas.Tampon();
        if (tampon.isNull()) return; // nothing composed: the screen keeps what it shows
        band_composition::CopierPixels(tampon, image);
    }
    // The transform is shared: the colour-management dialog may replace the
    // global meanwhile, this copy keeps the one in use alive.
    const std::shared_ptr<TransformationEcran> transformation = D::TransformationAffichage;
    if (transformation) transformation->Traduire(image); // untranslated pixels show when it fails
    {
        std::lock_guard verrou(verrouPresentation);
        imageLibre = std::move(imagePresentee);
        imagePresentee = std::move(image);
    }
    DemanderMiseAJour();
}

void PeindreImagePresentee(QPainter& painter, const QRect& zone) {
    std::lock_guard verrou(verrouPresentation);
    if (imagePresentee.isNull()) {
        painter.fillRect(zone, Qt::white);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(zone.topLeft(), imagePresentee, zone);
}

QImage ImagePresentee() {
    std::lock_guard verrou(verrouPresentation);
    return imagePresentee;
}

void RedimensionnerCanvas(QSize taille) {
    auto verrou = VerrouCanvas();
    if (D::GraphicsCanvas.Taille() == taille && D::GraphicsCanvas.EstPret()) return;
    D::GraphicsCanvas.Redimensionner(taille);
    // Cached views are drawn at (0, 0) over the whole canvas: a view of
    // another size would leave a stale band, so the next capture remakes it.
    D::VueEnCache = QImage();
    D::mImagePartielle = QImage();
}

} // namespace mod_Tracer

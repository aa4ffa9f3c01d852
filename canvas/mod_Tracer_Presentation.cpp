// Presentation of the back buffer on the drawing box, through the display
// colour transform when one is set.
#include "canvas/mod_Tracer.h"

#include "canvas/TransformationEcran.h"
#include "canvas/band_composition.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "platform/pixel_memory.h"
#include "platform/vb_numbers.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace D = mod_Declaration;

namespace mod_Tracer {
namespace {

// The picture the drawing box shows, guarded by its own lock so that the
// paint event never waits for a composition.
std::mutex verrouPresentation;
QImage imagePresentee;
// The picture shown before the last one: the next frame is copied into it,
// so that a frame allocates (and faults in) no new storage while the canvas
// keeps its size and is in use (a rest frees it).
QImage imageLibre;
std::atomic<uint64_t> presentationsEntieres{0};
// Started again by every paint of the drawing box; lets the canvas rest.
QPointer<QTimer> minuterieRepos;

void ArmerRepos() {
    QWidget* boite = D::BoiteDessin.data();
    if (!boite) return;
    if (!minuterieRepos || minuterieRepos->parent() != boite) {
        delete minuterieRepos.data();
        minuterieRepos = new QTimer(boite);
        minuterieRepos->setSingleShot(true);
        minuterieRepos->setInterval(kReposCanvasMs);
        QObject::connect(minuterieRepos.data(), &QTimer::timeout, [] { ReposerCanvas(); });
    }
    minuterieRepos->start();
}

// An empty zone repaints the whole box.
void DemanderMiseAJour(const QRegion& zone = QRegion()) {
    QWidget* boite = D::BoiteDessin.data();
    if (!boite) return;
    if (QThread::currentThread() == boite->thread()) {
        if (zone.isEmpty()) boite->update();
        else boite->update(zone);
        return;
    }
    QPointer<QWidget> cible = boite;
    QMetaObject::invokeMethod(
        boite,
        [cible, zone] {
            if (!cible) return;
            if (zone.isEmpty()) cible->update();
            else cible->update(zone);
        },
        Qt::QueuedConnection);
}

// The presented picture can take a zone of this part of the back buffer in
// place: it was presented whole before and has the buffer's size and depth.
bool AccueilleZone(const QImage& tampon) {
    return !imagePresentee.isNull() && imagePresentee.size() == tampon.size() &&
           imagePresentee.depth() == tampon.depth();
}

// Copies the pixels of `source` from `depuis` onward into the presented
// picture over `r`; under the presentation lock. The canvas may have been
// resized meanwhile: its next frame is whole.
void PoserDansPresentee(const QImage& source, QPoint depuis, const QRect& r) {
    if (!imagePresentee.rect().contains(r) || imagePresentee.depth() != source.depth()) return;
    const size_t pixel = size_t(source.depth() / 8), octets = size_t(r.width()) * pixel;
    const qsizetype ligneVers = imagePresentee.bytesPerLine(), ligneDepuis = source.bytesPerLine();
    uchar* vers = imagePresentee.bits() + r.y() * ligneVers + qsizetype(size_t(r.x()) * pixel);
    const uchar* de = source.constBits() + depuis.y() * ligneDepuis + qsizetype(size_t(depuis.x()) * pixel);
    for (int y = 0; y < r.height(); ++y) std::memcpy(vers + y * ligneVers, de + y * ligneDepuis, octets);
}

} // namespace

std::unique_lock<std::recursive_mutex> VerrouCanvas() {
    return D::GraphicsCanvas.Verrouiller();
}

void DefinirInterpolationCanvas(bool lisse) {
    auto verrou = VerrouCanvas();
    if (QPainter* p = D::GraphicsCanvas.Painter()) p->setRenderHint(QPainter::SmoothPixmapTransform, lisse);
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
    ++presentationsEntieres;
    {
        std::lock_guard verrou(verrouPresentation);
        imageLibre = std::move(imagePresentee);
        imagePresentee = std::move(image);
    }
    DemanderMiseAJour();
}

void AfficherZoneTampon(const QRegion& zone) {
    if (vb::IsTrue(D::DechargementEnCours)) return;
    // Without a display transform the rectangles go straight from the buffer
    // into the presented picture; with one, through translated copies.
    const std::shared_ptr<TransformationEcran> transformation = D::TransformationAffichage;
    QRegion presentee;
    std::vector<std::pair<QRect, QImage>> morceaux;
    {
        auto verrou = VerrouCanvas();
        const QImage& tampon = D::GraphicsCanvas.Tampon();
        if (tampon.isNull()) return; // nothing composed: the screen keeps what it shows
        presentee = zone & tampon.rect();
        bool accueille = false;
        {
            std::lock_guard verrou2(verrouPresentation);
            accueille = AccueilleZone(tampon);
            if (accueille && !transformation)
                for (const QRect& r : presentee) PoserDansPresentee(tampon, r.topLeft(), r);
        }
        if (!accueille) {
            AfficherTampon();
            return;
        }
        if (presentee.isEmpty()) return;
        if (transformation)
            for (const QRect& r : presentee) morceaux.emplace_back(r, tampon.copy(r));
    }
    for (auto& [r, morceau] : morceaux) {
        transformation->Traduire(morceau);
        std::lock_guard verrou(verrouPresentation);
        PoserDansPresentee(morceau, QPoint(0, 0), r);
    }
    DemanderMiseAJour(presentee);
}

uint64_t NombrePresentationsEntieres() { return presentationsEntieres; }

void PeindreImagePresentee(QPainter& painter, const QRect& zone) {
    ArmerRepos();
    std::lock_guard verrou(verrouPresentation);
    if (imagePresentee.isNull()) {
        painter.fillRect(zone, Qt::white);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(zone.topLeft(), imagePresentee, zone);
    // The box draws no background of its own: where it is larger than the
    // picture (it has just grown, or the publication tab gave it the whole
    // window and draws nothing on it) it would keep whatever the screen
    // showed there before.
    for (const QRect& r : QRegion(zone).subtracted(imagePresentee.rect())) painter.fillRect(r, Qt::white);
}

QImage ImagePresentee() {
    std::lock_guard verrou(verrouPresentation);
    return imagePresentee;
}

bool ReposerCanvas() {
    if (D::TransformationAffichage != nullptr) return false; // the presented picture is translated
    // The lock is tried from a pool thread: this thread's own try would be
    // granted to a routine further up its stack that is drawing.
    QThreadPool* pool = QThreadPool::globalInstance();
    bool repose = false;
    const auto fini = std::make_shared<QSemaphore>();
    const bool lance = pool && pool->tryStart([&repose, fini] {
        {
            std::unique_lock canvas(D::GraphicsCanvas.Verrou(), std::try_to_lock);
            if (canvas.owns_lock()) {
                std::lock_guard verrou(verrouPresentation);
                repose = D::GraphicsCanvas.Reposer(imagePresentee);
                if (repose) imageLibre = QImage();
            }
        }
        fini->release();
    });
    if (!lance) return false;
    fini->acquire();
    // The freed pictures are large: without this the allocator keeps their
    // pages resident for the next ones, and a resting canvas would hold as
    // much memory as a busy one.
    if (repose) qb::RendreMemoireLibre();
    return repose;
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

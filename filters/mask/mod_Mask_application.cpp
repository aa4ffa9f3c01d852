// The mix of the untouched and filtered pictures through the mask.
#include "filters/mask/mod_Mask.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_shell.h"

#include <QCoreApplication>
#include <QThread>

namespace mod_Mask {

namespace D = mod_Declaration;

namespace {

bool SurInterface() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// The gradient handles over the mix, for the gradient kinds out of the
// transform mode.
void AfficherMelange(const QImage& image) {
    mod_Tracer::SurcoucheApercu surcouche;
    if (!vb::IsTrue(D::TransformerMasque) && (D::TypeMasque == 3 || D::TypeMasque == 4))
        surcouche.gizmo = [](CanvasGraphics&) { DessinerPoigneesGradient(); };
    mod_Tracer::RedessinerImageAvec(image, &surcouche);
}

// The mixed picture becomes the working (or reduced) picture and is shown,
// on the user-interface thread: the worker never replaces a picture that
// the user-interface thread may be drawing.
void Publier(const QImage& melange, bool reduit) {
    if (melange.isNull()) return;
    auto publier = [melange, reduit] {
        (reduit ? D::sImage : D::curImage) = melange;
        AfficherMelange(melange);
    };
    if (SurInterface()) publier();
    else QMetaObject::invokeMethod(QCoreApplication::instance(), publier, Qt::QueuedConnection);
}

// On the user-interface thread a pass raises and lowers MasqueEnCours
// itself; on the worker the ending of job 150 lowers it.
class PasseEnCours {
public:
    PasseEnCours() : interface_(SurInterface()) {
        if (interface_) D::MasqueEnCours = vb::True;
    }
    ~PasseEnCours() {
        if (interface_) D::MasqueEnCours = vb::False;
    }
    PasseEnCours(const PasseEnCours&) = delete;
    PasseEnCours& operator=(const PasseEnCours&) = delete;

private:
    bool interface_;
};

} // namespace

QImage Melanger(const QImage& image, const QImage& masque, const std::vector<uint8_t>& filtre,
                const std::vector<uint8_t>& intact, int32_t niveau) {
    const int32_t w = image.width(), h = image.height();
    const size_t octets = size_t(w) * 4 * size_t(h);
    if (image.isNull() || masque.size() != image.size() || filtre.size() < octets || intact.size() < octets)
        return QImage();
    QImage sortie = image.convertToFormat(QImage::Format_ARGB32);
    const QImage m = masque.convertToFormat(QImage::Format_ARGB32);
    // Format_ARGB32 rows are packed (4 bytes a pixel), as the routine reads them.
    RE_MaskFiltrePinceau(sortie.bits(), filtre.data(), intact.data(), m.constBits(), w, h, niveau, 0, w, 0, h);
    return sortie;
}

int32_t RepeterSurNiveau(const std::function<void(int32_t)>& passe) {
    int32_t passes = 0, niveau = 0;
    do {
        niveau = D::NiveauFiltreMasque.load();
        passe(niveau);
        ++passes;
    } while (D::NiveauFiltreMasque.load() != niveau);
    return passes;
}

void AppliquerMasque() {
    if (vb::IsTrue(D::MasqueVisible) || D::MaskImage.isNull()) return;
    if (vb::IsTrue(D::ApercuRapide)) {
        AppliquerMasqueReduit();
        return;
    }
    const PasseEnCours passe;
    // Copies of the pictures as the pass starts (shared, not duplicated).
    const QImage masque = D::MaskImage, image = D::curImage;
    Publier(Melanger(image, masque, D::DataCopie, D::DataRoot, D::NiveauFiltreMasque.load()), false);
}

void AppliquerMasqueReduit() {
    const PasseEnCours passe;
    const QImage masque = D::sMaskImage, image = D::sImage;
    RepeterSurNiveau([&](int32_t niveau) { Publier(Melanger(image, masque, D::sDataCopie, D::sDataRoot, niveau), true); });
}

} // namespace mod_Mask

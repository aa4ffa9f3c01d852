// The mix of the untouched and filtered pictures through the mask.
#include "filters/mask/mod_Mask.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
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

// The raster view draws the gradient handles itself, under the view transform.
void AfficherMelange(const QImage& image) { mod_Tracer::RedessinerImageAvec(image); }

// Runs on the user-interface thread, at once from it, queued from the worker.
void SurInterfaceFaire(std::function<void()> faire) {
    if (SurInterface()) faire();
    else QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(faire), Qt::QueuedConnection);
}

// The mixed picture becomes the working (or reduced) picture and is shown,
// on the user-interface thread: the worker never replaces a picture that
// the user-interface thread may be drawing.
void Publier(const QImage& melange, bool reduit) {
    if (melange.isNull()) return;
    SurInterfaceFaire([melange, reduit] {
        (reduit ? D::sImage : D::curImage) = melange;
        AfficherMelange(melange);
    });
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

namespace {
int32_t RepeterSurValeur(const std::atomic<int32_t>& valeur, const std::function<void(int32_t)>& passe) {
    int32_t passes = 0, vue = 0;
    do {
        vue = valeur.load();
        passe(vue);
        ++passes;
    } while (valeur.load() != vue);
    return passes;
}
} // namespace

int32_t RepeterSurNiveau(const std::function<void(int32_t)>& passe) {
    return RepeterSurValeur(D::NiveauFiltreMasque, passe);
}

int32_t RepeterSurDurete(const std::function<void(int32_t)>& passe) {
    return RepeterSurValeur(D::DureteGradient, passe);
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

namespace {

// One gradient pass: the mask built at the full or the reduced size, then
// the mixed picture or the mask itself shown. The mask a pass leaves: the
// full-size one, the reduced one it showed, none after a reduced mix.
void PasseGradient(bool circulaire, bool reduit, bool montrerMasque, int32_t durete) {
    const PasseEnCours passe;
    const QImage masque = ConstruireMasqueGradient(circulaire, TailleMasqueGradient(reduit), durete);
    if (montrerMasque) {
        SurInterfaceFaire([masque] {
            D::MaskImage = masque;
            AfficherMelange(masque);
        });
        return;
    }
    const int32_t niveau = D::NiveauFiltreMasque.load();
    const QImage melange = reduit ? Melanger(D::sImage, masque, D::sDataCopie, D::sDataRoot, niveau)
                                  : Melanger(D::curImage, masque, D::DataCopie, D::DataRoot, niveau);
    SurInterfaceFaire([masque = reduit ? QImage() : masque, melange, reduit] {
        D::MaskImage = masque;
        if (melange.isNull()) return;
        (reduit ? D::sImage : D::curImage) = melange;
        AfficherMelange(melange);
    });
}

// The reduced radial passes run again while the hardness moved during one.
void PasseReduite(bool circulaire) {
    const bool montrer = vb::IsTrue(D::MasqueVisible);
    if (circulaire) RepeterSurDurete([&](int32_t durete) { PasseGradient(true, true, montrer, durete); });
    else PasseGradient(false, true, montrer, 0);
}

void AppliquerMasqueGradient(bool circulaire, bool forcer) {
    if (vb::IsTrue(D::ApercuRapide)) {
        PasseReduite(circulaire);
        return;
    }
    if (!forcer && !vb::IsTrue(D::SourisEnfoncee)) return;
    PasseGradient(circulaire, false, vb::IsTrue(D::MasqueVisible), D::DureteGradient.load());
}

} // namespace

void AppliquerMasqueLineaire(bool forcer) { AppliquerMasqueGradient(false, forcer); }
void AppliquerMasqueCirculaire(bool forcer) { AppliquerMasqueGradient(true, forcer); }

} // namespace mod_Mask

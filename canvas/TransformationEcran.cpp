/*
 * Wraps a Little CMS transform between two ICC profiles. Creer builds it once, Traduire then
 * applies it to pictures in place, and the destructor frees it.
 */
#include "canvas/TransformationEcran.h"

#include <lcms2.h>

namespace {

cmsHPROFILE OuvrirProfil(const QByteArray& profil) {
    if (profil.isEmpty()) return cmsCreate_sRGBProfile();
    return cmsOpenProfileFromMem(profil.constData(), static_cast<cmsUInt32Number>(profil.size()));
}

} // namespace

std::shared_ptr<TransformationEcran> TransformationEcran::Creer(const QByteArray& profilSource,
                                                                        const QByteArray& profilEcran) {
    cmsHPROFILE source = OuvrirProfil(profilSource);
    cmsHPROFILE ecran = OuvrirProfil(profilEcran);
    cmsHTRANSFORM transform = nullptr;
    if (source && ecran)
        // QImage's 32-bit pixels are B, G, R, A bytes in memory on little-endian machines.
        transform = cmsCreateTransform(source, TYPE_BGRA_8, ecran, TYPE_BGRA_8, INTENT_PERCEPTUAL,
                                       cmsFLAGS_COPY_ALPHA);
    // The finished transform no longer needs its profiles, so both are closed on success and
    // failure alike, including when only one opened.
    if (source) cmsCloseProfile(source);
    if (ecran) cmsCloseProfile(ecran);
    if (!transform) return nullptr;
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<TransformationEcran>(new TransformationEcran(transform));
}

TransformationEcran::~TransformationEcran() {
    if (transform_) cmsDeleteTransform(static_cast<cmsHTRANSFORM>(transform_));
}

bool TransformationEcran::Traduire(QImage& image) const {
    if (!transform_ || image.isNull() || image.depth() != 32) return false;
    const auto largeur = static_cast<cmsUInt32Number>(image.width());
    const auto octetsLigne = static_cast<cmsUInt32Number>(image.bytesPerLine());
    // bits() detaches a shared QImage first, so other copies keep their colours.
    uchar* pixels = image.bits();
    // Width counts pixels but strides count bytes: a row 100 pixels wide takes 400. The final
    // zeros are plane strides, which interleaved pixels don't use.
    cmsDoTransformLineStride(static_cast<cmsHTRANSFORM>(transform_), pixels, pixels, largeur,
                             static_cast<cmsUInt32Number>(image.height()), octetsLigne, octetsLigne, 0, 0);
    return true;
}

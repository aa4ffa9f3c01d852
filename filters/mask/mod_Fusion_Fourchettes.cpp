// The two pictures the density, saturation and sharpness brushes paint
// towards: a "plus" and a "minus" version of the picture.
#include "filters/mask/mod_Fusion.h"

#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "filters/filter_frame.h"
#include "filters/state_filters.h"
#include "tarnwick/tarnwick.h"

#include <cmath>
#include <cstring>

namespace mod_Fusion {

namespace {
namespace D = mod_Declaration;
namespace F = filter_frame;

constexpr int32_t kDensite = 9, kSaturation = 10, kNettete = 11;

// The brightness steps of the density brush, and the contrast the brush
// raises with them.
constexpr int32_t kEcartDensite = 50;
float PenteDensite() { return float((std::pow(10.0, 110.0 / 200.0) - 1) * 23.1); }

// The working picture's pixels into `cible`, which keeps its zeros when the
// picture is missing or of another size.
void CopierImage(std::vector<uint8_t>& cible, int32_t w, int32_t h) {
    const QImage& image = D::curImage;
    if (image.isNull() || image.width() != w || image.height() != h) return;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const size_t ligne = size_t(w) * 4;
    for (int32_t y = 0; y < h; ++y) std::memcpy(cible.data() + ligne * size_t(y), argb.constScanLine(y), ligne);
}

} // namespace

void PreparerFourchettes() {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    D::ActionEnCours = false;
    // The filters' work array is not needed beside the two pictures.
    D::TableFiltre.assign(1, 0);
    if (w <= 0 || h <= 0) return;
    const size_t octets = F::Octets(w, h) + 1;
    D::DataPlus.assign(octets, 0);
    D::DataMoins.assign(octets, 0);
    CopierImage(D::DataPlus, w, h);
    uint8_t* plus = D::DataPlus.data();
    uint8_t* moins = D::DataMoins.data();
    // The saturation and sharpness pictures are computed from the untouched
    // pixels, which must then cover the picture.
    const bool source = F::Couvre(D::DataRoot, w, h);
    switch (D::ModePinceau) {
    case kDensite:
        D::DataMoins = D::DataPlus;
        moins = D::DataMoins.data();
        FA_FourchetteDensite(plus, plus, 0, 0, 0, w, h, kEcartDensite, PenteDensite());
        FA_FourchetteDensite(moins, moins, 0, 0, 0, w, h, -kEcartDensite, PenteDensite());
        break;
    case kSaturation:
        D::DataMoins = D::DataPlus;
        moins = D::DataMoins.data();
        if (!source) break;
        FA_FourchetteSaturation(plus, D::DataRoot.data(), 0, 0, 0, w, h, 0, 0, 0, 0);
        FA_FourchetteSaturation(moins, D::DataRoot.data(), 0, 0, 0, w, h, 0, 0, 0, 200);
        break;
    case kNettete:
        FA_FourchetteFlou(plus, plus, w, h);
        if (source) FA_Net(moins, D::DataRoot.data(), plus, w, h, -30, F::Progression());
        break;
    default: break;
    }
}

} // namespace mod_Fusion

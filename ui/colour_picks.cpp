/*
 * Turns strip positions into colours and picture sizes into texture sizes. SaturationBrillanceA
 * stores the current saturation and brightness in mod_Declaration, where the colour functions read
 * them, so it has to run first for a new position to count.
 */
#include "ui/colour_picks.h"

#include "core/mGDIPlus.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Couleur_bandes.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <cmath>

namespace colour_picks {

namespace D = mod_Declaration;

uint32_t CouleurBande(float teinte, float saturation, float brillance) {
    return mGDIPlus::ConvertirARGBEnRGB(mod_Couleur::CouleurHSB(teinte, saturation, brillance));
}

uint32_t GrisCourant() {
    // Saturation 50 gives 50 x 1.25 + 125 = 187.5, rounded to the even 188; brightness counts only
    // once saturation reaches 100.
    const double g = D::SaturationCourante >= 100 ? D::BrillanceCourante * 125.0 / 100
                                                  : (100 - D::SaturationCourante) * 125.0 / 100 + 125;
    const auto v = uint32_t(std::clamp(vb::RoundHalfEven(g), 0.0, 255.0));
    return v | v << 8 | v << 16;
}

uint32_t CouleurTeinteA(float x) {
    if (x < 10) return 0;
    if (x < 20) return GrisCourant();
    if (x < 30) return 0xFFFFFF;
    return CouleurBande(D::TeinteCourante, D::SaturationCourante, D::BrillanceCourante);
}

uint32_t CouleurPalette() {
    if (D::PaletteGrise != 0) return GrisCourant();
    return CouleurBande(D::TeinteCourante, D::SaturationCourante, D::BrillanceCourante);
}

void SaturationBrillanceA(float x, float largeur) {
    const float m = largeur / 2;
    if (x < 0 || x > largeur || m <= 0) return;
    if (x <= m) {
        D::BrillanceCourante = 100;
        D::SaturationCourante = x * 100 / m;
    } else {
        D::SaturationCourante = 100;
        // On a strip 200 wide, x = 150 gives (100 - 150) x 100 / 100 + 100 = 50.
        D::BrillanceCourante = (m - x) * 100 / m + 100;
    }
}

int32_t IndexHachure(float x, float y) {
    // Rounding comes before the division, so x = 24.6 is already column 1. The point (30, 55)
    // gives 1 + 13 x 2 = 27.
    return int32_t(vb::RoundHalfEven(x)) / 25 + 13 * (int32_t(vb::RoundHalfEven(y)) / 25);
}

QSize TailleTexture(int32_t w, int32_t h, int32_t diagonale, int32_t niveauAffichage) {
    if (w <= 0 || h <= 0) return {0, 0};
    // The same quality factor as the display copy (mod_Texture::FacteurAffichage):
    // the object's texture matrix maps that copy's size, so a texture of any
    // other size would tile inside the picture's outline.
    const float qualite = float(0.7 + 0.3 * niveauAffichage);
    // A 400 x 300 picture has a diagonal of 500; with diagonale 250 at level 1 the factor is 0.5
    // and the result 200 x 150.
    float f = float(diagonale / std::sqrt(double(w) * w + double(h) * h)) * qualite;
    f = std::min(f, 1.0f);
    return {int32_t(vb::RoundHalfEven(f * float(w))), int32_t(vb::RoundHalfEven(f * float(h)))};
}

float EchelleTexture(int32_t largeur, int32_t hauteur) {
    // m is the mean side. The enlargement shrinks as it grows, from about 1.0073 at 50 towards
    // 1.0013.
    const float m = float(largeur + hauteur) / 2;
    const float k = std::exp(-0.005f * (m - 50)) * 0.0002f + 1;
    const float t = 30001.5f - 30000.2f / k;
    return t / 1000 + 1;
}

} // namespace colour_picks

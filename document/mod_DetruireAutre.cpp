// The table of buffers freed on entering a pixel tool, by sub-mode and, for
// the brush sub-mode, by brush kind.
#include "document/mod_DetruireAutre.h"

#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "ui/state_shell.h"

#include <cstdint>
#include <vector>

namespace mod_DetruireAutre {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

void Effacer(std::vector<uint8_t>& v) { std::vector<uint8_t>().swap(v); }

void LibererImageGraphique() { D::curImageGraphics.reset(); }

void LibererImageBlanche() {
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage();
}

void LibererPinceau() {
    D::pincGraphics.reset();
    D::pincImage = QImage();
}

// The five drawing surfaces: the working picture's painter, the alpha view
// and its painter, the stroke bitmap and its painter (painters first).
void LibererCinq() {
    LibererImageGraphique();
    LibererImageBlanche();
    LibererPinceau();
}

// The reduced preview arrays; sDataRoot stays for the mask filter.
void LibererApercus(bool garderRacineReduite) {
    Effacer(D::sPixelSelected);
    Effacer(D::sData);
    if (!garderRacineReduite) Effacer(D::sDataRoot);
    Effacer(D::DataApercu);
}

void DetruirePourPinceau() {
    D::sImage = QImage();
    LibererApercus(false);
    switch (D::ModePinceau) {
    case 0:
        Effacer(D::PixelSelected);
        Effacer(D::DataRoot);
        LibererPinceau();
        // The tint variant paints through the alpha view; the others through
        // the working picture's painter.
        if (D::TypePinceau == 6) LibererImageGraphique();
        else if (D::TypePinceau >= 0 && D::TypePinceau <= 5) LibererImageBlanche();
        break;
    case 2:
        if (D::VariantePinceau2 == 3) {
            LibererImageGraphique();
            LibererImageBlanche();
        } else if (D::VariantePinceau2 >= 0 && D::VariantePinceau2 <= 2) {
            LibererImageGraphique();
            LibererPinceau();
            Effacer(D::PixelSelected);
        }
        break;
    case 1:
    case 3:
    case 4:
    case 5:
        LibererCinq();
        break;
    case 6:
        Effacer(D::PixelSelected);
        LibererCinq();
        break;
    case 7:
        Effacer(D::PixelSelected);
        LibererImageGraphique();
        LibererPinceau();
        break;
    case 8:
        LibererImageGraphique();
        LibererImageBlanche();
        break;
    default: // 9 to 11 keep the rest for their plus and minus tables
        break;
    }
}

} // namespace

void DetruireAutre() {
    switch (D::SousModeOutil) {
    case RetoucheSelection:
        LibererCinq();
        Effacer(D::PixelSelected);
        LibererApercus(false);
        break;
    case RetouchePinceau:
        DetruirePourPinceau();
        break;
    case RetoucheMotif:
        LibererApercus(false);
        LibererCinq();
        break;
    case RetoucheFiltre:
        LibererCinq();
        break;
    case RetoucheBiseau:
    case RetouchePinceauSimple:
    case RetoucheEffet3D:
        LibererCinq();
        LibererApercus(false);
        break;
    case RetoucheDetourage:
        LibererCinq();
        Effacer(D::PixelSelected);
        LibererApercus(false);
        break;
    case RetoucheMasque:
        LibererCinq();
        LibererApercus(true);
        break;
    case RetoucheFusion:
        Effacer(D::PixelSelected);
        LibererApercus(false);
        LibererCinq();
        break;
    case RetoucheMasqueFusion:
        LibererCinq();
        D::sImage = QImage();
        LibererApercus(false);
        break;
    default: // seam carving keeps everything
        break;
    }
}

} // namespace mod_DetruireAutre

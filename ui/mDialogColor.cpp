/*
 * Runs the system colour dialog around a module-level table of 16 custom colours. A call first
 * fills the table if it is not ready, lends the dialog a QColor copy of it, then takes the slots
 * back before looking at the answer. Colours are kept as packed integers with red in the low byte.
 */
#include "ui/mDialogColor.h"

#include "core/mod_GDI.h"
#include "platform/dialogs.h"

namespace mDialogColor {

namespace {

// The 16 console colours as red, green, blue, in the order the dialog shows
// them the first time.
constexpr std::array<std::array<uint8_t, 3>, 16> kConsole{{{0, 0, 0},
                                                           {0, 0, 128},
                                                           {0, 128, 0},
                                                           {0, 128, 128},
                                                           {128, 0, 0},
                                                           {128, 0, 128},
                                                           {128, 128, 0},
                                                           {192, 192, 192},
                                                           {128, 128, 128},
                                                           {0, 0, 255},
                                                           {0, 255, 0},
                                                           {0, 255, 255},
                                                           {255, 0, 0},
                                                           {255, 0, 255},
                                                           {255, 255, 0},
                                                           {255, 255, 255}}};

std::array<uint32_t, 16> perso{};
bool persoPretes = false;

// Alpha is dropped, so a result is at most 0xFFFFFF and cannot be mistaken for the -1 of a
// cancelled dialog. Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
uint32_t EnRGB(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

void Preparer() {
    if (persoPretes) return;
    for (size_t i = 0; i < kConsole.size(); ++i)
        perso[i] = uint32_t(kConsole[i][0]) | uint32_t(kConsole[i][1]) << 8 | uint32_t(kConsole[i][2]) << 16;
    persoPretes = true;
}

} // namespace

int32_t ChoisirCouleur(QWidget* proprietaire, uint32_t initiale, bool pleinEcran) {
    Preparer();
    qb::CustomColours offertes;
    for (size_t i = 0; i < perso.size(); ++i) offertes[i] = mod_GDI::ColourOfRgbValue(perso[i]);
    const std::optional<QColor> choisie =
        qb::AskColour(mod_GDI::ColourOfRgbValue(initiale), proprietaire, &offertes, pleinEcran);
    // Comes before the test of the answer, so the slots are taken back even when no colour is
    // chosen. An invalid slot keeps its former colour.
    for (size_t i = 0; i < perso.size(); ++i)
        if (offertes[i].isValid()) perso[i] = EnRGB(offertes[i]);
    if (!choisie || !choisie->isValid()) return -1;
    return int32_t(EnRGB(*choisie));
}

std::array<uint32_t, 16> CouleursPerso() {
    Preparer();
    return perso;
}

// Only the flag falls; the old colours stay in perso until the next Preparer overwrites them.
void OublierCouleursPerso() { persoPretes = false; }

} // namespace mDialogColor

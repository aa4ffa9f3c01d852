/*
 * Works out the panel's left edge in twips and truncates it to pixels: owner 1000 wide, panel 200,
 * 15 twips per pixel give 766.
 */
#include "ui/panel_placement.h"

#include "app/mod_InitialisationDestruction.h"

#include <QWidget>

namespace panel_placement {

void PlacerAuBordDroit(QWidget& panneau, int largeur) {
    const QWidget* principal = panneau.parentWidget();
    if (!principal) return;
    const float t = mod_InitialisationDestruction::TwipsParPixelEcran();
    panneau.move(int((principal->width() * t - largeur * t - 500) / t), panneau.y());
}

} // namespace panel_placement

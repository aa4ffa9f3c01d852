// Where the floating position and alignment panels open.
#ifndef UI_PANEL_PLACEMENT_H
#define UI_PANEL_PLACEMENT_H

class QWidget;

namespace panel_placement {

// Moves the panel, `largeur` pixels wide, so that its right edge stands 500
// twips inside its owner's right edge; its height on screen stays. Nothing
// for a panel without owner.
void PlacerAuBordDroit(QWidget& panneau, int largeur);

} // namespace panel_placement

#endif

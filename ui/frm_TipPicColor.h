// The two banners that float over the main window while a colour is chosen
// in a special way. Each is a child of owner, dragged by its picture or
// text, and unloaded by its close button, by the end of its mode or by any
// tool-mode change; opening one unloads the one already open.
#ifndef UI_FRM_TIPPICCOLOR_H
#define UI_FRM_TIPPICCOLOR_H

class QWidget;

// The screen eyedropper's banner. Its unload gives back the fill colour
// saved when the eyedropper was armed if no colour was taken (the flag
// PipetteActive still set), then clears the flag.
namespace frm_TipPicColor {
void AfficherEnfant(QWidget* owner);
void Decharger();
QWidget* Instance(); // the open banner, or null
} // namespace frm_TipPicColor

// The banner of the table colour modes (cell fill or table lines); its
// unload clears both modes.
namespace frm_TableauCouleurCellule {
void AfficherEnfant(QWidget* owner);
void Decharger();
QWidget* Instance();
} // namespace frm_TableauCouleurCellule

#endif

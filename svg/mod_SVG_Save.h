// Saving objects as SVG files of the program's libraries. Not built yet.
#ifndef SVG_MOD_SVG_SAVE_H
#define SVG_MOD_SVG_SAVE_H

namespace mod_SVG_Save {

// Asks a name and writes the selected objects as an SVG brush of the
// SVG-brush folder, then refreshes the library pane's SVG-brush view.
void EnregistrerPinceauSVG();

} // namespace mod_SVG_Save

#endif

// Zoom, display and transformation commands: zoom steps, display and drawing
// options, what a picture object's drags transform, fixed transformations
// of the selection, and the position panel.
#ifndef UI_DISPLAY_COMMANDS_H
#define UI_DISPLAY_COMMANDS_H

namespace display_commands {
void Enregistrer();
// The redraw that follows a change of the outline display option, for the
// current tool.
void RedessinerContours();
}

#endif

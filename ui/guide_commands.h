// The command group of the guides and the layout grid.
#ifndef UI_GUIDE_COMMANDS_H
#define UI_GUIDE_COMMANDS_H

namespace guide_commands {

// The rows of the guide and layout-grid commands: 1221 the layout-grid
// dialog (a child of the main window), 1224 and 1225 a vertical or horizontal
// guide in the middle of the reference canvas, 1226 every guide removed.
void Enregistrer();

} // namespace guide_commands

#endif

// The ribbon's tab switch (the tab chosen decides the main tool mode:
// drawing, picture, batch processing, publication), the docking-pane
// commands and the welcome window.
#ifndef UI_PANE_COMMANDS_H
#define UI_PANE_COMMANDS_H

namespace pane_commands {
void Enregistrer();
// The publication tab chosen: leaving a torsion of picture editing first
// (the switch waits for its job), else the publication view.
void OngletPublication();
}

#endif

// The command group of the stacking order.
#ifndef UI_LAYER_COMMANDS_H
#define UI_LAYER_COMMANDS_H

namespace layer_commands {

// 1401 to 1404: the current object or the selection to the front, forward,
// backward, to the back.
void Enregistrer();

} // namespace layer_commands

#endif

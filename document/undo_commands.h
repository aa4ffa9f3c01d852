// The undo (1101) and redo (1102) commands: each reaches the undo store of
// the tool mode, and is enabled by that store's flags; both are hidden in
// the publication mode.
#ifndef DOCUMENT_UNDO_COMMANDS_H
#define DOCUMENT_UNDO_COMMANDS_H

namespace undo_commands {

void Enregistrer();

} // namespace undo_commands

#endif

// The tool commands: choosing the tool mode or, in picture mode, the
// picture sub-mode, and the commands on the open pixel edit.
#ifndef UI_TOOL_COMMANDS_H
#define UI_TOOL_COMMANDS_H

namespace tool_commands {
void Enregistrer();
}

#endif

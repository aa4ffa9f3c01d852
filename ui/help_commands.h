// The commands of help and of the interface language.
#ifndef UI_HELP_COMMANDS_H
#define UI_HELP_COMMANDS_H

namespace help_commands {

void Enregistrer();

} // namespace help_commands

#endif

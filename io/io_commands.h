// The command group of opening pictures: the open-picture and scanner
// commands of the "Chargement image" bar. The file menu's scanner and open rows
// (1006, 1008) and the object rows of the opaque outline and the reduce-image
// wizard (1803, 1808) are registered with their own command groups.
#ifndef IO_IO_COMMANDS_H
#define IO_IO_COMMANDS_H

namespace io_commands {

// Registers the handlers of 22000 and 22001 and the rule of 1803 (enabled for
// a current picture object outside text editing).
void Enregistrer();

} // namespace io_commands

#endif

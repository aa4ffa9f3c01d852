// The command group of opening pictures: the open-picture and scanner
// commands of the "Chargement image" bar, insert file (the picture mode's open
// dialog there), the outline of a picture's opaque area and the reduce-image
// wizard.
#ifndef IO_IO_COMMANDS_H
#define IO_IO_COMMANDS_H

namespace io_commands {

// Registers the handlers of 22000, 22001, 1006, 1008, 1803 and 1808 and the
// rule of 1803 (enabled for a current picture object outside text editing).
void Enregistrer();

} // namespace io_commands

#endif

// Commands on the current object and imports: crop, transparent margin,
// inserts, picture reduction, photo metadata, path commands, transparency
// gradient, object to picture.
#ifndef DOCUMENT_OBJECT_COMMANDS_H
#define DOCUMENT_OBJECT_COMMANDS_H

namespace object_commands {
void Enregistrer();
}

#endif

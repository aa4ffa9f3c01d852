// Commands of the vector brushes (kind, pending on the last stroke or not),
// of the shape and calligraphy tools' options, and of the shape library.
#ifndef VECTOR_VECTOR_BRUSH_COMMANDS_H
#define VECTOR_VECTOR_BRUSH_COMMANDS_H

namespace vector_brush_commands {
void Enregistrer();
}

#endif

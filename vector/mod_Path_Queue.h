// The common tail of the path edits, shared by the files of mod_Path and by
// mod_SelectionVectorielle's callers in this folder.
#ifndef VECTOR_MOD_PATH_QUEUE_H
#define VECTOR_MOD_PATH_QUEUE_H

#include <cstdint>

namespace mod_Path {

// The optional steps of the tail.
struct EtapesQueue {
    bool Undo = false;      // an undo snapshot of the state after the change
    bool Attributs = false; // the attributes pane follows the object
    bool Enveloppe = false; // in envelope editing, the envelope is mapped again
};

// The outline of object `index` (none when 0), the page's regions, the
// envelope when asked, a redraw, the layers panel, then the steps asked.
void TerminerEdition(int16_t index, EtapesQueue etapes);

} // namespace mod_Path

#endif

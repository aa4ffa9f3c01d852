// Tool captions and the text tools' editing state. Not built yet: only what the
// tool switch calls.
#ifndef BRUSHES_MOD_WARP_H
#define BRUSHES_MOD_WARP_H

namespace mod_Warp {

// Refreshes the tool captions of the selection tool. Not built.
void ActualiserLegendesOutils();
// Prepares the text and table tools' editing state. Not built.
void PreparerEditionTexte();

// Services later work builds; each does nothing yet.
// Prepares the warp of a picture object.
void InitialiserWarp();
// One step of the warp brush.
void AppliquerWarp();

} // namespace mod_Warp

#endif

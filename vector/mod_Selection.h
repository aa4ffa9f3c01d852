// The pixel selection of picture mode: a library shape as a new selection
// outline, and the painting state brought up to date after the selection or
// one of its options changed.
#ifndef VECTOR_MOD_SELECTION_H
#define VECTOR_MOD_SELECTION_H

#include <QString>
#include <vector>

namespace mod_Selection {

// Brings the painting state up to date after the limit to the selection
// (Option3001) or its inversion (Option3002) was toggled: by sub-mode and
// brush kind, the paint mask, the working picture or the selection clip.
void TerminerSelection();

// Makes the current library shape file (FichierFormeCourant) the only
// active shape of the pixel selection; nothing in the sub-modes that draw
// no selection (cut-out, 3D effect, seam carving).
void ChargerFormeSelection();
// Reads the shape file into the shape buffers and adds its outline; a
// missing or unreadable file is reported and adds nothing.
void LireFormeSelection(const QString& path);
// Adds the outline of the node buffer as the new, only active selection
// shape, centred at its own size on the page; the nodes move with it.
void AjouterFormeSelection();
// Brings the painting state up to date after a new outline.
void ActiverSelection();

// The updates the painting state needs, in the order they run.
enum class Etape {
    MasquePinceau,   // the paint mask from the active selection shapes
    Recomposer,      // the working picture saved, copied, blanked and redrawn
    ClipSelection,   // the selection as the working picture's clip
    BitmapTravail,   // the working bitmap made again
    ImageBlanche,    // the blank working picture made again
    CopierPixels,    // the picture's pixels into the working picture
    RafraichirCopie, // the clone brush's view
    PreparerTampon,  // the stamp brush's tip from the picture
    Remplir,         // the fill applied again through the new mask
};
// What TerminerSelection runs for the current sub-mode and brush.
std::vector<Etape> EtapesTerminerSelection();
// What a new outline needs for the current brush in brush painting.
std::vector<Etape> EtapesPinceau();

} // namespace mod_Selection

#endif

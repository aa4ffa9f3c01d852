// Alignment and distribution of the selected, unlocked drawing objects of the
// page (the alignment panel's Apply): equal sizes and alignment on the
// selection's bounding box, or a distribution across the page width or height
// with a fixed spacing, the objects scaled to fill it. Settings are in
// vector/state_shapes.h. Each change goes through the object transformation;
// the operation ends with the frames recomputed, a redraw and one undo snapshot.
#ifndef VECTOR_MOD_ALIGNER_H
#define VECTOR_MOD_ALIGNER_H

#include <QRect>
#include <cstdint>

namespace mod_Aligner {

// The measure of the selection: outlines' bounds, sides below 1 counted as 1.
struct MesureSelection {
    QRect Union; // whole-pixel union of the outlines' bounds; empty when no object counts
    float LargeurMoyenne = 0;
    float HauteurMoyenne = 0;
    float SommeLargeurs = 0;
    float SommeHauteurs = 0;
    int32_t Nombre = 0;
};

// Applies the panel's mode: 1 and 2 distribute, any other aligns.
// Nothing happens without a current object.
void AppliquerAlignement();
void RepartirHorizontalement();
void RepartirVerticalement();
// Objects 1 to `nombre` that are selected or current and not locked.
MesureSelection MesurerSelection(int32_t nombre);

} // namespace mod_Aligner

#endif

// Windows of the shapes and vector brushes that later work builds, as the
// command rows open them. Each shows nothing yet.
#ifndef VECTOR_FENETRES_FORMES_ACONSTRUIRE_H
#define VECTOR_FENETRES_FORMES_ACONSTRUIRE_H

#include <cstdint>

class QWidget;

// The shape library: the thumbnail view of the vector-brush kind in
// Choix5220; shown as a child of owner near its lower-right corner; unloaded.
namespace frm_Shape {
void ModifierPanel();
// Shows the category MesFormes with its thumbnails refilled, after a save.
void RafraichirShape();
// The thumbnail view of the library mode in Choix5220, and the entry (from
// 1) chosen in the library's folder list.
void ModifierAffichage();
void SelectionnerDossier(int32_t entree);
void AfficherEnfant(QWidget* owner);
void Decharger();
} // namespace frm_Shape
// Settings of the motif brushes and of the shape brushes.
namespace frm_RotateMotif { void Decharger(); }
namespace frm_RotatePV { void Decharger(); }

#endif

// The shape library pane's window, as the modules below the windows call it
// by name.
#ifndef VECTOR_FENETRES_FORMES_ACONSTRUIRE_H
#define VECTOR_FENETRES_FORMES_ACONSTRUIRE_H

#include <cstdint>

class QWidget;

// The shape library pane (ui/frm_Shape.cpp), as the modules below the
// windows call it: the thumbnail view of the library mode in Choix5220; the
// window loaded again into its docked pane (owner is not used), or unloaded.
namespace frm_Shape {
void ModifierPanel();
// Shows the category MesFormes with its thumbnails refilled, after a save.
void RafraichirShape();
// The shape and SVG views by the library mode, and the category entry
// (from 0) chosen as the combo's choice is.
void ModifierAffichage();
void SelectionnerDossier(int32_t entree);
void AfficherEnfant(QWidget* owner);
void Decharger();
} // namespace frm_Shape

#endif

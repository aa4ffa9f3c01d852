// Fills: each object's fill brush (plain colour, hatch, picture, the five
// colour gradients and the five transparency gradients that may fade them),
// the fill commands of the ribbon, the gradient stops and the routing of a
// picked colour to the objects.
//
// Brushes are derived data: whoever changes an object's fill fields, gradient
// handles, fill colours, frame or matrix makes it current
// (mod_Declaration::ObjetCourant) and calls CreerBrushRemplissage. All of it
// runs on the user-interface thread: the builders share the scratch pictures
// mod_Declaration::oImage and oImageRoot, and a worker that wants a rebuild
// hands it over with MTConnector::CallBackThread.
#ifndef UI_MOD_FILL_H
#define UI_MOD_FILL_H

#include <cstdint>

namespace mod_Fill {

// Rebuilds the current object's brush by its fill kind (TypeRemplissage) and
// transparency-gradient mode (ModeTransparence). Nothing for object 0.
void CreerBrushRemplissage();
// The brush-less, plain and hatch fills of the current object.
void SupprimerBrushRemplissage();
void CreerBrushCouleur();
void CreerBrushHachure();
// Joins the colour layer (oImage) and the transparency layer (oImageRoot) of
// the current object into its brush: the colour of the one, the alpha of the
// other (replaced, not multiplied).
void CombinerTransparenceGradient();

// The colour gradients, kinds 1 to 5. alone: the builder makes the brush;
// otherwise it paints its layer into mod_Declaration::oImage.
void CreerGradientLineaire(bool seul);
void CreerGradientCercle(bool seul);
void CreerGradientEllipse(bool seul);
void CreerGradientRectangle(bool seul);
void CreerGradientForme(bool seul);
// The transparency gradients, modes 1 to 5: the fill colour fading into
// transparency; otherwise their layer goes into mod_Declaration::oImageRoot.
void CreerTransparenceLineaire(bool seul);
void CreerTransparenceCercle(bool seul);
void CreerTransparenceEllipse(bool seul);
void CreerTransparenceRectangle(bool seul);
void CreerTransparenceForme(bool seul);

// Gives the selection the fill kind mod_Declaration::TypeRemplissageChoisi
// and enters fill editing.
void AppliquerRemplissage();
// Gives the current object the transparency-gradient mode
// mod_Declaration::ModeTransparence (reversed by Option4105) and enters
// transparency editing.
void AppliquerModeTransparence();

// Adds an intermediate stop to the current gradient (at most five, spread
// evenly) or removes the last one.
void AjouterPointGradient();
void SupprimerPointGradient();

// Routes a picked RGB colour (byte 0 red) to the fill of the selected
// unlocked objects, into the stop being edited. sansQuestion: a picture
// object takes it without being asked first.
void AffecterCouleurRemplissage(uint32_t couleur, bool sansQuestion);

} // namespace mod_Fill

#endif

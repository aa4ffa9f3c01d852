// Ribbon parameter holder.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef UI_STATE_RIBBON_H
#define UI_STATE_RIBBON_H

#include "platform/vb_numbers.h"

#include <QString>
#include <array>
#include <cstdint>
#include <cstdint>



namespace mod_Declaration {

// Ribbon parameter holder
// PDF actions asked while the thumbnail pass ran; the first one set runs
// when the pass ends: close the viewer, import with text, as vectors, as pictures.
inline vb::Bool16 FermerPDFEnAttente = vb::False;
inline vb::Bool16 ImporterTextePDFEnAttente = vb::False;
inline vb::Bool16 ImporterVecteursPDFEnAttente = vb::False;
inline vb::Bool16 ImporterImagePDFEnAttente = vb::False;


// Options and choices the ribbon's commands set and other subsystems read.
// Fill kind (0 to 8) given to the selected objects; transparency-gradient
// kind (0 to 5) of the current object; shadow kind (0 to 2) of the current shape.
inline int32_t TypeRemplissageChoisi = 0;
inline int32_t ModeTransparence = 0;
inline int32_t TypeOmbre = 0;
// An option of the Bezier pen's construction.
inline vb::Bool16 Option1535 = vb::False;
// An attribute chosen with nothing selected, which the next typed characters
// take (the current size, bold, italic and underline are the document state
// TailleCourante, GrasCourant, ItaliqueCourant, SouligneCourant).
inline vb::Bool16 FormatEnAttente = vb::False;
// Vertical placement (0 to 2) of cell text; envelope kind (0 to 2).
inline int32_t PositionVerticaleTexte = 0;
inline int32_t TypeTNL = 0;
// The special-character window is open.
inline vb::Bool16 CaracteresSpeciauxOuverts = vb::False;
// The program itself selects an entry of the font box; the last control the
// command bars reported as selected (opening the edit pop-up refreshes
// PressePapierEstVide of document/state_clipboard.h); the live histogram's
// style (0 to 4).
inline vb::Bool16 MajComboPoliceEnCours = vb::False;
inline int32_t DernierControleBarre = 0;
inline int32_t StyleHistogramme = 0;
// Picture mode: the view shows the picture as the edit began / the parked
// picture; a pixel selection exists (its outline is drawn by the redraw; its
// shapes are SelectionsMatricielles of document/state_transformation.h).
inline vb::Bool16 VueAvantRetouche = vb::False;
inline vb::Bool16 VueSauvegardeRetouche = vb::False;
inline vb::Bool16 SelectionPresente = vb::False;
// Vector options of the transformation group: linked tangents, control
// points shown (and hit), the path-construction hit test, angle snapping of the Bezier and arc tools,
// outlines drawn over the pixel view, text-flow handles shown, the ends of
// open paths marked, the propagation of node moves.
inline vb::Bool16 TangentesLiees = vb::False;
inline vb::Bool16 AfficherTangentes = vb::True;
inline vb::Bool16 DetectionChemins = vb::True; // on at start-up
inline vb::Bool16 AimantationAngle = vb::False;
inline vb::Bool16 Option3912 = vb::False;
inline vb::Bool16 AfficherPoigneesFlot = vb::False;
inline vb::Bool16 MarquerExtremites = vb::False;
inline vb::Bool16 Option4031 = vb::False;
// Transparency gradient: off-centred focus; a second option.
inline vb::Bool16 DeplacerFoyerTransparence = vb::False;
inline vb::Bool16 Option4105 = vb::False;
// Tolerance (1 to 100) of the cut-out modes 1 and 2.
inline int32_t ToleranceDetourage = 50;
// Options and choices of ribbon commands, named after the command that
// toggles or sets them where they have no better name; the state refresh
// shows them as ticks and the subsystems read them directly.
inline int32_t ChoixListe3103 = 0; // entry of the drop-down list of command 3103
inline vb::Bool16 Option110 = vb::False;
inline int32_t Choix3547 = 0, Choix5220 = 0;
inline vb::Bool16 Choix6303 = vb::False;
inline vb::Bool16 Option3001 = vb::False, Option3002 = vb::False;
inline vb::Bool16 Option3105 = vb::False, Option3106 = vb::False, Option3107 = vb::False;
inline vb::Bool16 Option3141 = vb::False, Option3145 = vb::False, Option3146 = vb::False, Option3147 = vb::False;
inline vb::Bool16 Option3148 = vb::False, Option3149 = vb::False, Option3158 = vb::False;
inline vb::Bool16 Option3170 = vb::False, Option3171 = vb::False, Option3210 = vb::False;
inline vb::Bool16 Option3593 = vb::True, Option3594 = vb::False;
inline vb::Bool16 Option3601 = vb::False, Option3602 = vb::False, Option3603 = vb::False, Option3605 = vb::False;
inline vb::Bool16 Option3612 = vb::False, Option3613 = vb::False, Option3661 = vb::False;
inline vb::Bool16 Option3926 = vb::False;
inline vb::Bool16 Option5007 = vb::False, Option6510 = vb::False;
inline vb::Bool16 Option10760 = vb::False, Option10761 = vb::False;
inline vb::Bool16 OptionRemplissage9101 = vb::False;
inline vb::Bool16 FormeOption9902 = vb::False, FormeOutilOption9904 = vb::False, FormeOption9905 = vb::False;
// The shape library window is open.
inline vb::Bool16 BibliothequeFormesOuverte = vb::False;
// Border states of the selected table cells, one per border command, and
// whether commands 10743 and 10746 apply; kept by the table pane.
inline vb::Bool16 BordureTableau10742 = vb::False, BordureTableau10743 = vb::False, BordureTableau10744 = vb::False;
inline vb::Bool16 BordureTableau10745 = vb::False, BordureTableau10746 = vb::False, BordureTableau10747 = vb::False;
inline vb::Bool16 BordureTableau10743Actif = vb::False, BordureTableau10746Actif = vb::False;
// Colour picking from the screen; the recent-colours strip is shown.
inline vb::Bool16 PipetteActive = vb::False;
// The fill colour when the eyedropper started (its components and the fill
// swatch's colour), put back when it ends without a colour picked.
inline int32_t RougePipetteSauve = 0, VertPipetteSauve = 0, BleuPipetteSauve = 0;
inline uint32_t CouleurPipetteSauvee = 0;
// The fill colour is being dragged from its swatch (Ctrl held at the press).
inline vb::Bool16 GlisserCouleurRemplissage = vb::False;
inline vb::Bool16 CouleursRecentesVisibles = vb::False;
// The live histogram overlay is shown.
inline vb::Bool16 HistogrammeVisible = vb::False;
// Publication view: its region option; page dimensions are given in pixels.
inline vb::Bool16 OptionRegionPublication = vb::False;
inline vb::Bool16 DimensionsEnPixels = vb::False;

// Proportion choice of list 5211 (from 1 the rectangle, ellipse and custom
// shape tools draw constrained); the gradient stop being edited (0 to 6);
// the shape file of the shape tool.
inline int32_t RatioTrace = 0;
inline uint8_t PointGradientCourant = 0;
// The stops selected in the gradient editor strip (index 0 to 6).
inline std::array<vb::Bool16, 7> ArretSelectionne{};
// The stops under the pointer in the gradient editor strip, and whether
// they have been cleared since the pointer left the strip (a move over it
// clears this; the canvas's next move clears the stops and sets it).
inline std::array<vb::Bool16, 7> ArretSurvole{};
inline vb::Bool16 SurvolGradientEfface = vb::False;
// The colour the hue and colour strips show (saturation and brightness 0 to
// 100; the hue is mod_Declaration::TeinteCourante), and whether the colour
// strip shows the grey ramp instead of the ramps of the hue.
inline float SaturationCourante = 100, BrillanceCourante = 100;
inline vb::Bool16 PaletteGrise = vb::False;
// The recent-colours strip: twenty RGB colours, oldest first, the first
// NombreCouleursRecentes of them filled (black is a colour like any other).
inline std::array<uint32_t, 20> CouleursRecentes{};
inline int32_t NombreCouleursRecentes = 0;
// The held button was pressed on a colour strip, not on the canvas; the
// colour pane is being refreshed by ActuCouleurs.
inline vb::Bool16 ClicBandeCouleur = vb::False;
inline vb::Bool16 ActuPickerEnCours = vb::False;
// The hue (0 to 239) the recolour retouch takes, chosen on the tint strip.
inline int32_t TeinteRetouche = 0;
// The last hatch style picked on the hatch grid.
inline int32_t MotifHachureChoisi = 0;
extern QString FichierFormeCourant;
// Ribbon tab switch: the mode when the tab changed; the pane active when the
// publication view was entered; the publication tab sent the user back to
// drawing mode.
inline int32_t ModeOutilAvantOnglet = 0;
inline int32_t PanneauAvantPublication = 0;
inline vb::Bool16 RetourPublicationImage = vb::False;

} // namespace mod_Declaration

#endif

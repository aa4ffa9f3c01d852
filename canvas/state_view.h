// View navigation: guides and snapping, layout grid, zoom, scroll bars, rulers, page format and the light/dark range bar.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CANVAS_STATE_VIEW_H
#define CANVAS_STATE_VIEW_H

#include "platform/vb_numbers.h"

#include <QCursor>
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace mod_Declaration {

// View navigation: guides and snapping, layout grid, zoom, scroll bars, rulers,
// page format, light/dark range bar
// The layout grid's settings are RepereLignesV/H, RepereGouttiere,
// RepereProportions and RepereCadre (Preferences block); the print flag is
// kept for the session only.
inline vb::Bool16 GrilleImprimer = vb::False;
// The guide under the pointer (TypePoignee 22 vertical, 23 horizontal) and
// the drags that freeze the redraw: a guide, or a move of the selection with snapping.
inline int32_t RepereCourant = 0;
inline vb::Bool16 DeplacementRepereV = vb::False, DeplacementRepereH = vb::False;
inline vb::Bool16 AimantationActive = vb::False;
// Pointer minus the moved frame's edges and centres at the start of a move (canvas pixels).
inline float EcartGauche = 0, EcartHaut = 0, EcartDroite = 0, EcartBas = 0;
inline float EcartCentreX = 0, EcartCentreY = 0;
// View changes: a zoom or scroll step redraws; deferred work pending; a pixel
// scroll awaits the deferred pass; the Bezier mode is redrawn by the timer;
// a wheel step went to the PDF viewer.
inline vb::Bool16 ChangementVue = vb::False;
inline vb::Bool16 ZoomDiffere = vb::False;
inline vb::Bool16 DefilementPixel = vb::False;
inline vb::Bool16 RedessinDiffere = vb::False;
inline vb::Bool16 MoletteBloquee = vb::False;
// Busy states that refuse a view change.
inline vb::Bool16 DefilementEnCours = vb::False; // a text or table view scroll redraws
inline vb::Bool16 Effet3DEnCours = vb::False;
inline vb::Bool16 InterligneEnCours = vb::False; // the line-spacing slider is dragged
// Keyboard focus outside the canvas keeps the wheel from zooming.
inline vb::Bool16 FocusPolicesCarSpe = vb::False, FocusBibliothequeFormes = vb::False;
inline vb::Bool16 FocusListePolices = vb::False;
inline vb::Bool16 CanevasActif = vb::False;
// Picture-mode state that picks the quick redraw of a view change.
inline vb::Bool16 TextureImageAJour = vb::False;
// The calligraphy nib, 0 to 8: the nib picture last clicked on the ribbon.
inline int32_t ModeCalligraphie = 0;
inline vb::Bool16 MasquePresent = vb::False;
inline vb::Bool16 EditionFusion = vb::False;
inline vb::Bool16 ApercuMotif = vb::False;
inline int32_t TypeRemplissage = 0; // 0 colour, 1 texture, 2 transparency
inline int32_t ModeRemplissage = 0;
// The colour-balance filter shows its colour sampler on the canvas (command
// 3651); on from the start.
inline vb::Bool16 EchantillonBalance = vb::True;
// The sample the filter preview kept during a probe drag (channels 0 to
// 255); the probe shows it instead of the frame's colour while it is kept.
inline vb::Bool16 SondeMemorisee = vb::False;
inline int32_t SondeRouge = 0, SondeVert = 0, SondeBleu = 0;
inline int32_t TypeMasque = 0;
inline vb::Bool16 RecreationMasque = vb::False;
// The page is measured in a physical unit (its family is GenrePage of
// core/state_preferences.h).
inline vb::Bool16 FormatPhysique = vb::False;
// Display copies of pictures: level 0 to 6, base diagonal, last scale.
inline int32_t ResolutionAffichage = 0;
inline int32_t DiagonaleAffichage = 1280;
inline float EchelleAffichage = 1;
inline vb::Bool16 FenetreMailOuverte = vb::False;
// Slide-in of tool windows: left edge in twips while sliding.
inline int32_t GaucheGlissement = 0;
// The program is filling controls; their change events are ignored.
inline vb::Bool16 MiseAJourEnCours = vb::False;
// Light/dark range bar: marker positions (fractions, 1 left, 2 right; 0 unused),
// hover and drag choice, the grab offsets, and the filter's bounds, which the
// worker's filter pass reads.
inline std::array<float, 3> PositionsMarqueurs{0.0f, 0.0f, 1.0f};
inline std::array<vb::Bool16, 3> MarqueursSurvoles{};
inline std::array<vb::Bool16, 3> MarqueursChoisis{};
inline uint8_t MarqueurActif = 0;
inline float EcartPlageGauche = 0, EcartPlageDroit = 0;
inline std::atomic<int32_t> BorneClairFonceBas{0}, BorneClairFonceHaut{255};
inline vb::Bool16 ReglageEnCours = vb::False;
inline vb::Bool16 SurvolBarreEfface = vb::False;
// Filter preview flags touched by the range bar.
inline vb::Bool16 ApercuRapide = vb::False;
inline vb::Bool16 AfficherCanal = vb::False;
inline vb::Bool16 ApercuDesactive = vb::False;
inline vb::Bool16 PasseFinaleFiltre = vb::False;
inline vb::Bool16 RetablissementEnCours = vb::False;

// Colour channel shown or filled (0 grey, 1 red, 2 green, 3 blue); display
// colour profile in use (0 none).
inline int32_t CanalCourant = 0;
inline int32_t ProfilICCEcran = 0;
// The program copies a value into a control (the control's handler does
// nothing further); page width over height of the publication (0 until
// measured).
inline vb::Bool16 SynchroEnCours = vb::False;
inline float RapportLargeurHauteur = 0;
// Notices drawn on the canvas for 1.5 s after a transparent layer was made
// and after an effect was finished; a wheel step over the PDF viewer was just
// taken; left edge of the sliding PDF thumbnail strip.
inline vb::Bool16 AvisCalqueTransparent = vb::False;
inline vb::Bool16 AvisEffetTermine = vb::False;
inline vb::Bool16 DefilementVisionneuse = vb::False;
inline int32_t DecalageBandeauPDF = 0;

} // namespace mod_Declaration

#endif

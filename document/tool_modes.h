// The values of the tool state words: mod_Declaration::ModeOutil (the tool),
// mod_Declaration::SousModeOutil (the sub-mode of the picture tool) and
// mod_Declaration::TypePoignee (the kind of handle under the pointer). The
// words stay plain int32 values: the preferences and the tests store and
// compare them as numbers, so the names are int32 constants.
#ifndef DOCUMENT_TOOL_MODES_H
#define DOCUMENT_TOOL_MODES_H

#include <cstdint>

namespace tool_modes {

// mod_Declaration::ModeOutil
inline constexpr int32_t OutilSelection = 0;
inline constexpr int32_t OutilChemin = 1; // path (node) editing
inline constexpr int32_t OutilZoom = 2;
inline constexpr int32_t OutilRectangle = 3;
inline constexpr int32_t OutilCercle = 4;
inline constexpr int32_t OutilEtoile = 5;
inline constexpr int32_t OutilForme = 6;           // the chosen library shape
inline constexpr int32_t OutilSelectionSimple = 7; // one object, no Ctrl toggling, no rubber band
inline constexpr int32_t OutilMainLevee = 8;       // freehand stroke, or vector-brush guide editing
inline constexpr int32_t OutilCalligraphie = 9;
inline constexpr int32_t OutilBezier = 10;
inline constexpr int32_t OutilTexte = 11;          // text editing
inline constexpr int32_t OutilTableau = 12;        // table (cell) editing
inline constexpr int32_t OutilRemplissage = 13;    // fill-gradient handles
inline constexpr int32_t OutilTransparence = 14;   // transparency-gradient handles
inline constexpr int32_t OutilGlyphe = 15;         // glyph typing
inline constexpr int32_t OutilTransformation = 16; // envelope transformation
inline constexpr int32_t OutilOmbre = 17;
inline constexpr int32_t OutilRetouche = 18;       // picture (pixel) editing, by sub-mode
inline constexpr int32_t OutilPublication = 19;    // an output panel is docked
inline constexpr int32_t OutilAutomatisation = 20; // the batch wizard is docked

// mod_Declaration::SousModeOutil within OutilRetouche
inline constexpr int32_t RetoucheSelection = 0; // pixel selection frame
inline constexpr int32_t RetouchePinceau = 1;   // raster brushes by brush kind
inline constexpr int32_t RetoucheMotif = 2;     // pattern painting
inline constexpr int32_t RetoucheFiltre = 3;    // filter preview
inline constexpr int32_t RetoucheBiseau = 4;
inline constexpr int32_t RetouchePinceauSimple = 5; // raster brush without brush kinds
inline constexpr int32_t RetoucheDetourage = 6;     // cut-out brush, selection by colour
inline constexpr int32_t RetoucheEffet3D = 7;       // 3D-effect handles
inline constexpr int32_t RetoucheMasque = 8;        // mask painting and mask handles
inline constexpr int32_t RetoucheFusion = 9;        // the mask or the blend layer edited (handles, centre marker)
inline constexpr int32_t RetoucheMasqueFusion = 10; // the blend tool: the blend layer mixed into the picture
inline constexpr int32_t RetoucheSeamCarving = 11;  // seam-carving marks

// mod_Declaration::TypePoignee
inline constexpr int32_t PoigneeAucune = 0;
inline constexpr int32_t PoigneePointDebut = 1;
inline constexpr int32_t PoigneeControle1 = 2;
inline constexpr int32_t PoigneeControle2 = 3;
inline constexpr int32_t PoigneePointFin = 4;
inline constexpr int32_t PoigneeGradientAxe = 5;
inline constexpr int32_t PoigneeGradientCentre = 6;
inline constexpr int32_t PoigneeGradientTravers = 7;
inline constexpr int32_t PoigneeTransparenceAxe = 8;
inline constexpr int32_t PoigneeTransparenceCentre = 9;
inline constexpr int32_t PoigneeTransparenceTravers = 10;
inline constexpr int32_t PoigneeSegment = 11;
inline constexpr int32_t PoigneeContour = 12; // one of the eight contour-frame handles
inline constexpr int32_t PoigneeObjet = 13;
inline constexpr int32_t PoigneeCaractere = 14;
inline constexpr int32_t PoigneeCadreTexte = 15;
inline constexpr int32_t PoigneeTexteDeplacer = 16;
inline constexpr int32_t PoigneeTexteCouper = 17;
inline constexpr int32_t PoigneeCellule = 18;
inline constexpr int32_t PoigneeLargeur = 19;
inline constexpr int32_t PoigneeHauteur = 20;
inline constexpr int32_t PoigneeCadreTexte4 = 21;
inline constexpr int32_t PoigneeRepereV = 22;      // a vertical guide
inline constexpr int32_t PoigneeRepereH = 23;      // a horizontal guide
inline constexpr int32_t PoigneeSonde = 24;        // the colour sampler of the filter preview
inline constexpr int32_t PoigneeMasquePoint1 = 25; // intermediate points of the linear mask gradient
inline constexpr int32_t PoigneeMasquePoint2 = 26;
inline constexpr int32_t PoigneeCentre = 27;      // the centre marker
inline constexpr int32_t PoigneeDebutChemin = 28; // free start of a path being built
inline constexpr int32_t PoigneeFinChemin = 29;   // free end of a path being built

} // namespace tool_modes

#endif

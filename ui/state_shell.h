// Main window shell and command dispatch.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef UI_STATE_SHELL_H
#define UI_STATE_SHELL_H

#include "platform/vb_numbers.h"

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>

namespace mod_Declaration {

// Main window shell and command dispatch
// Docking panes: shown as a whole; the pane shown (1 to 7 in creation order,
// 0 before any choice) and the one chosen last.
inline vb::Bool16 PanneauxVisibles = vb::True;
inline int32_t PanneauCourant = 0;
inline int32_t PanneauMemorise = 0;
// Output tabs: the panel shown before the current one (OngletSortie), the
// source of the publication view (0 drawing, 1 selection, 2 pages) and the
// picture save format chosen by the save panel.
inline int32_t PanneauSortiePrecedent = 0;
inline int32_t SourcePublication = 0;
inline int32_t FormatEnregistrement = 0;
// Tool-mode switch: the mode left by the last switch, the help-topic key of
// the current mode, the colour picker keeps its new-colour swatch still while
// a switch runs, the picture mode's working bitmaps are prepared, the brush
// pane's folder scans were started, the colour strips edit the border colour,
// the QR-code dialog is loaded, the export target of the save and mail panels,
// and the colour targets of table cells.
inline int32_t ModeOutilPrecedent = 0;
extern QString PanneauActif;
inline vb::Bool16 EchantillonFige = vb::False;
inline vb::Bool16 RetoucheActive = vb::False;
inline vb::Bool16 DossiersPinceauxExplores = vb::False;
inline vb::Bool16 ModeCouleurBordure = vb::False;
inline vb::Bool16 QRCodeOuvert = vb::False;
// The calendar dialog is open: picked colours go to it, not to the objects.
inline vb::Bool16 CalendrierOuvert = vb::False;
// In table-cell editing the colour strips edit the table's line colour.
inline vb::Bool16 ModeCouleurTraitsTableau = vb::False;
// In table-cell editing the colour and opacity act on the selected cells' fill.
inline vb::Bool16 ModeCouleurCellules = vb::False;
inline int32_t CibleExport = 0;
inline vb::Bool16 CouleurCelluleActive = vb::False, CouleurBordureCelluleActive = vb::False;
// Busy states that drop commands and defer the close.
inline vb::Bool16 MasqueEnCours = vb::False;
inline vb::Bool16 VignettesPDFEnCours = vb::False;
// While set, help opens at its table of contents whatever the context (see
// mod_Aide::AfficherAide): from start-up until the first command or tool switch.
inline vb::Bool16 AideSommaire = vb::True;
// Close requests: stopped the PDF thumbnail pass; waits for the thumbnail
// loaders (photos, textures, motifs, masks, shapes, SVG, vector motifs, spare).
inline vb::Bool16 FermetureApresVignettesPDF = vb::False;
inline vb::Bool16 FermetureDemandee = vb::False;
inline std::array<vb::Bool16, 8> ChargementVignettes{};
// The save question was cancelled.
inline vb::Bool16 ReponseEnregistrer = vb::False;
// Upper bound of Objets at the latest command-state refresh.
inline int32_t IndexDernierObjet = 0;
// Filter option of command 3664 (the filter follows the mouse).
inline vb::Bool16 ReglageFiltreSouris = vb::True;
// The main window's one-time load steps have run in this run.
inline vb::Bool16 PremierChargementFait = vb::False;
// The attributes pane is being filled from the current object.
inline vb::Bool16 AffichageAttributsEnCours = vb::False;
// The filter part of the filter title, for command 40010.
extern QString TitreFiltre;
// Filter within families 1, 6 and 7; brush variant of the kinds 0 (standard
// brush, 0 to 6), 1 (motif), 2 (paint) and 4 (mix); cut-out mode (0 to 2).
inline int32_t FiltreFlou = 0, FiltreMorphologie = 0, FiltreEffet = 0;
inline int32_t TypePinceau = 0, VariantePinceau1 = 0, VariantePinceau2 = 0, VariantePinceau4 = 0;
inline int32_t ModeDetourage = 0;
// Progress of the worker's jobs (0 to 100), read by the progress timer.
inline std::atomic<int32_t> ValeurProgression{0};
// Text caret: visible phase, a key is held, a caret key has just moved it.
inline vb::Bool16 CurseurTexteVisible = vb::False;
inline vb::Bool16 ToucheEnfoncee = vb::False;
inline vb::Bool16 CaretDeplace = vb::False;

} // namespace mod_Declaration

#endif

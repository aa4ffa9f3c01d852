// Creating, deleting and reshaping objects: shape options, layers, the canvas pointer and the text attributes.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef DOCUMENT_STATE_EDITING_H
#define DOCUMENT_STATE_EDITING_H

#include "document/LigneCalque.h"
#include "document/PointsNoeud.h"
#include "platform/vb_numbers.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Creating, deleting and reshaping objects
// Options of the shape tools (16-bit flags, memory only): new shapes get an
// outline; the rectangle tool draws rounded rectangles; at most one of the
// three modes combines the next shape drawn with the current object.
inline vb::Bool16 AvecBordure = vb::True;
inline vb::Bool16 RectangleArrondi = vb::False;
inline vb::Bool16 ModeUnion = vb::False, ModeIntersection = vb::False, ModeExclusion = vb::False;
inline uint32_t CouleurBordure = 0; // RGB value (byte 0 red)
// The line-marker panel of the attributes pane: start, middle and end marker
// kinds, marker size code (0 medium, 1 small, 2 large) and dash style (0 to 4).
inline int32_t MarqueurDebutCourant = 0, MarqueurMilieuCourant = 0, MarqueurFinCourant = 0;
inline int32_t TailleMarqueursCourante = 0, StyleTraitCourant = 0;
// Deletion: current table cell, count of picture objects, page numbers being
// edited, pen of the freehand palette (0 and 1 are not vector brushes).
inline int32_t CelluleCourante = 0;
// The rectangle of selected cells of the current table (0-based, first not
// above last), its six line states (drawn or not) and whether it spans more
// than one row or column; set while the table pane's controls are written
// from code (their handlers then do nothing).
inline int32_t SelColonneDebut = 0, SelLigneDebut = 0, SelColonneFin = 0, SelLigneFin = 0;
inline vb::Bool16 BordHautSelection = vb::True, BordInterieurHorizontal = vb::True, BordBasSelection = vb::True;
inline vb::Bool16 BordGaucheSelection = vb::True, BordInterieurVertical = vb::True, BordDroitSelection = vb::True;
inline vb::Bool16 SelPlusieursLignes = vb::False, SelPlusieursColonnes = vb::False;
inline vb::Bool16 ActualisationTableau = vb::False;
inline int32_t NombreImages = 0;
inline vb::Bool16 PaginationEnEdition = vb::False;
// Layers: the current layer, one flag per layer (upper bound = layer count),
// the rows of the layers panel.
inline int32_t CalqueCourant = 1;
extern std::vector<vb::Bool16> EtatsCalques;
extern std::vector<LigneCalque> ListeCalques;
// The layers panel: vertical offset of its rows (minus the scroll value), the
// first and last row of the span last measured, the top of the row last
// highlighted, and the row drag, shared with the page list (whose rows are
// its page slots): a drag is under way, the row pressed, the row under the
// pointer, the outline shown, the dragged span's height, the pointer's
// offset from the span's top.
inline int32_t DecalageCalques = 0;
inline int32_t PremiereLigneSelection = 0, DerniereLigneSelection = 0;
inline int32_t HautLigneSurlignee = 0;
inline vb::Bool16 GlissementLignes = vb::False;
inline int32_t LigneCliquee = 0;
inline int32_t LigneCible = 0;
inline vb::Bool16 ContourGlisseVisible = vb::False;
inline float HauteurLignesGlissees = 0, DecalageSourisGlisse = 0;
// Canvas pointer: at the press and of the previous event (whole canvas
// pixels), current (canvas pixels); the button is held; handle kind dragged.
inline int32_t SourisDepartX = 0, SourisDepartY = 0;
inline float SourisX = 0, SourisY = 0;
inline int32_t SourisPixelX = 0, SourisPixelY = 0;
inline vb::Bool16 SourisEnfoncee = vb::False;
inline int32_t TypePoignee = 0;
// Text attributes that new runs take, the pending text operation (0 copies
// all seven), the caret and selection, and the quotation-mark state.
inline int32_t OperationTexte = 0;
inline uint8_t AlignementCourant = 0;
inline float TailleCourante = 10; // points; the size box (command 1611) sets it
// Justified text moved a whole word to a new line (never cleared by the
// layout; the PDF import of editable text clears it and reads it after).
inline vb::Bool16 MotRenvoyeALaLigne = vb::False;
inline vb::Bool16 GrasCourant = vb::False, ItaliqueCourant = vb::False, SouligneCourant = vb::False;
inline int32_t SelPosDebut = 0, SelRunFin = 0, SelPosFin = 0;
// The run whose fonts and brushes the text routines rebuild after an edit.
inline int32_t RunCourant = 0;
// Handle kind under the pointer at the last press on a table; PoigneeCellule
// while a cell-text selection is dragged.
inline int32_t PoigneeTableauEnfoncee = 0;
inline std::array<vb::Bool16, 4> EtatGuillemets{};
// Handle drags of rounded rectangles and ellipses: the nodes at the drag
// start, the reference direction, the ellipse's bounds at the drag start.
inline vb::Bool16 RectangleArrondiMemorise = vb::False;
extern std::vector<PointsNoeud> NoeudsOrigine;
inline float AngleRectangleArrondi = 0;
inline RectangleF CadreEllipseOrigine;
// Branch count of new stars; index of the page-number object (0 none); the
// Bezier pen's width-on-height setting (-90 to 90).
inline int32_t BranchesEtoile = 6;
inline int32_t IndexPagination = 0;
inline float ReglageLargeurHauteur = 0;
// Segment bend: distances (document units) from the point where the segment
// was grabbed to its start and end anchors, measured at the press.
inline float DistanceSaisieDebut = 0, DistanceSaisieFin = 0;

// The character map of the text measured last (a text object, or the
// current table cell), one entry per character of its whole text (index 0 to
// n - 1): the character is a paragraph mark; it opens a fragment that starts
// a line; the first character of its line; its line's size; the fragment
// (index in the object's Lignes) that holds it. DebutLigneFragment has one
// entry per fragment: the first character of its line (for a mark, the
// character after it). mod_Texte::CalculerRegionsCaracteres builds them.
extern std::vector<vb::Bool16> FinParagrapheCaractere;
extern std::vector<vb::Bool16> SautLigneCaractere;
extern std::vector<int32_t> DebutLigneCaractere;
extern std::vector<float> TailleLigneCaractere;
extern std::vector<int32_t> FragmentCaractere;
extern std::vector<int32_t> DebutLigneFragment;
// The caret's goal column: characters from the start of its line, set by
// Left, Right and the text press, kept by Up and Down.
inline int32_t ColonneInsertion = 0;
// A drag of selected text: the drop pair (laid out like the caret pair; the
// end follows the character under the pointer), the text object the
// characters come from (0 none), and the caret stands at the start of the
// following line rather than at the end of the line above.
inline int32_t DepotRunDebut = 0, DepotPosDebut = 0, DepotRunFin = 0, DepotPosFin = 0;
inline int32_t ObjetTexteDeplace = 0;
inline vb::Bool16 SensGlissementTexte = vb::False;

} // namespace mod_Declaration

#endif

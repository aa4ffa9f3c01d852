// Text objects: runs of formatted characters, their fonts, their layout into
// fragments inside the object's outline, and the drawing of those fragments.
// Shaping, measuring and drawing of run text go through text/text_engine.h.
//
// Objects are indices of mod_Declaration::Objets; an index outside the array
// changes nothing. Run indices and character offsets follow the record
// RunTexte; the laid-out fragments are ObjetDessin::Lignes (LigneTexte).
#ifndef TEXT_MOD_TEXTE_H
#define TEXT_MOD_TEXTE_H

#include "document/ObjetDessin.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace mod_Texte {

// ---- Runs ----
// Appends a run of empty fields to object n and gives its index (0 for an
// object outside the array).
int32_t AjouterRun(int32_t n);
// Sets where each run of object n starts (Debut) and its length (Longueur),
// and the object's character count (NbCaracteres).
void CalculerPositionsRuns(int32_t n);

// ---- Fonts, brushes and string formats ----
// Copies the current text attributes into run r of object n as the pending
// text operation asks (0: all seven, 1 to 7: one, any other: none), then,
// unless attributsSeuls, builds the run's font, string format, line height
// and opaque brush. A family that is not installed becomes "Calibri" (when it
// is) or "Arial", in the run and in PoliceCourante, and the font box shows it.
void CreerPolicesTexte(int32_t n, int32_t r, bool attributsSeuls);

// ---- Measuring helpers of the layout ----
// How many characters of chaine fit a box of that width in run r's font (the
// box is one line high, the run's line height as every caller passes it); 0
// for a run without a font.
int32_t CompterCaracteresTenant(int32_t n, int32_t r, const QString& chaine, float largeur, float hauteur);
// Moves a break of nombreTenant characters back to the last space among
// them (the line then ends with it); unchanged when all the rest fits or no
// space is there.
int32_t ChercherCoupureMot(const QString& chaine, int32_t longueurTotale, int32_t nombreTenant);
// The box of chaine in run r's font placed at (x, y); a run without a font
// gives the layout box, 200000 wide and one line high.
QRectF MesurerChaineRun(int32_t n, int32_t r, const QString& chaine, float x, float y);
// Object n's outline flattened (tolerance 0.1) into its own space: nombre
// points followed by a blank (0, 0), and its first two frame points.
void AplatirContourTexte(int32_t n, std::vector<PointF>& points, int32_t& nombre, std::array<PointF, 2>& coins);

// ---- Layout ----
// The spaces that end a string.
int32_t CompterEspacesFinaux(const QString& texte);
// Moves the spaces that end each run to the start of the next one (not into
// a run that starts with a paragraph mark, never out of the last run),
// removes the runs this empties and an empty last run. For the object being
// edited (ObjetCourant) a collapsed caret in the receiving run stays on its
// character, and both ends of the selection are kept inside their runs.
void ReporterEspacesFinaux(int32_t n);
// Justified text: the word, space and paragraph-mark tokens of object n's
// runs, then each measured in its run's font.
void DecouperMotsTexte(int32_t n);
void MesurerMotsTexte(int32_t n);
// Lays object n out again into fragments inside its outline: justified text
// word by word (PlacerMotsDansContour), any other line by line.
void MettreEnPageTexte(int32_t n);
// Places the measured tokens of a justified text along its outline.
void PlacerMotsDansContour(int32_t n);
// Finishes one line, fragments premier to dernier: aligns it in the span of
// width largeur holding text of width occupe, brings its fragments onto the
// baseline of the line size, pulls them left by their bearing and writes the
// line size into them. Justification may move premier on and change compte.
void AlignerLigne(int32_t n, float largeur, float occupe, int32_t& premier, int32_t dernier, float taille,
                  int32_t& compte);
// The space fragments just before fragment dernier, down to (not counting) premier.
int32_t CompterEspacesFinLigne(int32_t n, int32_t premier, int32_t dernier);

// ---- Drawing ----
// Draws the fragments of text object n on the canvas under the caller's
// transform (which already holds the object's matrix).
void DessinerTexte(int32_t n);
// The same on any painter whose transform holds the object's matrix: the
// page thumbnails and the object-to-picture conversion draw through it.
void DessinerTexte(QPainter& painter, const ObjetDessin& objet);

// ---- Where the characters lie ----
// Measures text object n as laid out now: one region per character in
// document space (RegionsCaracteres; a paragraph mark's is empty), the same
// boxes in the object's own space (BoitesCaracteres), and the character map
// of mod_Declaration (FinParagrapheCaractere and its siblings). Sets Occupe
// and clears it, and leaves the canvas transform reset. A text of no
// character keeps one element without a region and the previous map. Any
// other kind of object is left alone (Occupe too).
void CalculerRegionsCaracteres(int32_t n);
// Drops the regions of object n's characters; the array keeps its size.
void LibererRegionsCaracteres(int32_t n);
// The box of character k of the object in its own space (empty when k has none).
QRectF BoiteCaractere(const ObjetDessin& objet, int32_t k);
// The run of text object n that holds absolute position k (the last run whose
// first character, RunTexte::Debut, is not above k), with k's offset in that
// run: a boundary between runs gives the later run at offset 0. 0 with the
// offset unchanged when no run qualifies (a negative position).
int32_t TrouverRunCaractere(int32_t n, int32_t k, int32_t& decalage);
// The absolute position of the selection's end pair (SelRunFin, SelPosFin) in
// text object n; 0 when that run does not exist.
int32_t CalculerPositionInsertion(int32_t n);
// The fragment that holds the character just before absolute position
// `position`, from the character map of the text measured last; 0 when there
// is none (position 0, or beyond the map).
int32_t TrouverFragmentCaractere(int32_t position);
// Lays the text of object `index` out again and measures its characters;
// with recalculerCadre the outline is rebuilt first and the layout box taken
// from it (its bounding box in the frame's own axes, whose corners are stored
// mapped in PointsCadre 0 and 1), and the canvas clip is left reset.
// OperationTexte is 8 afterwards.
void CalculerBornesClipTexte(int16_t index, bool recalculerCadre);

// ---- Clipboard ----
// Pastes the internal clipboard's runs (PressePapierTexte) into text object
// `index` at the start of the selection, or after the end of the text when
// the selection ends there; runs of the neighbouring style merge into it.
// Unless runsInternesTels, rich text on the clipboard refills the internal
// clipboard first, and an internal clipboard whose first run is empty hands
// over to the plain text (InsererTexteBrut). Tabs leave the internal runs.
// The pasted characters end selected; one undo state; no redraw.
void CollerTexte(int32_t index, bool runsInternesTels);
// Inserts the clipboard's plain text into text object `index`: at a caret,
// CR LF as the paragraph mark, the controls U+0008 to U+000F as spaces and one
// final mark dropped; over a selection through RemplacerSelectionTexteBrut.
// Characters outside Windows-1252 become '?' and the status bar says so.
void InsererTexteBrut(int32_t index);
// The same with the given text in place of the clipboard's (a dropped web address).
void InsererTexteBrut(int32_t index, const QString& texte);
// The text as the stored run text can hold it: characters outside
// Windows-1252 become '?' and the status bar says so. Whatever puts outside
// text into runs (the pastes, the replacements) goes through it, so that
// what shows is what the saved file keeps.
QString DansPageDeCode(const QString& texte);
// The clipboard's plain text in place of the selection, CR LF as the mark and
// nothing else mapped; the new characters take the start run's format.
void RemplacerSelectionTexteBrut(int32_t index);
// The selection of text object `index` on the clipboard as RTF alone.
void CopierTexteRTF(int32_t index);
// The same RTF, given back (empty for no text or a selection naming no run).
QByteArray RTFSelectionTexte(int32_t index);
// The selection as RTF and plain text (marks as CR LF) on the clipboard, and
// its runs, without fonts, formats or brushes, in PressePapierTexte.
void CopierTexte(int32_t index);
// After CopierTexte: the selection's plain text beside the copy's RTF, the
// characters removed (InsererChaine), the caret where they began.
void CouperTexte(int32_t index);
// Selects from run 0, offset 0, to the end of the last run.
void SelectionnerToutTexte(int32_t index);
// Removes the first run with empty text of a text of several runs; the
// selection follows when that run lay before its start.
void SupprimerPremierRunVide(int32_t index);
// Refills PressePapierTexte from the clipboard's rich text (RunsDepuisRTF),
// its characters through DansPageDeCode; an RTF that cannot be read leaves
// it as it was.
void ConvertirRTFEnRuns();
// The runs of an RTF, without handles: a run wherever the format changes,
// every paragraph end as "¤" and each row of marks a run of its own (of the
// first mark's size rounded, halves to even); other sizes truncated,
// alignment 0/1/2 as left/centred/right (justified keeps the run before's),
// the indent in points divided by 1.2 (what the RTF copy multiplies by).
// False, with runs unchanged, for an RTF that cannot be read.
bool RunsDepuisRTF(const QByteArray& rtf, std::vector<RunTexte>& runs);


// ---- Find and replace in the text being edited (ObjetCourant) ----
// None does anything for an empty search text. An occurrence lies inside one
// run; the one found ends selected (SelRunDebut = SelRunFin), or the caret
// goes to the start of the text when there is none; then a redraw. The
// search starts after SelPosFin in run SelRunDebut, and a second pass from
// the start of the text follows a first one that found nothing.
// The find window's case box decides for RechercherSuivant; depuisDebut
// searches from the start of the text.
void RechercherSuivant(const QString& cherche, bool depuisDebut);
// The same without depuisDebut, the replace window's case box deciding (as
// for the two replacements).
void RechercherSuivantRemplacement(const QString& cherche);
// The selected characters, when they are the search text, become the
// replacement (in their run's format, through DansPageDeCode); either way
// the text is laid out again, redrawn, one text undo state taken and the next
// occurrence searched from the old end offset.
void RemplacerTexte(const QString& cherche, const QString& remplacement);
// Every occurrence of every run replaced, left to right (what is put in is
// not searched again; an emptied run stays), the replacement through
// DansPageDeCode when there is one; the caret at the start, the text laid out
// again and redrawn, one text undo state even when nothing changed.
void RemplacerToutTexte(const QString& cherche, const QString& remplacement);
// While text is edited, opens the replace window over the main window (or
// brings it forward); in any other mode nothing.
void AfficherRemplacerTexte();
// Opens the spelling window over the main window (a first opening checks the
// current text).
void AfficherCorrectionOrthographe();

// ---- The text saved as a file ----
// Asks for a TXT or RTF name in the photos folder (a name typed without an
// extension takes the chosen filter's) and writes the current text there;
// any other extension is refused with a message.
void EnregistrerTexteSous();
// The texts of all runs joined, every "¤" as CR LF, one CR LF after; in
// Windows-1252, or in UTF-8 with a byte-order mark (and a message) when a
// character has no Windows-1252 form. The file is replaced only once the new
// one is complete; a failure says so. A current object that is no text
// writes nothing. False when nothing was written.
bool EnregistrerTexteBrut(const QString& path);
// The whole text as RTF, written the same way; the selection stays as it was
// and the clipboard is not touched.
bool EnregistrerTexteRTF(const QString& path);

// ---- Text passed between frames by their tabs ----
// One laid-out line: the run and offset where it begins and whether it lies
// outside the frame (its first fragment's Run, Position and HorsBordure).
struct LigneMiseEnPage {
    int32_t RunDebut = 0;
    int32_t PosDebut = 0;
    bool HorsCadre = false;
};
// The lines of the object as laid out now: line 0 begins at fragment 0, each
// later line at a fragment whose DebutLigne is set.
std::vector<LigneMiseEnPage> ListerLignes(const ObjetDessin& objet);
// The text of the current frame from its first line outside the frame (the
// first two lines never count) goes into a new frame of its width and height,
// unrotated, its corner at the pointer (SourisX, SourisY) rounded down, which
// becomes current with the caret at its start; one document undo state.
// A frame of no size changes nothing; one whose text fits, or whose
// overflow would take all its text, moves nothing; a page without room for
// another object says so and moves nothing.
void ScinderTexte();
// The overflow of the current frame (from the character before its first
// line outside the frame) goes after the text of frame `cible`, or before
// it; the two runs at the seam become one when their formats match. The
// target becomes current, with the caret and selection brought inside its
// runs; one document undo state. The current frame itself as the target, or
// nothing overflowing, moves nothing.
void DeplacerTexteApres(int32_t& cible);
void DeplacerTexteAvant(int32_t& cible);
// All the text of the current frame goes before or after the text of frame
// `cible` and the current frame is deleted; `cible` drops by one when the
// deleted frame lay before it. One document undo state.
void FusionnerTexteAvant(int32_t& cible);
void FusionnerTexteApres(int32_t& cible);

// ---- Dragged text ----
// Cuts the selection (in text order, not empty) out of the runs of object
// `index`, joins the runs that meet at the cut when their styles agree, and
// leaves the caret on the drop point (DepotRunFin, DepotPosFin) re-expressed
// in the new runs. No layout, undo or redraw.
void RetirerSelectionGlissee(int32_t index);
// An empty text frame at the pointer rounded down, of taille's width and
// height rounded halves to even, made current; its index, or 0 when it has
// no size or no slot is free (the current object is then unchanged).
int32_t CreerTexteDepose(const QRectF& taille);
// The release of dragged selected text over object `objet` (the object under
// the pointer, 0 for empty canvas): the characters move with their formats
// to the drop point, into another text at its character under the pointer,
// or into a new frame at the pointer. The internal clipboard holds them
// afterwards.
void DeposerSelectionTexte(int32_t& objet);
// The selection of object `index` into the internal clipboard, without
// handles.
void CopierSelectionGlissee(int32_t index);
// The size a frame needs for the selection of object `index`: the frame's
// width, and the height of its characters and the one after them (in the
// object's own space); a height of 0 or less when none has a positive height.
QRectF MesurerSelectionTexte(int32_t index);

// ---- Indent of the selected text ----
// The selected characters of the current text take runs of their own with
// the left indent `retrait` and new handles, the selection on them; then
// the text is laid out again. OperationTexte is 0 afterwards.
void AppliquerRetraitSelection(float retrait);
// A first run that is exactly one paragraph mark goes (not the only run).
void SupprimerParagrapheInitial();
// Inner runs only, from the back: an empty run goes, a lone paragraph mark
// goes into the start of the run after it; the caret stays on its character.
void NettoyerRuns();

// ---- Words, line spacing and paragraph marks ----
// After a double-click on a character: the word around the caret, and the
// blank after it, inside the caret's run; redraws.
void SelectionnerMot();
// Removes the paragraph marks of the current text's runs after the first of
// the range (the whole text, or the runs of a selection over several), a
// hyphen before a run beginning with a mark going too; two text undo states.
void SupprimerRetoursLigne();
// Fixed call points of the layout and the text mouse: they do nothing.
void NeRienFaire();
void NeRienFaire2();
void NeRienFaire3();
void NeRienFaire4();
void NeRienFaire5();

// ---- Formatting the selected characters ----
// Gives the selected characters of text object n the attribute that
// OperationTexte names (0 all current attributes, 1 alignment, 2 colour,
// 3 family, 4 size, 5 bold, 6 italic, 7 underline): runs are split where an
// end of the selection falls inside one, and the selected runs merged when
// they end with one style (never with the runs before or after the
// selection). The selection ends on the same characters. An empty selection
// inside a run opens an empty run there with the change, the caret at its
// start: the pending format of the next typed character. Ends with the run
// positions, the layout, the character regions, OperationTexte 0 and one
// text undo state; no redraw. Any other kind of object is left alone, and
// OperationTexte keeps its value.
void AppliquerSelectionTexte(int32_t n);
// The same change of runs and selection without that ending (the selection
// must be in document order; a pair naming no run changes nothing).
void AppliquerFormatRuns(int32_t n);
// Styles equal: alignment, colour, family (case counting), size (exactly),
// bold, italic, underline, and indents less than 1.0 apart. Text, handles,
// start and length do not count.
bool ComparerStylesRuns(const RunTexte& a, const RunTexte& b);
// The same for runs r1 and r2 of object n; a run that does not exist agrees.
bool ComparerRunsParIndice(int32_t n, int32_t r1, int32_t r2);
// The same, leaving out the attribute OperationTexte is about to set; any
// value outside 1 to 7 agrees. The merge test of AppliquerSelectionTexte.
bool ComparerStylesRunsHorsOperation(int32_t n, int32_t r, int32_t reference);
// Run r of object n already has the value of the attribute OperationTexte
// names (1 to 7); false for any other operation, true for a missing run.
bool TesterAttributCourant(int32_t n, int32_t r);
// Re-expresses the selection's end pair inside the start run, counting the
// texts of the runs between: what a merge into the start run needs.
void RamenerFinSelection(int32_t n);

// The caret keys of text object n (the caret and anchor are
// SelRunDebut/SelPosDebut and SelRunFin/SelPosFin). Right and Left move the
// start pair one character, leave no selection and set the goal column
// (ColonneInsertion); across a run boundary they step over empty runs. Up and
// Down go to the line above or below at the goal column, or just before the
// last character of a shorter line; they read the character map of the text
// measured last. Home and End go to the ends of the whole text. The word
// moves stop just after a space or a paragraph mark, or at a run's end or
// start; the two extensions move only the end pair (right) or the start pair
// (left). A text that is not a text object is left alone. None redraws.
void DeplacerInsertionDroite(int32_t n);
void DeplacerInsertionGauche(int32_t n);
void DeplacerInsertionHaut(int32_t n);
void DeplacerInsertionBas(int32_t n);
void DeplacerInsertionDebut(int32_t n);
void DeplacerInsertionFin(int32_t n);
void DeplacerInsertionMotDroite(int32_t n);
void DeplacerInsertionMotGauche(int32_t n);
void EtendreSelectionMotDroite(int32_t n);
void EtendreSelectionMotGauche(int32_t n);

// Typing into text object n. Each edit ends with the run positions, the
// layout and one text undo state, and leaves the selection empty; none
// redraws. A caret naming no run, or an object that is not text, changes
// nothing and takes no undo state.
//
// Deletes the character before the caret of an empty selection (Backspace);
// at the start of the text nothing goes, but the undo state is still taken.
// A run the deletion empties is removed; a text left with a lone paragraph
// mark becomes empty and its character regions are rebuilt at once.
void SupprimerCaractereAvant(int32_t n);
// Deletes the selection (put in order first); runs in between go, the
// remainder of the end run stays a run of its own with new handles.
void SupprimerSelectionTexte(int32_t n);
// Inserts s at the caret of an empty selection and moves the caret on by one
// position whatever the length of s (the handler adds the second of a pair of
// quotation marks). Enter ("¤") in an empty text or at the very start gives
// the doubled leading mark. With ligature and an o/O followed by e/E before
// the caret, those two become one ligature (oe when LigatureOe is set, else
// OE) followed by s; the four ligature flags are cleared either way.
void InsererChaineParagraphe(int32_t n, const QString& s, bool ligature);
// Replaces the selection by s; the caret ends one position after its start,
// or at its start for an empty s (the cut).
void InsererChaine(int32_t n, const QString& s);
// One pass of job 130: lays the current text object out and redraws it over
// the editing backdrop. The job repeats the pass while the line spacing
// changed during it.
void RedessinerTexte();
} // namespace mod_Texte

#endif

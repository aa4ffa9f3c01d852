// Text objects: runs of formatted characters. Not built yet: only the run
// attributes and resources that a new text frame needs.
#ifndef TEXT_MOD_TEXTE_H
#define TEXT_MOD_TEXTE_H

#include <cstdint>
#include <QString>

namespace mod_Texte {

// Copies the current text attributes into run r of object n as the pending
// text operation asks (0: all seven), then, unless attributsSeuls, builds the
// run's font, string format and opaque brush.
void CreerPolicesTexte(int32_t n, int32_t r, bool attributsSeuls);

// Draws the laid-out lines of text object n on the canvas under the caller's
// transform (which already holds the object's matrix). Not built: draws nothing.
void DessinerTexte(int32_t n);

// Builds the per-character regions of text object n (or of the cells of
// table n). Not built: leaves them empty.
void CalculerRegionsCaracteres(int32_t n);
// The run of text object n that holds character k (the last run whose first
// character, RunTexte::Debut, is not above k), with k's offset in that run;
// 0 with the offset unchanged when no run qualifies. Not built: the run
// starts are only as right as the layout that sets them.
int32_t TrouverRunCaractere(int32_t n, int32_t k, int32_t& decalage);
// Lays the text of object `index` out again in its frame (recomputing the
// frame from the outline first when asked) and rebuilds its character regions.
// Not built: changes nothing.
void CalculerBornesClipTexte(int16_t index, bool recalculerCadre);

// Pastes the clipboard's formatted text into text object `index` at the
// caret. Not built: changes nothing.
void CollerTexte(int32_t index, bool sansMiseEnPage);
// Inserts the clipboard's plain text into text object `index`. Not built:
// changes nothing.
void InsererTexteBrut(int32_t index);
// Inserts the given plain text the same way (a dropped web address).
void InsererTexteBrut(int32_t index, const QString& texte);

// Recomputes where each run of text object n starts, and lays its lines out
// again in its frame. Not built: change nothing.
void CalculerPositionsRuns(int32_t n);
void MettreEnPageTexte(int32_t n);
// The clipboard commands while text object `index` is being edited: copy or
// cut its selection to the clipboards, select its whole text. Not built:
// change nothing.
void CopierSelectionTexte(int32_t index);
void CouperSelectionTexte(int32_t index);
void SelectionnerToutTexte(int32_t index);


// Text commands (not built yet): the replace window, line breaks removed, the text
// saved as a file, the spelling window.
void AfficherRemplacerTexte();
void SupprimerRetoursLigne();
void EnregistrerTexteSous();
void AfficherCorrectionOrthographe();
// Applies mod_Declaration::OperationTexte to the selected characters of object n.
void AppliquerSelectionTexte(int32_t n);

// Editing at the caret of text object n (the caret and anchor are
// SelRunDebut/SelPosDebut and SelRunFin/SelPosFin). Not built yet, but
// InsererChaineParagraphe: the caret moves by one character, by one word
// (space and the paragraph mark separate words), to the start or after the
// end of the whole text; the selection grows by one word.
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
// Deletes the character before the caret, or the selection; the text taken
// away is given back in supprime.
void SupprimerCaractereAvant(int32_t n, QString& supprime);
void SupprimerSelectionTexte(int32_t n, QString& supprime);
// Inserts s at the caret of an empty selection and moves the caret on by one
// character. With ligature, the two characters before the caret (o and e)
// become one ligature, oe when LigatureOe is set, else OE, and the four
// ligature flags are cleared; at a caret offset below 2 nothing is replaced.
// Only the run's text is changed for now: the layout and the text undo
// snapshot come with the text subsystem.
void InsererChaineParagraphe(int32_t n, const QString& s, bool ligature);
// Replaces the selection by s; the caret ends one character after its start.
void InsererChaine(int32_t n, const QString& s);
// Appends an empty run to object n and gives its index.
int32_t AjouterRun(int32_t n);

} // namespace mod_Texte

#endif

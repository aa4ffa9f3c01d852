// Text objects: runs of formatted characters. Not built yet: only the run
// attributes and resources that a new text frame needs.
#ifndef TEXT_MOD_TEXTE_H
#define TEXT_MOD_TEXTE_H

#include <cstdint>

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

// Lays out and redraws the current text object (a worker job). Not built.
void RedessinerTexte();
} // namespace mod_Texte

#endif

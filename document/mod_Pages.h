// The page store: one file Page<n>.dat per page of the open document in the
// Pages folder of the common app-data folder, plus the thumbnails file
// PageVignettes.dat. Only the current page lives in memory (Objets and the
// layer tables); every page, the current one included, also has its file.
// The page operations (add, duplicate, delete, move, go to a page) work on
// these files. Every routine does nothing while the every-page objects are
// being edited (PaginationEnEdition).
#ifndef DOCUMENT_MOD_PAGES_H
#define DOCUMENT_MOD_PAGES_H

#include "document/ObjetDessin.h"
#include "document/project_codecs.h"

#include <QString>
#include <cstdint>

namespace mod_Pages {

// The page-store folder, ending with '/'; empty while the app-data root is unknown.
QString DossierPages();
// The page file of page n ("Page" + n + ".dat"), the thumbnails file, and the
// name that parks a page file while pages move.
QString CheminPage(int32_t numero);
QString CheminVignettes();
QString CheminPageTemp();

// The reserved slot 0 as a blank page holds it: in use, with one zeroed
// element in each of its lists (and in the lists of its one cell).
ObjetDessin EmplacementVide();

// Reads a page file; false (and the block left as it was) when the file is
// missing or does not hold a whole page block.
bool LireFichierPage(const QString& chemin, project_codecs::BlocPage& bloc);
// Writes a page block as a page file, replacing it whole; false on failure.
bool EcrireFichierPage(const QString& chemin, const project_codecs::BlocPage& bloc);

// Deletes every file of the page-store folder; errors are ignored.
void ViderDossierPages();
// Writes the current page (layer tables and Objets) as the file of page
// `numero`, dropping the layers no object uses first; then, unless
// sansVignettes, the thumbnails. False when the page file could not be written.
bool EnregistrerPage(int32_t numero, bool sansVignettes);
// Replaces the current page in memory by the content of page file `numero`
// and rebuilds what a file does not hold. A missing or damaged file reads as
// an empty page. PageCourante is left to the caller.
void ChargerPage(int32_t numero, bool redessiner);
// Writes the file of an empty page under that number (1,097 bytes).
void CreerPageVide(int32_t numero);
// Renders the current page's thumbnail and rewrites the thumbnails file.
void EnregistrerVignettes();
// Reads NombrePages and Pages back from the thumbnails file when it exists.
void ChargerVignettes();

// Page operations.
void AjouterPage();
void DupliquerPage();
void SupprimerPage();
void AllerPage(int32_t numero, bool ecrireCourante, bool sansQuestion);
void ChangerPage(int32_t numero, bool ecrireCourante, bool inutilise);
void DeplacerPageAvant(int32_t source, int32_t cible);
void DeplacerPageApres(int32_t source, int32_t cible);
// Shows "page n/k" in the status bar.
void ActualiserNumeroPage();
// Top of the 120-pixel slot of the page being dragged in the page list.
float HautCasePage();

// The page list pane and the page thumbnails (not built).
void TracerListePages(int32_t page, int32_t y, bool forcerDefilement);
void CreerVignettePage();

} // namespace mod_Pages

#endif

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

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class QPainter;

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
// sansVignettes, the thumbnails. False when the page file could not be
// written (the thumbnails are then left alone).
bool EnregistrerPage(int32_t numero, bool sansVignettes);
// Replaces the current page in memory by the content of page file `numero`
// and rebuilds what a file does not hold. A missing or damaged file reads as
// an empty page. PageCourante is left to the caller.
void ChargerPage(int32_t numero, bool redessiner);
// Whether the last ChargerPage found a page file there that it could not
// read (the page was shown empty and its file must not be replaced).
bool DerniereLectureEndommagee();
// Writes the file of an empty page under that number (1,097 bytes); false
// when it could not be written.
bool CreerPageVide(int32_t numero);
// Renders the current page's thumbnail and rewrites the thumbnails file;
// false when the file could not be written.
bool EnregistrerVignettes();
// Writes the thumbnails file from the entries in memory, none rendered
// again; false when it could not be written.
bool EcrireVignettes();
// Reads NombrePages and Pages back from the thumbnails file when it exists.
void ChargerVignettes();

// Whether the page store holds a page file.
bool PagesPresentes();
// Makes the document of the page store the document in memory, page 1
// shown: the page count and thumbnails from the thumbnails file, else as many
// pages as there are page files numbered from 1 on. Returns the page count,
// 0 (nothing changed) when the store holds no page file. For a start whose
// undo folder holds no state to recover.
int32_t ReconstituerDepuisPages();

// Page operations. Each changes the page store as a whole or not at all: a
// rename, copy or write that fails puts back every file it had moved, leaves
// the page count, the current page and the thumbnails as they were and says
// so in one message. A change of the pages' structure (add, duplicate,
// delete, move) restarts the undo history from the pages as they now are;
// until then its journal (document/page_journal.h) lets the next start undo
// it when the run is killed.
void AjouterPage();
void DupliquerPage();
// Asks first.
void SupprimerPage();
void AllerPage(int32_t numero, bool ecrireCourante, bool sansQuestion);
// The quiet change of page the moves use; false (and the page in memory
// kept) when the current page could not be written first.
bool ChangerPage(int32_t numero, bool ecrireCourante, bool inutilise);
void DeplacerPageAvant(int32_t source, int32_t cible);
void DeplacerPageApres(int32_t source, int32_t cible);
// Shows "page n/k" in the status bar.
void ActualiserNumeroPage();
// Top of the 120-pixel slot of the page being dragged in the page list
// (mod_Declaration::LigneCliquee).
float HautCasePage();

// For tests: called before each rename in the page store with its two
// paths; when it answers false, that rename fails. Empty: renames as usual.
void EssaiRenommage(std::function<bool(const QString& de, const QString& vers)> essai);

// ---- Page list pane ------------------------------------------------------

// Height of one page slot of the list, in pixels.
inline constexpr int32_t HauteurCase = 120;

// Draws the whole list into the page list's surface (with the drop feedback
// of a drag: pageCible the slot under the pointer, positionY the pointer's y
// in the pane, 0 outside a drag) and presents it in the page list pane.
void TracerListePages(int32_t pageCible, float positionY, bool forcerDefilement);
// The page whose slot holds position y of the pane (scrolled by
// DecalagePages); 0 with no pages or while the every-page objects are edited.
int32_t TrouverPageSousSouris(float y);
// (0, 0, width, height): 110 pixels on the longer side of the page rectangle.
QRect CalculerTailleVignette();

// ---- Page thumbnails -----------------------------------------------------

// Makes entry n of Pages ready for a thumbnail: sized by CalculerTailleVignette,
// pixels 16-bit RGB 5-5-5 in rows of 4 x width bytes, 4 x width x height + 1
// bytes. The array grows to hold entry n and every page.
void PreparerVignettePage(int32_t n);
// Renders the objects in memory (the current page) into the thumbnail of page n.
void CreerVignettePage(int32_t n);
// Draws the laid-out text of text object `index` on the painter.
void TracerMotsEnregistrer(QPainter& graphics, int32_t index);
// The thumbnail of an entry as a picture (a copy); null when it has none.
QImage ImageVignette(const EntreePage& entree);

// ---- Page format ---------------------------------------------------------

// After a change of page format: every page passes through memory once, so
// that each page file is written again and each thumbnail rendered for the
// new page rectangle. A page whose file could not be read is not written back.
void AppliquerFormatPages();

// Rebuilds the texture brush of picture object i, mapped onto the frame
// stored with the object (after a page file or an undo snapshot is read).
void ReconstruireImage(int32_t i);

} // namespace mod_Pages

#endif

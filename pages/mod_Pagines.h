// Paginated documents. Not built yet.
#ifndef PAGES_MOD_PAGINES_H
#define PAGES_MOD_PAGINES_H

#include "document/ObjetDessin.h"

#include <QString>
#include <array>
#include <vector>

class CanvasGraphics;

namespace mod_Pagines {

// Finds the text object of the page that shows the page numbers.
void ChercherPagination();

// Appends the every-page objects to a page's object list, each with 100
// added to its kind (the form they take in page 1 of a project file).
void AjouterObjetsPagination(std::vector<ObjetDessin>& objets);
// Moves the objects whose kind is above 100 out of the list into
// ObjetsToutesPages (kind lowered by 100), together with their entries of
// `tailles` (one per object); a list without any leaves ObjetsToutesPages alone.
void ExtraireObjetsPagination(std::vector<ObjetDessin>& objets, std::vector<std::array<float, 4>>& tailles);
// Index of the first every-page object on page 1 of the project file, 0 when none.
int32_t PremierObjetPagination(const QString& chemin);
// Loads only the every-page objects of the project file into the document.
void ChargerPagination(const QString& chemin);
// The page-number text of the current page.
QString ActualiserTexteNumeroPage();
// Draws the objects shown on every page into the graphics, under the world
// transform the caller set; nothing in picture editing (tool mode 18) or when
// there are none. The redraw passes exporter false. Not built: draws nothing.
void DessinerPage(CanvasGraphics& graphics, bool exporter);


// Page numbering (not built yet): remove it, end its edit, edit it, save it to a file.
void SupprimerPagination();
void ValiderPagination();
void EditerPagination();
void EnregistrerPagination();

} // namespace mod_Pagines

#endif

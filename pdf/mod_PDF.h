// PDF, EPS, PS and AI import. Only what start-up needs so far.
#ifndef PDF_MOD_PDF_H
#define PDF_MOD_PDF_H

#include <QString>

namespace mod_PDF {

// Path of Ghostscript's console program without extension; empty when not found.
QString ChercherGhostscript();

// Opens the PDF in the PDF viewer pane. Not built: does nothing.
void OuvrirPDF(const QString& path);

// The page viewer's keyboard: select or clear every page for import
// (mod_Declaration::PagesPDFSelection), turn to the next or previous page,
// import the selected pages as editable text, pictures or vector drawings,
// extract the text. Not built: only the selection flags are set.
void SelectionnerToutesPages();
void DeselectionnerToutesPages();
void AfficherPageSuivante();
void AfficherPagePrecedente();
void ImporterPDFTexte(bool flag);
void ImporterPDFImage();
void ExtraireTextePDF();
void ImporterPDFVectoriel();

// Services later work builds; each does nothing yet.
// Closes the viewer; shows its first or last page; switches its display
// mode; exports the PDF to a DOCX document.
void FermerVisionneusePDF();
void AfficherPremierePage();
void AfficherDernierePage();
void ReglerModeVisionneuse();
void ExporterPDFEnDOCX();
// Merges the selected texts into one text object (the combine command hands
// a selection of two texts or more over to it); saves its own undo state.
void FusionnerTextes();

} // namespace mod_PDF

#endif

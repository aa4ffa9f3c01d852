// Commands of the PDF viewer: closing it, page navigation, display mode,
// imports as text, vectors or pictures, text extraction, page ticks and the
// DOCX export. Closing and importing wait while the thumbnail pass runs:
// they are kept as pending requests that the main window's 1 ms timer
// replays once the pass has ended.
#ifndef PDF_PDF_COMMANDS_H
#define PDF_PDF_COMMANDS_H

namespace pdf_commands {

void Enregistrer();
// One tick of the replay timer: while the pass runs it waits; then it runs
// the first pending request (close, import as text, as vectors, as
// pictures) and answers whether any is still pending, so that the timer
// keeps ticking until none is left. A close drops the other requests.
bool ReprendreCommandeEnAttente();
// Closes the viewer and drops every pending request.
void FermerVisionneuse();

} // namespace pdf_commands

#endif

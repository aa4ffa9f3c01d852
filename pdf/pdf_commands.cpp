/*
 * Ties the PDF viewer's commands to their operations and delays some of them while thumbnails are
 * being made. A delayable row either runs at once or sets its pending flag and starts the timer.
 * ReprendreCommandeEnAttente later reads those flags and runs one request per call. The flags, the
 * current page and the page selection are shared state in mod_Declaration.
 */
#include "pdf/pdf_commands.h"

#include "core/command_rows.h"
#include "pdf/mod_PDF.h"
#include "pdf/mod_VignettePDF.h"
#include "platform/command_bars.h"
#include "ui/frm_Controles.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

namespace pdf_commands {

using command_rows::Faire;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace D = mod_Declaration;

namespace {

void DemarrerAttente() {
    // Without the controls window no timer is started; the request stays recorded in its flag.
    if (frm_Controles* controles = frm_Controles::Instance()) controles->TimerEndVignettePDF.start();
}

bool AttenteRestante() {
    return D::FermerPDFEnAttente || D::ImporterTextePDFEnAttente || D::ImporterVecteursPDFEnAttente ||
           D::ImporterImagePDFEnAttente;
}

// The row runs its operation at once, or, while the thumbnail pass runs,
// records its request and lets the timer replay it.
commands::Gestionnaire Differable(vb::Bool16& attente, void (*operation)()) {
    // The flag is captured by reference, so it must outlive the registered handler. The busy test
    // is made at each click, not at registration.
    return Faire([&attente, operation] {
        if (D::VignettesPDFEnCours) {
            attente = vb::True;
            DemarrerAttente();
        } else {
            operation();
        }
    });
}

// Gives the text import the parameterless form that Differable takes. Commands 210 and 212 both
// use it with the same flag, so clicking both during a pass leaves a single import to replay.
void ImporterTexte() { mod_PDF::ImporterPDFTexte(false); }

// False asks for a redraw that does not restart from the first page.
void RedessinerVignettes() { mod_VignettePDF::RedessinerVignettes(false); }

} // namespace

void FermerVisionneuse() {
    // A request left over would otherwise run later, on the next document.
    D::FermerPDFEnAttente = D::ImporterTextePDFEnAttente = vb::False;
    D::ImporterVecteursPDFEnAttente = D::ImporterImagePDFEnAttente = vb::False;
    // Back to the state without a document: page 0, and lists cut down to slot 0 alone. The viewer
    // itself is closed last.
    D::PagePDFCourante = 0;
    D::ReglagesTextePDF.assign(1, {});
    D::PagesPDFSelection.assign(1, vb::False);
    mod_PDF::FermerVisionneusePDF();
}

bool ReprendreCommandeEnAttente() {
    // True asks for another tick; no flag is touched while the pass runs.
    if (D::VignettesPDFEnCours) return true;
    // Close is tested first: importing from a document about to be closed would be pointless, and
    // FermerVisionneuse clears the import flags too, hence the false.
    if (D::FermerPDFEnAttente) {
        FermerVisionneuse();
        return false;
    }
    if (D::ImporterTextePDFEnAttente) {
        // Lowered before the import starts, so the same request is not replayed and one made
        // during the import is not erased.
        D::ImporterTextePDFEnAttente = vb::False;
        ImporterTexte();
    } else if (D::ImporterVecteursPDFEnAttente) {
        D::ImporterVecteursPDFEnAttente = vb::False;
        mod_PDF::ImporterPDFVectoriel();
    } else if (D::ImporterImagePDFEnAttente) {
        D::ImporterImagePDFEnAttente = vb::False;
        mod_PDF::ImporterPDFImage();
    } else {
        // Reached only when the pass is over and no request was waiting.
        D::FermetureApresVignettesPDF = vb::False;
        return false;
    }
    // One import per tick: with text and pictures pending, the first tick imports the text and
    // answers true, the second imports the pictures and answers false.
    return AttenteRestante();
}

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(200, Differable(D::FermerPDFEnAttente, FermerVisionneuse)),
        Une(201, Faire(mod_PDF::AfficherPremierePage)),
        Une(202, Faire(mod_PDF::AfficherPagePrecedente)),
        Une(203, Faire(mod_PDF::AfficherPageSuivante)),
        Une(204, Faire(mod_PDF::AfficherDernierePage)),
        Ligne{205, 206, Faire([] {})},
        Une(207, Faire(mod_PDF::ReglerModeVisionneuse)),
        Une(210, Differable(D::ImporterTextePDFEnAttente, ImporterTexte)),
        Une(212, Differable(D::ImporterTextePDFEnAttente, ImporterTexte)),
        Une(211, Differable(D::ImporterVecteursPDFEnAttente, mod_PDF::ImporterPDFVectoriel)),
        Une(213, Faire(mod_PDF::ExtraireTextePDF)),
        Une(216, Differable(D::ImporterImagePDFEnAttente, mod_PDF::ImporterPDFImage)),
        Une(230, Faire([] {
                const int32_t page = D::PagePDFCourante;
                // The page must be a valid index before its tick is flipped: with 5 entries, 0 to
                // 4 pass. An index out of range changes no tick, but the redraw still follows.
                if (page >= 0 && size_t(page) < D::PagesPDFSelection.size())
                    D::PagesPDFSelection[size_t(page)] = D::PagesPDFSelection[size_t(page)] ? vb::False : vb::True;
                RedessinerVignettes();
            })),
        Une(231, Faire([] {
                // The flags are set before the redraw so that the thumbnails can show the new
                // ticks.
                mod_PDF::SelectionnerToutesPages();
                RedessinerVignettes();
            })),
        Une(232, Faire([] {
                mod_PDF::DeselectionnerToutesPages();
                RedessinerVignettes();
            })),
        Une(235, Faire(mod_PDF::ExporterPDFEnDOCX)),
    });
}

} // namespace pdf_commands

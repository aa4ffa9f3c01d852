// Applying a new page format to every page: each page passes through memory
// once, so that its file is written again and its thumbnail follows the new
// page rectangle.
#include "document/mod_Pages.h"

#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"

namespace mod_Pages {

namespace D = mod_Declaration;

void AppliquerFormatPages() {
    if (D::PaginationEnEdition != vb::False) return;
    const int32_t p = D::PageCourante;
    // The pages are read one by one into memory: the current page's changes
    // would be lost if its file could not take them first.
    if (!EnregistrerPage(p, false)) {
        vb::MsgBox(captions_propres::Texte(captions_propres::PageNonQuittee).arg(p), vb::vbExclamation);
        return;
    }
    const int32_t n = D::NombrePages;
    for (int32_t i = 1; i <= n; ++i) {
        D::PageModifiee = vb::False;
        // The thumbnails writer renders the current page's number.
        D::PageCourante = i;
        ChargerPage(i, true);
        // A page whose file could not be read is shown empty: writing that
        // back would make the loss permanent. Its file and thumbnail stay.
        if (DerniereLectureEndommagee()) continue;
        EnregistrerPage(i, false);
    }
    D::PageCourante = p;
    ChargerPage(p, true);
    TracerListePages(0, 0, false);
}

} // namespace mod_Pages

// The main window's part that takes files dropped on the canvas.
#include "ui/frm_SVG.h"

#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "io/file_formats.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/mod_PSD.h"
#include "platform/dialogs.h"

void frm_SVG::picDraw_OLEDragDrop(const QStringList& paths) {
    using namespace mod_Declaration;
    if (paths.isEmpty() || Occupe) return;
    if (ModeOutil == tool_modes::OutilRetouche && SousModeOutil == tool_modes::RetoucheEffet3D &&
        Effet3DParAngles == vb::False) {
        vb::MsgBox(mod_Caption::CaptionOuVide(560), vb::vbOKOnly);
        return;
    }
    if (ModeOutil == tool_modes::OutilRetouche) {
        const QString& premier = paths.front();
        if (file_formats::FormatPourExtension(mod_Fichier::ExtensionFichier(premier, false)) ==
            file_formats::Format::Image)
            mod_OuverturePhotoRetouche::OuvrirFichier(premier);
        return;
    }
    for (const QString& path : paths) {
        if (file_formats::FormatPourExtension(mod_Fichier::ExtensionFichier(path, false)) == file_formats::Format::PSD) {
            if (ModeOutil != 0) {
                ModeOutil = 0;
                ChangeCommandBars(false, false);
            }
            mod_PSD::ImporterPSD(path);
        } else {
            mod_Fichier::OuvrirFichierParExtension(path);
        }
    }
}

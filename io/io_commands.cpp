#include "io/io_commands.h"

#include "core/commands.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/mod_ReduireImage.h"
#include "io/mod_RognerTransparence.h"
#include "platform/command_bars.h"

namespace io_commands {

using commands::EnregistrerCommande;
using commands::EnregistrerRegle;
using commands::Issue;
namespace D = mod_Declaration;

namespace {

bool ModeImage() { return D::ModeOutil == tool_modes::OutilRetouche; }

void VersModeObjet() {
    D::ModeOutil = 0;
    main_window::ChangeCommandBars(false, false);
}

} // namespace

void Enregistrer() {
    EnregistrerCommande(command_ids::OpenPicture, [](qb::CommandBarControl&) {
        mod_OuverturePhotoRetouche::OuvrirFichier(QString());
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::ScanPicture, [](qb::CommandBarControl&) {
        mod_OuverturePhotoRetouche::AcquerirScanner();
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::ScannerAcquire, [](qb::CommandBarControl&) {
        if (ModeImage()) mod_OuverturePhotoRetouche::AcquerirScanner();
        else mod_Creation::CreerObjetScanner(vb::False);
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::InsertFile, [](qb::CommandBarControl&) {
        if (ModeImage()) {
            mod_OuverturePhotoRetouche::OuvrirFichier(QString());
        } else {
            if (D::ModeOutil != 0) VersModeObjet();
            mod_Creation::InsererFichier();
            mod_UndoRedo::SauverEtat(true);
        }
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::OutlineOpaqueArea, [](qb::CommandBarControl&) {
        if (D::ModeOutil != 0 && D::ModeOutil != 1) VersModeObjet();
        mod_RognerTransparence::DetourerTransparence();
        VersModeObjet();
        return Issue::Sortie;
    });
    EnregistrerRegle(command_ids::OutlineOpaqueArea, [](qb::CommandBarControl& control) {
        const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
        control.SetEnabled(o && o->TypeObjet == object_kinds::GenreImage && D::ModeOutil != tool_modes::OutilTexte);
    });
    EnregistrerCommande(command_ids::ReducePicture, [](qb::CommandBarControl&) {
        mod_ReduireImage::ReduireImage();
        return Issue::Sortie;
    });
}

} // namespace io_commands

/*
 * Registers the file menu's commands and holds the steps that surround each call into the
 * document, import and window modules. A handler typically leaves the current tool mode first,
 * where the command cannot run inside it, then does its work and, for several commands that change
 * the document, ends with SauverEtat. The tool mode and sub-mode are shared globals, and they
 * decide whether a command acts on the picture being retouched or on the page. Handlers wrapped in
 * Faire have no outcome of their own to report, while the others choose between Sortie and
 * ArretAnticipe.
 */
#include "document/file_commands.h"

#include "batch/mod_Automatiser.h"
#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Commentaires.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "pages/frm_Page.h"
#include "pages/mod_Pagines.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_Preference.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "templates/frm_QRCode.h"

namespace file_commands {

using command_rows::Faire;
using command_rows::Ligne;
using command_rows::QuitterModeOutil;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

// Reads the global at each call, so the answer can differ before and after a call that leaves the
// tool mode.
bool ModeImage() { return D::ModeOutil == tool_modes::OutilRetouche; }
void QuitterSiPasSelection() {
    if (D::ModeOutil != tool_modes::OutilSelection) QuitterModeOutil();
}
// Retouching is kept as well as selection, for the commands that have a separate branch for the
// picture being retouched.
void QuitterSiNiSelectionNiImage() {
    if (D::ModeOutil != tool_modes::OutilSelection && !ModeImage()) QuitterModeOutil();
}
void QuitterSiTransformation() {
    if (D::ModeOutil == tool_modes::OutilTransformation) QuitterModeOutil();
}

// Saving is refused while a working layer is being placed (sub-mode 7).
bool EnregistrementRefuse() {
    // The sub-mode counts only together with the retouch tool; the same value left under another
    // tool does not block saving.
    if (!ModeImage() || D::SousModeOutil != tool_modes::RetoucheEffet3D) return false;
    vb::MsgBox(mod_Caption::CaptionOuVide(560), vb::vbOKOnly);
    return true;
}

// `sous` chooses the variant that saves under a new name. The refusal is tested first, so a
// refused save leaves the tool mode as it was. This overload with a parameter is the one the save
// rows call; the public Enregistrer without parameters does the registration.
Issue Enregistrer(bool sous) {
    if (EnregistrementRefuse()) return Issue::ArretAnticipe;
    QuitterSiTransformation();
    bool ecrit = false;
    if (ModeImage())
        ecrit = sous ? mod_Fichier::ValiderEtEnregistrerProjetSous() : mod_Fichier::ValiderEtEnregistrerProjet();
    else
        ecrit = sous ? mod_Fichier::EnregistrerProjetSous() : mod_Fichier::EnregistrerProjet();
    if (ecrit) return Issue::Sortie;
    // Nothing was written (no name chosen, or the write failed and said so):
    // the status bar shows the tool's hint, never "Enregistrement terminé...".
    mod_Commentaires::AfficherCommentaire(0);
    return Issue::ArretAnticipe;
}

void ExporterImage() {
    QuitterSiTransformation();
    if (ModeImage() && vb::IsTrue(D::RetoucheActive)) {
        if (D::SousModeOutil == tool_modes::RetoucheEffet3D) {
            // The sub-mode is changed before Finir runs, so Finir and everything after it find
            // RetouchePinceau and no longer RetoucheEffet3D.
            D::SousModeOutil = tool_modes::RetouchePinceau;
            mod_PreparationFinir::Finir(false);
        }
        main_window::ReCalculCadres(D::ObjetCourant);
        // The export reads the picture file: the edit goes into it first.
        mod_PreparationFinir::EnregistrerImageObjet();
    }
    // Entry 0 does not count as content: a list of one entry is still an empty page, and two
    // entries are enough to open the export window.
    const bool pageVide = D::Objets.size() <= 1;
    if (pageVide)
        vb::MsgBox(mod_Caption::CaptionOuVide(677), vb::vbOKOnly);
    else
        frm_Enregistrer::AfficherEnfant(main_window::Fenetre());
    // Reached after the message as well as after the export window, and the mode is read again
    // here because the steps above may have changed it.
    if (ModeImage() && D::SousModeOutil == tool_modes::RetoucheFiltre) mod_PreparationFinir::CreerImagesReduites();
}

// While a pagination is being edited, page setup opens only after a yes, and the pagination is
// validated before the window appears. Any other answer stops here with the edit still open.
Issue MiseEnPage() {
    if (D::PaginationEnEdition) {
        const QString question = mod_Caption::CaptionOuVide(1126) + QStringLiteral("\r\n") + mod_Caption::CaptionOuVide(759);
        if (vb::MsgBox(question, vb::vbYesNo) != vb::vbYes) return Issue::ArretAnticipe;
        mod_Pagines::ValiderPagination();
    }
    frm_Page::AfficherModal(main_window::Fenetre());
    return Issue::Sortie;
}

// Every window that can be told not to show again, and every one-time
// information box, shows again at its next occasion.
void MontrerAstucesANouveau() {
    PreferencesFichier& p = D::Preferences;
    // The list holds pointers to the fields of the live preferences, so the loop clears them in
    // place. A new flag of this kind has to be added here, or its window stays hidden after this
    // command.
    for (vb::Bool16* drapeau :
         {&p.AccueilMasque, &p.AideEcranMasquee, &p.HorizonMasque, &p.TipRecadrerMasque, &p.TipGlyphMasque,
          &p.TipContourFigeMasque, &p.TipOmbreMasque, &p.TipEtoileMasque, &p.TipFinGlyphMasque, &p.TipCombinaisonMasque,
          &p.TipHuileMasque, &p.TipPlayMasque, &p.TipRegroupementMasque, &p.TipRectangleMasque, &p.TipFormatMasque,
          &p.TipRepereMasque, &p.TipReduireMasque, &p.TipAutomatiserMasque, &p.TipBalanceMasque,
          &p.TipCorrecteurMasque, &p.InfoFiltreMaskVue, &p.InfoPanneauxVue, &p.TipMasqueMasque})
        *drapeau = vb::False;
}

// Leave the tool mode, redraw, then run an import.
commands::Gestionnaire Importer(void (*import)()) {
    // Nothing runs at registration: the import's pointer is captured by value and called when the
    // command is chosen. The redraw comes before the import, so the page is already shown without
    // the tool when the import begins.
    return Faire([import] {
        QuitterSiPasSelection();
        main_window::Redessiner(false);
        import();
    });
}

} // namespace

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(ids::NewProject, [](CommandBarControl&) {
                // The open document is not dropped unasked.
                if (!mod_Fichier::EnregistrerAvantRemplacement()) return Issue::ArretAnticipe;
                // The order matters: the pagination is removed once the new project is in place,
                // and SauverEtat comes last so that it runs on the finished result.
                mod_Fichier::NouveauProjet(false);
                mod_Pagines::SupprimerPagination();
                mod_UndoRedo::SauverEtat(false);
                return Issue::Sortie;
            }),
        Une(ids::OpenProject, Faire([] {
                QString chemin;
                mod_Fichier::OuvrirProjet(chemin, false);
                mod_UndoRedo::SauverEtat(false);
            })),
        Une(ids::SaveProject, [](CommandBarControl&) { return Enregistrer(false); }),
        Une(ids::SaveProjectAs, [](CommandBarControl&) { return Enregistrer(true); }),
        Une(ids::Scanner, Faire([] {
                QuitterSiNiSelectionNiImage();
                // Tested after the tool has been left: in retouch mode the scan goes to the
                // picture, otherwise it creates an object on the page. Only the page branch calls
                // SauverEtat here.
                if (ModeImage()) {
                    mod_OuverturePhotoRetouche::AcquerirScanner();
                } else {
                    mod_Creation::CreerObjetScanner(vb::False);
                    mod_UndoRedo::SauverEtat(true);
                }
            })),
        Une(ids::ImportDocument, Faire([] {
                QuitterSiPasSelection();
                mod_Fichier::ChoisirDocument();
                mod_UndoRedo::SauverEtat(true);
            })),
        Une(ids::OpenFile, Faire([] {
                QuitterSiNiSelectionNiImage();
                // The same split as for the scanner: retouch mode opens the file into the picture,
                // with an empty path, and any other mode inserts it in the page and then calls
                // SauverEtat.
                if (ModeImage()) {
                    mod_OuverturePhotoRetouche::OuvrirFichier(QString());
                } else {
                    mod_Creation::InsererFichier();
                    mod_UndoRedo::SauverEtat(true);
                }
            })),
        Une(ids::InsertProject, Faire([] {
                QuitterSiPasSelection();
                main_window::Redessiner(false);
                QString chemin;
                mod_Fichier::InsererProjet(chemin);
            })),
        Une(ids::ExportImage, Faire(ExporterImage)),
        Une(ids::PageSetup, [](CommandBarControl&) { return MiseEnPage(); }),
        Une(ids::BatchProcessing, Faire(mod_Automatiser::OuvrirAutomatiser)),
        Une(ids::QRCode, Faire([] {
                QuitterSiPasSelection();
                frm_QRCode::AfficherEnfant(main_window::Fenetre());
            })),
        Une(ids::ImportPDF, Importer(mod_Fichier::ChoisirPDF)),
        Une(ids::ImportSVG, Importer(mod_Fichier::ChoisirSVG)),
        Une(ids::ImportPSD, Importer(mod_Fichier::ChoisirPSD)),
        Une(ids::ImportShape, Importer(mod_Fichier::ChoisirForme)),
        Une(ids::Calendar, Faire([] {
                QuitterSiPasSelection();
                frm_Calendrier::AfficherEnfant(main_window::Fenetre());
            })),
        Une(ids::Preferences, Faire([] { frm_Preference::AfficherModal(main_window::Fenetre()); })),
        Une(ids::Quit, Faire(main_window::Fermer)),
        Une(ids::ShowTipsAgain, Faire(MontrerAstucesANouveau)),
        Une(ids::CameraWhiteBalance, Faire([] {
                // The flag is changed first, so that Modifierbalance runs with the new setting.
                command_rows::Inverser(D::BalanceBlancsRaw);
                main_window::Modifierbalance();
            })),
        Ligne{ids::TextureLimitFirst, ids::TextureLimitLast,
              [](CommandBarControl& control) {
                  // The limit is stored as an offset in the id range, not as a size: the first id
                  // gives 0, the one after it 1. The ids must therefore stay consecutive and in
                  // order.
                  D::TailleMaxImage = control.Id() - ids::TextureLimitFirst;
                  return Issue::Sortie;
              }},
    });
}

} // namespace file_commands

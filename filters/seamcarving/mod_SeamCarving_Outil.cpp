// The seam-carving tool's opening and closing, and the run's steps on the
// user-interface thread.
#include "filters/seamcarving/mod_SeamCarving.h"

#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "filters/seamcarving/mod_SeamCarvingSub.h"
#include "filters/seamcarving/state_seamcarving.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "ui/state_ribbon.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

namespace D = mod_Declaration;

namespace mod_SeamCarving {

namespace {

// Showing and hiding both put the bar back to 0, so a new run does not begin at the value where
// the last one stopped. Without a bar in the main window nothing happens.
void AfficherBarre(bool visible) {
    if (QProgressBar* barre = main_window::BarreProgression()) {
        barre->setValue(0);
        barre->setVisible(visible);
    }
}

// Lowers ActionEnCours last, once the cursor and the Apply button are back. TerminerRedimension
// calls it on every way out past its own guard, so a second end of the same run finds the flag
// down and does nothing.
void FinOccupation() {
    busy_cursor::CurseurFleche();
    if (frm_SeamCarving* dialogue = frm_SeamCarving::Instance()) dialogue->MontrerAppliquer(true);
    D::ActionEnCours = false;
}

// Writes the starting picture; false when the file is not there whole.
bool EcrireDataRoot() {
    const QString chemin = CheminDataRoot();
    if (chemin.isEmpty()) return false;
    QDir().mkpath(QFileInfo(chemin).path());
    mod_Api::SauverPixels(D::DataRoot, chemin, D::ImageLargeur, D::ImageHauteur);
    // The file must be exactly 8 bytes longer than the array: 1000 bytes in DataRoot need 1008 on
    // disk. DataRoot must therefore still be filled when this runs.
    return QFileInfo(chemin).size() == 8 + int64_t(D::DataRoot.size());
}

} // namespace

QString CheminDataRoot() {
    return D::DossierDonnees.isEmpty() ? QString() : D::DossierDonnees + QStringLiteral("/Quillobant/DataRoot.dat");
}

QString CheminScData() {
    return D::DossierDonnees.isEmpty() ? QString() : D::DossierDonnees + QStringLiteral("/Quillobant/ScData.dat");
}

// Expects ActionEnCours to be up already, as it does not raise it itself.
void EtapeDebut() {
    // A start delivered after its run was ended (the window closed) shows nothing.
    if (!D::ActionEnCours) return;
    busy_cursor::CurseurAttente();
    if (frm_SeamCarving* dialogue = frm_SeamCarving::Instance()) dialogue->MontrerAppliquer(false);
    AfficherBarre(true);
}

// Ends a run by its outcome: a refused run or one with nothing to do only gives the window back,
// while the others rebuild the marks, save the picture and redraw, after going back to the
// starting picture if the run was stopped.
void TerminerRedimension(Issue issue) {
    if (!D::ActionEnCours) return;
    if (issue == Issue::Refusee) {
        AfficherBarre(false);
        FinOccupation();
        // Comes after FinOccupation, so the wait cursor and the withdrawn Apply button do not last
        // while the message is up.
        vb::MsgBox(captions_propres::Texte(captions_propres::SuppressionTropLarge), vb::vbExclamation);
        return;
    }
    if (issue == Issue::Rien) {
        AfficherBarre(false);
        FinOccupation();
        return;
    }
    AfficherBarre(false);
    if (D::ArretFiltre.load() == 1) {
        mod_PreparationFinir::RemplacerImageCourante(QImage());
        D::curImageRoot = QImage();
        // The run may have changed the size before it was stopped: a picture opened 800 wide and
        // now 700 counts as 800 again before RestaurerOrigine is called.
        D::ImageLargeur = D::LargeurAvantSC;
        D::ImageHauteur = D::HauteurAvantSC;
        RestaurerOrigine();
    }
    // The marks have the working size, so they are made anew only when that size is settled, on
    // the stopped path too.
    CreerMarques();
    D::AfficherMarques = vb::False;
    D::ImageTournee = vb::False;
    D::DataMarques.clear();
    D::data.clear();
    mod_PreparationFinir::SauverImageCourante();
    FinOccupation();
    mod_Tracer::Redessiner(false);
    mod_Tracer::RedessinerImage();
}

void OuvrirRedimension() {
    D::PixelSelected.assign(1, 0);
    D::sPixelSelected.assign(1, 0);
    D::SelectionPresente = D::Option3001 = D::Option3002 = vb::False;
    D::CheminSelection.reset();
    D::DiametreMarquage = 100;
    frm_SeamCarving::Afficher();
    mod_PreparationFinir::SauverImageCourante();
    // Stop and Cancel go back to this copy; the file is the compare view's.
    D::ImageAvantSC = D::curImageRoot;
    mod_PreparationFinir::CopierPixels(true);
    // The result is kept because the next line empties DataRoot; a failed write does not prevent
    // the tool from opening and is told at the end.
    const bool ecrit = EcrireDataRoot();
    D::DataRoot.clear();
    D::SauverMarques = vb::True;
    CreerMarques();
    mod_Tracer::Redessiner(false);
    if (!ecrit) vb::MsgBox(captions_propres::Texte(captions_propres::ImageDepartNonEcrite), vb::vbExclamation);
}

void FermerRedimension() {
    D::CarteEnergie.clear();
    frm_SeamCarving::Decharger();
    D::mImagePartielle = QImage();
    mod_PreparationFinir::LibererBitmapTravail();
    D::curImageGraphics.reset();
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage();
    D::ImageMarques = QImage();
    D::DataMarques.clear();
    D::ImageAvantSC = QImage();
    // Both sides must be unchanged to leave here: 800 x 600 become 700 x 600 goes on to re-fit the
    // object and rebuild what depends on the size.
    if (D::ImageLargeur == D::LargeurAvantSC && D::ImageHauteur == D::HauteurAvantSC) return;
    mod_SeamCarvingSub::AjusterObjetImage();
    // The title gives the picture's size in picture editing.
    main_window::Appeler(main_window::Services().SetTitreFeuille, "frm_SVG::SetTitreFeuille");
    mod_PreparationFinir::CreerImagesReduites();
    mod_SelectionMatricielle::CreerMatriceSelection();
    const float f = mod_PreparationFinir::EchelleReduite(D::ImageLargeur, D::ImageHauteur, 0.8);
    // With f at 0.5, a picture of 800 x 600 gives a reduced mask of 400 x 300.
    D::LargeurMasqueReduit = vb::CLng(double(f) * D::ImageLargeur);
    D::HauteurMasqueReduit = vb::CLng(double(f) * D::ImageHauteur);
    D::CheminSelection.reset();
    mod_UndoRedoImage::InitialiserUndoImage();
}

} // namespace mod_SeamCarving

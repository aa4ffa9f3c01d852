// Entering picture retouching (tool mode 18) and leaving it, and leaving the
// text, table-cell, gradient and transparency-gradient editing modes.
#include "document/mod_PreparationFinir.h"

#include "brushes/frm_Palette.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_Remplissage.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/mod_UndoRedo.h"
#include "document/mod_UndoRedoImage.h"
#include "document/mod_UndoRedoPinceau.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "filters/mask/state_mask.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"
#include "filters/mod_Effet3D.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles.h"
#include "ui/frm_Selection2Objet.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Format.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_DetourageSelection.h"
#include "vector/mod_Texture.h"

#include <algorithm>

namespace mod_PreparationFinir {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

int32_t Genre(const ObjetDessin& objet) { return objet.TypeObjet % object_kinds::DecalageToutesPages; }

int32_t GenreCourant() {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return objet ? Genre(*objet) : 0;
}

// The entry stops: back to tool mode 0 with nothing of picture mode left.
void AbandonnerEntree() {
    LibererTampons();
    D::RetoucheActive = vb::False;
    D::ModeOutil = OutilSelection;
    busy_cursor::CurseurFleche();
    mod_Tracer::Redessiner(false);
    D::EntreeModeImageEnCours = vb::False;
}

void EmptyUndoStores() {
    mod_UndoRedoImage::EffacerEtats();
    D::DernierEtatImage = D::EtatImageCourant = 0;
    D::AnnulerImagePossible = D::RetablirImagePossible = vb::False;
    mod_UndoRedoPinceau::EffacerEtats();
    D::DernierEtatPinceau = D::EtatPinceauCourant = 0;
    D::AnnulerPinceauPossible = D::RetablirPinceauPossible = vb::False;
}

// The transparent layer made on entry and never painted is deleted.
void RetirerCalqueVide() {
    const int32_t index = page_objects::IndexDeIdentite(D::IdentiteCalqueTransparent);
    if (index == 0) return;
    for (size_t i = 1; i < D::Objets.size(); ++i) D::Objets[i].Selectionne = vb::False;
    D::MultiSelection = vb::False;
    D::ObjetCourant = index;
    mod_CouperCopierColler::SupprimerSelection(false);
    D::CalqueTransparentRetire = vb::True;
    mod_Tracer::Redessiner(false);
}

} // namespace

void ReconstruireTexture() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    const QSize copieAvant = objet->Brosse ? objet->Brosse->textureImage().size() : QSize();
    mod_Texture::CreerTextureObjet(D::ObjetCourant, objet->FichierImage, false, false);
    if (!objet->Brosse) return;
    // The display copy's size follows the picture's diagonal: after a seam
    // carving changed the picture's size, the stored matrix, made for the old
    // copy, would draw the new one smaller and tiled inside the frame the
    // carving re-fitted. A copy of the same size keeps its matrix.
    if (!copieAvant.isEmpty() && objet->Brosse->textureImage().size() != copieAvant)
        mod_Format::AjusterMatriceTexture(*objet);
    else if (objet->MatriceTexture)
        objet->Brosse->setTransform(*objet->MatriceTexture);
}

void EntrerModeImage() {
    busy_cursor::CurseurAttente();
    D::EntreeModeImageEnCours = vb::True;
    D::ObjetsDepuisSelection = D::FusionEnAttente = D::ImageMemorisee = vb::False;
    // A layer edited in an earlier session of picture mode is not kept.
    D::CalqueFusionRetouche = vb::False;
    D::PlacementMasque = {};
    D::RetoucheActive = D::SelectionPixelsEnCours = D::RestreindreSelection = vb::False;
    // Pixels have no border colour.
    main_window::HideBordureColor();

    if (GenreCourant() == object_kinds::GenreTexte &&
        vb::MsgBox(mod_Caption::CaptionOuVide(563), vb::vbYesNo) == vb::vbNo) {
        main_window::SetRibbonToGraphic();
        return AbandonnerEntree();
    }

    D::IdentiteCalqueTransparent = 0;
    if (!page_objects::ObjetDeLaPage(D::ObjetCourant)) {
        mod_Fichier::CreerCalqueTransparent();
        if (!vb::IsTrue(D::RetoucheActive)) {
            // No layer could be made (it said why): the mode stays, with no picture.
            busy_cursor::CurseurFleche();
            mod_Tracer::Redessiner(false);
            D::EntreeModeImageEnCours = vb::False;
            return;
        }
        if (ObjetDessin* calque = page_objects::ObjetDeLaPage(D::ObjetCourant))
            D::IdentiteCalqueTransparent = page_objects::IdentiteDe(*calque);
    }

    D::RetoucheActive = vb::True;
    D::RedimensionEnAttente = {};
    D::TableFiltre.assign(1, 0);
    D::sTableFiltre.assign(1, 0);
    if (const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant)) {
        D::CentreMasqueGradient = QPointF((objet->PointsCadre[0].X + objet->PointsCadre[1].X) / 2,
                                          (objet->PointsCadre[0].Y + objet->PointsCadre[1].Y) / 2);
        D::CentreMasqueGradientInitial = D::CentreMasqueGradient;
    }
    D::EtendueMasqueGradient = {0.5f, 0.5f};

    mod_CreerPathRegionBorder::CreerRegion();
    D::Commande3520Active = vb::False;
    if (GenreCourant() < object_kinds::GenreImage) mod_Creation::ConvertirObjetEnImageRetouche();
    D::SelectionPresente = vb::False;
    D::RougeFond = D::VertFond = D::BleuFond = 255;
    D::CouleurFond = 0xFFFFFF;
    mod_Couleur::AfficherCouleurFond(D::CouleurFond);
    mod_Tracer::Redessiner(false);

    if (!ChargerImageTampon()) {
        vb::MsgBox(captions_propres::Texte(captions_propres::ImageRetoucheIllisible), vb::vbExclamation);
        return AbandonnerEntree();
    }
    CreerImagesReduites();
    const float s = EchelleReduite(D::ImageLargeur, D::ImageHauteur, 0.8);
    D::LargeurMasqueReduit = vb::CLng(double(s) * D::ImageLargeur);
    D::HauteurMasqueReduit = vb::CLng(double(s) * D::ImageHauteur);
    PlacerImage();
    mod_UndoRedoImage::InitialiserUndoImage();
    mod_SelectionMatricielle::CreerMatriceSelection();
    Finir(true);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    if (!vb::IsTrue(D::RestreindreSelection) && D::SousModeOutil == RetoucheSelection) {
        D::SousModeOutil = RetouchePinceau;
        Preparer();
    }
    // The view of the other objects, then the working picture over it.
    mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
    busy_cursor::CurseurFleche();
    D::EntreeModeImageEnCours = vb::False;
}

bool FinirEffet3D() {
    const bool enAttente = mod_Effet3D::AppliquerEffet3D();
    if (D::ModeOutil == OutilRetouche) CreerImagesReduites();
    return enAttente;
}

void FinirEffet(bool SansEffet3D, bool Remplacer) {
    const bool nouveauProjet = vb::IsTrue(D::NouveauProjetEnCours);
    const bool valider = !Remplacer && !nouveauProjet;
    const int32_t sous = D::SousModeOutil;
    // The seam-carving window goes first: its closing stops a run still
    // reading the pictures and pixel arrays freed below, and keeps the
    // carved size the edit then commits.
    frm_SeamCarving::Decharger();
    D::Occupe = true;
    // The edit's progress, frozen canvas and blend-layer box go with it, and
    // the border colour comes back.
    main_window::CacherProgression();
    main_window::FigerCanevas(false);
    mod_Fusion::AfficherCalque();
    main_window::ShowBordureColor();
    D::ResultatFiltreEnAttente = vb::False;
    if (D::ModeRemplissage > 2) {
        D::ModeRemplissage = 1;
        main_window::Appeler(main_window::Services().ModifierTitreRemplissageMode,
                             "frm_SVG::ModifierTitreRemplissageMode");
    }
    D::AncCurImageRoot = QImage();
    if (valider && vb::IsTrue(D::AttenuationEnAttente) &&
        vb::MsgBox(mod_Caption::GetCaption178(16), vb::vbYesNo) == vb::vbYes)
        mod_Pinceau::ValiderPinceau();
    if (valider && sous == RetoucheMotif && vb::IsTrue(D::ApercuMotif) && D::TypeRemplissage == 1)
        mod_Remplissage::Remplir(true, false);
    D::ApercuMotif = vb::False;
    D::EnregistrementSouris = D::RejeuTrace = vb::False;
    if (sous == RetoucheDetourage && vb::IsTrue(D::SelectionPixelsEnCours)) mod_DetourageSelection::SelectionVersChemin();
    // The selection shapes drawn in this edit (those past the objects' own)
    // are offered as objects before the selection goes.
    if (!nouveauProjet && D::SelectionsMatricielles.size() > D::Objets.size()) frm_Selection2Objet::AfficherModal();
    busy_cursor::CurseurAttente();
    mod_SelectionMatricielle::LibererSelection();
    // A torsion job finishes the edit itself once it has been installed.
    if (!SansEffet3D && sous == RetoucheEffet3D && !nouveauProjet && FinirEffet3D()) return;
    // The filter's own windows and the colour reduction's slots go with the mode.
    FermerFenetresReglage(-1, -1);
    frm_Palette::Decharger();
    ViderImagesImagerie();
    if (vb::IsTrue(D::EditionMasque)) mod_Mask::FermerEditionMasque();
    if (vb::IsTrue(D::EditionFusion)) mod_Fusion::FermerEditionFusion();
    const bool ecrit = valider && sous != RetoucheEffet3D && EnregistrerImageObjet();

    // The 3D effect left unapplied keeps the pixels it would apply.
    const bool garderPixels = sous == RetoucheEffet3D && !vb::IsTrue(D::Effet3DApplique);
    std::vector<uint8_t> data, dataRoot;
    if (garderPixels) {
        data.swap(D::data);
        dataRoot.swap(D::DataRoot);
    }
    LibererTampons();
    if (garderPixels) {
        D::data.swap(data);
        D::DataRoot.swap(dataRoot);
    }
    D::RestreindreSelection = vb::False;
    mod_DetourageSelection::LibererMasque();
    if (!nouveauProjet) {
        mod_Vignette::ActualiserListeCalques();
        mod_Vignette::DessinerCalques(0, 0, false, false);
    }
    if (ecrit) ReconstruireTexture();
    if (sous != RetoucheEffet3D) mod_Brosse::PreparerTampon(true);
    if (vb::IsTrue(D::CalqueTransparentVide)) RetirerCalqueVide();
    D::CalqueTransparentVide = D::CalqueTransparentCree = vb::False;
    D::IdentiteCalqueTransparent = 0;
    D::VueEnCache = QImage();
    EmptyUndoStores();
    D::RetoucheActive = vb::False;
    busy_cursor::CurseurFleche();
    mod_UndoRedo::SauverEtat(true);
    if (vb::IsTrue(D::ObjetsDepuisSelection)) D::ObjetCourant = std::max<int32_t>(0, int32_t(D::Objets.size()) - 1);
    D::Occupe = false;
    // The "effect finished" notice stays on the canvas until the holder's
    // timer takes it away.
    D::AvisEffetTermine = vb::True;
    frm_Controles::RelancerTimerCalqueTrans();
    mod_Tracer::Redessiner(false);
}

void QuitterModeTexte() {
    D::EtatsTexte.assign(1, EtatTexte{});
    D::CacheFondEdition = QImage();
    // Empty text frames go, and only they: the other selected objects stay.
    bool retire = false;
    for (int32_t i = int32_t(D::Objets.size()) - 1; i >= 1; --i) {
        const ObjetDessin& objet = D::Objets[size_t(i)];
        const bool vide = Genre(objet) == object_kinds::GenreTexte &&
                          std::all_of(objet.Runs.begin(), objet.Runs.end(),
                                      [](const RunTexte& r) { return r.Texte.isEmpty(); });
        if (!vide) continue;
        mod_CouperCopierColler::SupprimerObjet(i);
        retire = true;
    }
    if (retire) {
        D::ObjetCourant = 0;
        D::MultiSelection = vb::False;
        mod_Vignette::ActualiserListeCalques();
        mod_Vignette::DessinerCalques(0, 0, false, false);
        mod_Tracer::Redessiner(false);
    }
    mod_UndoRedo::SauverEtat(true);
}

void QuitterModeCellule() { D::CacheFondEdition = QImage(); }

void QuitterModeDegrade() { D::sImage = QImage(); }

void QuitterModeTransparence() { D::sImage = QImage(); }

} // namespace mod_PreparationFinir

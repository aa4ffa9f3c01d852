// The pixel tool switch: the teardown of the sub-mode that was open
// (SousModePrecedent) and the set-up of the current one (SousModeOutil), with
// the set-ups of the pixel selection and of the 3D handles.
#include "document/mod_PreparationFinir.h"

#include "brushes/mod_Gomme.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_DetruireAutre.h"
#include "document/mod_Remplissage.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/mod_UndoRedo.h"
#include "document/mod_UndoRedoImage.h"
#include "document/mod_UndoRedoPinceau.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mod_Bevel.h"
#include "filters/mod_Filtre.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "filters/seamcarving/mod_SeamCarving.h"
#include "filters/state_filters.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/pixel_memory.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Vignette.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_DetourageSelection.h"

#include <QWidget>
#include <cmath>

namespace mod_PreparationFinir {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

void Effacer(std::vector<uint8_t>& v) { std::vector<uint8_t>().swap(v); }
void Effacer(std::vector<int32_t>& v) { std::vector<int32_t>().swap(v); }

// Closing the mask-filter window: Yes to caption 918 (or a question that
// could not be asked) keeps its result; the window closes either way.
void FermerMasqueFiltre() {
    D::ResultatFiltreEnAttente = vb::False;
    if (!vb::IsTrue(D::FiltreMasqueOuvert)) return;
    if (vb::MsgBox(mod_Caption::CaptionOuVide(918), vb::vbYesNo) != vb::vbNo) D::AppliquerMasqueFiltre = vb::True;
    frm_MaskFiltre::Decharger();
    D::FiltreMasqueOuvert = vb::False;
}

// The view's texture of the picture is remade at the next redraw: the one a
// sub-mode made (for a zoom step) shows the picture as it was in it.
void OublierTextureImage() {
    D::TextureImageAJour = vb::False;
    D::TextureImage = QBrush();
}

void FinirSelectionRapide() {
    frm_Vignette::Courbe2DataMouse();
    OublierTextureImage();
}

void FinirPinceau() {
    mod_BrosseSub::LibererBrosseMotif();
    D::MotifSelection = QBrush();
    Effacer(D::DataMask);
    D::mImagePartielle = QImage();
    D::RejeuTrace = D::EnregistrementSouris = vb::False;
    if (vb::IsTrue(D::AttenuationEnAttente) &&
        vb::MsgBox(mod_Caption::CaptionOuVide(194), vb::vbYesNo) == vb::vbYes)
        mod_Pinceau::ValiderPinceau();
    D::AncCurImageRoot = QImage();
    LibererBitmapTravail();
    D::curImageGraphics.reset();
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage();
    D::curImageTempGraphics.reset();
    D::curImageTemp = QImage();
    D::CalquePinceau = QImage();
    // The caller has already set the next sub-mode: the brush's work is
    // recorded as the brush's, whatever tool comes next.
    mod_UndoRedoImage::EnregistrerEtat();
    mod_UndoRedoPinceau::EffacerEtats();
    if (D::ModePinceauPrecedent >= 9 && D::ModePinceauPrecedent <= 11) {
        D::OpacitePinceau = D::OpacitePinceauSauvee;
        Effacer(D::DataPlus);
        Effacer(D::DataMoins);
    }
}

void FinirMotif() {
    if (vb::IsTrue(D::ApercuMotif) && D::TypeRemplissage == 1) {
        mod_BrosseSub::RemplirBitmapBrosse();
        mod_Remplissage::Remplir(true, true);
        D::ApercuMotif = vb::False;
    }
    if (vb::IsTrue(D::PlacementMasque[1]) && D::ModeRemplissage > 2) {
        mod_Mask::RecreerMasque();
        mod_Remplissage::Remplir(true, true);
        D::PlacementMasque = {};
    }
    mod_Remplissage::TerminerRemplissage();
    D::PointRemplissage = QPoint(-1, -1);
    for (QImage* vue : {&D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey, &D::MaskImage,
                        &D::sMaskImage})
        *vue = QImage();
    D::MaskTexture = QBrush();
    D::MaskMatrix = QTransform();
    mod_BrosseSub::LibererBrosseMotif();
}

void FinirFiltre() {
    mod_Filtre::LibererGammasFixes();
    mod_Filtre::LibererImagesFiltre();
    mod_Filtre::LibererHistogramme();
    mod_Filtre::LibererEgaliseur();
    FermerMasqueFiltre();
    ViderImagesImagerie();
    FermerFenetresReglage(-1, -1);
    // No still of the filter's long work may stay over the next tool's canvas.
    main_window::FigerCanevas(false);
    Effacer(D::DataSource);
    mod_Filtre::LibererTablesFiltre();
    // The colour balance draws its probe beside the picture, over the view
    // the next tool draws the picture on: that view is taken again.
    mod_Tracer::Redessiner(true);
}

void FinirGomme() {
    D::mImagePartielle = QImage();
    D::curImageTempGraphics.reset();
    D::curImageTemp = QImage();
}

void FinirDetourage() {
    // A selection still waiting to be traced becomes a selection shape, and
    // limits the next tools.
    if (vb::IsTrue(D::SelectionPixelsEnCours)) {
        mod_DetourageSelection::SelectionVersChemin();
        mod_SelectionMatricielle::TransformerSelection();
        D::ImageSelection = QImage();
        D::RestreindreSelection = vb::True;
    }
    // The selection options go back to adding, not inverted.
    D::ModePinceauSelection = 1;
    D::Option3002 = vb::False;
    mod_DetourageSelection::LibererCalqueMasque();
    Effacer(D::TopoReduc);
    Effacer(D::Topo);
    Effacer(D::tabDone);
    Effacer(D::DataMask);
    Effacer(D::DataBorder);
    // A zoom or scroll step here made the view's texture with the selection
    // drawn over the picture: the next tool would keep showing it.
    OublierTextureImage();
    // The cut-out's presses keep the picture in the cached view: a fill
    // drawn over it (the transparency fill of the canvas menu or of the fill
    // tool) would show the old picture through its transparent pixels.
    mod_Tracer::Redessiner(true);
}

void FinirEdition() {
    if (vb::IsTrue(D::EditionMasque)) mod_Mask::CopierMasqueDansImage();
    else if (vb::IsTrue(D::EditionFusion)) mod_Fusion::CopierCalqueDansImage();
}

void FinirMasqueFusion() {
    FermerMasqueFiltre();
    mod_Fusion::QuitterOutilFusion();
    D::FusionEnAttente = vb::False;
}

void Demonter(int32_t sousMode) {
    switch (sousMode) {
    case RetoucheSelection: FinirSelectionRapide(); break;
    case RetouchePinceau: FinirPinceau(); break;
    case RetoucheMotif: FinirMotif(); break;
    case RetoucheFiltre: FinirFiltre(); break;
    case RetoucheBiseau: D::RestreindreSelection = vb::False; break;
    case RetouchePinceauSimple: FinirGomme(); break;
    case RetoucheDetourage: FinirDetourage(); break;
    case RetoucheEffet3D:
        FinirEffet3D();
        OublierTextureImage();
        mod_UndoRedo::SauverEtat(true);
        break;
    case RetoucheMasque:
        FermerMasqueFiltre();
        mod_Filtre::LibererTablesFiltre();
        break;
    case RetoucheFusion: FinirEdition(); break;
    case RetoucheMasqueFusion: FinirMasqueFusion(); break;
    case RetoucheSeamCarving: frm_SeamCarving::Decharger(); break;
    default: break;
    }
    D::PlacementMasque = {};
    D::ApercuMotif = vb::False;
}

void Monter(int32_t sousMode) {
    switch (sousMode) {
    case RetoucheSelection:
        main_window::Appeler(main_window::Services().SetCurImageTexture, "frm_SVG::SetCurImageTexture");
        mod_Tracer::RedessinerImage();
        // The selection tool works on selection shapes: without one, say
        // where they are made.
        if (!vb::IsTrue(D::SelectionPresente)) {
            vb::MsgBox(mod_Caption::GetCaption60(9), vb::vbOKOnly);
            main_window::SelectPane(2);
        }
        break;
    case RetouchePinceau:
        SauverImageCourante();
        Preparer();
        mod_Tracer::RedessinerImage();
        // The view a stroke paints over, made again: the picture may have
        // changed in another sub-mode since the last stroke made it.
        mod_BrosseSub::RedessinerCacheCanevas();
        mod_UndoRedoPinceau::InitialiserEtats();
        break;
    case RetoucheMotif:
        D::CalqueTransparentVide = vb::False;
        SauverImageCourante();
        mod_Tracer::Redessiner(false);
        // The page redraw is left to picture mode once its picture is
        // ready: the view is drawn here, over what the tool before left.
        mod_Tracer::RedessinerImage();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        break;
    case RetoucheFiltre:
        // The CIELAB, RGB and saturation tables that colour balance,
        // vibrance and the other table filters read, with the bar shown and
        // the canvas frozen while they load.
        mod_Filtre::PreparerTablesFiltre();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        PreparerFiltre();
        mod_Tracer::RedessinerImage();
        break;
    case RetoucheBiseau:
        SauverImageCourante();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        // The one rendering of every way into the bevel: the sub-mode's
        // button, and the commands and key that switch into picture editing.
        mod_Bevel::CreerBevel();
        break;
    case RetoucheDetourage:
        D::CalqueTransparentVide = vb::False;
        if (D::ActionEnCours) break;
        D::ActionEnCours = true;
        PreparerSelection();
        break;
    case RetoucheEffet3D:
        D::ModeRotationCadre = vb::False;
        EnregistrerImageObjet();
        SauverImageCourante();
        PreparerCoins3D();
        break;
    case RetoucheMasque:
        mod_Filtre::PreparerTablesFiltre();
        SauverImageCourante();
        CreerImagesReduites();
        CopierPixels(true);
        mod_UndoRedo::SauverEtat(true);
        mod_BrosseSub::PreparerMasqueBrosse(true);
        break;
    case RetouchePinceauSimple: mod_Gomme::PreparerGomme(); break;
    case RetoucheSeamCarving: mod_SeamCarving::OuvrirRedimension(); break;
    case RetoucheMasqueFusion: mod_Fusion::PreparerOutilFusion(); break;
    default: // the edited layers prepare themselves
        break;
    }
}

// The replay buttons of the layers pane serve the quick selection and the brush.
void MontrerBoutonsRejeu() {
    frm_Vignette* volet = frm_Vignette::Instance();
    if (!volet) return;
    const bool visibles = D::SousModeOutil == RetoucheSelection || D::SousModeOutil == RetouchePinceau;
    for (const char* nom : {"cmdPlay", "cmdPlayFast"})
        if (QWidget* bouton = volet->findChild<QWidget*>(QLatin1String(nom))) bouton->setVisible(visibles);
}

// How many picture-sized buffers (4 bytes a pixel) a set-up makes beside the
// working picture: the backup copy, the pixel arrays, the stroke bitmap.
int64_t CopiesPleineTaille(int32_t sousMode) {
    switch (sousMode) {
    case RetoucheFiltre: return 3;
    case RetouchePinceau:
    case RetoucheMasque:
    case RetoucheMasqueFusion: return 2;
    case RetoucheMotif:
    case RetoucheBiseau:
    case RetouchePinceauSimple:
    case RetoucheDetourage:
    case RetoucheEffet3D: return 1;
    default: return 0;
    }
}

bool TamponsDisponibles(int32_t sousMode) {
    const int64_t w = D::ImageLargeur, h = D::ImageHauteur, copies = CopiesPleineTaille(sousMode);
    if (copies == 0 || w <= 0 || h <= 0) return true;
    return qb::MemoireDisponible(size_t(copies * w * h * 4));
}

// A tool whose buffers the picture is too large for is not entered: the open
// one stays (on entering picture mode, the quick selection, which needs none).
bool RefuserOutilTropGrand(bool SansFin) {
    if (D::ModeOutil != OutilRetouche || vb::IsTrue(D::SauterPreparation) || TamponsDisponibles(D::SousModeOutil))
        return false;
    vb::MsgBox(captions_propres::Texte(captions_propres::CalqueTropGrand), vb::vbOKOnly);
    D::SousModeOutil = SansFin ? RetoucheSelection : D::SousModePrecedent;
    return !SansFin;
}

} // namespace

void Finir(bool SansFin) {
    if (RefuserOutilTropGrand(SansFin)) return;
    if (!SansFin) {
        Demonter(D::SousModePrecedent);
        if (D::ModeOutil != OutilRetouche) return;
    }
    if (vb::IsTrue(D::SauterPreparation)) return;
    if (SansFin) mod_Tracer::RedessinerImage();
    if (D::SousModeOutil != RetouchePinceau && D::SousModeOutil != RetoucheFiltre) mod_DetruireAutre::DetruireAutre();
    busy_cursor::CurseurAttente();
    Monter(D::SousModeOutil);
    LibererSiPasFiltre();
    D::EnregistrementSouris = D::RejeuTrace = vb::False;
    D::SousModePrecedent = D::SousModeOutil;
    MontrerBoutonsRejeu();
    mod_Curseur::ChoisirCurseur();
    busy_cursor::CurseurFleche();
}

void PreparerSelection() {
    SauverImageCourante();
    CreerImagesReduites();
    mod_DetourageSelection::LisserImageSource();
    if (!D::sImage.isNull()) D::data = mod_UndoRedoImage::PixelsImage(D::sImage);
    const int32_t w = D::LargeurApercu, h = D::HauteurApercu;
    if (w > 0 && h > 0) {
        D::sPixelSelected.assign(size_t(w) * 4 * size_t(h) + 1, 0);
        D::tabDone.assign(size_t(w + 1) * size_t(h + 1), 0);
        D::TopoReduc = mod_Filtre::ConstruireTopo(w, h);
    }
    D::ActionEnCours = false;
    // The selection traced when the cut-out was last left is no longer shown
    // here: the filters, the blend and the fill stop keeping to it.
    D::SelectionPixelsEnCours = D::RestreindreSelection = vb::False;
    mod_DetourageSelection::EffacerSelection();
}

void PreparerCoins3D() {
    CreerImagesReduites();
    const int32_t x = vb::CLng(D::ImagePositionX), y = vb::CLng(D::ImagePositionY);
    const int32_t l = vb::CLng(D::ImageAffLargeur), h = vb::CLng(D::ImageAffHauteur);
    D::Coins3D = {QPoint(x, y), QPoint(x + l, y), QPoint(x + l, y + h), QPoint(x, y + h)};
    // The three angles at 0 and the scale at 100.
    D::AnglesEffet3D = {0, 0, 0, 100};
    D::Effet3DApplique = vb::False;
    D::PremierPointFait = vb::False;
    mod_Tracer::Redessiner(false);
    mod_Tracer::DessinerCalqueImage();
}

} // namespace mod_PreparationFinir
